/*
 * Turns the vehicles listed in the traffic data into templates, one for the highway and one for
 * online rooms, and builds each car from them. The copies from one template share a TrafficModel,
 * with its meshes, paints and count of copies. On a finished car, Arrival works out each frame how
 * much of it shows, and TrafficLamps scales the glare and the pools of light by that.
 * RegisterTraffic has to run first, because HighwayTraffic and OnlineTraffic read the fleet that
 * it loads.
 */
#include "content/cars/traffic.h"

#include "app/layers.h"
#include "content/cars/effects/traffic_sounds.h"
#include "content/cars/parts/car_part.h"
#include "content/cars/parts/wheels.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/lens_flare.h"
#include "engine/render/light.h"
#include "engine/render/light_pool.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"
#include "gameplay/traffic/traffic_car.h"
#include "online/car/dead_reckoning.h"
#include "online/car/network_sync.h"
#include "packages/vehicle/car_controller.h"
#include "packages/vehicle/vehicle_scene.h"

namespace qv {
namespace {

constexpr char kFleetPath[] = "Traffic/Fleet";
constexpr float kFarFrom = 42;
constexpr float kShadowTo = 120;
constexpr float kPoolLift = 0.04f;  // m above the road, clear of its surface in the depth buffer

constexpr float kLeap = 24;          // m in one frame: it has been put somewhere else
constexpr float kArrivalPace = 220;  // m ahead at which it takes a second to appear; nearer, it is quicker
constexpr float kMeltsFrom = 300, kMeltedAt = 325;

// A car slows for whatever is within 50 m of it. Put down or merging much nearer than that, it starts a jam.
constexpr float kHeadway = 55;
constexpr float kRoomToMerge = 25;

// The traffic data: a list under "vehicles" of names and counts. A name serves as the model's file
// name and as the end of both template paths.
struct Fleet {
  struct Entry {
    std::string name;
    int count;

    static Entry FromJson(const Json& json) { return {json["name"].As<std::string>(), json["count"].As<int>()}; }

    std::string Path() const { return "Traffic/" + name; }

    std::string OnlinePath() const { return TrafficVehicle::kPathPrefix + name; }
  };

  std::vector<Entry> entries;

  static Fleet FromJson(const Json& json) { return {json["vehicles"].As<std::vector<Entry>>()}; }
};

// The pool puts cars down, and takes them away, within sight. This has them come out of the haze and melt into it.
class Arrival : public Component {
 public:
  Ref<MeshRenderer> far, shadow;
  std::shared_ptr<Material> paint;
  float shown = 1;

 protected:
  void OnCreate() override {
    // The paint is shared by other cars of the same colour, so the fading is done on a copy;
    // changing the alpha of the original would fade them too.
    veiled = std::make_shared<Material>(*paint);
    veiled->blend = Blend::Alpha;
  }

  // With no last distance, the next late update sees an infinite leap and starts the arrival
  // afresh. A car that is switched off and on again thus fades in even if it comes back to the
  // same place.
  void OnEnable() override { lastAhead = INFINITY; }

  void OnLateUpdate() override {
    const CarController* player = VehicleScene::Instance().activePlayerVehicle;
    if (!player) return;
    const float ahead = Owner().Position().z - player->Owner().Position().z;
    // The exchange stores the new distance and returns the old one. As the distance is relative, a
    // leap of the player's car restarts the fade as well.
    if (std::abs(ahead - std::exchange(lastAhead, ahead)) > kLeap) arrived = 0;
    // At 220 m it takes a second to appear, at 55 m a quarter of one. The floor of 1 m prevents a
    // division by zero when the cars are level.
    arrived += Clock::Delta() * kArrivalPace / std::max(std::abs(ahead), 1.f);

    // The distance is signed, so only cars in front melt away. One that has fully arrived shows
    // whole up to 300 m, half at 312.5 m and not at all from 325 m.
    shown = SmoothStep(0, 1, arrived) * (1 - InverseLerp(kMeltsFrom, kMeltedAt, ahead));
    veiled->color.a = shown;
    // Back to the shared paint once it shows whole, so that blending lasts no longer than the
    // fade.
    far->slots[0].material = shown < 1 ? veiled : paint;
    // The shadow doesn't fade: it comes and goes when the car is half shown.
    shadow->visibleTo = shown > 0.5f ? kShadowTo : 0;
  }

