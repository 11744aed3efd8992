#pragma once

#include <cstdint>
#include <iterator>

namespace qv {

// The same numbers from the same seed, on every machine.
class RandomStream {
 public:
  explicit RandomStream(uint64_t seed = 0) : state(seed) {}

  uint64_t Bits();
  float Value();  // 0 up to, but never, 1
  float Range(float from, float to);
  int Range(int from, int to);  // leaves out `to`; an empty range gives `from`

  bool Chance(float probability) { return Value() < probability; }

  auto& Pick(auto& items) { return std::data(items)[Range(0, int(std::size(items)))]; }

 private:
  uint64_t state;
};

// The game's one stream. Art and the engines' voices are made from streams of their own, so that drawing or hearing a
// run does not change it; what follows the driving itself, such as a backfire, draws from this one.
RandomStream& Random();

// Smooth, repeatable noise, -1 to 1, with about one bump to the unit.
float Noise(float x, float y = 0);

}  // namespace qv
