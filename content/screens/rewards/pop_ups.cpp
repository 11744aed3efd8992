// The received-rewards pop-up, the level-up screen and the experience bar.
#include "content/props/treasure.h"
#include "content/screens/rewards/pieces.h"
#include "content/sounds/sounds.h"
#include "content/ui/behaviours.h"
#include "engine/audio/audio_source.h"
#include "progression/levels/player_level_view.h"
#include "progression/rewards/received_rewards_screen.h"

namespace qv {

using namespace Theme;

namespace {

// The unit for the cards below: a picture is 280 square, a car's is twice as wide, 560 by 280.
constexpr float kPrizePicture = 280;

// The whole screen, lit from the middle. Returns its column.
Widget Celebration(const Widget& screen, const Phrase& title) {
  screen.Veil(kGround.WithAlpha(0.94f));
  // The order gives the depth: the veil covers what was there, the light lies on the veil, and the
  // column comes last, in front of both.
  Halo(screen, kGold.Shaded(0.6f), 760);
  const Widget column = screen.Column(kPadding).Filling().Centred();
  column.Title(title).TextSize(96);
  return column;
}

// A card with a picture over a figure.
PlayerLevelUpScreen::RewardForLevel Prize(const Widget& card, Sprite sprite, const Phrase& title = Plain()) {
  card.Centred().AtLeast(kPrizePicture + 3 * kPadding);
  // Made before the title, which is added only in the return statement, so the picture stands
  // above the figure. The card is at least three paddings wider than the picture.
  const Widget picture = card.Picture(std::move(sprite)).Sized(kPrizePicture, kPrizePicture);
  return {card, card.Title(title), picture};
}

// Builds one received reward, with no sprite and no figure yet. The same card serves for coins and
// for a car: both the figure and the "New Car" line are made, and the item holds each of them.
void BuildReceivedItem(Object& root) {
  root.Add<StackLayout>();
  const Widget card = Widget(root).Panel();
  auto& item = root.Add<ReceivedRewardItem>();
  const auto prize = Prize(card, {});
  item.itemImage = prize.rewardImage;
  item.itemCountText = prize.rewardTitle;
  item.carImage = card.Title(Term("New Car")).Tinted(kGold).AtLeast(2 * kPrizePicture);
  // Lifts the fixed width that Prize gave the picture and leaves 280 as the least, so the picture
  // can stretch when the car's line widens the card to 560.
  Widget(prize.rewardImage->Owner()).Wide(0).AtLeast(kPrizePicture);
  card.Stretched();
  // The group and the moving rect belong to the card, not to the root. The root keeps its place in
  // the row while the card inside it fades or moves.
  item.canvasGroup = card.Add<CanvasGroup>();
  item.mainRectTransform = card;
}

}  // namespace

ReceivedRewardsScreen& AddReceivedRewards(const Screens& screens) {
  const Widget screen = screens.Screen("receivedRewardsScreen");
  auto& popUp = screen.Add<ReceivedRewardsScreen>();
  popUp.thisScreen = screen;
  popUp.itemPrefab = {"Reward", BuildReceivedItem};
  const Widget column = Celebration(screen, Term("You Received"));
  popUp.itemsHolder = column.Row(kPadding).Padded(kGap);
  // Both keys run the pop-up's own handler rather than the general way back, so Escape does the
  // same as a press on the button.
  popUp.continueButton = column.HeroButton(Term("Continue"), Icon::None, ACTION(popUp, OnContinueButtonClicked))
                             .Shortcut(Key::Return)
                             .Shortcut(Key::Escape);
  return popUp;
}

// Unlike the received rewards, the three cards here are fixed and built in advance; the screen is
// given each of them to fill.
PlayerLevelUpScreen& AddLevelUpScreen(const Screens& screens) {
  const Widget screen = screens.Screen("levelUpUIScreen");
  auto& levelUp = screen.Add<PlayerLevelUpScreen>();
  levelUp.levelUpUIScreen = screen;
  auto& fanfare = screen.Add<AudioSource>();
  fanfare.output = MixerNamed("Ui");
  // The capture by reference holds because the source sits on the screen whose showing plays it.
  WhenShown(screen, [&fanfare] { fanfare.PlayOneShot(SoundNamed("LevelUp")); });
  const Widget column = Celebration(screen, Term("Level Up"));
  const Widget medal = PoppingIn(column.Plate(kGold, kRound).Sized(170, 170));
  levelUp.levelNumText = medal.Figure().TextSize(96).Tinted(kGround).Centred().Filling();

  const Widget prizes = PoppingIn(column.Row(kPadding));
  levelUp.mainCashReward = Prize(prizes.Panel(), TreasurePicture("coins_2"));
  levelUp.premiumCashReward = Prize(prizes.Panel(), TreasurePicture("crystals_2"));
  levelUp.carReward = Prize(prizes.Panel(), SpriteOf(Icon::Car), Plain());
  // Widens only the picture's frame, to 560; its height stays at 280.
  Widget(levelUp.carReward.rewardImage->Owner()).Wide(2 * kPrizePicture);
  column.HeroButton(Term("Continue"), Icon::None, screens.Back()).Shortcut(Key::Return).Shortcut(Key::Escape);
  return levelUp;
}

// Each call makes a strip and a view of its own, so the bar can stand in several places while all
// of them lead to the one level-up screen.
Widget AddLevelView(const Widget& parent, PlayerLevelUpScreen& levelUp) {
  const Widget strip = parent.Strip().Named("Level").Padded(kGap + kTightGap, 0).Sized(560, kTouch);
  auto& view = strip.Add<PlayerLevelView>();
  view.playerLevelUpScreen = levelUp;
  view.levelNumberText = strip.Figure().Named("LevelNumber").TextSize(56).Tinted(kGold);
  const Widget lines = strip.Column(4).Growing();

  // This row and the "Top level" row below are alternatives, and the view holds each as a whole.
  // The bar and its figures lie outside both and so belong to either state.
  const Widget underWay = lines.Row(kTightGap);
  view.currentAndNextLevelView = underWay;
  view.currentLevelText = underWay.Caption();
  underWay.Glyph(Icon::Next, kSmallestText).Tinted(kMuted);
  view.nextLevelText = underWay.Caption();
  view.xpRequiredParamsManager = underWay.Caption(Term("Experience to go")).Growing().Aligned(Align::End);

  const Widget atTop = lines.Row();
  view.maxLevelReachedView = atTop;
  view.maxLevelReachedTitleParamsManager = atTop.Caption(Term("Top level")).Growing();
  view.totalExperiencePointsText = atTop.Amount(Icon::Experience, Plain(), kSmallestText);

  const Widget bottom = lines.Row();
  view.levelProgressImage = bottom.Bar().Growing();
  view.experiencePointsOverview = bottom.Caption().Tinted(kText);
  return strip;
}

}  // namespace qv
