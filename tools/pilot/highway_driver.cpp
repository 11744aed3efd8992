#include "tools/pilot/highway_driver.h"

#include "content/maps/highway_map.h"

namespace qv {
namespace {

constexpr auto kLanes = HighwayMap::kLaneCentres;
constexpr float kBrush = 0.7f;  // m from the middle of a lane towards its neighbour
constexpr std::array kLines{kLanes[0] + kBrush, kLanes[1] - kBrush, kLanes[1] + kBrush,
                            kLanes[2] - kBrush, kLanes[2] + kBrush, kLanes[3] - kBrush};

// What it expects of its car, in metres and seconds.
constexpr Vec2 kOwnHalfSize{1.2f, 3};  // that of the largest, and a little more
constexpr float kSteeringLag = 0.22f;
constexpr float kSlowSwerve = 4.4f, kFastSwerve = 6.8f, kFastSpeed = 85;
constexpr float kBraking = 9;
constexpr float kCrawl = 6;

// What it expects of the others.
constexpr float kSpeedDoubt = 1;       // m/s by which one may be faster or slower than it looks
constexpr float kSettlingTime = 0.7f;  // s for which one goes on braking or gathering speed
constexpr float kQueueSpacing = 28;    // m behind a slower car at which one will have slowed to its pace

// The room that it likes to keep, beyond not touching.
constexpr float kElbowRoom = 0.3f;       // m
constexpr float kFollowingTime = 0.15f;  // s at its own speed
constexpr float kWariness = 0.5f;        // s at the speed with which it closes in

// The road ahead is a grid: in one step of time the car can move over by one column.
constexpr int kFramesPerPlan = 6;
constexpr int kSteps = 44;
constexpr int kColumns = 27;
constexpr float kColumnWidth = 0.45f;
using Row = std::array<float, kColumns>;

// Prices, for one step.
constexpr float kPriceOfHeadOn = 4000;  // it lasts fewer steps than running into a tail, and is surer
constexpr float kPriceOfCrash = 400;
constexpr float kPriceOfUnease = 6;
constexpr float kPriceOfFarSide = 3;  // the outer oncoming lane, from which there is no quick way back
constexpr float kPriceOfWrongSide = 0.6f;
constexpr float kPriceOfSwerving = 0.3f;
constexpr float kPriceOfStraying = 0.15f;  // for each metre from the nearest line
constexpr float kPriceOfSlowness = 0.12f;  // for each m/s

constexpr int kMiddleColumn = kColumns / 2;

float XOf(int column) { return float(column - kMiddleColumn) * kColumnWidth; }

int ColumnAt(float x) { return std::clamp(RoundToInt(x / kColumnWidth) + kMiddleColumn, 0, kColumns - 1); }

// Adds the price to the columns between these two x.
void Charge(Row& row, float left, float right, float price) {
  for (int column = ColumnAt(left); column <= ColumnAt(right); ++column) {
    if (XOf(column) > left && XOf(column) < right) row[column] += price;
  }
}

Row PricesOfLines(const HighwayDriver::Style& style) {
  Row row;
  for (int column = 0; column < kColumns; ++column) {
    const float x = XOf(column);
    const float line = std::ranges::min(kLines, {}, [x](float line) { return std::abs(line - x); });
    row[column] = kPriceOfStraying * std::abs(line - x);
    if (style.twoWay && (x < 0) != style.seeksOppositeSide) row[column] += kPriceOfWrongSide;
    if (style.twoWay && x < -HighwayMap::kLaneWidth) row[column] += kPriceOfFarSide;
  }
  return row;
}

// Its cost, and the column that it is in after two steps. The prices are used up.
std::pair<float, int> CheapestWay(std::array<Row, kSteps>& prices, int start) {
  const auto next = [&](int step, int column) {
    std::pair best{prices[step + 1][column], column};
    for (const int beside : {std::max(column - 1, 0), std::min(column + 1, kColumns - 1)}) {
      best = std::min(best, {prices[step + 1][beside] + kPriceOfSwerving, beside});
    }
    return best;
  };
  // From the horizon back to now, each price becomes that of the cheapest way on from there.
  for (int step = kSteps - 2; step >= 0; --step) {
    for (int column = 0; column < kColumns; ++column) prices[step][column] += next(step, column).first;
  }
  return {prices[0][start], next(1, next(0, start).second).second};
}

}  // namespace

void HighwayDriver::Steer() {
  const GameState state = pilot.State();
  if (!state.car) return;
  Feel(*state.car);
  if (--framesToReplan <= 0) {
    framesToReplan = kFramesPerPlan;
    Watch(state);
    Replan();
  }
  Hold(Key::Right, plan.line > settlingX + 0.15f);
  Hold(Key::Left, plan.line < settlingX - 0.15f);
  Hold(Key::Up, speed < plan.speed);
  Hold(Key::Down, speed > plan.speed + 1);
}

bool HighwayDriver::DriveUntil(const std::function<bool()>& done, double seconds) {
  const bool arrived = pilot.WaitUntil([&] { return done() || (Steer(), false); }, seconds);
  for (const Key key : {Key::Left, Key::Right, Key::Up, Key::Down}) Hold(key, false);
  return arrived;
}

void HighwayDriver::Feel(const GameState::Car& car) {
  constexpr float kFrame = Pilot::kFrame;
  const float x = car.position.x;
  const float gain = car.kmh / kKmhPerMetreSecond - speed;
  if (lastX && Input::Held(Key::Up)) pull = Lerp(pull, std::clamp(gain / kFrame, 0.f, 15.f), 2 * kFrame);
  speed += gain;
  settlingX = x + (x - lastX.value_or(x)) / kFrame * kSteeringLag;
  lastX = x;
}

// Cars bear no names, so one is known again by being where it was expected.
void HighwayDriver::Watch(const GameState& state) {
  constexpr float kInterval = kFramesPerPlan * Pilot::kFrame;
  const std::vector<Sighting> before = std::exchange(sightings, {});
  for (const GameState::Other& other : state.others) {
    const float heading = style.twoWay && other.position.x <= 0 ? -1 : 1;
    Sighting now{other.position.x, other.position.z - state.car->position.z, heading * other.kmh / kKmhPerMetreSecond,
                 other.size / 2.f + kOwnHalfSize};
    for (const Sighting& old : before) {
      if (std::abs(old.x - now.x) > 1 || std::abs(old.ahead + (old.speed - speed) * kInterval - now.ahead) > 3)
        continue;
      now.drift = (now.x - old.x) / kInterval;
      now.acceleration = (now.speed - old.speed) / kInterval;
    }
    sightings.push_back(now);
  }
  for (Sighting& car : sightings) {
    for (const Sighting& other : sightings) {
      const bool leads = car.speed > 0 && other.ahead > car.ahead && std::abs(other.x + other.drift - car.x) < 2.6f;
      if (leads && (!car.leader || other.ahead < car.leader->ahead)) car.leader = &other;
    }
  }
}

float HighwayDriver::Sighting::AheadAfter(float seconds) const {
  return ahead + (speed + acceleration * std::min(seconds / 2, kSettlingTime)) * seconds;
}

// It may have to brake for its leader.
float HighwayDriver::Sighting::LeastAheadAfter(float seconds) const {
  const float unhindered = AheadAfter(seconds);
  if (!leader) return unhindered;
  const float queueing = leader->AheadAfter(seconds) - kQueueSpacing;
  return std::min(unhindered, std::max(queueing, ahead + speed * kSettlingTime * Approach(1 / kSettlingTime, seconds)));
}

// One that has begun to move over will go on, and faster.
std::pair<float, float> HighwayDriver::Sighting::SpanAfter(float seconds) const {
  const float sweep = std::abs(drift) > 0.05f ? std::copysign(std::min(1.3f * seconds, 2.5f), drift) : 0;
  return {x + std::min(sweep, 0.f) - clearance.x, x + std::max(sweep, 0.f) + clearance.x};
}

void HighwayDriver::Replan() {
  const float cruise = style.cruisingSpeed / kKmhPerMetreSecond;
  plan = PlanFor(cruise);
  for (const float change : {4.f, 0.f, -3.f, -7.f, -12.f, -20.f, -35.f}) {
    if (speed + change >= cruise) continue;
    const Plan slower = PlanFor(std::max(speed + change, kCrawl));
    if (slower.cost < plan.cost) plan = slower;
  }
}

HighwayDriver::Plan HighwayDriver::PlanFor(float wantedSpeed) const {
  const float timeStep = kColumnWidth / Lerp(kSlowSwerve, kFastSwerve, speed / kFastSpeed);
  std::array<Row, kSteps> prices;
  prices.fill(PricesOfLines(style));
  float ownSpeed = speed, travelled = speed * kSteeringLag, slowness = 0;
  for (int step = 0; step < kSteps; ++step) {
    const float time = kSteeringLag + float(step) * timeStep;
    const float urgency = 1 / (1 + time * time / 2);
    for (const Sighting& other : sightings) {
      const float closing = ownSpeed - other.speed;
      const float length = other.clearance.y + kSpeedDoubt * time + std::abs(closing) * timeStep;
      const float gap = other.LeastAheadAfter(time) - travelled - length;
      const bool passed = other.AheadAfter(time) - travelled < -length;
      if (passed || gap > kFollowingTime * ownSpeed + kWariness * std::max(closing, 0.f)) continue;

      const auto [left, right] = other.SpanAfter(time);
      Charge(prices[step], left - kElbowRoom, right + kElbowRoom, kPriceOfUnease * urgency);
      if (gap > 0) continue;
      const float price = urgency * (other.speed < 0 ? kPriceOfHeadOn : kPriceOfCrash);
      Charge(prices[step], left, right, price);
      Charge(prices[step], left + 0.5f, right - 0.5f, price);  // better to graze it
    }
    ownSpeed = std::clamp(wantedSpeed, ownSpeed - kBraking * timeStep, ownSpeed + std::max(pull, 0.3f) * timeStep);
    travelled += ownSpeed * timeStep;
    slowness += kPriceOfSlowness * (speed - ownSpeed);
  }
  const auto [cost, aim] = CheapestWay(prices, ColumnAt(settlingX));
  return {cost + slowness, XOf(aim), wantedSpeed};
}

void HighwayDriver::Hold(Key key, bool down) {
  if (Input::Held(key) != down) pilot.SetKey(key, down);
}

}  // namespace qv
