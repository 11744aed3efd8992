#pragma once

#include "garage/catalogues/characters_customization_data.h"
#include "garage/driver/character_customizer.h"
#include "garage/lists/customization_parts_list.h"
#include "garage/screens/price_tag.h"

namespace qv {

class GarageCamera;

// Suits are listed just as a car's parts are.
using CharacterCustomization_List = CustomizationPartsList;
using CharacterCustomization_ListData = CustomizationParts_ListData;
using CharacterCustomization_ListItem = CustomizationParts_ListItem;

// Dresses the driver. A suit that is owned is worn at once; any other is only tried on until it is bought.
class CharacterCustomizationScreen : public Component {
 public:
  Ref<CharacterCustomization_List> customizationOptionsList;
  Ref<CharacterCustomizer> characterCustomizer;
  Ref<Object> buyView;
  PriceTag price;
  Ref<Object> notEnoughCurrencyAlert;

  Ref<GarageCamera> garageCamera;
  Ref<Object> cameraCarTargetTransform, cameraCharacterTargetTransform;
  Vec3 cameraTargetRotation, cameraTargetRotationForCar;

  void BuyButtonClicked();

 protected:
  NEEDS_WIRING(customizationOptionsList, characterCustomizer, buyView, price.priceText, price.coinImage,
               notEnoughCurrencyAlert, garageCamera, cameraCarTargetTransform, cameraCharacterTargetTransform)

  void OnEnable() override;
  void OnDisable() override;

 private:
  const RacingSuit& ActiveRacingSuit() const;
  void UpdateList();
  void UpdatePricing();
  void OnListItemSelected(const CharacterCustomization_ListItem& cell);
  void PurchaseConfirmed();
};

}  // namespace qv
