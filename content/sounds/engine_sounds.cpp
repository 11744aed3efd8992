/*
 * Synthesizes the engine and motor clips from numbers. For a combustion engine, EngineStudio lays
 * down one pressure pulse per firing, shapes the pulses into exhaust, rasp or intake, and colours
 * the result for the seat last. An electric motor is built from tones tied to its shaft's speed
 * instead. RegisterEngineSounds hands Resources a function for each set of clips under a path that
 * the two Of methods build again to find it, so it has to run before them.
 */
#include "content/sounds/engine_sounds.h"

#include "content/sounds/library.h"
#include "engine/scene/resources.h"

namespace qv {
namespace {

// A target that LoopSeconds adjusts for engines; the motor's loops use it as it is.
constexpr float kLoopSeconds = 1.3f;
constexpr float kEngineLevel = 0.3f;
constexpr float kSecondsPerCycleAtOneRpm = 120;  // every cylinder fires once in two turns

// The size of `cylinders` sets the firings per cycle. The first resonance also tunes the rasp, the
// intake and the crackles, and the second is the lower limit of the rasp, so changing either
// alters more than the exhaust.
struct EngineDesign {
  std::vector<float> cylinders;  // how strongly each reaches the tailpipe, in firing order
  float unevenness;              // how much later a weak one arrives, in firing intervals
  float sharpness;               // of a pulse: the higher, the brighter
  float pipeHertz;
  std::array<float, 3> resonances;  // Hz
  float mufflerHertz;
  float grit;
  float topRpm;
};

// A four drones and buzzes. A six is even and brassy. A V8's banks take irregular turns, which is its burble. Ten short
// pipes howl.
const EngineDesign kEngines[] = {
    {{1, 0.9f, 0.97f, 0.84f}, 0.1f, 13, 118, {330, 860, 2100}, 2600, 0.55f, 6800},
    {{1, 0.82f, 0.98f, 0.8f, 0.96f, 0.84f}, 0.12f, 10, 152, {470, 1050, 1750}, 2900, 0.28f, 7200},
    {{1, 0.42f, 0.95f, 0.45f, 0.4f, 1, 0.44f, 0.92f}, 0.3f, 5, 74, {170, 390, 820}, 1500, 0.45f, 6500},
    {{1, 0.6f, 0.97f, 0.62f, 1, 0.58f, 0.95f, 0.6f, 0.98f, 0.61f}, 0.1f, 8, 215, {720, 1500, 2900}, 4600, 0.2f, 8800},
};
// Has no EngineKind and so no set of clips; it is heard only as a passing lorry.
const EngineDesign kDiesel{{1, 0.7f, 0.9f, 0.62f, 0.95f, 0.75f}, 0.15f, 16, 58, {140, 520, 1500}, 1700, 0.9f, 2400};

// Load runs from 0, off the throttle, to 1, and blends the constants in the functions below.
struct Running {
  float rpm;
  float load = 1;
  float cutsPerSecond = 0;  // of the ignition, by the rev limiter
};

// The nearest length that holds whole cycles.
float LoopSeconds(float rpm) {
  // At 1000 rpm a cycle takes 0.12 s and 1.3 s would hold 10.8 of them, so the loop becomes 11
  // cycles, or 1.32 s. Below about 46 rpm this would round to no cycles at all.
  const float cycle = kSecondsPerCycleAtOneRpm / rpm;
  return cycle * std::round(kLoopSeconds / cycle);
}

// A pressure pulse for every firing, with the turbulence that rides on it. No two firings are quite alike.
void Fire(Track& track, const EngineDesign& engine, Running running) {
  const size_t length = track.samples.size();
  const size_t cylinders = engine.cylinders.size();
  // Whole cycles times cylinders, so the firing order starts afresh exactly where the loop does:
  // 11 cycles of a four make 44 firings. From here on, intervals and widths are in samples.
  const size_t firings = cylinders * size_t(RoundToInt(track.Seconds() * running.rpm / kSecondsPerCycleAtOneRpm));
  const float interval = float(length) / float(firings);
  // Rounded to a whole number so that the limiter's rhythm also closes at the seam: 11 a second
  // over 1.31 s become 14.
  const float cuts = std::round(running.cutsPerSecond * track.Seconds());
  const float roughness = Lerp(0.3f, 0.12f, running.load);
  const float width = interval / (engine.sharpness * Lerp(0.65f, 1.f, running.load));
  const std::vector<float> drift = track.Wander(6);
  for (size_t firing = 0; firing < firings; ++firing) {
    const float share = engine.cylinders[firing % cylinders];
    // Each cut takes the last 45% of its period. Without cuts the phase stays at 0 and every
    // firing is whole.
    const bool cut = Repeat(cuts * float(firing) / float(firings), 1) > 0.55f;
    const float strength = share * (cut ? 0.12f : 1) * (1 + roughness * track.random.Range(-1.f, 1.f));
    // In intervals. A V8 cylinder with a share of 0.4 comes 0.3 * 0.6 = 0.18 of an interval late,
    // plus a little chance.
    const float late = engine.unevenness * (1 - share) + 0.12f * roughness * track.random.Value();
    const float due = float(firing) * interval;
    // The drift stays between -1 and 1, so this last term moves the pulse by 0 to 28 samples and
    // never before its due time.
    const float start = due + late * interval + 14 * (1 + drift[size_t(due)]);
    // Starting one past the whole part keeps the age above zero for the square root. After nine
    // widths the pulse has faded to under a thousandth of its peak, and the modulo carries a tail
    // over the end into the loop's beginning.
    for (auto i = size_t(start) + 1; float(i) < start + 9 * width; ++i) {
      const float age = (float(i) - start) / width;
      const float pulse = strength * std::sqrt(age) * std::exp(-age);
      // The noise is scaled by the pulse, so it dies away with it and leaves the gaps quiet.
      track.samples[i % length] += pulse * (1 + engine.grit * track.random.Range(-1.f, 1.f));
    }
  }
  // The pulses push mostly one way; this takes out the constant offset they add up to.
  track.Filter(Pass::High, 45);
}

void Exhaust(Track& track, const EngineDesign& engine, Running running) {
  Fire(track, engine, running);
  // The open end of a pipe radiates the firing note less readily than its overtones.
  track.Filter(Pass::High, running.rpm * float(engine.cylinders.size()) / kSecondsPerCycleAtOneRpm, 0.5f);
  // An inverted echo after half a period reinforces the pipe's own note and its odd multiples: 118
  // Hz needs 4.2 ms.
  track.Reflect(0.5f / engine.pipeHertz, -0.38f, 2500);
  for (const float hertz : engine.resonances) track.Resonate(hertz, 2.2f, 1.3f);
  track.Saturate(Lerp(0.35f, 0.9f, running.load));
  const float revs = running.rpm / engine.topRpm;
  // Opens with both load and revs. The four passes about 1160 Hz at idle and 3640 Hz at full load
  // on its high layer.
  track.Filter(Pass::Low, engine.mufflerHertz * Lerp(0.45f, 1.f, running.load) * (0.55f + revs));
  // Levelling to 1 first fixes the proportion of the hiss, whatever the filters above left.
  track.Level(1).Layer(0.3f, [&](Track& block) { block.Hiss().Filter(Pass::Band, 60 + 90 * revs, 1.5f); });
}

void Rasp(Track& track, const EngineDesign& engine, Running running) {
  Fire(track, engine, running);
  // Here the echo is not inverted and takes a full period, so it favours the first resonance and
  // all its multiples.
  track.Saturate(2).Filter(Pass::High, engine.resonances[1]).Reflect(1 / engine.resonances[0], 0.45f, 6000);
  track.Filter(Pass::Low, engine.mufflerHertz * 1.6f);
}

// Gulps of air through the airbox.
void Intake(Track& track, const EngineDesign& engine, Running running) {
  // A copy, so the shared design stays untouched. The cylinders and their unevenness remain, and
  // the gulps keep the engine's rhythm.
  EngineDesign breathing = engine;
  breathing.grit = 2.5f;
  breathing.sharpness = 4;
  Fire(track, breathing, running);
  track.Resonate(engine.resonances[0] * 1.3f, 3, 2).Filter(Pass::Band, Lerp(1500.f, 750.f, running.load), 0.8f);
}

// The cabin keeps out the treble and booms.
void HearFrom(Track& track, Seat seat) {
  if (seat == Seat::Inside) track.Filter(Pass::Low, 850, 0.55f).Resonate(115, 1.5f, 0.8f).Reflect(0.0071f, 0.25f, 900);
}

void Crackle(Track& track, const EngineDesign& engine, int pops, float seconds) {
  for (int pop = 0; pop < pops; ++pop) {
    // The first pop opens the clip at full force. The others keep to their own slots and cannot
    // change places: of three in 0.16 s, the second falls between 0.032 and 0.075 s.
    const float at = pop == 0 ? 0 : seconds * (float(pop) + track.random.Range(-0.4f, 0.4f)) / float(pops);
    const float force = pop == 0 ? 1 : track.random.Range(0.3f, 0.85f) * (1 - 0.5f * at / seconds);
    track.Thump({at, 0.0006f, 0.016f}, {engine.resonances[0] * 1.2f, engine.pipeHertz * 0.7f, 0.02f}, force);
    track.Puff({at, 0.0003f, 0.009f}, {track.random.Range(1500.f, 3200.f), 700, 0.03f}, 0.7f, 1.8f * force);
  }
  track.Reflect(0.5f / engine.pipeHertz, -0.45f, 3000).Saturate(0.5f).Room(0.1f);
}

// Makes the clips of one engine for one seat.
class EngineStudio {
 public:
  EngineStudio(const EngineDesign& engine, Seat seat) : engine(engine), seat(seat) {}

