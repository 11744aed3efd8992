#pragma once

#include <optional>

#include "engine/physics/body.h"

namespace qv {

// Draws a copy of a networked body where its owner's reports say it is by now. The body itself is pulled at a place
// that moves only when a report arrives, which at speed is a judder.
class DeadReckoning : public Component {
 public:
  Event<> onJumped;  // it was put somewhere else, not driven there

  // s by which the body trails the reports, and is drawn as far back, so that it is hit where it is seen. A body that
  // is pulled at a place moved only by the reports trails by half the time between two.
  float trail = 0.05f;

  // `position` is for this moment.
  void Report(Vec3 position, Vec3 velocity);

  // The body is drawn where it is again.
  void Forget() { last.reset(); }

 protected:
  void OnCreate() override { body = Owner().Get<Body>(); }

  void OnUpdate() override;

  void OnDisable() override { Forget(); }

 private:
  struct Sighting {
    Vec3 position;
    Vec3 velocity;
    double time;
  };

  Ref<Body> body;
  std::optional<Sighting> last;
  Vec3 drawn{0};
};

}  // namespace qv
