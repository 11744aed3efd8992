/*
 * Dresses a car in the garage and checks that what is stored, what the controllers report and what
 * the built objects wear agree. A look comes in by one of three ways: from the store when a car is
 * spawned, from a controller's setters, or from the properties another player sends. Setters
 * change the car at once, and for several of them a separate save call makes the change last.
 * Values that cannot be worn must fall back to the car's defaults, whichever way they came.
 */
#include "content/cars/customization/suits.h"
#include "engine/scene/resources.h"
#include "engine/store/prefs.h"
#include "garage/catalogues/accessory_catalogues.h"
#include "garage/catalogues/car_upgrading_part_options_data.h"
#include "garage/catalogues/characters_customization_data.h"
#include "garage/catalogues/vehicle_wheels.h"
#include "garage/catalogues/vehicles_colors_manager.h"
#include "online/car_look_properties.h"
#include "online/player_properties_keys.h"
#include "tests/support/game/customized_car.h"

namespace qv {
namespace {

using PaintedPart = VehicleCustomization::Color;
using Stored = std::vector<std::pair<std::string, Prefs::Value>>;

// The saved keys below carry this id as their 1, so the two must change together.
constexpr int kSaloon = 1;

// One choice of each kind, under the keys that saved games have.
const Stored kSavedLook{{"1tireMaterialID", 2},
                        {"1rimID", 7},
                        {"1rimSize", 2},
                        {"1rimColor", 7},
                        {"1calliperColor", 10},
                        {"VEHICLE_COLORS_BODY_PART_1_0", 12},
                        {"VEHICLE_COLORS_WINDOWS_1", 21},
                        {"VEHICLE_COLORS_WINDOWS_OPACITY1", 5},
                        {"VEHICLE_COLORS_BODY_METALLICNESS_1", 0.9f},
                        {"VEHICLE_COLORS_BODY_SMOOTHNESS_1", 0.4f},
                        {"VEHICLE_SPOILER_ID_1", 3},
                        {"VEHICLE_SPOILER_COLOR_ID_1", 5},
                        {"CAR_NUMBER_PLATE_BACKGROUND_ID1", 4},
                        {"VEHICLE_SUSPENSION_FRONT_CAMBER_1", -3.f},
                        {"VEHICLE_SUSPENSION_FRONT_HEIGHT_1", 0.15f},
                        {"VEHICLE_SUSPENSION_FRONT_DISTANCE_1", 1.f},
                        {"VEHICLE_SUSPENSION_FRONT_SCALE_1", 1.05f},
                        {"VEHICLE_SUSPENSION_REAR_CAMBER_1", -5.f},
                        {"VEHICLE_SUSPENSION_REAR_HEIGHT_1", 0.3f},
                        {"VEHICLE_SUSPENSION_REAR_DISTANCE_1", 0.5f},
                        {"VEHICLE_SUSPENSION_REAR_SCALE_1", 0.95f},
                        {"VEHICLE_NEON_ID_1", 6},
                        {"VEHICLE_FLAGS_POS1", 2},
                        {"VEHICLE_FLAGS_ID1", 8}};

// The same choices as in kSavedLook, as the controllers report them. The third wheel value and the
// second paint value, both 1, have no stored key there: they are what the saloon has by default.
const CarLook kLook{.wheels = {2, 7, 1, 2, 7, 10},
                    .paint = {{12}, {1}, 21, 5, 0.9f, 0.4f},
                    .spoiler = {3, 5},
                    .plate = {.backgroundID = 4},
                    .suspension = {-3, 0.15f, 1, 1.05f, -5, 0.3f, 0.5f, 0.95f},
                    .neon = {.id = 6},
                    .flag = {2, 8}};

Color Catalogued(int id) { return VehiclesColorsManager::Instance()->GetColorByID(id).color; }

// Looks at the first mesh renderer found in the object or below it, and at its first slot only.
const Material& MaterialOn(const Object& object) { return *object.GetInChildren<MeshRenderer>()->slots[0].material; }

class PartControllersTest : public CustomizedCar {
 protected:
  static void Store(const Stored& values) {
    for (const auto& [key, value] : values) Prefs::Set(key, value);
  }

  const Material& MaterialOf(std::string_view name) const { return MaterialOn(*car->Owner().FindDescendant(name)); }

  // Counts hidden objects too unless told otherwise. Tests use that to find leftovers, and
  // Search::Active to count what is shown.
  int Count(std::string_view name, Search search = Search::All) const {
    int count = 0;
    car->Owner().Walk([&](const Object& object) { count += object.name == name; }, search);
    return count;
  }

