/*
 * Maps view ids to the objects that stand for them here. Make enters an object under its id,
 * Destroy takes it out, and calls and streams reach their object through Find. Entries are weak in
 * effect: one whose object is gone reads as null, so users check the view as well as the entry.
 */
#include "packages/rooms/network_objects.h"

#include "engine/core/log.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"

namespace qv {

void NetworkObjects::AllowTemplates(std::string pathPrefix, Ownership ownership) {
  Allowance allowance{std::move(pathPrefix), ownership};
  if (std::ranges::find(allowances, allowance) == allowances.end()) allowances.push_back(std::move(allowance));
}

bool NetworkObjects::IsAllowed(const wire::Spawn& spawn) const {
  return std::ranges::any_of(allowances, [&](const Allowance& allowed) {
    return allowed.ownership == spawn.ownership && spawn.path.starts_with(allowed.pathPrefix);
  });
}

// The counter goes on from the last id given, so a freed id comes round again only after the
// others were tried. The first try for actor 2 is 2 * kViewIdsPerActor + 1.
int NetworkObjects::UnusedId(int actor) {
  for (int tries = 0; tries < RoomLimits::kViewIdsPerActor; ++tries) {
    lastSerial = (lastSerial + 1) % RoomLimits::kViewIdsPerActor;
    const int id = actor * RoomLimits::kViewIdsPerActor + lastSerial;
    if (!views.contains(id)) return id;
  }
  return 0;
}

Object* NetworkObjects::Make(const wire::Spawn& spawn, const PlayerHandle& maker) {
  const auto original = IsAllowed(spawn) ? Resources::Load<Template>(spawn.path) : nullptr;
  const auto position = spawn.position.As<Vec3>();
  const auto rotation = spawn.rotation.As<Quat>();
  if (!original || !position || !rotation || Find(spawn.view)) {
    Log::Warning("[Rooms] No networked object was made from {:?}.", spawn.path);
    return nullptr;
  }
  // Id and owner are set and the view is entered while the object is built, because
  // NetworkView::Call sends nothing unless the id already leads to that view. The lambda refers to
  // locals of Make, so this template must not outlive the call.
  const auto build = [&](Object& root) {
    original->build(root);
    NetworkView& view = root.GetOrAdd<NetworkView>();
    view.id = spawn.view;
    if (spawn.ownership == Ownership::Player) view.player = maker;
    views[view.id] = view;
  };
  return &Instantiate(Template{original->name, build}, *position, *rotation);
}

NetworkView* NetworkObjects::Find(int id) const {
  const auto found = views.find(id);
  return found == views.end() ? nullptr : found->second.Get();
}

void NetworkObjects::Destroy(int id) {
  // A doomed object is already on its way out, as when its own OnDestroy led here; then only the
  // entry goes.
  if (NetworkView* view = Find(id); view && !view->Owner().IsDoomed()) view->Owner().Destroy();
  views.erase(id);
}

void NetworkObjects::DestroyAllOf(const PlayerHandle& player) {
  for (auto next = views.begin(); next != views.end();) {
    // Stepping on first keeps `next` valid, for Destroy erases the entry just read.
    const auto& [id, view] = *next++;
    if (view && view->player == player) Destroy(int(id));
  }
}

bool NetworkObjects::IsAboutToStart(int id) const {
  const NetworkView* view = Find(id);
  // A disabled object does not count: waiting for it could hold up the whole queue for as long as
  // it stays disabled.
  return view && view->IsActiveAndEnabled() && !view->hasStarted;
}

void NetworkObjects::Deliver(const wire::Call& call, MessageInfo info) const {
  info.view = Find(call.view);
  if (!info.view) return;
  const auto found = info.view->answerers.find(call.name);
  if (found == info.view->answerers.end()) return;
  const NetworkView::Answerer answerer = found->second;  // the handler may replace itself
  if (answerer.owner) answerer.owner->Guarded([&] { answerer.handler(call.argument, info); });
}

void NetworkObjects::Deliver(const wire::Stream& stream, MessageInfo info) const {
  NetworkView* view = Find(stream.view);
  if (!view || !view->hasStarted || view->IsMine()) return;
  if (auto values = wire::DecodeValues(stream.values)) {
    ViewStream received(std::move(*values));
    // From here Lag counts from when the values were written, not from the stamp of the relayed
    // message.
    info.sentAt = stream.writtenAt;
    Serialize(*view, received, info);
  }
}

std::vector<wire::Stream> NetworkObjects::WriteStreams(MessageInfo info) const {
  std::vector<wire::Stream> streams;
  for (const auto& [id, view] : views) {
    if (!view || !view->hasStarted || !view->IsMine()) continue;
    ViewStream stream;
    Serialize(*view, stream, info);
    if (!stream.Values().empty()) streams.push_back({id, info.sentAt, wire::EncodeValues(stream.Values())});
  }
  return streams;
}

void NetworkObjects::Serialize(NetworkView& view, ViewStream& stream, MessageInfo& info) {
  info.view = view;
  // Observers share one stream and values are matched by position: if the first syncs two, the
  // second begins at index 2. Both ends therefore need the same observers in the same order.
  view.Owner().Notify<ViewObserver>([&](ViewObserver& observer) { observer.OnSerializeView(stream, info); });
}

}  // namespace qv
