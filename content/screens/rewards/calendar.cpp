/*
 * Builds the page of daily rewards: the weeks of the calendar, a notice for the time of waiting,
 * and the buttons to claim or double a reward. AddCalendar walks through the days a week at a
 * time, AddWeek lays out one row, and AddDay turns one entry of kDays into a RewardItemView.
 * PlayerVehiclesManager has to be there beforehand, because the days that give a car take their
 * name and picture from it. The screen and its manager are linked to each other at the end.
 */
#include "app/player_vehicles_manager.h"
#include "app/utilities.h"
#include "content/props/treasure.h"
#include "content/screens/rewards/pieces.h"
#include "progression/rewards/daily_rewards_screen.h"

namespace qv {

using namespace Theme;

namespace {

using enum RewardItemView::Reward;

struct Day {
  RewardItemView::Reward type;
  int amount;  // or the car's id
};

constexpr int kWeek = DailyRewardsScreen::kDaysInWeek;

// clang-format off
constexpr Day kDays[DailyRewardsManager::maxRewardsCount] = {
    {MainCash, 1000}, {MainCash, 1500}, {PremiumCash, 10}, {MainCash, 2000},  {MainCash, 2500},  {PremiumCash, 15}, {Car, 3},
    {MainCash, 3000}, {MainCash, 3500}, {PremiumCash, 20}, {MainCash, 4000},  {MainCash, 4500},  {PremiumCash, 25}, {MainCash, 15000},
    {MainCash, 5000}, {MainCash, 5500}, {PremiumCash, 30}, {MainCash, 6000},  {MainCash, 7000},  {PremiumCash, 35}, {PremiumCash, 150},
    {MainCash, 8000}, {MainCash, 9000}, {PremiumCash, 40}, {MainCash, 10000}, {MainCash, 12000}, {PremiumCash, 50}, {Car, 6}};

// clang-format on

void AddDay(const Widget& cell, int number) {
  // Days count from 1 and the table from 0, so day 7 reads entry 6, which is car 3. A number
  // outside 1 to maxRewardsCount would read past the table.
  const Day day = kDays[number - 1];
  // The last day of a week gets a larger halo and heading, and the richer picture if it gives
  // money.
  const bool endsWeek = number % kWeek == 0;
  auto& view = cell.Named(fmt::format("Day:{}", number)).Padded(kGap).Spaced(0).Add<RewardItemView>();
  view.rewardType = day.type;
  view.background = cell;
  view.defaultColor = kPanel;
  view.activeColor = Color::Hex(0x5C4A0C);

  std::string title = UTILITIES::GetBeautifiedPrice(day.amount, " ");
  if (day.type == Car) {
    // For a car, `amount` is an id. Each id in the table must be known to the manager, since the
    // result is used straight away.
    const Vehicle* car = PlayerVehiclesManager::Instance()->GetVehicleByID(day.amount);
    view.rewardId = day.amount;
    view.spriteResourcePath = car->spritePath;
    // Replaces the title made above, which for a car would be its id written as a price.
    title = car->DisplayName();
  } else {
    view.rewardCount = day.amount;
    // Day 3 gives "crystals_1", and day 14, which ends a week, gives "coins_2".
    view.spriteResourcePath = fmt::format("{}_{}", day.type == MainCash ? "coins" : "crystals", endsWeek ? 2 : 1);
  }

  view.glowImage = Halo(cell, day.type == PremiumCash ? kDiamond : kGold, endsWeek ? 300 : 130);
  cell.Caption(Term("Day number", {{"day", std::to_string(number)}})).Tinted(kText).Centred();
  cell.Picture(TreasurePicture(view.spriteResourcePath)).Growing();
  cell.Heading(Plain(title)).TextSize(endsWeek ? kTitleText : kHeadingText).Centred();
  // Added last and filling the cell, so that it dims all the other parts under the check mark.
  const Widget received = cell.Plate(kGround.WithAlpha(0.7f)).Filling();
  received.Glyph(Icon::Check, 110).Tinted(kGood).At(Spot::Centre);
  view.receivedOverlay = received;
}

void AddWeek(const Widget& list, int firstDay) {
  // The row is one gap short of kWeekHeight, so that together with the gap to the next row a week
  // takes up exactly that height.
  const Widget week = list.Row().Stretched().Tall(DailyRewardsScreen::kWeekHeight - kGap);
  const Widget weekdays = week.Grid(3).Growing(2);
  // Six days fill a grid of three columns in two rows, and the seventh stands beside it in a panel
  // of its own. With firstDay 8 the grid holds 8 to 13, and the panel 14.
  for (int day = 0; day < kWeek - 1; ++day) AddDay(weekdays.Panel(), firstDay + day);
  AddDay(week.Panel().Growing(), firstDay + kWeek - 1);
}

void AddButtons(const Page& page, DailyRewardsScreen& calendar) {
  calendar.comeNextDayText = page.finish.AtLeast(0, 100).Text(Term("Come back tomorrow for the next one"));

  const Widget claim =
      page.finish.Button(Term("Claim"), Icon::None, ACTION(calendar, OnClaimRewardClicked)).AtLeast(300);
  calendar.claimRewardButton = claim.Shortcut(Key::Return);
  // The button's widget is assigned to the text field too, so that the screen can recolour the
  // label with the colours below.
  calendar.claimRewardButtonText = claim;
  calendar.claimRewardButtonGreenColor = kGood.Shaded(0.8f);
  calendar.claimRewardButtonDarkTextColor = kGround;
  calendar.claimHighlighter = Beacon(claim, kGood);

  const Widget twice = page.finish.PrimaryButton(Term("Double"), Icon::Video, ACTION(calendar, OnDoubleRewardClicked));
  calendar.doubleRewardButton = twice;
  calendar.doubleRewardHighlighter = Beacon(twice);
}

}  // namespace

void AddCalendar(const Screens& screens, const MainMenu& menu, ReceivedRewardsScreen& popUp) {
  const Page page = screens.AddPage("dailyRewardsScreen", Term("Daily Reward"));
  auto& calendar = page.screen.Add<DailyRewardsScreen>();
  calendar.receivedRewardsScreen = popUp;

  const Widget weeks = page.body.ScrollColumn();
  calendar.rewardsScrollRect = weeks.Scroller();
  // Starts a row at days 1, 8, 15 and so on. The number of days has to be a whole number of weeks,
  // or the last row would ask for days beyond the table.
  for (int day = 1; day <= DailyRewardsManager::maxRewardsCount; day += kWeek) AddWeek(weeks, day);

  const Widget waiting = page.body.Column(kPadding).Growing().Centred();
  waiting.Spinner();
  waiting.Text(Term("Calendar waiting")).Wide(900);
  // Shares the page's body with the weeks, and neither is hidden here: the screen has to choose
  // which of them shows.
  calendar.alertView = waiting;
  AddButtons(page, calendar);

  // Lives in the scene and not on the page, so it does not depend on the page being open.
  auto& manager = page.screen.Root().HomeScene().Add("Daily Rewards Manager").Add<DailyRewardsManager>();
  manager.dailyRewardsScreen = calendar;
  manager.rewardsButtonNotification =
      menu.rewards.MenuButton(Term("Daily Reward"), Icon::Calendar, screens.Open("dailyRewardsScreen")).Badge();
  calendar.dailyRewardsManager = manager;
}

}  // namespace qv
