#pragma once

#include <vector>

#include "app/ui/ui_screen.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"

namespace qv {

class CarSelectionMenu;

struct PromotedVehicle {
  Sprite sprite;
  int vehicleID = 0;
  int discount = 0;
};

// The main screen's banner: it slides from one promoted car to the next, and a tap goes to see the car.
class MainScenePromotionView : public Component {
 public:
  static inline Ref<MainScenePromotionView> instance;

  Ref<UIScreen> carSelectionScreen;
  Ref<CarSelectionMenu> carSelectionMenu;
  float slideDuration = 0.5f;  // s
  float slideViewDuration = 2;
  std::vector<PromotedVehicle> promotedVehicles;  // at least one
  Ref<Image> imageMain;
  Ref<Image> image2;  // the one on its way out
  Ref<Object> dotsParent;
  float dotActivePositionX = 190;
  float dotsSpacing = 20;
  Color dotActiveColor, dotInActiveColor;

  void PromotionClicked();

 protected:
  NEEDS_WIRING(carSelectionScreen, carSelectionMenu, imageMain, image2, dotsParent)

  void OnCreate() override;
  void OnStart() override;

  void OnEnable() override { StartRoutine(Cycle()); }

  void OnDisable() override { StopRoutines(); }

 private:
  Routine Cycle();
  void Slide();
  Tween SlidePicture(const Image& picture, float fromX, float toX) const;
  void HideOutgoing();
  void PlaceDots();

  int currentPromotionIndex = 0;
};

}  // namespace qv