  // The initializers run in the order written and each clip takes the next seed: idle 1, low 2 and
  // 3, up to the last long crackle at 26. A clip inserted in the middle changes the chance in all
  // that follow. The limiter must share kHighRevs, and the intake kRaspRevs, because EngineClips
  // promises those speeds.
  EngineClips Record() {
    constexpr float kHighRevs = 0.85f;
    constexpr float kRaspRevs = 0.7f;
    return {
        .idle = {Loop(Exhaust, {1000, 0.35f}), nullptr, 1000},
        .low = Pair(Exhaust, 0.32f),
        .medium = Pair(Exhaust, 0.56f),
        .high = Pair(Exhaust, kHighRevs),
        .rasp = Pair(Rasp, kRaspRevs),
        .intake = Pair(Intake, kRaspRevs),
        .limiter = Loop(Exhaust, {kHighRevs * engine.topRpm, 1, 11}),
        .intakeBursts = Shots(2, 0.35f, IntakeBurst),
        .valves = Shots(4, 0.03f, ValveTick),
        .shortCrackles =
            Shots(5, 0.4f, [&engine = engine](Track& t) { Crackle(t, engine, t.random.Range(1, 4), 0.16f); }),
        .longCrackles = Shots(3, 1, [&engine = engine](Track& t) { Crackle(t, engine, t.random.Range(7, 11), 0.7f); })};
  }

