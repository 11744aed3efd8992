/*
 * Builds the tree of objects inside a player's car: fittings, a display of text in front of the
 * panel, dials with needles, and a driver whose hands are given places on the controls. The
 * constructor creates the root first and hangs the rest below it, then gives the display a
 * controller with the needles and the speed text it works on. Shared meshes and the font come from
 * CabinParts, and sizes and places from the car's design.
 */
#include "content/cars/player/cabin.h"

#include "content/cars/modeller/interior.h"
#include "engine/core/service.h"
#include "engine/render/mesh_renderer.h"
#include "engine/text/font.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "gameplay/player_car/interior_steering_wheel_controller.h"
#include "gameplay/player_car/vehicle_dashboard_controller.h"
#include "packages/vehicle/car_figures.h"

namespace qv {
namespace {

constexpr float kMillimetre = 0.001f;  // the display's unit
constexpr float kGripAngle = 6;        // degrees above the spokes
constexpr float kVisibleTo = 12;

struct CabinParts {
  std::shared_ptr<Mesh> wheel = Interior::SteeringWheel().Build();
  std::shared_ptr<Mesh> needle = Interior::Needle().Build();
  std::shared_ptr<Mesh> lever = Interior::GearLever().Build();
  std::shared_ptr<Font> font = std::make_shared<Font>(std::vector<std::string>{"Inter-SemiBold.otf"});
};

Object& AddPart(Object& parent, std::string name, const Pose& pose, std::shared_ptr<Mesh> mesh, const CarModel& model) {
  Object& part = parent.AddChild(std::move(name), pose.position, pose.rotation);
  part.Add<MeshRenderer>(std::move(mesh), model.trim.material).visibleTo = kVisibleTo;
  return part;
}

Object& AddDisplay(Object& cabin, const Pose& panel) {
  // The text stands 4.5 mm off the panel and the needles 7 mm, so the needles pass over the
  // figures.
  Object& display = cabin.AddChild("Display", panel.position + panel.rotation * Vec3(0, 0, -0.0045f), panel.rotation);
  display.SetLocalScale(Vec3(kMillimetre));
  // In millimetres because of the scale above: 36 by 15 cm.
  display.Add<UiRect>().sizeDelta = {360, 150};
  display.Add<Canvas>().space = Canvas::Space::World;
  return display;
}

Label& AddText(Object& display, std::string text, Vec2 place, float size, Color color = kWhite) {
  Object& object = display.AddChild("Text");
  // The box is centred on `place` and grows with the text: a size of 12 gets 48 by 24.
  object.Add<UiRect>().Pin(Vec2(0.5f), place, {4 * size, 2 * size});
  auto& label = object.Add<Label>();
  label.text = std::move(text);
  label.font = Service<CabinParts>().font;
  label.size = size;
  label.color = color;
  label.horizontal = Align::Centre;
  // Digits of equal width keep a changing number from jittering.
  label.tabularDigits = true;
  return label;
}

// Figures round a dial that reaches at least `most`, in steps that are multiples of `grain`, shown in `unit`s.
VehicleDashboardController::DashboardPart AddDial(const Cabin& cabin, const CarModel& model, float x, float most,
                                                  int grain, int unit) {
  // Rounded up, so the dial does not end below `most`. If there were 12 marks, a `most` of 250
  // with a grain of 10 would give steps of 30 and a dial to 360.
  const int step = grain * int(std::ceil(most / float(grain * Interior::kDialMarks)));
  for (int mark = 0; mark <= Interior::kDialMarks; mark += 2) {
    // Zero lies at the positive end of the sweep and the last mark at the negative one. The
    // needle's two rotations below use the same ends, so that it points at the figures.
    const float roll = Lerp(Interior::kDialSweep, -Interior::kDialSweep, float(mark) / Interior::kDialMarks);
    const Vec3 place = Vec3(x, 0, 0) + AngleAxis(roll, kForward) * kUp * (Interior::kDialRadius - 0.026f);
    // Whole numbers lose nothing here: marks with figures are even, so with a grain of 500 their
    // values are multiples of the unit of 1000.
    AddText(cabin.display, std::to_string(mark * step / unit), place / kMillimetre, 12,
            Interior::DialInk(model.design));
  }
  const Pose panel = Interior::Layout(model.design).instruments;
  // Takes up the dial's place and the slant of the panel, so the needle's own rotation is only its
  // roll.
  Object& pin = cabin.fittings.AddChild("Dial", panel.position + panel.rotation * Vec3(x, 0, -0.007f), panel.rotation);
  const Vec3 rest(0, 0, Interior::kDialSweep);
  return {.arrowGO = AddPart(pin, "Needle", {{}, Euler(rest)}, Service<CabinParts>().needle, model),
          .rotationSteps = {{0, rest}, {float(step * Interior::kDialMarks), -rest}}};
}

DriverFigure::Controls AddControls(Object& cabin, Object& fittings, const CarModel& model) {
  const Interior::Layout layout(model.design);
  Object& wheel = AddPart(cabin, "Steering Wheel", layout.steeringWheel, Service<CabinParts>().wheel, model);
  wheel.Add<InteriorSteeringWheelController>().angleMultiplier = -1.8f;
  Object& lever = AddPart(fittings, "Gear Lever", {layout.gearLever}, Service<CabinParts>().lever, model);
  // To the right and 6 degrees up, on the circle of the wheel; the left grip mirrors its x. Both
  // are children of the wheel and so turn with it, as the knob moves with the lever.
  const Vec3 grip = AngleAxis(kGripAngle, kForward) * kRight * Interior::kWheelRadius;
  return {wheel.AddChild("Left Grip", grip * Vec3(-1, 1, 1)), wheel.AddChild("Right Grip", grip), lever,
          lever.AddChild("Knob", Interior::kLeverKnob)};
}

}  // namespace

// The order of the members matters: the display and fittings need the root, the gear text needs
// the display, and the driver needs the controls. AddDial reads the display and fittings from this
// object, so it can run only in the body.
Cabin::Cabin(Object& car, const CarModel& model, const CarSpec& spec)
    : root(car.AddChild("Cabin")),
      fittings(AddPart(root, "Fittings", {}, model.fittings, model)),
      display(AddDisplay(root, Interior::Layout(model.design).instruments)),
      gearText(AddText(display, "1", {0, -12}, 30, Color::Hex(0xFFCC02))),
      driver(DriverFigure::Seated(root, Cockpit(model.design).eye, AddControls(root, fittings, model))) {
  constexpr float kTunedSpeed = 1.2f;  // the dial leaves room for upgrades
  auto& dashboard = display.Add<VehicleDashboardController>();
  dashboard.speed = AddDial(*this, model, Interior::kDialX, spec.maxSpeed * kTunedSpeed, 10, 1);
  dashboard.speed.text = AddText(display, "00", {0, 28}, 27);
  dashboard.rpm = AddDial(*this, model, -Interior::kDialX, spec.maxEngineRPM, 500, 1000);
}

}  // namespace qv
