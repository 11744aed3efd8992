#include "content/screens/vignette.h"

#include "app/persistent.h"
#include "app/settings/settings_manager.h"
#include "content/ui/screens.h"

namespace qv {
namespace {

constexpr float kFalloff = 520;  // units from clear to darkest

// Keeps the image beside it in step with the setting.
class Vignette : public Component {
 public:
  static inline Ref<Vignette> instance;

 protected:
  void OnCreate() override { Persistent::Claim(*this); }

  void OnEnable() override {
    WhileEnabled(SettingsManager::OnCameraDistanceChanged, [this] { Refresh(); });  // as any setting is applied
    Refresh();
  }

 private:
  void Refresh() {
    Owner().GetInChildren<Image>()->SetEnabled(SettingsManager::Instance()->settings.postProcessingStateEnabled);
  }
};

}  // namespace

void AddVignette(Scene& scene) {
  const Widget canvas = AddCanvas(scene.Add("Vignette"), Depth::Picture);
  canvas.Add<Vignette>();
  // A blurred frame whose inner edge follows the screen's, rounded.
  auto& frame = canvas.Outline(kBlack.WithAlpha(0.6f)).Filling(-kFalloff).Get<Image>();
  frame.cornerRadii = Vec4(2 * kFalloff);
  frame.borderWidth = 0.9f * kFalloff;
  frame.softness = kFalloff;
}

}  // namespace qv
