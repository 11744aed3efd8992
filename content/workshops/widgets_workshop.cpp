// The animators and widgets that no screen of the game happens to use, each in a small working example.
#include "app/scene_loader.h"
#include "app/ui/animators/self_starting_animations.h"
#include "app/ui/animators/ui_animator.h"
#include "app/ui/widgets/input_aids.h"
#include "app/ui/widgets/layout_aids.h"
#include "app/ui/widgets/modifiers.h"
#include "app/ui/widgets/player_profile.h"
#include "app/ui/widgets/scroll_aids.h"
#include "app/ui/widgets/tab_manager.h"
#include "app/ui/widgets/toggle_switch.h"
#include "app/ui/widgets/ui_tabs.h"
#include "app/ui/widgets/ui_visibility_manager.h"
#include "content/sounds/sounds.h"
#include "content/ui/screens.h"
#include "content/workshops/workshops.h"

namespace qv::Workshop {

using namespace Theme;

namespace {

// Returns the panel with its caption already in place, so whatever the caller adds comes after the
// caption. Growing lets the benches share the row they stand in.
Widget Bench(const Widget& row, std::string name) {
  const Widget bench = row.Panel().Growing();
  bench.Caption(Plain(std::move(name)));
  return bench;
}

void AddLoops(const Widget& bench) {
  // Each example gets a plate of its own and returns the glyph on it, so the animator added to the
  // result moves the glyph and leaves the plate where it is.
  const auto stage = [&](Icon icon, std::string name) {
    return bench.Plate(kGround).Tall(kTouch).Glyph(icon).Named(std::move(name)).At(Spot::Centre);
  };
  auto& slide = stage(Icon::Car, "Slider").Add<AnimationRectTransformPosition>();
  // Covers 360 units in 2 seconds, then starts over.
  slide.animPrefs = {
      .loopAnimation = true, .fromPosition = {-180, 0, 0}, .toPosition = {180, 0, 0}, .animationDuration = 2};
  stage(Icon::Settings, "Turner").Add<AnimationRectTransformRotation>().animPrefs = {
      .loopAnimation = true, .toRotation = {0, 0, -120}, .animationDuration = 1};
  // Kept by reference, unlike the turner and the fader, because two of the buttons below reverse
  // and replay it.
  auto& grow = stage(Icon::Star, "Grower").Add<AnimationRectTransformWidthHeight>();
  grow.animPrefs = {.loopAnimation = true, .fromSize = Vec2(kGap), .toSize = Vec2(2 * kIcon), .animationDuration = 1};
  // Sets nothing but the duration, so the rest of the fade follows the component's own defaults.
  stage(Icon::Lights, "Fader").Add<AnimationCanvasGroupAlpha>().animPrefs.animationDuration = 3;

  auto& keyframes = stage(Icon::Trophy, "Hopper").Add<UIAnimator>();
  // Keeps the hopper still until its button is pressed.
  keyframes.properties.animateOnEnable = false;
  // Shared by the position and the scale, so that both run with the same easing and timing and
  // stay together.
  const UIAnimator::AnimationProperties bounce{.animate = true, .easeType = Ease::OutBounce, .time = {1, 0}};
  keyframes.animations = {
      {.uniqueKey = "Hop", .position = {{0, kTouch, 0}, {}, bounce}, .scale = {Vec3(2), Vec3(1), bounce}}};
  const Widget buttons = bench.Row();
  buttons.Button(Plain("Hop"), Icon::Up, ACTION(keyframes, PlayAnimation, 0)).Growing();
  buttons.IconButton(Icon::Down, ACTION(grow, ReverseAnimation));  // the star shrinks, and stands still
  buttons.IconButton(Icon::Replay, ACTION(grow, AnimateView));
}

// Its own events change its sprite, colour and font.
void AddSwitch(const Widget& bench) {
  // The action has a name but no function of its own; the changes of look come from the toggle's
  // events, subscribed below.
  const Widget button = bench.Button(Plain("Switch"), Icon::Lights, {"Switch"});
  auto& sprite = button.Add<UIImageSpriteModifier>();
  // Relies on the button naming its glyph's object "Icon".
  sprite.image = button.Root().Find("Icon")->Get<Image>();
  // Off comes first and on second, here as in the colours and the fonts below, because one number
  // picks from all three lists.
  sprite.sprites = {SpriteOf(Icon::LightsOff), SpriteOf(Icon::Lights)};
  auto& color = button.Add<UIObjectColorModifier>();
  color.text = button;
  color.colors = {kMuted, kGold};
  auto& font = button.Add<UITextFontModifier>();
  font.text = button;
  font.fonts = {TextFont(), DisplayFont()};

  auto& toggle = button.Add<VELMORAX::UISystem::ToggleSwitch>();
  // The number moves on only with the last of the three subscriptions, so sprite, colour and font
  // agree: 0 for all of them when switched off, 1 when switched on.
  for (int look = 0; Event<> * state : {&toggle.OnSwitchOFF, &toggle.OnSwitchON}) {
    state->Subscribe(sprite, ACTION(sprite, SetSprite, look).run);
    state->Subscribe(color, ACTION(color, SetColor, look).run);
    state->Subscribe(font, ACTION(font, SetFont, look++).run);
  }
}

// Shows the same three choices twice, as radio buttons and as tabs. Each group keeps its own
// selection, and neither changes the other.
void AddChoices(const Widget& bench) {
  const Widget radioRow = bench.Grid(3);
  const Widget tabRow = bench.Grid(3);
  auto& group = radioRow.Add<UIRadioToggleGroup>();
  auto& tabs = tabRow.Add<CustomTabManager>();
  for (int index = 0; const char* name : {"A", "B", "C"}) {
    const Widget radio = radioRow.Button(Plain(name), Icon::None, {fmt::format("Radio:{}", index)});
    auto& option = radio.Add<UIRadioToggle>();
    option.activeState = radio.Outline();
    // Capturing the option by reference reaches the component itself, not the loop's local name
    // for it, so the handler still works after the loop has ended.
    radio.Get<Button>().onClick.Subscribe(group, [&group, &option] { group.SelectOption(&option); });
    group.options.push_back(option);
    // The index moves on here, at its last use, so the first pass makes both "Radio:0" and tab 0.
    tabs.tabs.push_back({{tabRow.Button(Plain(name), Icon::None, ACTION(tabs, SetOption, index++)), kTrack, kGround}});
  }
  group.applyDefaultOption = true;
  // Has to wait until the loop has filled the options; the first of them is A.
  group.defaultOption = group.options.front();
}

void AddInputs(const Widget& bench) {
  const Widget line = bench.Row();
  const Widget slider = line.Slider("Share").Growing();
  line.Figure().Named("ShareValue").Add<SliderValueToText>().slider = slider;
  // Small letters are listed along with capitals, so both are accepted characters although the
  // case is UPPER. Digits are not.
  bench.Field("Capitals", Plain("Letters only"), 12).Add<InputFieldFilter>().rule = {
      .areNumbersAllowed = false,
      .charactersCase = InputFieldFilter::CharactersCase::UPPER,
      .characters = {{'a', 'z'}, {'A', 'Z'}}};
  bench.Note(Plain("This line is not on phones")).Named("DesktopOnly").Add<DisableOnMobile>();
}

void AddProfile(const Widget& bench) {
  const Widget badge = bench.Row();
  const Widget disc = badge.Plate(kButton, kRound).Sized(kTouch, kTouch);
  auto& picture = disc.Add<PlayerPicture>();
  picture.background = disc;
  picture.picture = disc.Glyph(Icon::Person).At(Spot::Centre);
  const Widget frame = disc.Outline().At(Spot::Centre);
  picture.frame = frame;
  // The same rounding as the disc's plate, so that the ring follows its edge.
  picture.frame->cornerRadii = Vec4(kRound);
  // Takes the size from the disc and gives it to the frame, so the disc is the one place to change
  // it.
  auto& copier = frame.Add<RectSizeCopier>();
  copier.fromRect = disc;
  copier.toRect = frame;

  auto& profile = badge.Add<PlayerProfile>();
  profile.playerPictureManager = picture;
  profile.playerNameText = badge.Heading(Plain("Driver")).Growing();
  profile.playerLevelText = badge.Figure(Plain("7"));
}

void AddList(const Widget& bench) {
  const Widget list = bench.ScrollColumn();
  for (int row = 1; row <= 20; ++row) list.Line(Icon::Flag, Plain(fmt::format("Row {}", row)));
  // The scroll aids go on the window around the rows, not on the column that moves inside it.
  const Widget window = list.Scroller();
  window.Add<ResetScrollviewPosition>();
  auto& indicator = window.Add<ScrollViewContentAvailableIndicator>();
  indicator.scrollRect = window;
  indicator.verticalScroll = true;
  // Belongs to the bench rather than the list, so it stays in its corner while the rows scroll.
  indicator.indicatorView = bench.RoundButton(Icon::Down, ACTION(indicator, ScrollToEnd)).At(Spot::BottomRight);
}

}  // namespace

void BuildWidgets(Scene& scene) {
  AddUiSounds(scene);
  const Screens screens(scene);
  Object& canvas = screens.Manager().Owner();
  canvas.Add<CanvasScaleChanger>();
  // The group sits on the canvas that holds the screens, so it covers the whole workshop and not
  // just one bench.
  canvas.Add<UIVisibilityManager>().mainCanvasGroup = canvas.Add<CanvasGroup>();

  // Made before the page, which takes it as its way out to the garage scene.
  const Action leave = ACTION(canvas.Add<SimpleSceneLoader>(), LoadScene, SceneLoader::GarageSceneBuildIndex);
  const Page page = screens.AddPage("widgetsScreen", Plain("Widgets"), Backdrop::Veiled, leave);
  screens.Manager().mainScreen = page.screen;
  const Widget benches = page.body.Row().Stretched().Growing();
  AddLoops(Bench(benches, "Animators"));
  // The switch, the choices and the inputs share this one bench, in the order they are added.
  const Widget controls = Bench(benches, "Controls");
  AddSwitch(controls);
  AddChoices(controls);
  AddInputs(controls);
  const Widget lists = Bench(benches, "Badge and list");
  AddProfile(lists);
  AddList(lists);
}

}  // namespace qv::Workshop