  // Checks the reported look and then the objects themselves, since a controller can hold the
  // right number while the car was never repainted.
  void ExpectShowsTheLook() {
    EXPECT_EQ(hub->Look(), kLook);
    EXPECT_EQ(MaterialOf("Paint").color, Catalogued(12));
    EXPECT_EQ(MaterialOf("Paint").metallic, 0.9f);
    // The stored opacity 5 is a choice, not an alpha: it stands for 0.97.
    EXPECT_EQ(MaterialOf("Glass").color, Catalogued(21).WithAlpha(0.97f));
    EXPECT_EQ(MaterialOf("Rim").color, Catalogued(7));
    EXPECT_EQ(MaterialOf("Calliper").color, Catalogued(10));
    // Compares addresses, so the tyre must use the very material the resources hold, not a copy
    // with equal values.
    EXPECT_EQ(&MaterialOf("Tire"), Resources::Load<Material>("Wheels/Tire Material 2").get());
    EXPECT_EQ(MaterialOf("Spoiler").color, Catalogued(5));
    EXPECT_EQ(MaterialOf("Underglow").color, VehicleNeonsManager::Instance()->GetNeonByID(6).color);
    EXPECT_EQ(Count("Underglow", Search::Active), 1);
    EXPECT_EQ(Count("Flag", Search::Active), 2);
    EXPECT_EQ(car->rearRightWheel->camber, -5);
    // The stored distance is a setting, not a length: 1 at the front moves the wheel by -0.05. The
    // rear height of 0.3, by contrast, arrives unchanged as the suspension distance.
    EXPECT_FLOAT_EQ(car->frontRightWheel->offset, -0.05f);
    EXPECT_FLOAT_EQ(car->rearLeftWheel->wheelCollider->suspensionDistance, 0.3f);
    // Front and rear wheels start equal, so the ratio of their radii is that of the two scales,
    // about 1.105.
    EXPECT_FLOAT_EQ(car->frontLeftWheel->wheelCollider->radius / car->rearLeftWheel->wheelCollider->radius,
                    1.05f / 0.95f);
  }
};

TEST_F(PartControllersTest, ACarWearsWhatIsSavedForItAndNoOtherCarDoes) {
  Store(kSavedLook);
  Spawn(kSaloon);
  ExpectShowsTheLook();
  EXPECT_TRUE(VehiclesColorsManager::IsColorUnlocked(kSaloon, PaintedPart::Body, 12));
  // Colours are unlocked part by part: 12 on the body does not open 12 for the spoiler.
  EXPECT_FALSE(VehiclesColorsManager::IsColorUnlocked(kSaloon, PaintedPart::Spoiler, 12));
  // No unlock was stored, so these come from loading the look. Most end in the id that is worn,
  // such as window colour 21, rim 7 or neon 6. Spoiler 0 and ECU 0 are not in the saved look and
  // have to be unlocked all the same.
  for (const char* key :
       {"IS_COLOR_UNLOCKED1_3_21", "IS_COLOR_UNLOCKED1_1_7", "IS_COLOR_UNLOCKED1_2_5", "IS_COLOR_UNLOCKED1_4_10",
        "VEHICLE_RIM_IS_UNLOCKED_1_7", "VEHICLE_TIREMATERIAL_IS_UNLOCKED_1_2", "IS_SPOILER_UNLOCKED_1_0",
        "PLAYER_VEHICLE_1_NEON_6_UNLOCKED", "PLAYER_VEHICLE_1_FLAG_CUSTOMIZATION_8_UNLOCKED", "LICENSE_PLATE_1_4",
        "VU_1_ECU_0"}) {
    EXPECT_TRUE(Prefs::GetBool(key)) << key;
  }

  // Car 0 has nothing stored and must not pick up anything from car 1.
  Spawn(0);
  EXPECT_EQ(MaterialOf("Rim").color, Catalogued(4));
  EXPECT_EQ(Count("Underglow", Search::Active) + Count("Flag", Search::Active), 0);
  EXPECT_FALSE(VehicleWheels::Instance()->IsRimUnlocked(0, 7));
  EXPECT_TRUE(VehicleWheels::Instance()->IsRimUnlocked(5, 1)) << "it is free";
}

TEST_F(PartControllersTest, LoadingAgainKeepsWhatWasSavedAndDropsTheRest) {
  Spawn(kSaloon);
  CarLook expected = hub->Look();
  // The setters below without a matching save, for body colour, rim, neon, flag and plate, are
  // only tried on. The rim colour and the spoiler are saved.
  hub->vehiclesColorsController->SetBodyPartColor(9, 0);
  hub->vehicleWheelsManager->SetRim(8);
  hub->vehicleWheelsManager->SetRimColorID(20);
  hub->vehicleWheelsManager->SaveRimColor();
  hub->vehicleSpoilerManager->SetSpoiler(2);
  hub->vehicleSpoilerManager->SaveSpoiler();
  hub->vehicleNeonController->SetNeon(3);
  hub->vehicleFlagsController->SetFlagID(1);
  hub->carPlateControllers[0]->SetBackground(2);
  EXPECT_EQ(MaterialOf("Paint").color, Catalogued(9));
  EXPECT_EQ(hub->vehicleWheelsManager->defaultSettings.rimColorID, 20);
  // Saving the rim colour must not save the rim along with it: rim 8 is on the car, but the
  // settings keep the old id.
  EXPECT_EQ(hub->vehicleWheelsManager->defaultSettings.rimID, expected.wheels.rimID);

  expected.wheels.rimColorID = 20;
  expected.spoiler.spoilerID = 2;
  // Reloading drops what was tried on and keeps the two saved choices. The spawn further down
  // reads them from the store once more, with a new car.
  hub->LoadAndApplyProperties();
  EXPECT_EQ(hub->Look(), expected);
  EXPECT_EQ(MaterialOf("Paint").color, Catalogued(expected.paint.bodyPartColorID[0]));
  EXPECT_EQ(Count("Underglow", Search::Active) + Count("Flag", Search::Active), 0);
  Spawn(kSaloon);
  EXPECT_EQ(hub->Look(), expected);
}

TEST_F(PartControllersTest, NonsenseInTheStoreGivesTheCarsOwnDefaults) {
  Spawn(kSaloon);
  const CarLook factory = hub->Look();
  const GearRatios stock = hub->vehicleGearRatiosManager->properties;
  // Numbers out of range on both sides, the ends of int, floats that are not finite or far too
  // large, and a text. The text "7" would name a valid rim if it were read as a number, but it has
  // the wrong type.
  for (const Prefs::Value& nonsense :
       std::vector<Prefs::Value>{-99, 31, INT_MAX, INT_MIN, NAN, INFINITY, -1e30f, "7"}) {
    SCOPED_TRACE(testing::PrintToString(nonsense));
    // Only the keys of the saved look are used here, and each gets the same bad value.
    for (const auto& [key, value] : kSavedLook) Prefs::Set(key, nonsense);
    for (const char* key : {"1rimMaterialID", "VEHICLE_COLORS_BODY_PART_MATERIAL_TYPE1_0", "VEHICLE_FinalRatio1",
                            "VEHICLE_GearRatio_1_0", "VEHICLE1ENGINE", "VEHICLE1NITRO"}) {
      Prefs::Set(key, nonsense);
    }
    Spawn(kSaloon);
    // A NaN that slipped through would fail here too, as it does not equal even itself.
    EXPECT_EQ(hub->Look(), factory);
    EXPECT_EQ(car->finalRatio, stock.finalRatio);
    EXPECT_EQ(car->gears[0].maxRatio, stock.ratios[0]);
    EXPECT_EQ(car->maxEngineTorque, car->stock.maxEngineTorque);
    EXPECT_FALSE(car->useNOS);
  }
  // Near misses among the ids: rim sizes run from 0 to 2, so 3 is one too many, and flag position
  // 3 and plate background 0 are turned down as well. The other keys still hold the last bad
  // value.
  Store({{"1rimSize", 3}, {"VEHICLE_FLAGS_POS1", 3}, {"CAR_NUMBER_PLATE_BACKGROUND_ID1", 0}});
  Spawn(kSaloon);
  EXPECT_EQ(hub->Look(), factory);
}

TEST_F(PartControllersTest, RebuildingLeavesOneOfEachPartInItsPlace) {
  Spawn(kSaloon);
  // Radius and scale are taken before the front is scaled, so that the checks at the end can
  // multiply them by 0.9.
  const float radius = car->frontLeftWheel->wheelCollider->radius;
  const Vec3 scale = hub->vehicleWheelsManager->wheelsScale;
  hub->vehicleSuspensionsController->SetFrontScale(0.9f);
  // Goes twice through the three rim sizes and once through spoilers 0 to 5, and reloads on every
  // odd round. The last round reloads too, so the 0.9 found afterwards also shows that the front
  // scale was stored without a save call.
  for (int round = 0; round < 6; ++round) {
    hub->vehicleWheelsManager->SetRimSize(round % 3);
    hub->vehicleSpoilerManager->SetSpoiler(round);
    if (round % 2) hub->LoadAndApplyProperties();
    // Counted before any frame has run, so the old rims must be out of sight at once.
    EXPECT_EQ(Count("Rim", Search::Active), 4);
    // Parts that were taken off get two frames to go away. The counts after the loop include
    // hidden objects and would find them otherwise.
    Frames(2);
  }
  for (const char* name : {"Tire", "Rim", "Disk", "Calliper", "Caliper_Pivot"}) EXPECT_EQ(Count(name), 4) << name;
  EXPECT_EQ(Count("Spoiler"), 1);
  // The factory wheel stays in the car as an object, but without a renderer, or it would be drawn
  // together with the fitted one.
  EXPECT_FALSE(car->Owner().FindDescendant("Factory Wheel")->Get<MeshRenderer>());
  EXPECT_FLOAT_EQ(car->frontLeftWheel->wheelCollider->radius, radius * 0.9f);
  EXPECT_EQ(hub->vehicleWheelsManager->ActiveParts()[0].tire->LocalScale(), scale * 0.9f);

  hub->vehicleSuspensionsController->Reset();
  EXPECT_FLOAT_EQ(car->frontLeftWheel->wheelCollider->radius, radius);
  // Resetting must write the neutral scale to the store as well, not just put the wheels back.
  EXPECT_EQ(Prefs::GetFloat("VEHICLE_SUSPENSION_FRONT_SCALE_1"), 1);
}

TEST_F(PartControllersTest, AStanceSurvivesHidingAndKeepsTheShadowOnTheRoad) {
  Store(kSavedLook);
  Spawn(kSaloon, 0);
  // Hides the car for half a second. The look is then checked in full, because camber, offset and
  // wheel size have to hold when the car is shown again.
  car->Owner().SetActive(false);
  Run(0.5);
  car->Owner().SetActive(true);
  Run(2);
  ExpectShowsTheLook();
  // One point behind the middle and one before it. The saved front and rear heights differ, 0.15
  // and 0.3, so a shadow that tilted with the body would leave the road at one end.
  for (const float z : {-2.f, 2.f})
    EXPECT_NEAR(car->Owner().FindDescendant("Shadow")->PointToWorld({0, 0, z}).y, 0, 0.005f);
}

TEST_F(PartControllersTest, APlateShowsEightCapitalsOrDigitsAboutItsMiddle) {
  Spawn(kSaloon);
  CarPlateController& plate = *hub->carPlateControllers[0];
  // Each row gives the typed text, the text kept, the slots that show a letter and the number of
  // slots left empty. Text is made upper case and cut at eight characters, and the invisible
  // direction and zero width marks are dropped. "É-1" is kept whole, yet only its 1 is drawn.
  for (const auto& [typed, kept, slots, empty] : {std::tuple("ab12", "AB12", "####....", 4),
                                                  {"0123456789", "01234567", "########", 0},
                                                  {"é-1", "É-1", "..#.....", 5},
                                                  {"\u202Eab\u200B12", "AB12", "####....", 4},
                                                  {"", "", "........", 8}}) {
    plate.SetText(typed);
    plate.SaveText();
    std::string shown;
    for (const auto& letter : plate.letters) shown += letter->Enabled() ? '#' : '.';
    EXPECT_EQ(shown, slots);
    EXPECT_EQ(Prefs::GetString("CAR_NUMBER_PLATE_TEXT1", "none"), kept);
    // The shift goes by the characters kept, not the letters drawn: "É-1" leaves 8 - 3 = 5 slots
    // empty although just one shows. Four empty slots move the holder by 4 * -0.0139 = -0.0556.
    EXPECT_FLOAT_EQ(plate.lettersHolder->LocalPosition().x, empty * -0.0139f);
  }
}

TEST_F(PartControllersTest, AnotherPlayerSeesTheSameCarUnlessItCannotBeWorn) {
  using namespace PlayerPropertiesKeys;
  const auto dressCopy = [this](const Properties& sent) {
    SpawnBare(kSaloon);
    // The look the bare car already has is handed in as the fallback for values that cannot be
    // used.
    hub->Wear(ReadLook(sent, hub->Look()));
    Run(0.2);
  };
  Properties sent;
  WriteLook(kLook, sent);
  // Pins the key itself. If writer and reader both moved to another key, the round trip below
  // would still pass, but players on different builds would no longer understand each other.
  EXPECT_EQ(sent["3"].Or(0), 7);
  dressCopy(sent);
  ExpectShowsTheLook();
  // Wearing the look of another player must leave this player's store alone: nothing is saved and
  // nothing unlocked.
  EXPECT_FALSE(Prefs::Has("1rimID") || Prefs::Has("VEHICLE_RIM_IS_UNLOCKED_1_7"));

  Spawn(kSaloon);
  const CarLook factory = hub->Look();
  // The own store now holds a different look from the factory one, so a fallback that read the
  // player's own saves would be caught.
  Store(kSavedLook);
  // An empty value, a negative number, a float where ids are expected, and a list of 300 entries.
  for (const RoomValue& nonsense :
       {RoomValue(), RoomValue(-50), RoomValue(99.f), RoomValue(std::vector<int>(300, 77))}) {
    Properties hostile;
    // The keys stay as sent and the values are swapped for nonsense, except for the blink rate,
    // which keeps its own.
    for (const auto& [key, value] : sent.Entries())
      hostile.Set(key, key == VEHICLE_NEON_BLINKRATE_ID ? value : nonsense);
    dressCopy(hostile);
    EXPECT_EQ(hub->Look(), factory);
  }
}

TEST_F(PartControllersTest, TheDriverWearsTheSavedSuitOrElseTheFirst) {
  // Suit 3 exists and is worn. There is no suit 77, so the driver gets suit 0.
  for (const auto& [stored, worn] : {std::pair(3, "Suits/3/Helmet"), {77, "Suits/0/Helmet"}}) {
    Prefs::SetInt("CharRacStID", stored);
    const auto& driver = *Build(AddSuitedDriver).GetInChildren<CharacterCustomizer>();
    Frames();
    EXPECT_EQ(driver.helmetMeshRenderers[0]->slots[0].material, Resources::Load<Material>(worn));
  }
}

TEST_F(PartControllersTest, EveryWareCanBeFittedAndHasAPicture) {
  Spawn(kSaloon);
  // Takes a catalogue and a way to fit one entry, and checks the picture of each before fitting
  // it. For most catalogues no result is compared, and the test is that every id can be put on.
  const auto fitEach = [](const auto& entries, auto fit) {
    for (const CatalogueEntry& entry : entries) {
      EXPECT_TRUE(Resources::Load<Sprite>(entry.spritePath)) << entry.spritePath;
      fit(entry.id);
    }
  };
  VehicleWheelManager& wheels = *hub->vehicleWheelsManager;
  // Rims are tried at each tyre size, so every pair of the two is built once.
  for (int size = 0; size < std::ssize(VehicleWheels::Instance()->tiresMeshes); ++size) {
    wheels.SetRimSize(size);
    fitEach(VehicleWheels::Instance()->rims, [&](int id) { wheels.SetRim(id); });
  }
  fitEach(VehicleWheels::Instance()->tiresMaterials, [&](int id) { wheels.SetTireMaterial(id); });
  fitEach(VehiclesSpoilers::Instance()->spoilers, [&](int id) { hub->vehicleSpoilerManager->SetSpoiler(id); });
  fitEach(CarsNumbersPlatesManager::Instance()->platesProperties,
          [&](int id) { hub->carPlateControllers[0]->SetBackground(id); });
  fitEach(VehicleFlagsData::Instance()->flags, [&](int id) {
    hub->vehicleFlagsController->SetFlagID(id);
    // Flag 0 is the one without a picture, so its material must have no texture while the others
    // must have one.
    EXPECT_EQ(MaterialOf("Still").texture != nullptr, id != 0);
  });
  for (const CarUpgrading::Part part : CarUpgrading::kParts) {
    fitEach(CarUpgradingPartOptionsData::Instance()->Options(part),
            [&](int id) { EXPECT_NE(hub->vehicleUpgradingController->GetPartDetailsText(part, id), ""); });
  }
  for (const RacingSuit& suit : CharactersCustomizationData::Instance()->racingSuits) {
    // Suits name their materials and picture as text, so a wrong name would come to light only on
    // loading, as is done here.
    EXPECT_TRUE(Resources::Load<Sprite>(suit.uiSprite) && Resources::Load<Material>(suit.bodyMaterial) &&
                Resources::Load<Material>(suit.helmetMaterial));
  }
}

}  // namespace
}  // namespace qv
