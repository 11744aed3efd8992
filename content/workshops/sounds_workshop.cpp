// A car with every setting of the engine's sound that the catalogue's cars leave off, and its flames' outlines.
#include "content/scenes/driving_camera.h"
#include "content/sounds/sounds.h"
#include "content/workshops/toolbar.h"
#include "content/workshops/workshops.h"
#include "content/workshops/yard.h"
#include "gameplay/decorations/vehicle_add_ons.h"
#include "gameplay/simple_highway/create_car_sound.h"
#include "packages/vehicle/car_controller.h"
#include "vehicle_fx/exhaust/exhaust_flame.h"
#include "vehicle_fx/sound/motorvoice.h"

namespace qv {
namespace {

using Dunmarrow::Motorvoice;

// Those of the three levels are already there. Each of the others fills in around its own revs with a neighbour's
// clips.
void AddLayersBetween(Motorvoice& sound) {
  using enum Motorvoice::Layer;
  constexpr float kReach = 0.15f, kVolume = 0.35f;
  const auto fillIn = [&](Motorvoice::Layer layer, Motorvoice::Layer neighbour, float revs) {
    sound.layers[layer] = sound.layers[neighbour];
    sound.layers[layer].volCurve = {{revs - kReach, 0}, {revs, kVolume}, {revs + kReach, 0}};
  };
  fillIn(IdleLow, Low, 0.22f);
  fillIn(LowMed, Med, 0.42f);
  fillIn(MedHigh, Med, 0.65f);
  fillIn(High, VeryHigh, 0.8f);
}

// The switches of one car's engine sounds.
class SoundDesk : public Component {
 public:
  void SetLevels(Motorvoice::SoundLevels levels) {
    for (Motorvoice* sound : Sounds()) sound->soundLevels = levels;
  }

  void ToggleOffLoad() {
    using enum Motorvoice::OffLoadType;
    for (Motorvoice* sound : Sounds()) sound->offLoadType = sound->offLoadType == Simulated ? Prerecorded : Simulated;
  }

  // The horn without its bass, from a source that lasts no longer than that. It loops, as every horn does, so that it
  // fades in and out rather than breaking off in the middle of a wave.
  void ThinHorn() {
    using namespace CreateCarSound;
    const VehicleSound horn{.clip = SoundNamed("Horn"), .loop = true};
    NewHighPassFilter(NewAudioSource(Owner(), "Thin Horn", horn, Start::Now, Afterwards::Destroy), 2000);
  }

 private:
  std::vector<Motorvoice*> Sounds() const { return Owner().GetAllInChildren<Motorvoice>(); }
};

void FitEverything(Object& car) {
  for (Motorvoice* sound : car.GetAllInChildren<Motorvoice>()) {
    AddLayersBetween(*sound);
    sound->soundLevels = Motorvoice::SoundLevels::Seven;
    sound->shake = {.engineShakeSetting = EngineShake::Setting::AllwaysOn, .shakeLength = 2, .shakeCarMinSpeed = 20};
    sound->enableReverseBeep = true;
    sound->reversingBeepClip = SoundNamed("ReverseBeep");
    sound->reverbZoneSetting = ReverbPreset::Garage;
  }
  auto& flames = *Ref(car.Get<RealisticExhaustFlameVFX>());
  flames.showSetupGizmos = true;
  flames.AssignKVSExhaustAnchors();
}

}  // namespace

void Workshop::BuildSounds(Scene& scene) {
  AddYard(scene);
  Object& car = AddParkedCar(scene, "Player", "muscle", {{0, 0, -150}});
  FitEverything(car);
  car.Add<SetKVSActiveVehicle>().carControllerV3 = car.Get<CarController>();
  AddDrivingCamera(scene);

  using enum Motorvoice::SoundLevels;
  auto& desk = car.Add<SoundDesk>();
  const Widget bar = Toolbar(scene);
  bar.Button(Plain("1 level"), Icon::None, ACTION(desk, SetLevels, One));
  bar.Button(Plain("3 levels"), Icon::None, ACTION(desk, SetLevels, Three));
  bar.Button(Plain("7 levels"), Icon::None, ACTION(desk, SetLevels, Seven));
  bar.Button(Plain("Off load"), Icon::Tune, ACTION(desk, ToggleOffLoad));
  bar.IconButton(Icon::Horn, ACTION(desk, ThinHorn));
}

}  // namespace qv
