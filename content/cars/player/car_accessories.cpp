/*
 * Fits a car with what its owner can choose: a holder for a spoiler, underglow, plates, flags and
 * a body kit. Places and sizes are worked out from the lids of the car's hulls, so they suit
 * different designs. Much of it is created hidden, so that a choice only has to switch it on.
 * Flags then run by themselves: FlagFlutter reads the speed of the car above them and picks one of
 * three cloths.
 */
#include "content/cars/player/car_accessories.h"

#include "content/cars/modeller/shapes.h"
#include "content/cars/parts/spoilers.h"
#include "content/cars/parts/wheels.h"
#include "engine/core/clock.h"
#include "engine/core/service.h"
#include "engine/render/mesh_renderer.h"
#include "packages/vehicle/car_controller.h"

namespace qv {
namespace {

constexpr float kLetterPitch = 0.0278f;
constexpr float kLetteringScale = 1.9f;
constexpr float kLettersVisibleTo = 10;
constexpr float kStaffHeight = 0.4f;
constexpr Vec2 kClothSize{0.36f, 0.225f};
constexpr float kFlagSplay = 35;        // degrees outwards, so that a flag shows from behind
constexpr float kTailFlagLift = 0.34f;  // m, to fly above any spoiler

std::shared_ptr<Mesh> Card(Vec2 size) {
  const Vec2 half = size / 2.f;
  MeshBuilder card;
  card.Quad({-half, 0}, {-half.x, half.y, 0}, {half, 0}, {half.x, -half.y, 0}, {.glow = 0.2f, .painted = true});
  return card.Build();
}

// Trails behind the top of a staff, hanging by `droop` degrees.
std::shared_ptr<Mesh> Cloth(float droop, float waves) {
  constexpr int kFolds = 8;
  // The lower and upper edges of the cloth.
  MeshBuilder::Rows rows(2);
  for (int fold = 0; fold <= kFolds; ++fold) {
    const float share = float(fold) / kFolds;
    // The ripple is zero at the staff, where the cloth is held, and widens towards the free end.
    // It runs along x, which the droop does not change.
    const Vec3 out = Euler(-droop, 0, 0) *
                     Vec3(0.03f * std::sqrt(share) * std::sin(2 * kPi * waves * share), 0, -kClothSize.x * share);
    rows[0].push_back(out + kUp * (kStaffHeight - kClothSize.y));
    rows[1].push_back(out + kUp * kStaffHeight);
  }
  MeshBuilder cloth;
  cloth.Grid(rows, {.glow = 0.2f, .painted = true});
  for (Vertex& vertex : cloth.vertices) {
    // Works back from a vertex to its share of the length, undoing the droop, which must therefore
    // stay below 90 degrees.
    const float share = -vertex.position.z / (kClothSize.x * std::cos(Radians(droop)));
    const float top = kStaffHeight - kClothSize.x * share * std::sin(Radians(droop));
    // Measured down from the drooping upper edge, so v is 1 along it and 0 along the lower one.
    // With a droop of 28 the free end has its top at about 0.231 and its bottom at 0.006, which
    // still gives 1 and 0.
    vertex.uv = {share, 1 - (top - vertex.position.y) / kClothSize.y};
  }
  return cloth.Build();
}

struct AccessoryParts {
  std::shared_ptr<Mesh> plate = Card(Coachwork::kPlateSize), letter = Card({kLetterPitch, 0.046f});
  // Starts below zero, so that the foot sinks into the lid.
  std::shared_ptr<Mesh> staff = Turned({{0.016f, -0.04f},
                                        {0.012f, 0.02f},
                                        {0.005f, 0.03f},
                                        {0.005f, kStaffHeight},
                                        {0.011f, kStaffHeight + 0.012f},
                                        {0, kStaffHeight + 0.025f}},
                                       kUp, 6, Finish::kChrome)
                                    .Build();
  // Still, slow and fast, in the order of FlagFlutter's states: the droop lessens and the waves
  // shorten.
  std::array<std::shared_ptr<Mesh>, 3> cloths{Cloth(28, 1), Cloth(12, 1.3f), Cloth(0, 2)};
  std::shared_ptr<Material> blank =
      std::make_shared<Material>(Material{.name = "Blank", .color = Finish::kPlate.color, .twoSided = true});
};

// Shows the cloth that suits the car's speed, and shakes it.
class FlagFlutter : public Component {
 public:
  std::array<Ref<Object>, 3> states;