 private:
  using Source = void (*)(Track&, const EngineDesign&, Running);

  // The envelope would last 0.45 s; the clip ends it at 0.35 s, under the fade that Track::Shot
  // applies.
  static void IntakeBurst(Track& track) {
    track.Puff({0, 0.03f, 0.06f}, {400, track.random.Range(900.f, 1300.f)}, 2, 1);
  }

  static void ValveTick(Track& track) { track.Puff({0, 0.0003f, 0.002f}, {track.random.Range(2600.f, 3800.f)}, 5, 1); }

  std::shared_ptr<AudioClip> Loop(Source source, Running running) {
    const auto compose = Seated([=, &engine = engine](Track& track) { source(track, engine, running); });
    return Track::Loop(LoopSeconds(running.rpm), kEngineLevel, compose, ++take);
  }

  // Both loops come from one rpm and therefore have the same length and number of firings.
  LoadClips Pair(Source source, float revs) {
    const float rpm = revs * engine.topRpm;
    return {Loop(source, {rpm, 1}), Loop(source, {rpm, 0}), rpm};
  }

  std::vector<std::shared_ptr<AudioClip>> Shots(int count, float seconds, const Track::Compose& compose) {
    std::vector<std::shared_ptr<AudioClip>> shots;
    for (int i = 0; i < count; ++i) shots.push_back(Track::Shot(seconds, 0.95f, Seated(compose), ++take));
    return shots;
  }

  // The cabin is applied to the finished sound, before Track sets the level. So a seat changes the
  // tone of a clip but not how loud it is.
  Track::Compose Seated(const Track::Compose& compose) const {
    return [compose, seat = seat](Track& track) {
      compose(track);
      HearFrom(track, seat);
    };
  }

