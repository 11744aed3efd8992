#include "app/home/garage_screen_manager.h"
#include "engine/render/camera.h"
#include "gameplay/camera/camera_shake.h"
#include "garage/screens/car_selection_menu.h"
#include "tests/support/game/game_test.h"

namespace qv {
namespace {

using HomeHubTest = GameTest;

// Each screen frames the car its own way, and the garage's screens hold the camera still.
TEST_F(HomeHubTest, TheGarageSuitsItselfToTheScreenThatIsOpen) {
  struct Case {
    const char* button;
    float fieldOfView;  // degrees
    bool stillCamera, specs, car;
  };

  const Case cases[] = {
      {"OpenScreen:carCustomizationScreen", 40, true, false, true},
      {"OpenScreen:carSelectionScreen", 30, true, true, true},
      {"OpenScreen:carUpdgradingScreen", 30, true, true, true},
      {"OpenScreen:characterCustomizationScreen", 30, true, false, true},
      {"OpenScreen:screenGameModeSelection", 30, false, false, false},
  };
  LaunchToHome();
  const GarageScreenManager& hub = *GarageScreenManager::Instance();
  for (const Case& expected : cases) {
    Tap(expected.button);
    pilot->Wait(3);
    EXPECT_NEAR(hub.garageCamera->fieldOfView, expected.fieldOfView, 0.5f) << expected.button;
    EXPECT_EQ(hub.cameraShakeManager->stopShaking, expected.stillCamera) << expected.button;
    EXPECT_EQ(hub.carSpecsView->ActiveSelf(), expected.specs) << expected.button;
    EXPECT_EQ(hub.carSelectionMenu->activeVehicleHolder->ActiveSelf(), expected.car) << expected.button;

    Tap("OnBackButtonPressed");
    pilot->Wait(3);
    EXPECT_NEAR(hub.garageCamera->fieldOfView, 30, 0.5f) << "back from " << expected.button;
    EXPECT_FALSE(hub.carSpecsView->ActiveSelf()) << "back from " << expected.button;
    EXPECT_TRUE(hub.carSelectionMenu->activeVehicleHolder->ActiveSelf()) << "back from " << expected.button;
  }
}

}  // namespace
}  // namespace qv
