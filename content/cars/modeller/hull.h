#pragma once

#include <array>
#include <vector>

#include "content/cars/modeller/finishes.h"
#include "content/cars/modeller/skin.h"
#include "engine/core/curve.h"

namespace qv {

class Json;

// One volume of a car: its body, its cabin, a lorry's load. It is a stack of rings under a crowned lid, in metres from
// the ground below the car's middle.
//
// In its chart, x runs along the right half of a ring (0 to 1 the nose, to 2 the front corner, to 3 the flank, to 4 the
// rear corner, to 5 the tail) and y from 0 at the bottom to 1 at the lid.
struct Hull {
  static constexpr float kChartEnd = 5;

  // Seen from above.
  struct End {
    float bow;    // how far the corners are behind the middle
    float round;  // how far each corner's curve reaches
  };

  // How finely it is built.
  struct Mesh {
    std::vector<float> rings;    // positions in the lists below; a half lies between two entries
    std::array<int, 3> columns;  // across an end, round half a corner, along the flank
    float tolerance;             // metres
  };

  float rear = 0, front = 0;
  Curve top;    // the lid's edge, by z
  Curve crown;  // how much higher its middle is
  Curve bottom;
  Curve width;  // half of it
  End nosePlan{0.16f, 0.28f}, tailPlan{0.08f, 0.22f};

  // For each ring from the bottom up: its share of the height, and how far it is drawn in.
  std::vector<float> levels, side, nose, tail;
  std::vector<int> creases;  // rings along which the surface has a sharp edge
  Surface finish = Finish::kPaint;
  Surface lidFinish = Finish::kPaint;

  // The usual profiles, which a design scales with a number or replaces with a list.
  static Hull Body();
  static Hull Cabin();
  static Hull Crate();

  void Read(const Json& json);

  bool Exists() const { return front > rear; }

  float LidHeight(float x, float z) const;

  // The x and z of a point of a ring.
  Vec2 Plan(float along, float ring) const;

  // A hull with a `base` stands on that one's lid.
  Skin Build(const Mesh& mesh, const Hull* base = nullptr) const;
};

}  // namespace qv
