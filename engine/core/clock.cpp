#include "engine/core/clock.h"

#include <algorithm>

#include "engine/core/service.h"
#include "engine/core/wall_clock.h"

namespace qv::Clock {
namespace {

// Down to 8 frames a second the game keeps to real time; a longer frame, a stall, counts as this much.
constexpr double kLongestFrame = 1.0 / 8;  // s

struct Clocks {
  double now = 0;
  double realNow = 0;
  float delta = 0;
  float realDelta = 0;
  float scale = 1;
  long frame = 0;
};

}  // namespace

float Delta() { return Service<Clocks>().delta; }

float RealDelta() { return Service<Clocks>().realDelta; }

double Now() { return Service<Clocks>().now; }

double RealNow() { return Service<Clocks>().realNow; }

long FrameNumber() { return Service<Clocks>().frame; }

float Scale() { return Service<Clocks>().scale; }

void SetScale(float scale) { Service<Clocks>().scale = std::max(0.f, scale); }

void Advance(double realSeconds) {
  Clocks& clocks = Service<Clocks>();
  const double clamped = std::min(realSeconds, kLongestFrame);
  clocks.realDelta = float(clamped);
  clocks.delta = float(clamped * clocks.scale);
  clocks.realNow += realSeconds;
  clocks.now += clamped * clocks.scale;
  ++clocks.frame;
  WallClock::Advance(realSeconds);
}

}  // namespace qv::Clock
