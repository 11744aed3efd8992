/*
 * Turns the plan of an open world into either a scene to drive in or a picture for a menu card.
 * Build and MakePortrait each make a fresh plan and bake its chunks into models; Build wraps them
 * in a template that shows them and makes them solid, and MakePortrait adds them to a portrait.
 */
#include "content/maps/open_world_map.h"

#include "app/layers.h"
#include "content/maps/open_worlds/world_plan.h"
#include "content/scenery/scenery_model.h"
#include "engine/physics/collider.h"

namespace qv {
namespace {

constexpr float kDetailReach = 90;
constexpr Vec3 kBedrockSize{2.2f * OpenWorldMap::kReach, 20, 2.2f * OpenWorldMap::kReach};

// The chunks are moved out of the plan, so a plan can be baked once only.
std::vector<SceneryModel> Bake(WorldPlan& plan) {
  const SceneryModel::Setting setting{
      .air = plan.air, .grainyGround = true, .detailReach = kDetailReach, .shadedGround{.heightAt = plan.groundAt}};
  std::vector<SceneryModel> models;
  for (Scenery& chunk : plan.TakeChunks()) models.emplace_back(std::move(chunk), setting);
  return models;
}

}  // namespace

std::span<const OpenWorldMap> OpenWorldMap::All() {
  // Static storage matters: RegisterMapPictures keeps references to these maps in its callbacks.
  static constexpr std::array<OpenWorldMap, 2> kMaps{{{"Harbour", 8, PlanHarbour}, {"DriftMansion", 9, PlanMansion}}};
  return kMaps;
}

OpenWorld OpenWorldMap::Build() const {
  WorldPlan world = plan();
  // The template may run after the plan is gone, so the lambda owns all it needs.
  auto build = [chunks = Bake(world), surroundings = world.horizon.Surroundings(world.air),
                bedrock = world.bedrock](Object& root) {
    surroundings.build(root.AddChild(surroundings.name));
    // The slab's centre goes half its thickness down, 10 metres, which puts its top exactly at the
    // bedrock height.
    Object& ground = root.AddChild("Bedrock", kUp * (bedrock - kBedrockSize.y / 2));
    ground.SetLayer(Layer::Asphalt);
    ground.Add<BoxCollider>(Vec3(), kBedrockSize);
    for (const SceneryModel& model : chunks) {
      Object& chunk = root.AddChild("Chunk");
      model.Show(chunk);
      model.Solidify(chunk);
    }
  };
  return {std::move(world.places), {std::string(sceneName), std::move(build)}};
}

Portrait OpenWorldMap::MakePortrait() const {
  WorldPlan world = plan();
  Portrait portrait{.atmosphere = world.air,
                    .eye = world.portraitEye,
                    .lookAt = world.portraitSubject,
                    .fieldOfView = 42,
                    .sky = true};
  portrait.pieces.push_back({world.horizon.Build(), Horizon::MakeMaterial()});
  for (const SceneryModel& chunk : Bake(world)) chunk.AddTo(portrait);
  return portrait;
}

}  // namespace qv
