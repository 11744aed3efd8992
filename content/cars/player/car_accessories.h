#pragma once

#include <array>
#include <vector>

#include "content/cars/car_model.h"

namespace qv {

// A number plate. Every renderer shows its whole texture, upright.
struct CarPlate {
  static constexpr int kLetters = 8;

  Object& root;
  MeshRenderer& background;
  Object& lettersHolder;               // one slot is 0.0278 of its parent's x, which runs to the reader's left
  std::vector<MeshRenderer*> letters;  // left to right; disabled, and without a material
};

// A small flag on a staff. Each of its three cloths shows its whole texture and wants a two-sided material. The one
// that suits the car's speed is active.
struct CarFlag {
  Object& root;  // inactive
  MeshRenderer &still, &slow, &fast;
};

// The places on a player's car that the garage fits things to.
struct CarAccessories {
  Object& spoilerHolder;
  Vec3 spoilerScale;               // makes any spoiler this car's size
  MeshRenderer& underglow;         // on an inactive object; it shines in its material's colour
  std::array<CarPlate, 2> plates;  // front and rear
  Object& flagsHolder;
  std::vector<std::vector<CarFlag>> flagGroups;  // on the front wings; one on the roof; at the tail
  std::array<Object*, 2> bodyKits;               // none, and an inactive one

  CarAccessories(Object& car, const CarModel& model);
};

}  // namespace qv
