/*
 * Derives random numbers and noise from one bit mixer. A stream steps its state by a constant and
 * scrambles it; noise scrambles grid coordinates instead, so it leaves every stream untouched.
 */
#include "engine/core/random.h"

#include "engine/core/math.h"
#include "engine/core/service.h"

namespace qv {
namespace {

constexpr uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;

uint64_t Scramble(uint64_t bits) {
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return bits ^ bits >> 31;
}

// Keeps the top 24 bits, which a float holds exactly, so the largest result stays below 1.
float ToUnit(uint64_t bits) { return float(bits >> 40) / (1 << 24); }

float LatticeValue(uint32_t x, uint32_t y) { return ToUnit(Scramble((uint64_t{x} << 32 | y) + kGoldenRatio)) * 2 - 1; }

}  // namespace

uint64_t RandomStream::Bits() { return Scramble(state += kGoldenRatio); }

float RandomStream::Value() { return ToUnit(Bits()); }

float RandomStream::Range(float from, float to) { return from + (to - from) * Value(); }

int RandomStream::Range(int from, int to) {
  // Widened to 64 bits, as the span may exceed int. Range(3, 7) adds a remainder of 0 to 3.
  return to <= from ? from : int(from + int64_t(Bits() % uint64_t(int64_t{to} - from)));
}

RandomStream& Random() { return Service<RandomStream>(); }

float Noise(float x, float y) {
  // Cell -1 wraps to the largest uint32_t, and its right neighbour wraps back to 0.
  const uint32_t left = FloorToInt(x), bottom = FloorToInt(y);
  const float across = SmoothStep(0, 1, x - std::floor(x)), up = SmoothStep(0, 1, y - std::floor(y));
  const auto row = [&](uint32_t at) { return Lerp(LatticeValue(left, at), LatticeValue(left + 1, at), across); };
  return Lerp(row(bottom), row(bottom + 1), up);
}

}  // namespace qv
