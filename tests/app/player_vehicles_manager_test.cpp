/*
 * Checks how a small catalogue picks the selected car, decides ownership and spawns cars, with
 * selection and purchases kept in Prefs under fixed keys.
 */
#include "app/player_vehicles_manager.h"

#include "engine/scene/resources.h"
#include "engine/store/prefs.h"
#include "packages/vehicle/car_rig.h"
#include "tests/support/engine_test.h"

namespace qv {
namespace {

class Catalogue : public EngineTest {
 protected:
  // The default id is 7 and two entries carry it; a lookup yields the first, at index 1.
  PlayerVehiclesManager catalogue{7,
                                  {{.vehiclePath = "Lost", .id = 3},
                                   {.vehiclePath = "Car", .id = 7, .isBought = true, .yPositionAtZero = 0.5f},
                                   {.vehiclePath = "Double", .id = 7}}};
};

TEST_F(Catalogue, AStoredCarThatIsGoneFallsBackToTheDefault) {
  EXPECT_EQ(catalogue.GetPlayerSelectedVehicle(), &catalogue.vehicles[1]);
  EXPECT_EQ(catalogue.vehicles[1].index, 1);
  Prefs::SetInt("CAR_ID_SELECTED_BY_USER", 3);
  EXPECT_EQ(catalogue.SelectedOrDefaultVehicle().id, 3);
  Prefs::SetInt("CAR_ID_SELECTED_BY_USER", 99);
  // A stored id without an entry gives null here, while SelectedOrDefaultVehicle falls back to 7.
  EXPECT_EQ(catalogue.GetPlayerSelectedVehicle(), nullptr);
  EXPECT_EQ(catalogue.SelectedOrDefaultVehicle().id, 7);
}

TEST_F(Catalogue, ACarIsOwnedFromTheStartOrByAStoredOne) {
  // isBought in the entry outweighs a stored "not bought".
  catalogue.vehicles[1].SetIsBought(false);
  EXPECT_TRUE(catalogue.vehicles[1].IsBought());
  // A stored 2 does not count as owned; buying writes 1.
  Prefs::SetInt("IS_CAR_UNLOCKED3", 2);
  EXPECT_FALSE(catalogue.vehicles[0].IsBought());
  catalogue.vehicles[0].SetIsBought(true);
  EXPECT_EQ(Prefs::GetInt("IS_CAR_UNLOCKED3"), 1);
  EXPECT_TRUE(catalogue.vehicles[0].IsBought());
}

TEST_F(Catalogue, SpawnsACarAboveItsPlaceAndReportsOneItCannotMake) {
  Resources::Add<Template>("Car", [] { return Template{"Car", [](Object& root) { RigCar(root, {}, {}); }}; });
  const CarController* car = catalogue.InstantiateVehicleByID(7, {1, 2, 3}, {});
  ASSERT_TRUE(car);
  // Height is the asked 2 plus yPositionAtZero 0.5.
  EXPECT_EQ(car->Owner().Position(), Vec3(1, 2.5f, 3));
  EXPECT_FALSE(catalogue.InstantiateVehicleByID(3, {}, {}));
  EXPECT_FALSE(catalogue.InstantiateVehicleByID(99, {}, {}));
  // One error each: id 3 has no template at "Lost", id 99 has no entry.
  EXPECT_EQ(log.TakeErrors().size(), 2u);
}

}  // namespace
}  // namespace qv
