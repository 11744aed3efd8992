/*
 * Resolves the finish a design file asks for, trying a fixed table of names before reading the
 * text as a colour.
 */
#include "content/cars/modeller/finishes.h"

#include "engine/core/json.h"

namespace qv {

Surface Finish::Named(const Json& name) {
  // kMirror, kPlate and kHeadlining have no entry, so a design file cannot ask for them by name.
  static constexpr std::pair<std::string_view, Surface> kNames[] = {
      {"paint", kPaint},   {"shade", kShade},         {"seam", kSeam},         {"glass", kGlass},
      {"black", kBlack},   {"plastic", kPlastic},     {"carbon", kCarbon},     {"void", kVoid},
      {"chrome", kChrome}, {"alloy", kAlloy},         {"ivory", kIvory},       {"accent", kAccent},
      {"rubber", kRubber}, {"lining", kLining},       {"daylight", kDaylight}, {"sign", kSign},
      {"head", kHead},     {"reflector", kReflector}, {"tail", kTail},         {"indicator", kIndicator},
      {"brake", kBrake},   {"reverse", kReverse}};
  const std::string wanted = name.As<std::string>();
  for (const auto& [known, surface] : kNames) {
    if (known == wanted) return surface;
  }
  // Reached when the table has no match, so a name there wins over a colour spelled alike.
  if (const auto color = Color::Parse(wanted)) return {*color, 0.5f};
  name.Reject("must name a finish or be a colour");
}

}  // namespace qv
