#include "engine/render/passes/view_block.h"

#include <GLES3/gl3.h>

#include "engine/core/clock.h"
#include "engine/render/gpu/color_space.h"

namespace qv {
namespace {

constexpr float kDissolveShare = 0.3f;  // of the far distance: over this last stretch things give way to the sky
constexpr float kLeastFogAtFar = 1.1f;  // so that they are faint by then, however near the far plane is
constexpr double kCloudDrift = 0.0015;  // of the cloud pattern a second

// With these an upturned surface under the default sky shows its own colour.
constexpr float kSkyLight = 0.8f;
constexpr float kSunLight = 1.05f;

// Laid out as the shaders' block is, where a float fills the gap after each vec3.
struct Block {
  Mat4 viewProjection;
  Vec3 towardsSun;
  float fogDensity;
  Vec3 sunLight;
  float farClip;
  Vec3 skyLight;
  float dissolveRate;
  Vec3 groundLight;
  float backdropDepth;
  Vec3 zenith;
  float studioLights;
  Vec3 horizon;
  float clouds;
  Vec3 sunColor;
  float stars;
  float cloudDrift;
  float pixelsPerUnit;
  float haze;
  float padding;
};

float ClipDepthAt(const View& view, float distance) {
  const Vec4 clip = view.viewProjection * Vec4(view.rotation * kForward * distance, 1);
  return clip.z / clip.w;
}

Block Describe(const View& view, const Atmosphere& air) {
  const float farClip = view.lens.farClip;
  return {.viewProjection = view.viewProjection,
          .towardsSun = NormalizedOrZero(air.towardsSun),
          .fogDensity = std::max(air.fogDensity, kLeastFogAtFar / farClip),
          .sunLight = Linear(air.sunColor) * air.sunIntensity * kSunLight,
          .farClip = farClip,
          .skyLight = (Linear(air.zenith) + Linear(air.horizon)) / 2.f * air.ambientIntensity * kSkyLight,
          .dissolveRate = 1 / (farClip * kDissolveShare),
          .groundLight = Linear(air.ground) * air.ambientIntensity,
          .backdropDepth = ClipDepthAt(view, farClip * (0.98f - kDissolveShare)),
          .zenith = ToVector(air.zenith),
          .studioLights = air.studioLights,
          .horizon = ToVector(air.horizon),
          .clouds = air.clouds,
          .sunColor = Vec3(ToVector(air.sunColor)),
          .stars = air.stars,
          .cloudDrift = float(std::fmod(Clock::Now() * kCloudDrift, 1)),
          .pixelsPerUnit = float(view.size.y) / 2,
          .haze = air.haze};
}

}  // namespace

void ViewBlock::Bind(const View& view, const Atmosphere& atmosphere) {
  const Block block = Describe(view, atmosphere);
  if (!buffer) buffer = GlObject(GlObject::Kind::Buffer);
  glBindBufferBase(GL_UNIFORM_BUFFER, 0, buffer.Name());
  glBufferData(GL_UNIFORM_BUFFER, sizeof block, &block, GL_STREAM_DRAW);
}

}  // namespace qv
