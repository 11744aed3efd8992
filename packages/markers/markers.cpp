/*
 * Gives enabled markers a view on the screen. Markers enter and leave one shared list as they are
 * enabled and disabled, and OnLateUpdate walks that list, handing each marker to Show. Show makes
 * the view when there is none yet, and Place settles its point and whether the place is in sight.
 */
#include "packages/markers/markers.h"

#include "engine/core/service.h"
#include "engine/core/strings.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"

namespace qv {
namespace {

constexpr float kEdgeWhenBehind = 12;  // m to the side at which a place behind reaches the bottom corner

struct EnabledMarkers {
  std::vector<Marker*> all;
};

}  // namespace

void Marker::OnEnable() { Service<EnabledMarkers>().all.push_back(this); }

void Marker::OnDisable() {
  if (auto* markers = ServiceIfRunning<EnabledMarkers>()) std::erase(markers->all, this);
  if (view) view->Owner().Destroy();
  view = nullptr;
  // The next view starts with its template's text, so its first distance must count as a change;
  // no rounded distance is -1.
  shownMetres = -1;
}

MarkerSystem::Placement MarkerSystem::Place(Vec3 seen, float toRight, const Rect& room) {
  if (seen.z > 0) return {glm::clamp(Vec2(seen), room.min, room.max), room.Contains(seen)};
  // With the place 6 m to the right, (6 + 12) / 24 = 0.75: three quarters of the way along the
  // bottom edge.
  return {{Lerp(room.min.x, room.max.x, InverseLerp(-kEdgeWhenBehind, kEdgeWhenBehind, toRight)), room.min.y}, false};
}

void MarkerSystem::OnLateUpdate() {
  if (!MarkerCamera::instance) return;
  const Rect room = area->ScreenRect();
  for (Marker* marker : Service<EnabledMarkers>().all) Show(*marker, room);
}

void MarkerSystem::Show(Marker& marker, const Rect& room) const {
  const Object& eye = MarkerCamera::instance->Owner();
  const Object& origin = MarkerOrigin::instance ? MarkerOrigin::instance->Owner() : eye;
  const Vec3 place = marker.Owner().Position();
  const float distance = glm::distance(place, origin.Position());
  const Vec3 seen = eye.Get<Camera>()->WorldToScreen(place);
  const auto [point, inSight] = Place(seen, eye.PointToLocal(place).x, room);

  if (!marker.view) marker.view = Instantiate(marker.look, area->Owner()).Get<MarkerView>();
  MarkerView& view = *marker.view;
  const bool plainToSee = seen.z > 0 && distance < marker.hideWithin;
  view.Owner().SetActive(!plainToSee && (inSight || marker.showsOutOfSight));
  view.Owner().Get<UiRect>()->anchoredPosition = area->ScreenToLocal(point) + Vec2(0, inSight ? marker.lift : 0);
  view.pointer->SetActive(!inSight);
  // Clamping pulled `point` back from `seen`, so the difference leads towards the place. Off the
  // right edge it is like (1, 0), and atan2(-1, 0) = -90 degrees turns the upward pointer to the
  // right.
  const Vec2 outwards = seen.z > 0 ? Vec2(seen) - point : Vec2(0, -1);
  view.pointer->SetLocalRotation(Euler(0, 0, Degrees(std::atan2(-outwards.x, outwards.y))));
  if (const int metres = RoundToInt(distance); std::exchange(marker.shownMetres, metres) != metres) {
    view.distanceText->text = FormatGrouped(metres);
  }
}

}  // namespace qv