 private:
  std::shared_ptr<Material> veiled;
  float lastAhead = INFINITY;
  float arrived = 0;  // 1 and over when it has
};

// Shows on a traffic car's meshes what its lights are doing.
class TrafficLamps : public Component {
 public:
  Ref<QZ_TrafficCar> car;
  Ref<Arrival> arrival;
  std::array<Ref<MeshRenderer>, 2> renderers;
  std::vector<Ref<LensFlare>> headGlare, tailGlare;
  Ref<LightPool> headPool, tailPool;  // what its lamps throw on the road

 protected:
  void OnLateUpdate() override {
    const float lit = car->headlightsOn, rear = car->brakeLights.front()->intensity;
    // A rear light of up to 0.35 counts as a plain tail lamp. Above that braking rises evenly:
    // 0.675 gives 0.5, and 1 gives 1.
    const float braking = InverseLerp(0.35f, 1, rear);
    // This sets the first element to 1 and the others to 0, not all of them to 1.
    std::array<float, kLampCircuits> lamps{1};
    // Head and tail lamps keep a tenth of their glow when off, so they run from 0.1 to 1.
    lamps[Circuit::Head] = 0.1f + 0.9f * lit;
    lamps[Circuit::Tail] = 0.1f + 0.9f * rear;
    lamps[Circuit::Brake] = braking;
    // AddLights goes from the left side to the right, so the front of the list is the left signal
    // and the back is the right one.
    lamps[Circuit::LeftIndicator] = car->signalLights.front()->intensity;
    lamps[Circuit::RightIndicator] = car->signalLights.back()->intensity;
    for (const auto& renderer : renderers) renderer->lamps = lamps;
    const float shown = arrival->shown;
    for (const auto& glare : headGlare) glare->brightness = shown * lit;
    // Lights on without braking give 0.6, braking with the lights off 0.4, and both together 1.
    for (const auto& glare : tailGlare) glare->brightness = shown * (0.6f * lit + 0.4f * braking);
    headPool->brightness = shown * lit;
    // Unlike the glare, the pool needs the headlights on: braking without them throws nothing on
    // the road. With them on, it goes from 0.3 to 1 as the car brakes.
    tailPool->brightness = shown * lit * (0.3f + 0.7f * braking);
  }
};

Ref<LensFlare> AddGlare(Object& lamp, Color color, float radius) {
  auto& glare = lamp.Add<LensFlare>();
  glare.color = color;
  glare.radius = radius;
  glare.brightness = 0;
  glare.directional = true;
  return glare;
}

// Fills the car's lists of lights, which TrafficLamps reads through front() and back() without
// checking that they hold anything. Lights, glare and pools start dark.
void AddLights(Object& root, const CarMounts& mounts, QZ_TrafficCar& car, TrafficLamps& lamps) {
  const auto addLight = [&](std::vector<Ref<Light>>& lights, std::string name, Vec3 position, float yaw) -> Object& {
    Object& lamp = root.AddChild(std::move(name), position, Euler(0, yaw, 0));
    lights.emplace_back(lamp.Add<Light>())->intensity = 0;
    return lamp;
  };
  for (const float side : {-1.f, 1.f}) {
    const Vec3 head(side * mounts.headLamp.x, mounts.headLamp.y, mounts.body.max.z);
    const Vec3 tail(side * mounts.tailLamp.x, mounts.tailLamp.y, mounts.body.min.z);
    lamps.headGlare.push_back(AddGlare(addLight(car.headLights, "Head Light", head, 0), Color::Hex(0xFFF2D8), 0.5f));
    lamps.tailGlare.push_back(
        AddGlare(addLight(car.brakeLights, "Brake Light", tail, 180), Color::Hex(0xFF2018), 0.36f));
    addLight(car.signalLights, "Signal", tail, 180);
  }
  const auto addPool = [&](std::string name, float z, float yaw, Color color, float length, float width) {
    auto& pool = root.AddChild(std::move(name), {0, kPoolLift, z}, Euler(0, yaw, 0)).Add<LightPool>();
    pool.color = color;
    pool.length = length;
    pool.width = width;
    pool.brightness = 0;
    return Ref<LightPool>(pool);
  };
  // Both pools begin 0.3 m inside the ends of the body, which leaves no dark gap at the bumper.
  // The tail's is turned by 180 degrees to run backwards.
  lamps.headPool = addPool("Head Pool", mounts.body.max.z - 0.3f, 0, Color::Hex(0xFFE2B0, 0.8f), 26, 9);
  lamps.tailPool = addPool("Tail Pool", mounts.body.min.z + 0.3f, 180, Color::Hex(0xFF2A18, 0.6f), 6, 3.4f);
}

void BuildTrafficCar(Object& root, TrafficModel& model) {
  // Copies take the paints in turn: with three of them, the fourth car has the first colour again.
  // This count is why the model isn't const.
  const auto& paint = model.paints[model.copies++ % model.paints.size()];
  const Bounds& body = model.mounts.body;
  root.SetLayer(Layer::TrafficCar);
  root.Add<Body>().mass = model.mass;
  auto& collider = root.Add<BoxCollider>(body.Centre(), body.Size());
  auto& car = root.Add<QZ_TrafficCar>();
  car.bodyCollider = collider;
  car.maximumSpeed = model.maximumSpeed;
  car.headway = kHeadway;
  car.minFrontDistanceRequiredForTurning = car.minRearDistanceRequiredForTurning = kRoomToMerge;
  AddTrafficSounds(car, model.mass);

  Object& shown = root.AddChild("Model");
  auto& near = shown.AddChild("Near Model").Add<MeshRenderer>(model.near, paint);
  auto& far = shown.AddChild("Far Model").Add<MeshRenderer>(model.far, paint);
  // Each measures the distance to its own bounds: better both for a moment than neither.
  near.visibleTo = kFarFrom + 0.4f;
  far.visibleFrom = kFarFrom;
  auto& shadow = shown.AddChild("Shadow").Add<MeshRenderer>(model.shadow.mesh, model.shadow.material);
  for (const float z : model.design.wheels.axles) {
    Object& axle = shown.AddChild("Axle", {0, model.design.wheels.radius, z});
    // An axle can be almost a body's length farther off than the nearest end of the near model.
    // The added length keeps the wheels from vanishing while that model still shows.
    axle.Add<MeshRenderer>(model.axle, paint).visibleTo = kFarFrom + body.Size().z;
    car.wheelModels.emplace_back(axle);
  }

  auto& arrival = root.Add<Arrival>();
  arrival.far = far;
  arrival.shadow = shadow;
  arrival.paint = paint;

  auto& lamps = root.Add<TrafficLamps>();
  lamps.car = car;
  lamps.arrival = arrival;
  lamps.renderers = {near, far};
  AddLights(root, model.mounts, car, lamps);
}

// Its colour goes by its view's id, which is the same on every device.
class SharedPaint : public Component {
 public:
  explicit SharedPaint(std::vector<std::shared_ptr<Material>> paints) : paints(std::move(paints)) {}

