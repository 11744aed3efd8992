/*
 * Gives a sign the camera's rotation on each late update, and a scale that follows its depth in
 * front of the camera.
 */
#include "packages/markers/billboard.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace qv {

void Billboard::OnLateUpdate() {
  const Camera* camera = Camera::Main();
  if (!camera) return;
  const Object& eye = camera->Owner();
  const float distance = glm::dot(Owner().Position() - eye.Position(), eye.Forward());
  Owner().SetRotation(eye.Rotation());
  // With the defaults the scale is 0.01 at 10 m and 0.02 at 20 m, which cancels the perspective;
  // beyond 40 m it stays at 0.04 and the sign looks smaller.
  Owner().SetLocalScale(Vec3(metresPerUnit * std::clamp(distance, steadyFrom, steadyTo) / steadyFrom));
  if (Canvas* canvas = Owner().Get<Canvas>(); canvas && canvas->Enabled() != (distance >= hideNearer))
    canvas->SetEnabled(distance >= hideNearer);
}

}  // namespace qv
