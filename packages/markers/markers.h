#pragma once

#include <vector>

#include "engine/scene/scene.h"

namespace qv {

class Label;
class UiRect;

// Marks the object that distances are measured from. Without one they are measured from the camera.
class MarkerOrigin : public Component {
 public:
  static inline Ref<MarkerOrigin> instance;

 protected:
  void OnEnable() override { instance = this; }
};

// Beside the camera through which markers are seen. Without one none is shown.
class MarkerCamera : public Component {
 public:
  static inline Ref<MarkerCamera> instance;

 protected:
  void OnEnable() override { instance = this; }
};

// On the root of what a marker looks like on the screen.
class MarkerView : public Component {
 public:
  Ref<Label> distanceText;  // whole metres
  Ref<Object> pointer;      // drawn pointing up; shown, and turned, while the place is out of sight

 protected:
  NEEDS_WIRING(distanceText, pointer)
};

// Has its object's place pointed out on the screen.
class Marker : public Component {
 public:
  Template look;         // with a MarkerView
  float lift = 0;        // canvas units above its place, while that is in sight
  float hideWithin = 0;  // m: any nearer, and a place in sight needs no marker
  bool showsOutOfSight = true;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class MarkerSystem;

  Ref<MarkerView> view;
  int shownMetres = -1;
};

// Shows every marker: over its place, or at the edge of `area` on the side where the place lies.
class MarkerSystem : public Component {
 public:
  Ref<UiRect> area;

  struct Placement {
    Vec2 point;
    bool inSight;
  };

  // `seen` is as Camera::WorldToScreen gives it, and `toRight` how far the place lies to the camera's right.
  static Placement Place(Vec3 seen, float toRight, const Rect& room);

 protected:
  NEEDS_WIRING(area)
  void OnLateUpdate() override;

 private:
  void Show(Marker& marker, const Rect& room) const;
};

}  // namespace qv
