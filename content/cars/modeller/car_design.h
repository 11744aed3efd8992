#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/cars/modeller/hull.h"
#include "engine/core/json.h"

namespace qv {

// A figure drawn on the right half of a car, and mirrored: a lamp, a grille, a window, a shut line.
struct Feature {
  enum class View { Front, Rear, Side, Top, Chart };
  enum class Volume { Body, Cabin, Cargo };

  View view = View::Front;
  Volume volume = Volume::Body;
  std::vector<float> figure;  // x, y and radius of a disc; two corners of a rectangle; or the points of a polygon
  Surface finish;
  Surface wall = Finish::kBlack;
  float line = 0;   // when above 0 the figure is a path, drawn this wide
  float round = 0;  // how far the curves of its corners reach
  float depth = 0;  // sunk this far, or raised if negative
  float wrap = 0;   // turns a front or rear view towards the flank, by this tangent
  float above = 0;  // a top view leaves out what is lower than this
  int count = 1;    // copies, each `step` from the last
  Vec2 step;

  static Feature FromJson(const Json& json);
};

// A bevelled box fixed to the car, and mirrored unless it is in the middle: a fin, a rail, a splitter.
struct Block {
  Vec3 centre;
  Vec3 size;
  Vec3 turn;  // Euler angles
  Surface finish;
  int count = 1;
  Vec3 step;
  bool round = false;  // a pebble of that size instead

  static Block FromJson(const Json& json);
};

// The shape of a vehicle, as a file in assets/cars describes it. docs/cars.md explains the format.
struct CarDesign {
  struct Wheels {
    std::vector<float> axles;  // z, from the front
    float radius = 0.33f;
    float width = 0.24f;
    float gap = 0.035f;    // between tyre and arch
    float flare = 0.014f;  // how far the arch's lip stands out
    float lip = 0.05f;     // and how broad it is
    Surface lipFinish = Finish::kPaint;
  };

  Hull body = Hull::Body();
  Hull cabin = Hull::Cabin();
  Hull cargo = Hull::Crate();
  bool open = false;  // the cabin is only its windscreen
  Wheels wheels;
  std::vector<Feature> features;
  std::vector<Block> blocks;
  std::vector<float> doors;       // z of each shut line, from the front
  std::vector<Vec3> exhausts;     // x, y and radius, seen from behind
  std::optional<Rect> popUpLamp;  // x and z of its lid
  Vec2 plateHeights{0.4f, 0.6f};  // front and rear
  float seat = -0.3f;             // z of the driver's eyes
  float spoiler = 0;              // z of its feet
  Color upholstery = Color::Hex(0x3A3D45);
  Color backlight = Color::Hex(0x18B8F0);
  bool screen = true;                  // or else a row of small gauges
  Color dials = Color::Hex(0x0C1828);  // their faces; on a pale one the figures are dark

  // A design that is "like" another starts from that one's shape.
  static CarDesign FromJson(const Json& json);

  // x of the middle of an axle's right tyre.
  float HalfTrack(float axle) const;

  const Hull& Rearmost() const { return cargo.Exists() ? cargo : body; }
};

// The file assets/cars/<name>.json.
Json ReadCarFile(const std::string& name);

}  // namespace qv
