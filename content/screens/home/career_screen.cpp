/*
 * Builds the career page out of the chapters that LevelsManager holds and hands its widgets to a
 * LevelsMenu on the same screen. AddCareerScreen first attaches that menu and gives it the recipe
 * for level buttons, then adds one chapter panel for each stored chapter, and last the card that
 * shows a single level. The card is built once with blank texts. Its picture, road, traffic and
 * camera note are filled in each time the menu raises onLevelShown, while the goal figures and
 * rewards are left as references for the menu to write.
 */
#include "content/screens/home/career_screen.h"

#include "app/home/garage_screen_manager.h"
#include "app/scene_loader.h"
#include "app/ui/animators/ui_animator_v2.h"
#include "content/screens/home/road_pictures.h"
#include "content/screens/run_names.h"
#include "content/ui/behaviours.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "gameplay/career/level_button.h"
#include "gameplay/career/levels_chapter.h"
#include "gameplay/career/levels_menu.h"

namespace qv {
namespace {

using namespace Theme;

constexpr float kChapterWidth = 560;

struct ChapterLook {
  const char* name;
  Color color;
};

// Looks are picked by the chapter number modulo four, so a fifth chapter (number 4, and 4 % 4 = 0)
// would be called Newbie again and take its colour.
constexpr std::array<ChapterLook, 4> kChapters{
    {{"Newbie", kGood}, {"Professional", kDiamond}, {"Master", kGold}, {"Expert", kBad}}};

// The recipe behind levelButtonPrefab, so it works on a bare object and knows nothing of the
// level. The number, the lock and the check mark all start hidden, and LevelButton keeps a
// reference to each so that it can show the ones that apply.
void BuildLevelButton(Object& root) {
  const Widget cell = Widget(root).Plated(kButton);
  auto& button = cell.Add<LevelButton>();
  cell.Pressable(ACTION(button, OnButtonClicked)).Sounding(SoundType::ButtonClickOption);
  button.backgroundImage = cell;
  button.canvasGroup = cell.Add<CanvasGroup>();
  button.levelNum = cell.Figure(Plain()).TextSize(56).At(Spot::Centre).Hidden();
  button.lockImage = cell.Glyph(Icon::Lock, 40).At(Spot::Centre).Hidden();
  button.checkImage = cell.Glyph(Icon::Check, 36).At(Spot::TopRight, Vec2(kTightGap)).Hidden();
}

// `number` counts from 0 and is stored that way; only the large figure in the title adds 1.
LevelsChapter& AddChapter(const Widget& row, int number, int levels) {
  const ChapterLook& look = kChapters[number % kChapters.size()];
  const Widget panel = row.Panel().Wide(kChapterWidth);
  auto& chapter = panel.Add<LevelsChapter>();
  chapter.chapterNumber = number;
  // The count includes the cells that stay empty beneath the title, so code that needs the number
  // of real levels must take kEmptyCells off again.
  chapter.levelsCount = levels + LevelsChapter::kEmptyCells;
  // Twelve hundredths of the way from the plain button colour to the chapter's own: a tint, which
  // leaves the full colour to stand out in the text.
  chapter.levelButtonsBackgroundColor = Lerp(kButton, look.color, 0.12f);
  chapter.levelButtonsTextColor = look.color;
  chapter.gridLayout = panel.Grid(3).Growing();

  // In the corner that the grid leaves empty.
  const Widget title = panel.Column(0).Wide(kChapterWidth * 0.56f).At(Spot::TopLeft, Vec2(kPadding));
  title.Caption(Term("The Chapter"));
  // The title column is 560 * 0.56 = 313.6 wide; without this a long name could break into two
  // lines and push the chapter's number down.
  title.Heading(Term(look.name)).TextSize(44).Get<Label>().wraps = false;
  title.Title(Plain(std::to_string(number + 1))).TextSize(150).Tinted(look.color);
  return chapter;
}

// Each call of `add` fills two fields of the menu through its reference parameters: the whole row,
// which can be switched on or off, and the figure inside it.
void AddGoals(const Widget& column, LevelsMenu& menu) {
  const auto add = [&](const Measure& measure, Ref<Object>& row, Ref<Label>& figure, bool inSeconds = false) {
    const Widget line = column.Line(measure.icon, Term(measure.term));
    const Widget value = line.Row(kTightGap);
    row = line;
    figure = value.Figure();
    // The unit is a label of its own, so new text in the figure never has to repeat it.
    if (inSeconds) value.Figure(Term("s"));
  };
  add(Measures::kScore, menu.scoreGO, menu.totalScore);
  add(Measures::kDistance, menu.distanceGO, menu.totalDistance);
  add(Measures::kHighSpeed, menu.highSpeedGO, menu.totalHighSpeed, true);
  add(Measures::kOppositeSide, menu.opposideWayGO, menu.totalOpposideWay, true);
  add(Measures::kNearMisses, menu.nearMissesGO, menu.totalNearMisses);
  add(Measures::kTimeLimit, menu.levelTimeGO, menu.totalLevelTime, true);
}

// Where and how the level is driven.
void AddSetting(const Widget& column, LevelsMenu& menu) {
  const Ref<Image> picture = column.Picture({}, Image::Fit::Cover).Growing();
  const Ref<LocalizedText> road = column.Heading(Term(""));
  const Ref<LocalizedText> traffic = column.Note(Term(""));
  const Ref<Object> interior = column.Note(Term("Interior camera only")).Tinted(kGold);
  // The handler runs long after this function has returned, so it holds copies of the four
  // references; capturing the locals by reference would leave it with dead ones.
  menu.onLevelShown.Subscribe(menu, [=](const LevelsManager::LevelRequirements& level) {
    // `level.map` is a position in this table, not a build index. The picture and the name are
    // both looked up by build index, so the translation has to come first.
    const int map = SceneLoader::HighwayGameScenesBuildIndexes[size_t(level.map)];
    picture->sprite = PictureOfHighway(map);
    road->SetTerm(NameOfHighway(map).text);
    traffic->SetTerm(level.IsTwoWay() ? "Two Way" : "One Way");
    interior->SetActive(level.interiorCameraOnly);
  });
}

void AddLevelCard(const Widget& screen, LevelsMenu& menu) {
  const Widget view = screen.Area("levelRequirementsView").Filling().Hidden();
  menu.levelRequirementsView = view;
  view.Veil();
  const Widget card = PoppingIn(view.Strip().Plated(kPanel.WithAlpha(1)).Padded(kMargin).Spaced(kMargin))
                          .Stretched()
                          .Wide(1320)
                          .AtLeast(0, 620)
                          .At(Spot::Centre);
  // PoppingIn has to be applied to the card before this, because the animator is used straight
  // away on the next line to take one more animation.
  menu.contentHolderAnimator = card;
  auto& fadeOut = menu.contentHolderAnimator->animations.emplace_back().alpha;
  fadeOut = {.animate = true, .to = 0, .duration = 0.12f};
  // The fade covers only the card. When it ends the whole view is switched off, and the veil
  // behind the card goes with it.
  fadeOut.OnAnimationEnd.Subscribe(menu, [&root = view.Root()] { root.SetActive(false); });

  AddSetting(card.Column(kTightGap).Wide(460), menu);
  const Widget details = card.Column(kTightGap).Growing();
  const Widget top = details.Row();
  menu.levelTitle = top.Title().Named("levelTitle").Growing();
  top.IconButton(Icon::Close, ACTION(menu, HideLevelRequirementsView))
      .Plated(kButton)
      .Shortcut(Key::Escape)
      .Sounding(SoundType::ButtonClickBack);
  AddGoals(details.Column(0), menu);
  // Takes up the spare height, which keeps the reward and the Start button at the bottom however
  // few goals are shown.
  details.Spacer();

  const Widget rewards = details.Line(Icon::Gift, Term("Reward")).Named("rewardsForCompletionView").Tall(kTouch);
  menu.rewardsForCompletionView = rewards;
  menu.goldCoinsRewardText = rewards.Amount(Icon::Gold, Plain("0"), 40);
  menu.experiencePointsRewardText = rewards.Amount(Icon::Experience, Plain("0"), 40);
  details.PrimaryButton(Term("Start"), Icon::Play, ACTION(menu, LaunchLevel)).Shortcut(Key::Return);
}

}  // namespace

void AddCareerScreen(const Screens& screens, GarageScreenManager& hub) {
  const Page page = screens.AddPage("screenCareerLevelSelection", Term("Career"));
  hub.screenCareerLevelSelection = page.screen;
  auto& menu = page.screen.Add<LevelsMenu>();
  menu.levelButtonPrefab = {"Level Button", BuildLevelButton};

  const Widget row = page.body.ScrollRow();
  menu.scrollRect = row.Scroller();
  // The number is the count of chapters already in the list, read before the new one is pushed:
  // the third chapter finds two there, gets number 2 and is titled 3.
  for (const auto& chapter : LevelsManager::Instance()->chapters) {
    menu.chapters.push_back(AddChapter(row, int(menu.chapters.size()), int(chapter.levels.size())));
  }
  AddLevelCard(page.screen, menu);
}

}  // namespace qv
