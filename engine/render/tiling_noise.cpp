/*
 * Sums random lattices, filled once from the seed and only read afterwards, into smooth noise that
 * repeats.
 */
#include "engine/render/tiling_noise.h"

#include "engine/core/random.h"

namespace qv {

TilingNoise::TilingNoise(int bumps, int octaves, uint64_t seed) {
  RandomStream random(seed);
  // Heights run 1/2, 1/4, 1/8, so the sum stays within 1: three octaves reach at most 0.875.
  for (float height = 0.5f; octaves > 0; --octaves, bumps *= 2, height /= 2) {
    Octave& octave = layers.emplace_back(bumps, height, std::vector<float>(size_t(bumps) * bumps));
    std::ranges::generate(octave.lattice, [&] { return random.Range(-1.f, 1.f); });
  }
}

float TilingNoise::operator()(Vec2 uv) const {
  const Vec2 wrapped = glm::fract(uv);
  float sum = 0;
  for (const Octave& octave : layers) sum += octave.At(wrapped);
  return sum;
}

float TilingNoise::Octave::At(Vec2 uv) const {
  const Vec2 place = uv * float(bumps);
  const IVec2 cell = place;
  const Vec2 blend = glm::smoothstep(0.f, 1.f, place - Vec2(cell));
  const auto row = [&](int y) {
    // The modulo joins the last cell to the first: with 4 bumps, 0.9 lands at 3.6 and blends row 3
    // with row 0.
    const float* values = &lattice[size_t(y % bumps) * bumps];
    return Lerp(values[cell.x % bumps], values[(cell.x + 1) % bumps], blend.x);
  };
  return height * Lerp(row(cell.y), row(cell.y + 1), blend.y);
}

}  // namespace qv