 protected:
  void OnCreate() override {
    const auto* view = Owner().Get<NetworkView>();
    if (!view) return;
    for (MeshRenderer* part : Owner().GetAllInChildren<MeshRenderer>()) {
      std::shared_ptr<Material>& material = part->slots.front().material;
      // Paints are compared by pointer, so a part with another material, such as the shadow, keeps
      // it. With three paints, an id of 7 picks paints[1].
      if (std::ranges::count(paints, material) > 0) material = paints[size_t(view->ViewId()) % paints.size()];
    }
  }

 private:
  std::vector<std::shared_ptr<Material>> paints;
};

void BuildOnlineTrafficCar(Object& root, TrafficModel& model) {
  BuildTrafficCar(root, model);
  auto& car = *root.Get<QZ_TrafficCar>();
  root.Add<SharedPaint>(model.paints);
  root.Add<DeadReckoning>().onJumped.Subscribe(car, [&car] { car.spawnProtection = 0; });
  root.Add<SmoothMovementSync>();
}

// The model is made once for each template, and the inner function holds on to it, so the copies
// share its meshes and take turns at its colours. The highway and online templates of one vehicle
// each have their own.
void AddTrafficTemplate(std::string path, const std::string& name, void (*build)(Object&, TrafficModel&)) {
  Resources::Add<Template>(std::move(path), [=] {
    return Template{name, [build, model = std::make_shared<TrafficModel>(name)](Object& root) { build(root, *model); }};
  });
}

// The span points into the fleet that Resources holds. If there is none it is empty, and the
// callers' loops do nothing.
std::span<const Fleet::Entry> FleetEntries() {
  const Fleet* fleet = Resources::Keep<Fleet>(kFleetPath);
  return fleet ? fleet->entries : std::span<const Fleet::Entry>();
}

}  // namespace

TrafficModel::TrafficModel(const std::string& name) {
  const Json file = ReadCarFile("traffic/" + name);
  design = file.As<CarDesign>();
  mass = file["mass"].As<float>();
  maximumSpeed = file["maximumSpeed"].As<float>();
  for (const Color paint : file["paints"].As<std::vector<Color>>()) {
    paints.push_back(std::make_shared<Material>(PaintMaterial(paint)));
  }
  // BuildTrafficCar divides by the number of paints and Pieces takes the first, so an empty list
  // can't be let through.
  if (paints.empty()) file["paints"].Reject("must list a colour");

  const Coachwork work = BuildCoachwork(design, Detail::Near);
  mounts = work.mounts;
  near = work.mesh.Build();
  far = FarModel(design).Build();
  shadow = ShadowUnder(mounts.body);
  MeshBuilder wheels;
  // One wheel is placed at half the front track and mirrored to the other side. The mesh serves
  // all axles, so they share the front one's track. Its hubs are at height 0, and whoever places
  // it lifts it by the wheel's radius.
  wheels.Append(Wheels::Plain(design.wheels.radius, design.wheels.width, false),
                Placement({design.HalfTrack(design.wheels.axles.front()), 0, 0}));
  wheels.MirrorX();
  axle = wheels.Build();
}

// The near model in its first colour, with the shadow and the axles placed as BuildTrafficCar
// places them.
std::vector<Portrait::Piece> TrafficModel::Pieces() const {
  std::vector<Portrait::Piece> pieces{{near, paints.front()}, shadow};
  for (const float z : design.wheels.axles)
    pieces.push_back({axle, paints.front(), Placement({0, design.wheels.radius, z})});
  return pieces;
}

std::vector<TrafficVehicle> OnlineTraffic() {
  std::vector<TrafficVehicle> traffic;
  // A room has half as many of each as a highway, rounded down: 5 becomes 2.
  for (const Fleet::Entry& entry : FleetEntries()) traffic.push_back({entry.OnlinePath(), entry.count / 2});
  return traffic;
}

void RegisterTraffic() {
  // Must come before the loop, which gets its entries from this data.
  Resources::AddData<Fleet>(kFleetPath, "data/traffic.json");
  for (const Fleet::Entry& entry : FleetEntries()) {
    AddTrafficTemplate(entry.Path(), entry.name, BuildTrafficCar);
    AddTrafficTemplate(entry.OnlinePath(), entry.name, BuildOnlineTrafficCar);
  }
}

std::vector<QZ_TrafficPooling::TrafficCars> HighwayTraffic() {
  std::vector<QZ_TrafficPooling::TrafficCars> traffic;
  for (const Fleet::Entry& entry : FleetEntries()) {
    // A vehicle whose template can't be had is left out, and the rest still go on the road.
    if (const auto* original = Resources::Keep<Template>(entry.Path())) traffic.push_back({*original, entry.count});
  }
  return traffic;
}

}  // namespace qv
