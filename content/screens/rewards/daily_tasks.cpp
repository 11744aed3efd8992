/*
 * Builds the daily tasks page: the main reward in a panel on one side, a scrolling column of task
 * rows on the other. AddDailyTasks puts the list and the screen components on the page, then fills
 * their fields with the widgets they are to drive. BuildRow is not called here; the list keeps it
 * as the builder of its rows. The main reward's amounts are read from DailyTasksData while the
 * page is being built, so that table has to be available by then.
 */
#include "app/utilities.h"
#include "content/props/treasure.h"
#include "content/screens/rewards/pieces.h"
#include "progression/tasks/daily_tasks_screen.h"

namespace qv {

using namespace Theme;

namespace {

// Gold when there is something to claim; until then only its grey socket shows.
Widget ClaimButton(const Widget& socket, Action action) {
  socket.Plated(kButton).Tall(100).Heading(Term("Claim")).Tinted(kMuted.WithAlpha(0.6f)).Centred().Filling();
  const Widget button = socket.PrimaryButton(Term("Claim"), Icon::None, std::move(action)).Filling();
  // A disabled button fades out entirely, which uncovers the grey word on the socket beneath. With
  // any higher value the two captions would show through each other.
  button.Get<Button>().disabledAlpha = 0;
  return button;
}

void BuildRow(Object& root) {
  root.Add<StackLayout>().axis = Axis::Horizontal;
  const Widget row = Widget(root).Padded(kPadding, kGap).Spaced(kPadding).Plated();
  auto& item = row.Add<DailyTasksListItem>();
  item.background = row;

  const Widget lines = row.Column(4).Growing();
  item.title = lines.Heading().TextSize(32);
  item.subTitle = lines.Caption();
  const Widget progress = lines.Row();
  const Widget gauge = ProgressSlider(progress).Growing();
  // One widget fills both fields: ProgressSlider puts the Slider on the very bar whose Image is
  // the fill.
  item.progressSlider = gauge;
  item.progressSliderFillImage = gauge;
  item.progressValue = progress.Caption().Wide(76).Aligned(Align::End);

  const Widget rewards = row.Column(2).Wide(140);
  item.rewardsCanvasGroup = rewards.Add<CanvasGroup>();
  // Takes the item's fields by reference and stores the same widget in both, once as the object
  // and once as its label.
  const auto addReward = [&](Icon icon, Ref<Object>& view, Ref<Label>& value) {
    const Widget amount = rewards.Amount(icon, Plain(), 26);
    view = amount;
    value = amount;
  };
  addReward(Icon::Gold, item.rewardDefaultCoins, item.rewardDefaultCashValue);
  addReward(Icon::Diamond, item.rewardPremiumCoins, item.rewardPremiumCashValue);
  addReward(Icon::Experience, item.rewardExperience, item.rewardExperienceValue);

  const Widget socket = row.Area().Wide(240);
  item.claimRewardsButton = ClaimButton(socket, ACTION(item, ClaimRewardsButtonClicked));
  // Added after the button, so the check mark's plate covers both the button and its socket.
  const Widget claimed = socket.Plate(kButton).Filling();
  claimed.Glyph(Icon::Check, 64).Tinted(kGood).At(Spot::Centre);
  item.rewardClaimedIcon = claimed;
}

DailyTasksScreen::RewardView AddPrize(const Widget& row, std::string_view picture, Color color, int amount) {
  const Widget prize = row.Column(0).Growing().Centred();
  const Widget frame = prize.Area().Sized(104, 104);
  // The halo has to come before the picture, since later children lie in front of it. The veil
  // with the check mark follows the picture for the same reason.
  const Widget halo = Halo(frame, color, 90);
  frame.Picture(TreasurePicture(picture)).Filling();
  prize.Heading(Plain(UTILITIES::GetBeautifiedPrice(amount, " "))).TextSize(32).Tinted(color);
  const Widget claimed = frame.Plate(kGround.WithAlpha(0.7f), kRound).Filling();
  claimed.Glyph(Icon::Check, 80).Tinted(kGood).At(Spot::Centre);
  // The order is that of RewardView's fields: beacon, claimed mark, halo. The beacon goes round
  // the whole prize with its figure, the other two only round the picture.
  return {Beacon(prize, color), claimed, halo};
}

void AddMainReward(const Widget& panel, DailyTasksScreen& screen) {
  panel.Glyph(Icon::Gift, 130).Wide(0).Tinted(kGold);
  panel.Heading(Term("Main Reward")).TextSize(44).Centred();
  screen.mainRewardUnlockHint = panel.Caption().Centred();
  const Widget progress = panel.Row();
  screen.totalProgressSlider = ProgressSlider(progress).Growing();
  screen.totalProgressValue = progress.Caption().Tinted(kText);

  // Read once. AddPrize turns each amount into fixed text and returns no label for it, so later
  // changes to the table do not reach these figures.
  const auto& amounts = DailyTasksData::Instance().mainRewardsAmount;
  const Widget prizes = panel.Row(kGap + kTightGap).Padded(0, kGap);  // three abreast, beacons and all
  // Coins, diamonds, experience: the views carry no name, so their position alone tells them
  // apart.
  screen.mainRewardViews = {AddPrize(prizes, "coins_2", kGold, amounts.defaultCash),
                            AddPrize(prizes, "crystals_2", kDiamond, amounts.premiumCash),
                            AddPrize(prizes, "Experience_Level_Icon", kGood, amounts.experiencePoints)};
  screen.claimMainRewardsButton = ClaimButton(panel.Area(), ACTION(screen, ClaimMainRewards));
  screen.remainingTimeTitle = panel.Amount(Icon::Clock).Centred().Tinted(kMuted);
}

}  // namespace

Page AddDailyTasks(const Screens& screens, const MainMenu& menu, ReceivedRewardsScreen& popUp) {
  const Page page = screens.AddPage("dailyTasksScreen", Plain());
  auto& list = page.screen.Add<DailyTasksListManager>();
  auto& screen = page.screen.Add<DailyTasksScreen>();
  list.receivedRewardsScreen = screen.receivedRewardsScreen = popUp;
  screen.listManager = list;
  screen.mainTitle = page.title;

  const Widget columns = page.body.Row(kPadding).Stretched().Growing();
  AddMainReward(columns.Panel().Wide(470).Gathered(Align::Centre), screen);
  const Widget rows = columns.ScrollColumn();
  list.itemsContainer = rows;
  list.listItemPrefab = {"Task", BuildRow};
  // The values go by position, in one order for all three states. Only a completed task passes a
  // fifth; the other two keep its default.
  list.TaskInProgressSettings = {kPanel, kText, kMuted, kGold};
  list.TaskReadyToClaimRewardsSettings = {Color::Hex(0x16302A, 0.9f), kText, kMuted, kGood};
  list.TaskCompletedSettings = {kPanel.WithAlpha(0.5f), kMuted, kMuted.WithAlpha(0.6f), kMuted, 0.35f};

  // The name must be the one given to AddPage above. The badge on the menu's button doubles as the
  // screen's indicator.
  screen.taskCompletedIndicator =
      menu.rewards.MenuButton(Term("Daily Tasks"), Icon::Task, screens.Open("dailyTasksScreen")).Badge();
  // The manager gets an object of its own in the home scene, so hiding the page does not switch it
  // off.
  page.screen.Root().HomeScene().Add("Daily Tasks Manager").Add<DailyTasksManager>().dailyTasksScreen = screen;
  return page;
}

}  // namespace qv
