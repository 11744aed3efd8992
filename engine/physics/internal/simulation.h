#pragma once

#include <vector>

#include "engine/physics/internal/contacts.h"
#include "engine/physics/internal/motion.h"
#include "engine/physics/internal/space.h"
#include "engine/physics/internal/wheel_solver.h"

namespace qv {

// The service that steps every enabled body and collider.
class Simulation : public Trackable {
 public:
  Simulation();

  void Add(Motion& motion);
  void Remove(Motion& motion);
  void Add(Shape& shape);
  void Remove(Shape& shape);

  void SetLayersCollide(int a, int b, bool collide);

  // With all that was enabled so far in it.
  Space& CurrentSpace();

  // How far the frame is into the next step, 0 to 1.
  float Progress() const { return progress; }

 private:
  void BeforeSteps();
  void Step();
  void AfterSteps(float frameProgress);
  void SyncShapes();
  void MoveShapes();
  float SecondsUntilImpact(float seconds);

  std::vector<Motion*> motions;
  std::vector<Shape*> shapes;
  Space space;
  Contacts contacts;
  WheelSolver wheelSolver;
  uint64_t shapesAdded = 0;
  bool shapesPending = false;
  bool groundChanged = false;
  float progress = 1;
};

}  // namespace qv