 protected:
  // A flag has to stand below an object with a CarController, whose speed is read on each update.
  void OnStart() override { car = Owner().GetInParents<CarController>(); }

  void OnUpdate() override {
    // The comparisons add up to 0 until 8, 1 until 70 and 2 above that.
    const int state = (car->speed > 8) + (car->speed > 70);
    for (int i = 0; i < std::ssize(states); ++i) states[i]->SetActive(i == state);
    // Advances by 2, 18 or 34 radians a second. The phase carries over when the state changes, so
    // the swing does not jump.
    phase = Repeat(phase + Clock::Delta() * (2 + 16 * float(state)), 2 * kPi);
    states[state]->SetLocalRotation(Euler(0, 8 * std::sin(phase), 0));
    // Scaling x deepens and flattens the ripples twice in a swing. The factor stays between 0.2
    // and 1.2, so the cloth never collapses or turns inside out.
    states[state]->SetLocalScale({state == 0 ? 1 : 0.7f + 0.5f * std::cos(2 * phase), 1, 1});
  }

 private:
  Ref<CarController> car;
  float phase = 0;
};

MeshRenderer& AddPiece(Object& object, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material,
                       float visibleTo = Wheels::kVisibleTo / 2) {
  auto& renderer = object.Add<MeshRenderer>(std::move(mesh), std::move(material));
  renderer.visibleTo = visibleTo;
  return renderer;
}

CarPlate AddPlate(Object& car, std::string name, const Pose& pose) {
  const AccessoryParts& parts = Service<AccessoryParts>();
  const Quat aboutTurn = Euler(0, 180, 0);
  Object& root = car.AddChild(std::move(name), pose.position + pose.rotation * Vec3(0, 0, -0.002f), pose.rotation);
  // The letters are turned about once more below, so they face as the plate does while their
  // holder's x runs the other way.
  Object& lettering = root.AddChild("Lettering", {0, 0, -0.003f}, aboutTurn);
  lettering.SetLocalScale(Vec3(kLetteringScale));
  CarPlate plate{root, AddPiece(root, parts.plate, parts.blank), lettering.AddChild("Letters")};
  plate.background.facing = parts.plate->Vertices()[0].normal;  // the car hides its back
  for (int slot = 0; slot < CarPlate::kLetters; ++slot) {
    // Centred on the plate. If there were 7 slots, the first would be at 3 pitches and the last at
    // -3; the turned holder puts the first at the plate's -x.
    const float x = kLetterPitch * ((CarPlate::kLetters - 1) / 2.f - float(slot));
    plate.letters.push_back(&AddPiece(plate.lettersHolder.AddChild("Letter", {x, 0, 0}, aboutTurn), parts.letter,
                                      nullptr, kLettersVisibleTo));
    plate.letters.back()->facing = parts.letter->Vertices()[0].normal;
    // It has no material yet, so it stays off until a letter is put there.
    plate.letters.back()->SetEnabled(false);
  }
  return plate;
}

CarFlag AddFlag(Object& holder, const Hull& hull, float x, float z, const CarModel& model, float lift = 0) {
  const AccessoryParts& parts = Service<AccessoryParts>();
  // Each side splays outwards, and a flag in the middle, at x = 0, leans to the right.
  Object& root = holder.AddChild("Flag", {x, hull.LidHeight(x, z), z}, Euler(0, x < 0 ? kFlagSplay : -kFlagSplay, 0));
  root.SetActive(false);
  Object& staff = root.AddChild("Staff");
  // Stretched from the foot, so its top rises by `lift` just as the cloths do: a lift of 0.34
  // scales it by 1.85, to 0.74.
  staff.SetLocalScale({1, 1 + lift / kStaffHeight, 1});
  AddPiece(staff, parts.staff, model.trim.material);
  auto& flutter = root.Add<FlagFlutter>();
  const auto addState = [&](int state, std::string name) -> MeshRenderer& {
    flutter.states[state] = root.AddChild(std::move(name), kUp * lift);
    // Agrees with a car at rest until the first update.
    flutter.states[state]->SetActive(state == 0);
    return AddPiece(*flutter.states[state], parts.cloths[state], parts.blank);
  };
  return {root, addState(0, "Still"), addState(1, "Slow"), addState(2, "Fast")};
}

// z of the rear edge of a hull's lid, at its corner.
float LidEnd(const Hull& hull) { return hull.Plan(3.5f, float(hull.levels.size() - 1)).y; }

// The roof or the boot, whichever is on top there.
const Hull& DeckAt(const CarDesign& design, float z) {
  // An open car has no roof, so its body is the deck wherever `z` lies.
  return !design.open && z > design.cabin.rear + 0.1f ? design.cabin : design.body;
}

float LidHalfWidth(const Hull& hull, float z) { return hull.width(z) - hull.side.back(); }

}  // namespace

CarAccessories::CarAccessories(Object& car, const CarModel& model)
    : spoilerHolder(car.AddChild("Spoiler Holder")),
      underglow(AddPiece(car.AddChild("Underglow"), model.underglow.mesh, model.underglow.material, INFINITY)),
      plates{AddPlate(car, "Front Plate", model.mounts.frontPlate),
             AddPlate(car, "Rear Plate", model.mounts.rearPlate)},
      flagsHolder(car.AddChild("Flags")),
      bodyKits{&car.AddChild("No Body Kit"), &car.AddChild("Body Kit")} {
  const CarDesign& design = model.design;
  // Must stay a reference: comparing its address with the cabin's is how the lines below tell a
  // roof from a boot.
  const Hull& deck = DeckAt(design, design.spoiler);
  // Fits the width of the spoiler to the deck. A half width of 0.7 gives 1.025; one of 0.8 would
  // give 1.17 and is held at 1.15.
  const float span = std::min(2.05f * LidHalfWidth(deck, design.spoiler) / Spoilers::kWidth, 1.15f);
  const float height = &deck == &design.cabin ? 0.8f : 1;  // a roof carries a lower one
  spoilerScale = {span, height, std::sqrt(height)};
  // The height is taken where the feet stand after scaling, as the lid may be lower there than in
  // the middle.
  spoilerHolder.SetLocalPosition({0, deck.LidHeight(Spoilers::kFootX * span, design.spoiler), design.spoiler});
  underglow.Owner().SetActive(false);

  const auto pair = [&](const Hull& hull, float z, float lift = 0) {
    // Set in from the edge, so that the staffs stand on the lid.
    const float x = LidHalfWidth(hull, z) - 0.05f;
    return std::vector{AddFlag(flagsHolder, hull, -x, z, model, lift), AddFlag(flagsHolder, hull, x, z, model, lift)};
  };
  const Hull& roof = design.open ? design.body : design.cabin;
  // Forward is +z, so the larger value is the one further forward, and flags on a boot stand ahead
  // of both its end and the spoiler.
  const float tail = &deck == &design.cabin ? LidEnd(deck) + 0.25f : std::max(LidEnd(deck), design.spoiler) + 0.2f;
  flagGroups.push_back(pair(design.body, design.wheels.axles.front() + 0.15f));
  // Without a roof, the single flag stands on the body, well behind the seat.
  flagGroups.push_back({AddFlag(flagsHolder, roof, 0, design.seat - (design.open ? 0.8f : 0.1f), model)});
  // On a roof the lift shrinks with the spoiler, to 0.272.
  flagGroups.push_back(pair(deck, tail, kTailFlagLift * height));

  // The first entry stays empty, so having no kit is a choice like the other, and the car starts
  // with it.
  AddPiece(*bodyKits[1], model.bodyKit, model.trim.material, Wheels::kVisibleTo);
  bodyKits[1]->SetActive(false);
}

}  // namespace qv
