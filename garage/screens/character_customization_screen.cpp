/*
 * Lists the suits, puts a tapped one on the driver and sells it. The state lives in the
 * customizer's properties.id: a tap changes it through SetRacingSuit, and the price, the buy view
 * and the purchase read it back through ActiveRacingSuit. A suit is saved once it is owned, so
 * loading and applying again when the screen closes takes off one that was merely tried on.
 */
#include "garage/screens/character_customization_screen.h"

#include "garage/showroom/garage_camera.h"

namespace qv {

void CharacterCustomizationScreen::OnEnable() {
  // A first drag makes the camera call ResetTarget, which aims at the default target, so that must
  // be the driver too or the view would glide off to the car.
  garageCamera->defaultTargetPosition = cameraCharacterTargetTransform->Position();
  garageCamera->SetTargetAndRotation(cameraTargetRotation, cameraCharacterTargetTransform, 5, false, 4, 6);
  WhileEnabled(customizationOptionsList->onListItemSelected, [this](const auto& cell) { OnListItemSelected(cell); });
  UpdateList();
}

void CharacterCustomizationScreen::OnDisable() {
  characterCustomizer->Load();
  characterCustomizer->ApplySettings();
  garageCamera->defaultTargetPosition = cameraCarTargetTransform->Position();
  garageCamera->SetTargetAndRotation(cameraTargetRotationForCar, cameraCarTargetTransform, 8, true);
}

const RacingSuit& CharacterCustomizationScreen::ActiveRacingSuit() const {
  return FindOrFirst(CharactersCustomizationData::Instance()->racingSuits, characterCustomizer->properties.id);
}

void CharacterCustomizationScreen::UpdateList() {
  std::vector<CharacterCustomization_ListData> listData;
  for (const RacingSuit& suit : CharactersCustomizationData::Instance()->racingSuits) {
    listData.push_back(
        {{.partId = suit.id, .isUnlocked = suit.isPurchased(), .partSprite = LoadSprite(suit.uiSprite)}});
  }
  PutUnlockedFirst(listData);
  customizationOptionsList->SetData(std::move(listData));
  customizationOptionsList->SetSelectedID(ActiveRacingSuit().id);
  customizationOptionsList->BringToView(ActiveRacingSuit().id);
  UpdatePricing();
}

void CharacterCustomizationScreen::UpdatePricing() {
  buyView->SetActive(!ActiveRacingSuit().isPurchased());
  price.Show(ActiveRacingSuit().Pricing, " ");
}

void CharacterCustomizationScreen::OnListItemSelected(const CharacterCustomization_ListItem& cell) {
  // The suit is set before the rest, because the price and the ownership test ask for the active
  // suit and not for the cell.
  characterCustomizer->SetRacingSuit(cell.data->Id());
  UpdatePricing();
  if (ActiveRacingSuit().isPurchased()) characterCustomizer->SaveRacingSuit();
}

void CharacterCustomizationScreen::BuyButtonClicked() {
  const RacingSuit& suit = ActiveRacingSuit();
  if (suit.isPurchased()) return;
  if (!suit.Pricing.CanBePurchased()) return notEnoughCurrencyAlert->SetActive(true);
  suit.Pricing.SpendAmount();
  suit.SetIsPurchased(true);
  PurchaseConfirmed();
}

void CharacterCustomizationScreen::PurchaseConfirmed() {
  UpdatePricing();
  characterCustomizer->SaveRacingSuit();
  customizationOptionsList->Unlock(ActiveRacingSuit().id);
}

}  // namespace qv
