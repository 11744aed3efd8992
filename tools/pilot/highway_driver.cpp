#include "tools/pilot/highway_driver.h"

#include "content/maps/highway_map.h"

namespace qv {
namespace {

constexpr auto kLanes = HighwayMap::kLaneCentres;
constexpr float kBrush = 0.65f;  // m from the middle of a lane towards its neighbour
constexpr std::array kLines{kLanes[0] + kBrush, kLanes[1] - kBrush, kLanes[1] + kBrush,
                            kLanes[2] - kBrush, kLanes[2] + kBrush, kLanes[3] - kBrush};

// What it expects of the car.
constexpr float kSwerveSpeed = 5.0f;   // m/s
constexpr float kSteeringLag = 0.25f;  // s
constexpr float kThrottle = 1.5f;      // m/s²
constexpr float kBraking = -7;
constexpr float kCrawl = 4;  // m/s

// How near its middle may come to another's, across and along the road: that of a lorry, as it cannot tell.
constexpr Vec2 kClearance{2.35f, 8};

constexpr float kSight = 240;     // m
constexpr float kHorizon = 3.8f;  // s
constexpr std::array kTurningTimes{0.5f, 1.f, 1.5f, 2.1f, 2.7f};
constexpr float kSpeedDoubt = 1.2f;  // m/s by which another car may be faster or slower than it looks
constexpr float kTimeStep = 0.1f;
constexpr int kFramesPerPlan = 4;

// A car that is off the middle of its lane is changing lanes, and needs more room.
float ClearanceAcross(float x) {
  const float nearest = std::ranges::min(kLanes, {}, [x](float lane) { return std::abs(lane - x); });
  return kClearance.x + (std::abs(nearest - x) > 0.3f ? 0.9f : 0);
}

}  // namespace

void HighwayDriver::Steer() {
  GameState state = pilot.State();
  if (!state.car) return;
  const float x = state.car->position.x;
  sidewaysSpeed = (x - lastX.value_or(x)) / float(Pilot::kFrame);
  lastX = x;
  std::erase_if(state.others, [&](const auto& other) { return other.position.z > state.car->position.z + kSight; });
  if (--framesToReplan <= 0) Replan(state);

  const float miss = plan.first.line - (x + sidewaysSpeed * kSteeringLag);
  Hold(Key::Right, miss > 0.15f);
  Hold(Key::Left, miss < -0.15f);
  Hold(Key::Up, plan.first.acceleration > 0 && state.car->kmh < style.cruisingSpeed);
  Hold(Key::Down, plan.first.acceleration < 0 && state.car->kmh > kCrawl * kKmhPerMetreSecond);
}

bool HighwayDriver::DriveUntil(const std::function<bool()>& done, double seconds) {
  const bool arrived = pilot.WaitUntil([&] { return done() || (Steer(), false); }, seconds);
  for (const Key key : {Key::Left, Key::Right, Key::Up, Key::Down}) Hold(key, false);
  return arrived;
}

void HighwayDriver::Replan(const GameState& state) {
  framesToReplan = kFramesPerPlan;
  const float heldLine = plan.first.line;
  const auto costOf = [&](const Leg& leg, float fromLine, float priceOfSlowing, float priceOfWrongSide) {
    return 0.3f * std::abs(leg.line - fromLine) + priceOfSlowing * (kThrottle - leg.acceleration) +
           (style.twoWay && (leg.line < 0) != style.seeksOppositeSide ? priceOfWrongSide : 0);
  };

  std::vector<Leg> legs;
  for (const float acceleration : {kThrottle, 0.f, kBraking}) {
    for (const float line : kLines) legs.push_back({line, acceleration});
  }
  float leastCost = INFINITY;
  for (const Leg& first : legs) {
    for (const Leg& second : legs) {
      const float effort = costOf(first, heldLine, 4, 1) + costOf(second, first.line, 1, 12);
      for (const float turningTime : kTurningTimes) {
        if (effort >= leastCost) break;
        const Plan candidate{first, second, turningTime};
        const float cost = effort + Danger(candidate, state, leastCost - effort);
        if (cost >= leastCost) continue;
        leastCost = cost;
        plan = candidate;
      }
    }
  }
}

// 0 for a plan that touches nothing; the sooner and the deeper it does, the more. It stops counting at `enough`.
float HighwayDriver::Danger(const Plan& candidate, const GameState& state, float enough) const {
  Vec2 place{state.car->position.x, state.car->position.z};
  Vec2 velocity{sidewaysSpeed, state.car->kmh / kKmhPerMetreSecond};
  const float leastSpeed = std::min(velocity.y, kCrawl);
  const float topSpeed = std::max(velocity.y, style.cruisingSpeed / kKmhPerMetreSecond);
  float danger = 0;
  for (float time = kTimeStep; time < kHorizon && danger < enough; time += kTimeStep) {
    const Leg& leg = time < candidate.turningTime ? candidate.first : candidate.second;
    const float wanted = std::clamp((leg.line - place.x) / kSteeringLag, -kSwerveSpeed, kSwerveSpeed);
    velocity.x = Lerp(velocity.x, wanted, kTimeStep / kSteeringLag);
    velocity.y = std::clamp(velocity.y + leg.acceleration * kTimeStep, leastSpeed, topSpeed);
    place += velocity * kTimeStep;

    for (const GameState::Other& other : state.others) {
      const float heading = style.twoWay && other.position.x <= 0 ? -1 : 1;
      const float otherZ = other.position.z + heading * other.kmh / kKmhPerMetreSecond * time;
      if (std::abs(otherZ - place.y) > kClearance.y + kSpeedDoubt * time) continue;
      const float overlap = ClearanceAcross(other.position.x) - std::abs(other.position.x - place.x);
      if (overlap > 0) danger += 200 * (0.2f + overlap) / time;
    }
  }
  return danger;
}

void HighwayDriver::Hold(Key key, bool down) {
  if (Input::Held(key) != down) pilot.SetKey(key, down);
}

}  // namespace qv
