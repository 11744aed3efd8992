/*
 * Builds the "Ad TV" menu: a track of rewards, a footer with the time to the reset and the button
 * to watch, and the button in the main menu that opens it. ADTVMenu sits on the hidden root and
 * receives the widgets as they are made. ADTVManager sits on an object of its own in the scene,
 * and the two are linked to each other at the end. The table of points decides how many rewards
 * the track has and in which order.
 */
#include "app/utilities.h"
#include "content/props/treasure.h"
#include "content/screens/rewards/pieces.h"
#include "progression/rewards/ad_tv_menu.h"

namespace qv {

using namespace Theme;

namespace {

using enum RewardItemView::Reward;

// The rewards from left to right. The slider's length and range follow from the number of entries.
constexpr std::pair<RewardItemView::Reward, int> kPoints[] = {
    {MainCash, 1000}, {PremiumCash, 5}, {MainCash, 2500}, {PremiumCash, 10}, {MainCash, 6000}};

constexpr float kPointWidth = 230;
constexpr float kDot = 56;

ADTVMenu::AdRewards AddPoint(const Widget& row, RewardItemView::Reward type, int amount) {
  const Widget column = row.Column().Wide(kPointWidth).Centred();
  const Widget card = column.Panel().Plated(kButton).Padded(kGap).Spaced(0).Centred();
  // Only two kinds are told apart: whatever is not MainCash gets the crystals.
  card.Picture(TreasurePicture(type == MainCash ? "coins_2" : "crystals_2")).Sized(160, 160);
  card.Heading(Plain(UTILITIES::GetBeautifiedPrice(amount, " ")));
  const Widget dot = column.Plate(kTrack, kRound).Sized(kDot, kDot);
  // The canvas group belongs to the card alone, so a card can be faded while its dot stays as it
  // is.
  return {.rewardType = type,
          .rewardAmount = amount,
          .canvasGroup = card.Add<CanvasGroup>(),
          .point = dot,
          .checkIcon = dot.Glyph(Icon::Check, 40).Tinted(kGround).At(Spot::Centre),
          .pointOutline = Beacon(dot, kGold, kRound),
          .highlighter = card.Outline()};
}

// The slider runs behind the dots, from the middle of the first to the middle of the last.
void AddTrack(const Widget& panel, ADTVMenu& track) {
  const float points = float(std::size(kPoints));
  const Widget row = panel.Row(0).Centred();
  // Five columns of 230 with no gap between them make 1150. Half a column falls away at either
  // end, which leaves 230 * 4 = 920 from the first dot's middle to the last's. The slider is added
  // before the points, and so lies behind them.
  track.progressSlider =
      ProgressSlider(row, points).Wide(kPointWidth * (points - 1)).At(Spot::Bottom, {0, kDot / 2 - 7});
  // Counting from 1 puts value n at dot n: 1 is the start, 3 is halfway, and 5 is the end.
  track.progressSlider->minValue = 1;
  for (const auto& [type, amount] : kPoints) track.rewardsItems.push_back(AddPoint(row, type, amount));
  track.activePointColor = kGold;
  track.defaultPointColor = kTrack;
}

void AddFooter(const Widget& panel, ADTVMenu& track) {
  const Widget footer = panel.Area().Tall(100);
  const Widget time = footer.Text(Term("Resets in")).Tinted(kMuted).Centred().At(Spot::Centre);
  // The same widget is handed over twice, once for its text and once for its rectangle, which the
  // menu can move and resize.
  track.timeRemainingParams = time;
  track.remainingTimeRect = time;
  // Measured from the footer's middle, this spans -580 to -100 with the width of 480 below, and
  // leaves the right side to the button. The big size is centred text's room when it has the
  // footer to itself.
  track.remainingTimeDefaultPosition = {-340, 0};
  track.remainingTimeDefaultSize = {480, 100};
  track.remainingTimeBigSize = {1000, 100};

  const Widget watch = footer.PrimaryButton(Term("Watch Ad"), Icon::Video, ACTION(track, ShowAdClicked));
  track.watchAdButton = watch.At(Spot::Right, {kGap, 0}).Shortcut(Key::Return);
  track.watchAdButtonHighlighter = Beacon(watch);
}

}  // namespace

void AddAdTrack(const MainMenu& menu) {
  const Widget root = menu.screen.Area("adTVMenu").Filling().Hidden();
  auto& track = root.Add<ADTVMenu>();
  track.canvasGroup = root.Add<CanvasGroup>();
  const Widget panel = Dialog(root, Term("Ad TV")).Wide(0).Spaced(kPadding);
  track.mainContentRectTransform = panel;
  panel.IconButton(Icon::Close, ACTION(track, CloseMenu)).At(Spot::TopRight, Vec2(kPadding)).Shortcut(Key::Escape);

  const Widget subtitle = panel.Row(kTightGap).Centred();
  // Both sentences are built side by side in one row, and the menu holds each so that it can
  // choose between them.
  track.titleMain = subtitle.Text(Term("Watch ads, collect rewards"));
  track.titleNoRewardsAvailable = subtitle.Text(Term("That is all for today"));
  track.progressText = subtitle.Text().Tinted(kGold);
  AddTrack(panel, track);
  AddFooter(panel, track);

  // Added to the scene and not to the menu, because the menu's root is inactive while it is
  // closed.
  auto& manager = root.Root().HomeScene().Add("Ad TV Manager").Add<ADTVManager>();
  manager.adTVMenu = track;
  manager.tvButtonNotificationIcon =
      menu.rewards.MenuButton(Term("Ad TV"), Icon::Television, ACTION(track, OpenMenu)).Badge();
  track.adTVManager = manager;
}

}  // namespace qv
