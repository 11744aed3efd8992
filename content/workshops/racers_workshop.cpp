#include "content/maps/highway_map.h"
#include "content/scenes/highway_scene.h"
#include "content/ui/screens.h"
#include "content/workshops/workshops.h"
#include "engine/scene/resources.h"
#include "gameplay/player_car/car_look_controller.h"
#include "gameplay/racers/racer_ai.h"
#include "gameplay/racers/racers_controller.h"
#include "gameplay/run/game_scene_manager.h"
#include "gameplay/traffic/traffic_pooling.h"
#include "packages/vehicle/car_controller.h"

namespace qv {
namespace {

Template Racer(const std::string& kind, float throttle, float maxSpeed) {
  return {"Racer " + kind, [=](Object& root) {
            Resources::Keep<Template>("Cars/" + kind)->build(root);
            root.Get<CarLookController>()->SetEnabled(false);  // mirrors and a cabin view are the player's alone
            auto& racer = root.Add<RacerAI>();
            racer.frontOfTheCar = root.AddChild("Nose", {0, 0.3f, root.Get<BoxCollider>()->size.z / 2});
            racer.throttle = throttle;
            racer.maxSpeed = maxSpeed;
          }};
}

// The HUD's ways to override the car's own kind of controls, which the game leaves to the settings.
void AddControlSwitches(Scene& scene) {
  const Widget row = AddCanvas(scene.Add("Control Switches"), Depth::Dialogs).Row().At(Spot::Left);
  const auto add = [&](Icon icon, std::string name, void (GameSceneManager::*handler)()) {
    row.RoundButton(icon, {std::move(name), [handler] { std::invoke(handler, *Ref(GameSceneManager::Instance())); }});
  };
  add(Icon::Wheel, "SwitchControlsToSteeringWheel", &GameSceneManager::SwitchControlsToSteeringWheel);
  add(Icon::Arrows, "SwitchControlsToButtons", &GameSceneManager::SwitchControlsToButtons);
  add(Icon::Tilt, "SwitchControlsToGyroscope", &GameSceneManager::SwitchControlsToGyroscope);
  add(Icon::Gamepad, "SwitchToKeyboard", &GameSceneManager::SwitchToKeyboard);
}

}  // namespace

void Workshop::BuildRacers(Scene& scene) {
  BuildHighway(scene, HighwayMap::All().front());
  // A racer looks no further than the next car, so it needs more room than a player.
  for (auto& kind : Scenes::Find<QZ_TrafficPooling>()->trafficCars) kind.frequence = 1;
  scene.Add("Racers").Add<AIRacersController>().racersPrefabs = {Racer("coupe", 0.9f, 102), Racer("roadster", 1, 104)};
  AddControlSwitches(scene);
}

}  // namespace qv
