/*
 * Shows a plate's text and background on a car and ties them to the stored record. Setup loads the
 * record, unlocks its background and then applies it; the setters change the record and the model
 * at once, but nothing is stored until a save method is called. Letters take their shape from the
 * catalogue's character materials and their colour from the background.
 */
#include "garage/customization/car_plate_controller.h"

#include "engine/core/strings.h"
#include "garage/catalogues/accessory_catalogues.h"
#include "garage/customization/fitting.h"

namespace qv {
namespace {

constexpr float kHalfSlot = -0.0139f;  // along the letters' holder

const CarsNumbersPlatesManager::PlateProperties& Background(int id) {
  return FindOrFirst(CarsNumbersPlatesManager::Instance()->platesProperties, id);
}

// Null stands for a character without a material, and ChangeText hides its letter.
std::shared_ptr<Material> MaterialOf(char32_t character) {
  const CarsNumbersPlatesManager& catalogue = *CarsNumbersPlatesManager::Instance();
  if (character >= '0' && character <= '9') return catalogue.GetPlateNumberMaterial(int(character - '0'));
  if (character >= 'A' && character <= 'Z') return catalogue.GetPlateLetterMaterial(char(character));
  return nullptr;
}

}  // namespace

std::vector<PartField> CarPlateController::Fields(CarPlateProperties& record) const {
  return {PartField::Any(Key("CAR_NUMBER_PLATE_TEXT{}"), record.text),
          PartField::Id(Key("CAR_NUMBER_PLATE_BACKGROUND_ID{}"), record.backgroundID,
                        CarsNumbersPlatesManager::Instance()->platesProperties)};
}

void CarPlateController::Setup() {
  LoadProperties();
  // Must follow the loading, as it unlocks whichever background the record now holds.
  UnlockeDefaultParts();
  ApplyProperties();
}

void CarPlateController::UnlockeDefaultParts() const {
  CarsNumbersPlatesManager::SetLicensePlateUnlocked(properties.backgroundID, vehicleID, true);
}

void CarPlateController::ApplyProperties() {
  ChangeText();
  ChangeBackground();
}

void CarPlateController::SetText(std::string text) {
  properties.text = std::move(text);
  ChangeText();
}

void CarPlateController::SetBackground(int id) {
  properties.backgroundID = id;
  // The ink belongs to the plate, so a new background recolours the letters too.
  ChangeTextColor();
  ChangeBackground();
}

void CarPlateController::SaveProperties() {
  SaveText();
  SaveBackground();
}

void CarPlateController::ChangeText() {
  properties.text = ToUpper(FirstCharacters(Printable(properties.text), kMaxCharacters));
  // Decoded so that each letter slot gets a whole character, not a byte of one.
  const std::u32string characters = DecodeUtf8(properties.text);
  for (size_t i = 0; i < letters.size(); ++i) {
    const auto material = i < characters.size() ? MaterialOf(characters[i]) : nullptr;
    letters[i]->SetEnabled(material != nullptr);
    letters[i]->slots.at(0).material = material;
  }
  // Comes after the loop because the colour goes on the material now in the slot, and the loop has
  // just replaced it.
  ChangeTextColor();
  // Shifts the holder half a slot for each unused place, to keep short texts centred: five
  // characters give (8 - 5) * -0.0139 = -0.0417, eight give 0.
  lettersHolder->SetLocalPosition({float(kMaxCharacters - std::ssize(characters)) * kHalfSlot, 0, 0});
}

void CarPlateController::ChangeTextColor() {
  const Color ink = Background(properties.backgroundID).lettersColor;
  // Equal characters get the same catalogue material, so the colour goes through OwnMaterial, not
  // straight to the slot's pointer.
  for (const auto& letter : letters) letter->OwnMaterial().color = ink;
}

void CarPlateController::ChangeBackground() {
  Fitting::SetMaterial(*background, Background(properties.backgroundID).materialPath);
}

}  // namespace qv
