/*
 * Adjusts rectangles and canvas scaling to layout and device. The two rectangle helpers put their
 * work off with a routine, which then calls the immediate version.
 */
#include "app/ui/widgets/layout_aids.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/host/application.h"
#include "packages/device/platform.h"

namespace qv {
namespace {

// Needs both a squarish shape and a diagonal above 6.5 inches. 2048 x 1536 at 264 dpi gives 2560 /
// 264 = 9.7 inches and passes; 2400 x 1080 fails at any density, since 2400 is not below 2160.
bool HasTabletScreen() {
  const IVec2 pixels = App().screenSize;
  const float inches = glm::length(Vec2(pixels) / App().screenDpi);
  Log::Info("Getting device inches: {}", inches);
  return std::max(pixels.x, pixels.y) < 2 * std::min(pixels.x, pixels.y) && inches > 6.5f;
}

bool IsTablet() {
  const DeviceIdentity& device = Device();
  // This platform value covers iPads too, so the model and name tell them apart, whatever their
  // case.
  if (device.platform == Platform::IPhone)
    return ToLower(device.model + " " + device.name).find("ipad") != std::string::npos;
  return device.platform == Platform::Android && HasTabletScreen();
}

}  // namespace

Routine LayoutGroupForceUpdater::RebuildSoon() {
  co_await Seconds(0.05f);
  ForceRebuildLayoutImmediate();
}

void RectSizeCopier::UpdateView(bool waitForEndOfFrame) {
  if (waitForEndOfFrame) {
    StartRoutine(CopyAtEndOfFrame());
  } else {
    toRect->sizeDelta = size = fromRect->sizeDelta;
  }
}

Routine RectSizeCopier::CopyAtEndOfFrame() {
  // Waits so that the copy takes in what the rest of the frame does to fromRect.
  co_await EndOfFrame();
  UpdateView(false);
}

void CanvasScaleChanger::OnStart() {
  auto* canvasScaler = Owner().Get<CanvasScaler>();
  if (canvasScaler) canvasScaler->screenMatchMode = IsTablet() ? screenMatchModeOnTablet : screenMatchModeOnMobile;
}

void DisableOnMobile::OnCreate() {
  if (Device().IsMobile()) Owner().Destroy();
}

}  // namespace qv
