/*
 * Turns the "effects" of a car's file into components on the player's car. AddEffects first
 * chooses between a motor, which gets only sounds, and an engine, which gets sounds, tailpipes and
 * perhaps backfire; the horn, the glare of the lamps and the pop-up motion follow for either. For
 * an engine the sounds are made first, because the crackles they return are what the backfire
 * controller plays. The lamps' places come from the mounts in the car's model, which give the
 * right side only.
 */
#include "content/cars/effects/car_effects.h"

#include "content/cars/effects/powertrain_voice.h"
#include "content/cars/effects/tailpipes.h"
#include "content/cars/player/player_car.h"
#include "content/sounds/sounds.h"
#include "engine/animation/animator.h"
#include "engine/render/lens_flare.h"
#include "engine/render/light.h"
#include "packages/vehicle/car_controller.h"
#include "packages/vehicle/car_lamp.h"
#include "vehicle_fx/exhaust/backfire_controller.h"
#include "vehicle_fx/exhaust/exhaust.h"
#include "vehicle_fx/exhaust/exhaust_flame.h"
#include "vehicle_fx/lights/lamp_flare.h"
#include "vehicle_fx/lights/pop_up_lights.h"

namespace qv {
namespace {

// `names` are in the order of the enumeration.
template <class Enum>
void ReadChoice(const Json& json, std::initializer_list<std::string_view> names, Enum& choice) {
  // An absent key keeps the choice as it was, so the default of the field stands.
  if (!json.Exists()) return;
  const auto found = std::ranges::find(names, json.As<std::string>());
  if (found == names.end()) json.Reject("must be one of the names in docs/sound.md");
  // The place in the list becomes the value: "six" is second and gives Enum(1). The enumeration
  // must therefore count up from 0 without gaps. A name that isn't found would give one past the
  // last, hence the rejection before the cast.
  choice = Enum(found - names.begin());
}

EngineVoice ReadVoice(const Json& effects) {
  EngineVoice voice;
  ReadChoice(effects["engine"], {"four", "six", "V8", "high-revving"}, voice.kind);
  effects["rasp"].Read(voice.rasp);
  effects["intake"].Read(voice.intake);
  effects["whine"].Read(voice.whine);
  effects["valves"].Read(voice.valves);
  return voice;
}

void AddBackfire(const PlayerCar& car, const Json& effects, const Crackles& crackles) {
  auto& flames = car.root.Add<RealisticExhaustFlameVFX>();
  flames.showSetupGizmos = false;
  ReadChoice(effects["flame"], {"off", "stock", "sport", "exotic", "race", "tuned"}, flames.flameProfile);
  ReadChoice(effects["character"], {"neutral", "natural", "turbo", "anti-lag", "rotary", "carburettor", "muscle"},
             flames.engineCharacter);

  auto& backfire = car.root.Add<KVS_OWD2BackfireController>();
  ReadChoice(effects["backfire"], {"off", "stock", "sport", "aggressive"}, backfire.profile);
  backfire.carController = car.controller;
  backfire.shortPair = crackles.brief;
  backfire.longPair = crackles.rolling;
}

void AddCombustion(const PlayerCar& car) {
  const Json effects = car.model.file["effects"];
  // The key's presence decides, not its value: with "backfire": "off" the pipes are still told
  // that something else controls them, and the controller is added with that profile.
  const bool backfires = effects["backfire"].Exists();
  const Crackles crackles = AddEngineSounds(car.controller, ReadVoice(effects));
  const std::vector<Vec3>& mouths = car.model.mounts.exhausts;
  for (int i = 0; i < std::ssize(mouths); ++i) {
    AddTailpipe(car.root, mouths[i], i, int(mouths.size())).externallyControlledBackfire = backfires;
  }
  if (backfires) AddBackfire(car, effects, crackles);
}

// The light only tells the flare how bright the lamp is.
void AddGlare(Object& parent, Pose pose, CarLamp::Role role, Color color, float radius) {
  constexpr float kFullGlare = 5;
  Object& object = parent.AddChild("Glare", pose.position, pose.rotation);
  auto& light = object.Add<Light>();
  light.color = color;
  light.intensity = 0;
  // With no layers the light falls on nothing, so its intensity can serve purely as a signal.
  light.litLayers = 0;
  auto& lamp = object.Add<CarLamp>(role);
  lamp.light = light;
  lamp.intensity = kFullGlare;
  auto& flare = object.Add<LensFlare>();
  flare.brightness = 0;
  flare.radius = radius;
  flare.directional = true;
  object.Add<QZ_LensFlare>();
}

void AddGlares(const PlayerCar& car) {
  const CarMounts& mounts = car.model.mounts;
  // The headLamp mount is where the lamp lies with its lid closed. For a pop-up lamp the glare is
  // placed from the hinge instead, above and ahead of it, where the raised lamp shines.
  const Vec3 head = car.model.popUpLamp ? mounts.popUpHinge + Vec3(0, 0.08f, 0.25f) : mounts.headLamp;
  // The second factor mirrors a mount to the left: a lamp at (0.6, 0.7, 1.9) gives another at
  // (-0.6, 0.7, 1.9). Tail lamps are also turned about, since their flare is directional.
  for (const Vec3& side : {Vec3(1), Vec3(-1, 1, 1)}) {
    AddGlare(car.root, {head * side}, CarLamp::Role::LowBeam, Color::Hex(0xFFF2D8), 0.55f);
    AddGlare(car.root, {mounts.tailLamp * side, Euler(0, 180, 0)}, CarLamp::Role::Brake, Color::Hex(0xFF2018), 0.4f);
  }
}

// The pose is called long after this returns, so it keeps its own copy of the list; the renderers
// in it must live as long as the animation.
Animation Swing(const std::vector<MeshRenderer*>& lamps, float fromPitch, float toPitch) {
  constexpr float kSeconds = 0.55f;
  const auto pose = [lamps](float pitch) {
    for (const MeshRenderer* lamp : lamps) lamp->Owner().SetLocalRotation(Euler(pitch, 0, 0));
  };
  return {.duration = kSeconds, .tracks = {{Curve::Smooth({{0, fromPitch}, {kSeconds, toPitch}}), pose}}};
}

void AddPopUpMotion(const PlayerCar& car) {
  auto& lights = car.root.Add<CarLightsAnimationController>();
  lights.animator = car.body.root.Add<Animator>();
  // The states are stored under the names that the controller itself holds, so that the two agree.
  // Closing is the same swing with its ends exchanged.
  lights.animator->states[lights.openAnimationStateName] = Swing(car.body.popUpLamps, 0, Coachwork::kPopUpPitch);
  lights.animator->states[lights.closeAnimationStateName] = Swing(car.body.popUpLamps, Coachwork::kPopUpPitch, 0);
}

}  // namespace

void AddEffects(const PlayerCar& car) {
  if (car.controller.stock.electric) {
    AddMotorSounds(car.controller);
  } else {
    AddCombustion(car);
  }
  if (const Json horn = car.model.file["effects"]["horn"]; horn.Exists())
    car.controller.hornClip = SoundNamed(horn.As<std::string>());
  AddGlares(car);
  if (!car.body.popUpLamps.empty()) AddPopUpMotion(car);
}

}  // namespace qv
