/*
 * Reads a car's JSON into a CarDesign, with its features and blocks. A design that names another
 * is read on top of that one, so the checks for what a car can't do without come after the merge
 * and accept inherited values. Figures are checked as they are read, since the coachwork takes
 * their numbers in pairs without looking again.
 */
#include "content/cars/modeller/car_design.h"

#include "engine/core/files.h"

namespace qv {
namespace {

void ReadFinish(const Json& json, Surface& finish) {
  if (json.Exists()) finish = Finish::Named(json);
}

void ReadWheels(const Json& json, CarDesign::Wheels& wheels) {
  json["axles"].Read(wheels.axles);
  json["radius"].Read(wheels.radius);
  json["width"].Read(wheels.width);
  json["gap"].Read(wheels.gap);
  json["flare"].Read(wheels.flare);
  json["lip"].Read(wheels.lip);
  ReadFinish(json["lipFinish"], wheels.lipFinish);
  // Tested on the merged list, so a design that is like another may leave its axles out. Later
  // code takes the last axle without asking whether there is one.
  if (wheels.axles.size() < 2) json["axles"].Reject("must list at least two axles");
}

}  // namespace

Feature Feature::FromJson(const Json& json) {
  static constexpr std::pair<std::string_view, View> kViews[] = {
      {"front", View::Front}, {"rear", View::Rear}, {"side", View::Side}, {"top", View::Top}, {"window", View::Chart}};
  Feature feature;
  // If several views are given, the last in this table wins.
  for (const auto& [key, view] : kViews) {
    if (!json[key].Exists()) continue;
    feature.view = view;
    feature.figure = json[key].As<std::vector<float>>();
  }
  const size_t numbers = feature.figure.size();
  // Three numbers are a disc, four are two corners, and a longer even list is a polygon. None at
  // all, which is also what a missing view gives, is rejected like 2 or 5.
  if (numbers < 3 || (numbers > 3 && numbers % 2))
    json.Reject("must draw a disc, a rectangle or a polygon in one view");

  const bool window = feature.view == View::Chart;
  const auto volume = json["on"].Or<std::string>(window ? "cabin" : "body");
  // Windows belong to the cabin unless told otherwise, and everything else to the body.
  feature.volume = volume == "cabin" ? Volume::Cabin : volume == "cargo" ? Volume::Cargo : Volume::Body;
  feature.finish = window && !json["is"].Exists() ? Finish::kGlass : Finish::Named(json["is"]);
  ReadFinish(json["wall"], feature.wall);
  json["line"].Read(feature.line);
  json["round"].Read(feature.round);
  json["depth"].Read(feature.depth);
  json["wrap"].Read(feature.wrap);
  json["above"].Read(feature.above);
  json["count"].Read(feature.count);
  json["step"].Read(feature.step);
  return feature;
}

Block Block::FromJson(const Json& json) {
  return {json["at"].As<Vec3>(), json["size"].As<Vec3>(), json["turn"].Or(Vec3()), Finish::Named(json["is"]),
          json["count"].Or(1),   json["step"].Or(Vec3()), json["round"].Or(false)};
}

CarDesign CarDesign::FromJson(const Json& json) {
  // The chain of "like" is followed to its end before anything here is read, so it must not lead
  // back to itself.
  CarDesign design = json["like"].Exists() ? FromJson(ReadCarFile(json["like"].As<std::string>())) : CarDesign();
  design.body.Read(json["body"]);
  design.cabin.Read(json["cabin"]);
  design.cargo.Read(json["cargo"]);
  if (!design.body.Exists() || !design.cabin.Exists()) json.Reject("must give the span of its body and its cabin");
  ReadWheels(json["wheels"], design.wheels);
  json["open"].Read(design.open);
  json["features"].Read(design.features);
  json["blocks"].Read(design.blocks);
  json["doors"].Read(design.doors);
  json["exhausts"].Read(design.exhausts);
  json["plates"].Read(design.plateHeights);
  json["seat"].Read(design.seat);
  json["spoiler"].Read(design.spoiler);
  json["upholstery"].Read(design.upholstery);
  json["backlight"].Read(design.backlight);
  json["screen"].Read(design.screen);
  json["dials"].Read(design.dials);
  // "from" must be the corner nearest the middle and the rear: the coachwork puts the hinge along
  // the edge with the smaller z.
  if (const Json lamp = json["popUpLamp"]; lamp.Exists())
    design.popUpLamp = {lamp["from"].As<Vec2>(), lamp["to"].As<Vec2>()};
  return design;
}

// The body's width is measured from the middle, so with 0.9 there and a tyre 0.24 wide this is
// 0.775. The tyre's outer wall then lies 0.005 inside the flank.
float CarDesign::HalfTrack(float axle) const { return body.width(axle) - wheels.width / 2 - 0.005f; }

Json ReadCarFile(const std::string& name) { return Json::ReadFile(AssetPath("cars/" + name + ".json")); }

}  // namespace qv
