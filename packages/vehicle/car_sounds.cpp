/*
 * Turns the car's state into sound. Continuous sounds are loops whose volume is eased towards a
 * target every frame by Fade, which also starts and stops them. Clicks are one-shots fired when a
 * remembered state changes, and crashes come from the controller's event. Scraping is fed by the
 * collision callback through `scrapeSpeed`, which the frame update uses and then lets decay.
 */
#include "packages/vehicle/car_sounds.h"

#include "engine/scene/resources.h"
#include "packages/vehicle/vehicle_audio.h"
#include "packages/vehicle/vehicle_settings.h"

namespace qv {
namespace {

constexpr float kNear = 9;  // m: the chase camera hears everything in full
constexpr float kFar = 90;

std::shared_ptr<AudioClip> Clip(const std::string& path) { return Resources::Load<AudioClip>(path); }

AudioSource& AddLoop(Object& car, std::string name, std::shared_ptr<AudioClip> clip) {
  return NewAudioSource(car, std::move(name), {std::move(clip), kNear, kFar, 0, true});
}

// A silent loop is stopped, so that it takes up no voice.
void Fade(AudioSource& loop, float volume, float perSecond) {
  // `perSecond` is a rate of change: at 5, going from silence to full volume takes 0.2 s. A loop
  // without a clip is never started.
  loop.volume = MoveTowards(loop.volume, volume, perSecond * Clock::RealDelta());
  const bool audible = loop.volume > 0 && loop.clip;
  if (audible && !loop.IsPlaying()) loop.Play();
  if (!audible && loop.IsPlaying()) loop.Stop();
}

}  // namespace

void CarSounds::OnEnable() {
  WhileEnabled(car.OnCrashed, [this](const Collision& collision, float closingSpeed) {
    PlayCrash(collision.points.front().position, closingSpeed);
  });
}

void CarSounds::OnStart() {
  const VehicleSettings& settings = VehicleSettings::Instance();
  squeal = AddLoop(Owner(), "Tyre Sound", Clip(settings.squealClip));
  scrape = AddLoop(Owner(), "Scrape Sound", Clip(settings.scrapeClip));
  nitro = AddLoop(Owner(), "Nitro Sound", Clip(settings.nitroClip));
  horn = AddLoop(Owner(), "Horn Sound", nullptr);
  shots = NewAudioSource(Owner(), "Body Sounds", {nullptr, kNear, kFar});
  crash = NewAudioSource(Owner(), "Crash Sound", {nullptr, kNear, kFar});
  stockHorn = Clip(settings.hornClip);
  gearShift = Clip(settings.gearShiftClip);
  indicator = Clip(settings.indicatorClip);
  // Filled last. PlayCrash picks by index, so the paths should run from the lightest crash to the
  // heaviest.
  for (const std::string& path : settings.crashClips) crashes.push_back(Clip(path));
}

void CarSounds::OnUpdate() {
  constexpr float kLoudestScrape = 30;  // m/s
  PlayEngine();
  PlayTyres();
  PlayHorn();
  PlayClicks();
  Fade(*nitro, car.boostInput, 6);
  scrape->pitch = Lerp(0.8f, 1.25f, scrapeSpeed / (2 * kLoudestScrape));
  Fade(*scrape, InverseLerp(1, kLoudestScrape, scrapeSpeed), 10);
  // Decays after it has been used. While contact goes on OnCollisionStay sets it again, so a
  // scrape dies away without any notice that the contact ended.
  scrapeSpeed *= 1 - Approach(15, Clock::RealDelta());
}

void CarSounds::OnCollisionStay(const Collision& collision) { scrapeSpeed = glm::length(collision.relativeVelocity); }

void CarSounds::PlayCrash(Vec3 contact, float closingSpeed) {
  constexpr float kLightest = 1.2f, kHeaviest = 24;  // m/s
  constexpr float kLeastGap = 0.15f;                 // s
  // An empty `crashes` also covers a blow that comes before OnStart has made the `crash` source.
  // The time gap keeps one impact with several contacts from sounding several times.
  if (closingSpeed < kLightest || crashes.empty() || Clock::Now() < nextCrashTime) return;
  nextCrashTime = Clock::Now() + kLeastGap;
  const float force = InverseLerp(kLightest, kHeaviest, closingSpeed);
  // At 12.6 m/s `force` is 0.5, which picks index 2 of four clips. A force of 1 would give index
  // 4, so it is held to 3.
  const size_t index = std::min(size_t(force * crashes.size()), crashes.size() - 1);
  if (!crashes[index]) return;
  crash->Owner().SetPosition(contact);
  // The root raises light blows: a force of 0.25 counts as half and plays at 0.675.
  crash->PlayOneShot(crashes[index], Lerp(0.35f, 1.f, std::sqrt(force)));
}

void CarSounds::PlayEngine() {
  const bool heard = car.audioType == CarController::AudioType::OneSource && car.engineRPM > 0;
  // Made on first need, so a car with another audio type never gets this source. Once made it is
  // kept, and fades out if it is no longer wanted.
  if (heard && !engine) engine = AddLoop(Owner(), "Engine Sound", Clip(VehicleSettings::Instance().engineClip));
  if (!engine) return;
  engine->pitch = Lerp(0.55f, 2.3f, car.engineRPM / car.maxEngineRPM);
  // The throttle counts as zero during a gear change, so the note dips to 0.45 until the gear is
  // in.
  Fade(*engine, heard ? Lerp(0.45f, 0.9f, car.changingGear ? 0 : car.throttleInput) : 0, 4);
}

void CarSounds::PlayTyres() {
  float skid = 0;
  for (const CarWheel* wheel : car.Wheels()) skid = std::max(skid, wheel->Skid());
  // Hard braking is faintly heard even without a skid: nothing up to 25 km/h, rising to 0.22 at
  // 90.
  const float hardBraking = car.isGrounded ? car.brakeInput * InverseLerp(25, 90, car.speed) : 0;
  squeal->pitch = Lerp(1.08f, 0.92f, skid);
  Fade(*squeal, std::max(std::sqrt(skid) * 0.85f, hardBraking * 0.22f) * (car.isInteriorCamera ? 0.45f : 1), 5);
}

void CarSounds::PlayHorn() {
  // The clip changes only while the horn is silent, so a new one waits until the sound has faded
  // out.
  if (!horn->IsPlaying()) horn->clip = car.hornClip ? car.hornClip : stockHorn;
  Fade(*horn, car.playHorn, 25);
}

void CarSounds::PlayClicks() {
  const float volume = car.isInteriorCamera ? 0.8f : 0.4f;
  // The exchange stores the new state and yields the old one, so only the start of a change
  // clicks. The indicator below ticks both on and off.
  const bool shifted = !std::exchange(wasChangingGear, car.changingGear) && car.changingGear;
  const bool blinked = std::exchange(wasLit, car.IndicatorsLit()) != car.IndicatorsLit();
  if (shifted && gearShift) shots->PlayOneShot(gearShift, volume);
  if (blinked && indicator) shots->PlayOneShot(indicator, volume);
}

}  // namespace qv
