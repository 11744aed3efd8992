/*
 * Fills the level-up screen from a claim's summary and then opens it. Both currencies have a row
 * that is hidden when nothing was earned, while all cars share one row with their names joined and
 * a single picture. The title and picture that the car row starts with are kept as a fallback.
 */
#include "progression/levels/player_level_up_screen.h"

#include "app/player_vehicles_manager.h"
#include "app/ui/ui_manager.h"
#include "app/utilities.h"
#include "engine/scene/resources.h"

namespace qv {
namespace {

void ShowAmount(const PlayerLevelUpScreen::RewardForLevel& row, int amount) {
  row.gameObject->SetActive(amount > 0);
  row.rewardTitle->text = UTILITIES::GetBeautifiedPrice(amount, " ");
}

}  // namespace

void PlayerLevelUpScreen::Show(const LevelRewardsSummary& rewards) {
  ShowAmount(mainCashReward, rewards.Gold);
  ShowAmount(premiumCashReward, rewards.Diamonds);
  carReward.gameObject->SetActive(!rewards.CarIDs.empty());
  if (!rewards.CarIDs.empty()) ShowCarReward(rewards.CarIDs);
  levelNumText->text = std::to_string(rewards.NewLevel);
  UIManager::Instance()->OpenScreen(levelUpUIScreen);
}

void PlayerLevelUpScreen::ShowCarReward(const std::vector<int>& carIDs) {
  // Has to come before the row is written to, or the defaults would be taken from an earlier
  // reward.
  CaptureCarRewardDefaults();
  std::string names;
  std::shared_ptr<Sprite> picture;
  for (const int id : carIDs) {
    const Vehicle* car = PlayerVehiclesManager::Instance()->GetVehicleByID(id);
    if (!car) continue;
    names += (names.empty() ? "" : ", ") + car->DisplayName();
    // The first car whose sprite loads supplies the picture; later cars add only their names.
    if (!picture) picture = Resources::Load<Sprite>(car->spritePath);
  }
  carReward.rewardTitle->text = names.empty() ? carRewardDefaultTitle : names;
  if (Image* image = ResolveCarRewardImage()) {
    image->sprite = picture ? *picture : carRewardDefaultSprite;
    image->fit = Image::Fit::Contain;
  }
}

void PlayerLevelUpScreen::CaptureCarRewardDefaults() {
  // The exchange sets the flag and returns its old value, so only the first call gets past this
  // line.
  if (std::exchange(carRewardDefaultsCaptured, true)) return;
  carRewardDefaultTitle = carReward.rewardTitle->text;
  if (const Image* image = ResolveCarRewardImage()) carRewardDefaultSprite = image->sprite;
}

// Prefers the wired image and otherwise looks for a child named "Image". The result may be null,
// in which case the callers leave the picture alone.
Image* PlayerLevelUpScreen::ResolveCarRewardImage() const {
  if (carReward.rewardImage) return carReward.rewardImage;
  const Object* child = carReward.gameObject->Find("Image");
  return child ? child->Get<Image>() : nullptr;
}

}  // namespace qv