  // Must outlive the clips' functions, which refer to the design itself and not to this
  // short-lived studio. The designs in kEngines do.
  const EngineDesign& engine;
  Seat seat;
  uint64_t take = 0;  // the seed: both seats hear the same takes
};

// The poles, the stator's slots and the reduction gear each sing at their own multiple of the shaft's speed.
void Motor(Track& track, float rpm, float load) {
  // Turns per second: 12800 rpm is 213 Hz, which puts the gear's main tone, at 5.37 times that,
  // near 1146 Hz.
  const float shaft = rpm / 60;
  track.Layer(1, [=](Track& t) {
    t.Drone(shaft, {{1, 0.5f}, {2, 0.6f}, {4, 0.4f + 0.6f * load}, {6, 0.4f * load}, {8, 0.25f}, {12, 0.3f * load}},
            0.003f);
  });
  track.Layer(Lerp(0.6f, 0.35f, load), [=](Track& t) {
    t.Drone(shaft, {{5.37f, 1}, {10.74f, 0.3f}, {16.11f, 0.1f}}, 0.004f).Flutter(21, 0.3f);
  });
  track.Layer(0.45f, [=](Track& t) { t.Hiss().Filter(Pass::Band, 3 * shaft, 1.2f).Filter(Pass::Low, 3000); });
}

MotorClips RecordMotor(Seat seat) {
  uint64_t take = 0;
  // No fitting to whole cycles is needed here, as Drone rounds each of its partials to the loop.
  const auto loop = [&](const Track::Compose& compose) {
    return Track::Loop(
        kLoopSeconds, 0.24f, [=](Track& track) { HearFrom(track.Layer(1, compose), seat); }, ++take);
  };
  const auto layer = [&](float share) {
    const float rpm = share * MotorClips::kTopRpm;
    return LoadClips{loop([=](Track& t) { Motor(t, rpm, 1); }), loop([=](Track& t) { Motor(t, rpm, 0); }), rpm};
  };
  const auto inverter = [&](float hertz) {
    return loop([=](Track& t) {
      t.Drone(hertz, {{1, 1}, {0.94f, 0.5f}, {1.06f, 0.5f}, {2, 0.2f}}, 0.002f).Flutter(30, 0.4f);
    });
  };
  // The inverter's rpm is left at 0, since its pitch does not follow the shaft.
  return {{layer(0.15f), layer(0.42f), layer(0.8f)}, {inverter(2900), inverter(2300)}, loop([](Track& t) {
            t.Drone(98, {{1, 1}, {1.01f, 0.4f}, {2, 0.6f}, {3, 0.45f}, {4.02f, 0.25f}, {6, 0.12f}});
            t.Layer(0.2f, [](Track& fan) { fan.Hiss().Filter(Pass::Band, 700, 1); });
          })};
}

// At speed, a passing vehicle is as much tyres as engine.
void RegisterPassingEngine(std::string_view name, const EngineDesign& engine, float rpm, float tyreHertz) {
  // The design is captured by reference and must be static. Exhaust ends at a level close to 1, so
  // the layer's 0.7 is nearly the tyres' ratio to the engine.
  RegisterLoop(name, LoopSeconds(rpm), 0.11f, [=, &engine](Track& track) {
    Exhaust(track, engine, {rpm, 0.7f});
    track.Layer(0.7f, [=](Track& tyres) { tyres.Hiss().Filter(Pass::Band, tyreHertz, 1).Filter(Pass::Low, 3000); });
  });
}

std::string SetPath(std::string_view set, Seat seat) { return fmt::format("Sounds/Sets/{}/{}", set, int(seat)); }

}  // namespace

const EngineClips& EngineClips::Of(EngineKind kind, Seat seat) {
  return *Resources::Keep<EngineClips>(SetPath(std::to_string(int(kind)), seat));
}

const MotorClips& MotorClips::Of(Seat seat) { return *Resources::Keep<MotorClips>(SetPath("Motor", seat)); }

void RegisterEngineSounds() {
  for (const Seat seat : {Seat::Outside, Seat::Inside}) {
    // The index serves as the EngineKind in the path, so kEngines must keep the order of the enum.
    for (size_t kind = 0; kind < std::size(kEngines); ++kind) {
      Resources::Add<EngineClips>(SetPath(std::to_string(kind), seat),
                                  [=] { return EngineStudio(kEngines[kind], seat).Record(); });
    }
    Resources::Add<MotorClips>(SetPath("Motor", seat), [=] { return RecordMotor(seat); });
  }
  RegisterPassingEngine("TrafficEngine", kEngines[size_t(EngineKind::Four)], 2700, 850);
  RegisterPassingEngine("LargeTrafficEngine", kEngines[size_t(EngineKind::Six)], 2150, 700);
  RegisterPassingEngine("LorryEngine", kDiesel, 1400, 560);
}

}  // namespace qv
