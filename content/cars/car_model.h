#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/cars/modeller/coachwork.h"
#include "engine/render/portrait.h"
#include "engine/scene/object.h"

namespace qv {

// The meshes of a player's car, made from its design once and shared by every copy.
struct CarModel {
  // How it leaves the factory.
  struct Livery {
    Color paint = Color::Hex(0xD8202A);
    int rim = 1;
    int rimSize = 1;
    Color rimColor = Color::Hex(0xD2D6DC);
  };

  struct WheelPlace {
    Vec3 hub;
    Quat turn;
  };

  Json file;  // for those who keep more in it than the shape
  CarDesign design;
  Livery livery;
  CarMounts mounts;

  // The paint, the glass and the lamps take their colours from their materials. The trim has the indicators and the
  // reversing lamps on circuits.
  Portrait::Piece paint, trim, cabinTrim, glass, headLamps, tailLamps, brakeLamps, shadow, underglow;
  Portrait::Piece middle;  // the body alone, built as traffic is, with its glass and lamps drawn on
  Portrait::Piece far;     // all of it, wheels included
  std::shared_ptr<Mesh> popUpLamp, fittings, bodyKit;

  // `name` is that of a file in assets/cars.
  explicit CarModel(const std::string& name);

  // The model of a car in the catalogue, by the path of its template: "Cars/coupe". Once made it is kept.
  static const CarModel* Keep(const std::string& vehiclePath);

  static std::string ResourcePath(const std::string& vehiclePath) { return vehiclePath + "/Model"; }

  // Front left, front right, rear left, rear right.
  std::array<WheelPlace, 4> WheelPlaces() const;

  // Makes the wheel parts this car's size.
  Vec3 WheelScale() const;

  // Tyre, rim, disk and calliper.
  std::vector<Portrait::Piece> WheelPieces() const;

  // The whole car with its wheels and shadow, standing at `placement`.
  std::vector<Portrait::Piece> Pieces(Color color, const Mat4& placement = Mat4(1)) const;
};

// A body and its wheels as one mesh of a few hundred triangles.
MeshBuilder FarModel(const CarDesign& design);

// The soft dark patch on the ground under a body.
Portrait::Piece ShadowUnder(const Bounds& body);

}  // namespace qv
