/*
 * Builds the settings drawer and the six pages it lists, and returns the action that opens the
 * drawer. On each page a sheet carries the menu component, whose fields are then filled with the
 * controls made for it; most controls sit in a row made by Setting. A drawer entry closes the
 * drawer and opens its page, and the page's back action returns to the drawer. The two AddSettings
 * share all of this and differ only in how they finish the Controls page: one adds a note, the
 * other supplies the gameplay screen and the layout editor.
 */
#include "content/screens/settings_screens.h"

#include "app/settings/additional_settings.h"
#include "app/settings/controls_settings_menu.h"
#include "app/settings/settings_localization_manager.h"
#include "app/settings/settings_menu.h"
#include "app/settings/settings_menus.h"
#include "app/ui/animators/ui_animator_v2.h"
#include "app/ui/widgets/layout_aids.h"
#include "app/ui/widgets/tab_manager.h"
#include "content/ui/choices.h"
#include "engine/host/application.h"
#include "engine/render/renderer.h"
#include "gameplay/controls/input_controls_customization_manager.h"
#include "services/ads/ad_tools.h"

namespace qv {

using namespace Theme;

namespace {

constexpr float kPageWidth = 1400;
constexpr float kNarrowPageWidth = 900;
// The veil and the drawer share this time, so they arrive together.
constexpr float kSlideSeconds = 0.2f;

// The spacing and padding are only a start: the Language and About pages set their own on the
// returned sheet.
Widget Sheet(const Page& page, float width = kPageWidth) {
  return page.body.Centred().Panel().Spaced(kGap / 2).Wide(width).Padded(kMargin, kPadding);
}

// Names a setting and says what it does. Its control is added to the right.
Widget Setting(const Widget& sheet, Icon icon, const Phrase& name, const Phrase& explanation) {
  const Widget whole = sheet.Column(kGap / 2);
  // The line goes above a setting only if something precedes it in the sheet. The first has index
  // 0 and gets none; on the Controls page the cards take index 0, so even the first setting there
  // is divided off.
  if (whole.Root().SiblingIndex() > 0) whole.Divider();
  const Widget row = whole.Row(kPadding).Tall(108);
  row.Glyph(icon).Tinted(kMuted);
  const Widget words = row.Column(kTightGap / 2).Growing();
  words.Text(name).TextSize(34);
  words.Note(explanation);
  return row;
}

void AddGamePage(const Page& page) {
  const Widget sheet = Sheet(page);
  auto& menu = sheet.Add<GameSettingsMenu>();
  menu.drivingAssistanceToggleSwitch =
      SlideSwitch(Setting(sheet, Icon::Route, Term("Driving assistance"), Term("Keeps the car straight on highways")),
                  "drivingAssistanceToggleSwitch");
  menu.automaticGearboxToggleSwitch =
      SlideSwitch(Setting(sheet, Icon::Settings, Term("Automatic gearbox"), Term("Changes gear for you")),
                  "automaticGearboxToggleSwitch");
  menu.cameraShakeToggleSwitch =
      SlideSwitch(Setting(sheet, Icon::Shake, Term("Camera shake"), Term("The picture trembles at high speed")),
                  "cameraShakeToggleSwitch");
  menu.cameraAutoResetToggleSwitch = SlideSwitch(
      Setting(sheet, Icon::Camera, Term("Camera auto-reset"), Term("The camera swings back behind the car")),
      "cameraAutoResetToggleSwitch");
  // The options are told apart by position, 0 for km/h and 1 for mph, so their order is part of
  // the setting.
  menu.speedometer = Selector(Setting(sheet, Icon::Speed, Term("Speedometer"), Term("The unit of speed")),
                              "speedometer", {Term("km/h"), Term("mph")});
}

void AddControllerTypes(const Widget& sheet, ControlsSettingsMenu& menu) {
  const std::pair<Icon, Phrase> types[] = {{Icon::Wheel, Term("Steering wheel")},
                                           {Icon::Arrows, Term("Buttons")},
                                           {Icon::Bolt, Term("Auto throttle")},
                                           {Icon::Tilt, Term("Tilt")},
                                           {Icon::Joystick, Term("Joystick")}};
  // Must stay the position of Tilt in the list above, counted from 0.
  constexpr int kTilt = 3;
  const bool tilts = App().tiltSensor;  // else that card is left out, and the tabs keep their numbers
  // Five columns, or four without the sensor, so that the hidden card leaves no gap in the row.
  const Widget row = sheet.Grid(int(std::size(types)) - (tilts ? 0 : 1), {0, 220}).Padded(0, kGap / 2);
  auto& selector = row.Add<TabManager>();
  // No tab lights up by itself on waking; the choice is left to the menu, which receives the
  // selector below.
  selector.activateDefaultTabOnAwake = false;
  selector.tabs = {.activeTabColor = kGold, .inactiveTabColor = kButton};
  // Two further groups that change colour with the tabs: the first holds the icons, the second the
  // names. They must exist before the loop indexes them.
  selector.additionalOptions.assign(2, {.activeTabColor = kGround, .inactiveTabColor = kText});
  for (int index = 0; const auto& [icon, name] : types) {
    const Widget card = row.Card(ACTION(selector, SelectTab, index)).Plated(kButton).Spaced(kGap).Centred();
    // The increment has to stay on the left of &&, where it runs for every card; on the right it
    // would be skipped whenever the sensor is present. A hidden card is still added to the lists,
    // so Joystick remains number 4.
    if (index++ == kTilt && !tilts) card.Hidden();
    selector.tabs.mainOptions.push_back(card);
    selector.additionalOptions[0].mainOptions.push_back(card.Glyph(icon, 2 * kIcon));
    selector.additionalOptions[1].mainOptions.push_back(card.Heading(name).TextSize(26));
  }
  menu.controllersTabSelector = selector;
}

ControlsSettingsMenu& AddControlsPage(const Page& page) {
  const Widget sheet = Sheet(page);
  page.body.Gathered(Align::Start);  // the choices stay under the finger when the last row comes and goes
  auto& menu = sheet.Add<ControlsSettingsMenu>();
  menu.mainParentLGFU = sheet.Add<LayoutGroupForceUpdater>();
  AddControllerTypes(sheet, menu);

  const Widget sensitivity =
      Gauge(Setting(sheet, Icon::Tune, Term("Steering sensitivity"), Term("How quickly the car answers")),
            "steeringSensitivitySlider", 2, 15);
  // The one gauge serves twice, as the slider and as the label of its value. The wheel angle and
  // the sound volumes do the same.
  menu.steeringSensitivitySlider = sensitivity;
  menu.steeringSensitivityValue = sensitivity;

  const Widget angleRow = Setting(sheet, Icon::Wheel, Term("Wheel angle"), Term("How far the wheel turns"));
  const Widget angle = Gauge(angleRow, "steeringWheelMaxAngleSlider", 0, 22);
  menu.steeringWheelMaxAngleSlider = angle;
  menu.steeringWheelMaxAngleValue = angle;
  // Setting returns the inner row, and its parent is the column that also holds the dividing line.
  // Hiding the view therefore removes the line too, where hiding the row would leave it behind.
  menu.steeringWheelMaxAngleView = angleRow.Root().Parent();
  auto& reveal = angleRow.Add<UIAnimatorV2>();
  // Settings can also be opened from the pause screen, so the fade must not depend on game time.
  // It does not play on enabling either: the menu holds the animator and starts it.
  reveal.ignoreTimeScale = true;
  reveal.animateOnEnable = false;
  reveal.animations = {{.alpha = {.animate = true, .from = 0, .duration = kSlideSeconds}}};
  menu.steeringWheelMaxAngleViewAnimator = reveal;

  page.tools.Note(Term("The keyboard always works too: arrow keys or WASD."));
  menu.customizeUIButton =
      page.finish.Button(Term("Arrange controls"), Icon::Edit, ACTION(menu, CustomizeControlsClicked));
  return menu;
}

void AddGraphicsPage(const Page& page) {
  const Widget sheet = Sheet(page);
  auto& menu = sheet.Add<GraphicsSettingsMenu>();
  std::vector<Phrase> qualities;
  // The options follow the renderer's own list, so an option's position is that level's position
  // there, and a new level appears without a change here.
  for (std::string_view level : Renderer::kQualityLevels) qualities.push_back(Plain(std::string(level)));
  menu.graphicsQualitySelector = Selector(Setting(sheet, Icon::Picture, Term("Quality"), Term("Lighting and detail")),
                                          "graphicsQualitySelector", qualities);
  // As with the other selectors, only the position counts: 0 is 50%, 2 is 100%. Reordering the
  // texts would change what a stored choice means.
  menu.screenResolutionSelector =
      Selector(Setting(sheet, Icon::Resolution, Term("Resolution"), Term("Lower is faster, higher is sharper")),
               "screenResolutionSelector", {Plain("50%"), Plain("75%"), Plain("100%")});
  menu.antiAliasingSelector =
      Selector(Setting(sheet, Icon::Smooth, Term("Anti-aliasing"), Term("Smooths jagged edges")),
               "antiAliasingSelector", {Plain(), Plain("2×"), Plain("4×"), Term("8×, slow")});
  menu.cameraFarDistanceSelector =
      Selector(Setting(sheet, Icon::Landscape, Term("View distance"), Term("How far ahead the world is drawn")),
               "cameraFarDistanceSelector", {Term("Very near"), Term("Near"), Term("Far"), Term("Very far")});
  menu.enableMirrorsToggleSwitch = SlideSwitch(
      Setting(sheet, Icon::Mirror, Term("Mirrors"), Term("Show the road behind you")), "enableMirrorsToggleSwitch");
  menu.postProcessingToggleSwitch =
      SlideSwitch(Setting(sheet, Icon::Sparkle, Term("Post-processing"), Term("Darkens the corners, as a lens does")),
                  "postProcessingToggleSwitch");
}

void AddSoundPage(const Page& page) {
  const Widget sheet = Sheet(page);
  auto& menu = sheet.Add<GameSoundsSettingsMenu>();
  // Builds one volume on a scale from 0 to 20 and returns its two parts in the order of
  // SoundVolume's fields, slider and label.
  const auto volume = [](const Widget& row, const std::string& name) {
    const Widget gauge = Gauge(row, name, 0, 20);
    return GameSoundsSettingsMenu::SoundVolume{gauge, gauge};
  };
  menu.soundVolumeEngine =
      volume(Setting(sheet, Icon::Car, Term("Cars"), Term("Engines, tyres and wind")), "soundVolumeEngine");
  menu.soundVolumeEnvironment = volume(
      Setting(sheet, Icon::Landscape, Term("Surroundings"), Term("The world around you")), "soundVolumeEnvironment");
  menu.soundVolumeUI = volume(Setting(sheet, Icon::Touch, Term("Menus"), Term("Buttons and notices")), "soundVolumeUI");
}

void BuildLanguageOption(Object& root) {
  root.Add<StackLayout>().stretch = true;
  const Widget option = Widget(root).Padded(kPadding, 0).Tall(120).Plated(kButton).Pressable({});
  // The check mark is a child of the heading, pinned to its right end, so it takes no room from
  // the text whether it shows or not.
  option.Heading(Term("English")).Growing().Glyph(Icon::Check).Tinted(kGold).At(Spot::Right, {});
  option.Sounding(SoundType::ButtonClickOption);
}

void AddLanguagePage(const Page& page) {
  const Widget sheet = Sheet(page, kNarrowPageWidth).Spaced(kGap).Padded(kPadding);
  auto& list = sheet.Add<SettingsLocalizationManager>();
  // The same colour that BuildLanguageOption gives the plate, so an option that is not selected
  // looks as it was built.
  list.defaultColor = kButton;
  list.selectedColor = kTrack;
  list.optionTemplate = {"Language Option", BuildLanguageOption};
  // The options become direct children of the sheet and so take its spacing.
  list.container = sheet;
}

void AddAboutPage(const Page& page) {
  const Widget sheet = Sheet(page, kNarrowPageWidth).Spaced(kGap).Padded(kPadding);
  auto& menu = sheet.Add<SettingsMenu>();
  Entry(sheet, Term("Write to support"), Icon::Mail, ACTION(menu, OpenSupport));
  Entry(sheet, Term("Web site"), Icon::Globe, ACTION(menu, OpenWebsite));
  Entry(sheet, Term("Privacy policy"), Icon::Shield, ACTION(menu, OpenPrivacy));
  Entry(sheet, Term("Terms of use"), Icon::Document, ACTION(menu, OpenTerms));
  // This action has a name but no function; what a press does is left to the component added to
  // the same entry. The ads test button below works alike.
  Entry(sheet, Term("Privacy options"), Icon::Tune, {"ShowPrivacyOptionsForm"}).Add<AdPrivacyOptionsButton>();
  page.finish.Button(Term("Ads test suite"), Icon::Television, {"AdsTestSuiteButton"}).Add<AdsTestSuiteButton>();
  menu.versionText = sheet.Note().Named("versionText").Centred();
}

// It takes no taps until it has arrived, as the menu would not heed them.
void SlideInWhenShown(const Widget& drawer) {
  // The callbacks copy this Ref, since they run long after the function has returned. They are
  // also subscribed in the group's name, which ties them to its life.
  const Ref group = &drawer.Add<CanvasGroup>();
  auto& animator = drawer.Add<UIAnimatorV2>();
  animator.ignoreTimeScale = true;
  // A reference into the vector: adding another animation after this line could move the elements
  // and leave it dangling.
  UIAnimatorV2::Position& slide = animator.animations.emplace_back().position;
  // Replaces the whole Position, its events included, so it must come before the two
  // subscriptions.
  slide = {.animate = true, .from = {DrawerHiddenPosition(), 0}, .easeType = Ease::OutCubic, .duration = kSlideSeconds};
  slide.OnAnimationStart.Subscribe(*group, [group] { group->interactable = false; });
  slide.OnAnimationEnd.Subscribe(*group, [group] { group->interactable = true; });
}

// Carries the Controls page's menu besides the opening action, so that each AddSettings can finish
// that page in its own way.
struct Added {
  Action open;
  ControlsSettingsMenu& controls;
};

Added AddDrawerAndPages(const Screens& screens) {
  const Widget panel = screens.Overlay().Area("Additional Settings").Filling().Hidden();
  panel.Add<Canvas>();
  panel.Add<GraphicRaycaster>();
  auto& menu = panel.Add<AdditionalSettings>();

  // The veil is made before the holder, so it lies beneath the drawer and catches the presses
  // beside it.
  menu.backgroundAnimator = DrawerVeil(panel, ACTION(menu, CloseMenu)).Add<FadeAnimator>();
  // The fade ends at the glass colour's own opacity; at 1 the veil would hide the screen behind
  // it.
  menu.backgroundAnimator->visibleAplha = kGlass.a;
  menu.backgroundAnimator->animationDuration = kSlideSeconds;

  const Widget holder = panel.Area("Content").Filling();
  // This animator moves the holder, while SlideInWhenShown moves the drawer inside it, so the two
  // never write the same position.
  menu.contentHolderAnimator = holder.Add<PositionAnimator>();
  const Widget drawer = Drawer(holder);
  SlideInWhenShown(drawer);
  DrawerHeader(drawer, Term("Settings"), ACTION(menu, CloseMenu));

  // Adds the drawer's entry and the page together. The entry asks for the screen by name before
  // AddPage fills it, so both must use the same name.
  const auto page = [&](std::string_view name, const Phrase& title, Icon icon) {
    Entry(drawer, title, icon, ACTION(menu, CloseAndOpenScreen, screens.Screen(name).Get<UIScreen>()))
        .Glyph(Icon::Right)
        .Tinted(kMuted);
    // Back leads to the list that the page was chosen from, over the screen that the list was opened on.
    Action back{"OnBackButtonPressed", [manager = Ref(screens.Manager()), menu = Ref(menu)] {
                  // The action keeps Refs, not plain references, because it may run after either
                  // object is gone; then it does nothing.
                  if (!manager || !menu) return;
                  // The page has to close first, so that the drawer opens over the screen that was
                  // beneath it.
                  manager->OnBackButtonPressed();
                  menu->OpenMenu();
                }};
    return screens.AddPage(name, title, Backdrop::Veiled, std::move(back));
  };
  // Each call adds its entry at once, so the order of these lines is the order in the drawer.
  AddGamePage(page("gameSettingsScreen", Term("Gameplay"), Icon::Car));
  ControlsSettingsMenu& controls = AddControlsPage(page("controlsSettingsScreen", Term("Controls"), Icon::Gamepad));
  AddGraphicsPage(page("graphicsSettingsScreen", Term("Graphics"), Icon::Picture));
  AddSoundPage(page("soundSettingsScreen", Term("Sound"), Icon::Sound));
  AddLanguagePage(page("languageSettingsScreen", Term("Language"), Icon::Language));
  AddAboutPage(page("aboutScreen", Term("About"), Icon::Info));
  // Takes only the function out of the menu's action and gives it the name "OpenSettings".
  return {{"OpenSettings", ACTION(menu, OpenMenu).run}, controls};
}

}  // namespace

Action AddSettings(const Screens& screens) {
  const Added added = AddDrawerAndPages(screens);
  // The button was added to the page's finishing row, so its parent is that row. Index 0 puts the
  // note in front of the button.
  const Widget row(*added.controls.customizeUIButton->Owner().Parent());
  row.Note(Term("From the pause screen")).Root().SetSiblingIndex(0);
  return added.open;
}

Action AddSettings(const Screens& screens, UIScreen& gamePlayScreen, InputControlsCustomizationManager& editor) {
  const Added added = AddDrawerAndPages(screens);
  // Both are set before the opening action is handed out, so the menu has them by the time a
  // player can reach "Arrange controls".
  added.controls.gamePlayScreen = gamePlayScreen;
  added.controls.inputControlsCustomizationManager = editor;
  return added.open;
}

}  // namespace qv
