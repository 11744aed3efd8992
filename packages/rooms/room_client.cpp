/*
 * Runs the client as a state machine driven by the frame. Requests check the state and hand
 * messages to the connection; Transmit flushes them at the send rate. Receive polls the connection
 * and Dispatch takes notices from its inbox one by one: Handle moves the state and the player
 * list, and Apply carries out what players did in the room. State is brought up to date before the
 * event that tells of it, so handlers can make their next request at once.
 */
#include "packages/rooms/room_client.h"

#include "engine/core/log.h"
#include "engine/host/application.h"
#include "engine/scene/frame.h"
#include "engine/scene/object.h"
#include "packages/rooms/room_connection.h"

namespace qv {
namespace {

using Way = wire::Enter::Way;

// True `rate` times a second, without making up for a stall.
bool IsDue(double& next, int rate) {
  const double now = Clock::RealNow();
  if (now < next) return false;
  // At rate 10 with `next` at 5.00, a call at 5.03 sets 5.10 and so keeps the beat, while one at
  // 5.25 sets 5.35 and skips what was missed. A rate below 1 counts as 1.
  const double period = 1.0 / std::max(rate, 1);
  next = (now - next > period ? now : next) + period;
  return true;
}

}  // namespace

RoomClient::RoomClient() {
  Frame().callbacks.Subscribe(*this, [this] { Receive(); });
  Frame().present.Subscribe(*this, [this] { Transmit(); });
}

// Defined here, where RoomConnection is a complete type, as the unique_ptr needs to delete it.
RoomClient::~RoomClient() = default;

// ---- Connection

bool RoomClient::Connect(std::string appId, std::string gameVersion, std::string_view region) {
  if (state != State::Disconnected) return false;
  wire::Hello hello{.appId = std::move(appId), .gameVersion = std::move(gameVersion)};
  connection = std::make_unique<RoomConnection>(std::move(hello), ServersFor(region));
  state = State::Connecting;
  // The connection is polled only from within a frame, so frames have to go on without the focus.
  App().runsUnfocused = true;
  return true;
}

void RoomClient::Disconnect() {
  if (state == State::Disconnected) return;
  // The leave message has to be queued and flushed before the connection is dropped. Leaving also
  // clears the ticket, whereas a failed connection, closed by Receive, keeps it for RejoinRoom.
  LeaveRoom();
  connection->Flush();
  CloseConnection();
  // Receive raises the event in a later frame, so the caller never gets it from inside this call.
  owesDisconnectNotice = true;
}

void RoomClient::CloseConnection() {
  ForgetRoom();
  connection.reset();
  state = State::Disconnected;
  App().runsUnfocused = false;
}

std::string RoomClient::Region() const { return connection ? connection->Region() : ""; }

int RoomClient::PlayersOnline() const { return connection ? connection->PlayersOnline() : 0; }

Timestamp RoomClient::ServerTimestamp() const { return connection ? connection->ServerNow() : 0; }

// ---- Entering and leaving

bool RoomClient::CreateRoom(std::string name, RoomOptions options) {
  return Enter(Way::Create, std::move(name), std::move(options));
}

bool RoomClient::JoinRoom(std::string name) { return Enter(Way::Join, std::move(name)); }

bool RoomClient::RejoinRoom(std::string name) { return Enter(Way::Rejoin, std::move(name)); }

bool RoomClient::JoinRandomOrCreateRoom(Properties filter, std::string name, RoomOptions options) {
  return Enter(Way::JoinRandomOrCreate, std::move(name), std::move(options), std::move(filter));
}

bool RoomClient::Enter(Way way, std::string name, RoomOptions options, Properties filter) {
  if (state != State::OnMaster) return false;
  state = State::Joining;
  wayIn = way;
  wire::Enter request{way,    std::move(name),  std::move(options), std::move(filter),
                      ticket, profile.nickName, profile.properties};
  // A request that cannot be sent is answered with a refusal in our own inbox, so the caller hears
  // of it by the usual failure event and the state returns to OnMaster.
  if (!connection->Send(std::move(request))) connection->inbox.push_back(wire::Refused{RoomError::NoSuchRoom});
  return true;
}

bool RoomClient::LeaveRoom() {
  if (!room) return false;
  ForgetRoom();
  ticket.clear();
  state = State::Leaving;
  return connection->Send(wire::Leave{});
}

void RoomClient::ForgetRoom() {
  // Done even without a room, since CloseConnection relies on it to end a pause.
  isMessageQueueRunning = true;
  if (!room) return;
  // This must come before ForgetAll, for DestroyAllOf finds the objects through the entries that
  // ForgetAll clears.
  for (const PlayerHandle& player : room->OtherPlayers()) objects.DestroyAllOf(player);
  objects.ForgetAll();
  room.reset();
}

// ---- What the local player says

void RoomClient::SetNickName(std::string nickName) {
  if (nickName == profile.nickName) return;
  // The profile changes at once, but in a room LocalPlayer() shows the room's own entry, which
  // changes only when Apply handles a SetPlayer.
  profile.nickName = std::move(nickName);
  PublishProfile({});
}

void RoomClient::SetPlayerProperties(Properties changes) {
  profile.properties.Apply(changes);
  PublishProfile(std::move(changes));
}

// While joining, it reaches the server just behind the request to enter.
void RoomClient::PublishProfile(Properties changes) {
  // In other states nothing needs sending: the next Enter request carries the whole profile.
  if (room || state == State::Joining) connection->Send(wire::SetPlayer{profile.nickName, std::move(changes)});
}

bool RoomClient::SetRoomProperties(Properties changes) { return Act(wire::SetRoom{std::move(changes)}); }

bool RoomClient::RaiseEvent(int code) { return Act(wire::Raise{code}); }

bool RoomClient::CloseRoom() { return Act(wire::Close{}); }

void RoomClient::AllowTemplates(std::string pathPrefix, Ownership ownership) {
  objects.AllowTemplates(std::move(pathPrefix), ownership);
}

Object* RoomClient::Spawn(std::string path, Vec3 position, Quat rotation, Ownership ownership) {
  if (!room || (ownership == Ownership::Room && !IsMaster())) return nullptr;
  // A copy of the handle, because code that runs as the object wakes may leave the room and take
  // `room->localPlayer` with it.
  const PlayerHandle maker = room->localPlayer;
  const wire::Spawn spawn{objects.UnusedId(maker->actorNumber), ownership, std::move(path), position, rotation};
  // Announced first, for the object may make calls as it wakes.
  if (spawn.view == 0 || !Act(spawn)) return nullptr;
  Object* made = objects.Make(spawn, maker);
  // The others have already been told of the object, so the announcement is taken back.
  if (!made) Act(wire::Despawn{spawn.view});
  return made;
}

void RoomClient::Despawn(NetworkView& view) {
  // Comparing the view itself, not just its id, keeps an object left from an earlier room from
  // removing a newer one with the same id. It also ends the call from OnDestroy when the entry is
  // already gone.
  if (FindView(view.ViewId()) != &view || !view.IsMine()) return;
  Act(wire::Despawn{view.ViewId()});
  objects.Destroy(view.ViewId());
}

bool RoomClient::Act(wire::Action action) { return room && connection->Send(std::move(action)); }

// ---- The frame

void RoomClient::Receive() {
  if (std::exchange(owesDisconnectNotice, false)) onDisconnected.Raise(DisconnectCause::ByClient);
  if (!connection) return;
  connection->wantsStreams = isMessageQueueRunning;
  connection->Poll();
  Dispatch();
  // What arrived before the failure is dispatched first, so a paused queue or a waiting call also
  // puts off onDisconnected.
  if (connection && connection->Failure() && connection->inbox.empty() && isMessageQueueRunning) {
    // Copied out, since CloseConnection destroys the connection that holds it.
    const DisconnectCause cause = *connection->Failure();
    CloseConnection();
    onDisconnected.Raise(cause);
  }
}

// Any handler may pause the queue, leave the room or end the connection.
void RoomClient::Dispatch() {
  while (connection && isMessageQueueRunning && !connection->inbox.empty() && !MustWait(connection->inbox.front())) {
    // Taken out of the inbox before it is handled, because a handler that disconnects destroys the
    // inbox.
    const wire::Notice notice = std::move(connection->inbox.front());
    connection->inbox.pop_front();
    std::visit([this](const auto& message) { Handle(message); }, notice);
  }
}

// A call on an object that has yet to start waits for the next frame, and so does all behind it, to keep the order.
bool RoomClient::MustWait(const wire::Notice& notice) const {
  const auto* relayed = std::get_if<wire::Relayed>(&notice);
  const auto* call = relayed ? std::get_if<wire::Call>(&relayed->action) : nullptr;
  return call && objects.IsAboutToStart(call->view);
}

void RoomClient::Transmit() {
  if (!connection) return;
  // IsDue comes last, as it moves its clock on: outside a room or during a pause the clock stays
  // put.
  const bool streaming = room && isMessageQueueRunning && IsDue(nextStreamsAt, serializationRate);
  if (streaming) {
    for (wire::Stream& stream : objects.WriteStreams({room->localPlayer, {}, ServerTimestamp()}))
      Act(std::move(stream));
  }
  // An observer may have disconnected while the streams were written. IsDue is asked first so that
  // the send clock advances even when streaming forces a flush.
  if (connection && (IsDue(nextSendAt, sendRate) || streaming)) connection->Flush();
}

// ---- What the server says

std::shared_ptr<RoomPlayer> RoomClient::FindPlayer(int actor) const {
  if (!room) return nullptr;
  const auto found = std::ranges::find(room->players, actor, &RoomPlayer::actorNumber);
  // AddPlayer creates the players non-const, so the cast is sound, and a change made through it
  // shows in every handle already given out.
  return found == room->players.end() ? nullptr : std::const_pointer_cast<RoomPlayer>(*found);
}

std::shared_ptr<RoomPlayer> RoomClient::AddPlayer(const wire::PlayerEntered& entered) {
  auto player = std::make_shared<RoomPlayer>(RoomPlayer{entered.actor, entered.nickName, entered.properties});
  // Keeps the list in rising order whatever the order of arrival: 2 goes between 1 and 3.
  room->players.insert(std::ranges::upper_bound(room->players, entered.actor, {}, &RoomPlayer::actorNumber), player);
  return player;
}

void RoomClient::Handle(const wire::Welcome&) {
  if (state != State::Connecting) return;
  state = State::OnMaster;
  onConnectedToMaster.Raise();
}

void RoomClient::Handle(const wire::Entered& entered) {
  // The local player must be listed exactly once: if missing, `localPlayer` would be null, and
  // IsMaster reads through it unchecked.
  const bool seated = std::ranges::count(entered.players, entered.actor, &wire::PlayerEntered::actor) == 1;
  if (state != State::Joining || !seated || entered.actor < 1 || entered.actor > RoomLimits::kActorNumber) {
    return connection->Fail(DisconnectCause::Exception);
  }
  room = Room{entered.name, entered.maxPlayers, entered.properties};
  for (const wire::PlayerEntered& each : entered.players) {
    const auto player = AddPlayer(each);
    player->isMaster = each.actor == entered.master;
    player->isLocal = each.actor == entered.actor;
  }
  // Only now can it be found, for FindPlayer searches the list filled above.
  room->localPlayer = FindPlayer(entered.actor);
  ticket = entered.ticket;
  state = State::InRoom;
  onJoinedRoom.Raise();
}

void RoomClient::Handle(const wire::Refused& refused) {
  if (state != State::Joining) return;
  state = State::OnMaster;
  // JoinRandomOrCreate reports its failure as one of creating.
  const bool creating = wayIn == Way::Create || wayIn == Way::JoinRandomOrCreate;
  (creating ? onCreateRoomFailed : onJoinRoomFailed).Raise(refused.error);
}

void RoomClient::Handle(const wire::Left&) {
  if (state != State::Leaving) return;
  state = State::OnMaster;
  onLeftRoom.Raise();
  // A handler of onLeftRoom may have asked for another room or disconnected; then this event would
  // no longer be true.
  if (state == State::OnMaster) onConnectedToMaster.Raise();
}

void RoomClient::Handle(const wire::PlayerEntered& entered) {
  if (room && !FindPlayer(entered.actor)) onPlayerEntered.Raise(AddPlayer(entered));
}

void RoomClient::Handle(const wire::PlayerLeft& left) {
  const auto player = FindPlayer(left.actor);
  if (!player || player->isLocal) return;
  std::erase(room->players, player);
  objects.DestroyAllOf(player);
  // Handles to this player may be kept, and they should not go on showing a master.
  player->isMaster = false;
  const auto master = FindPlayer(left.master);
  // Raised only if the named player was not the master yet, so an ordinary player's leaving causes
  // no switch.
  if (master && !std::exchange(master->isMaster, true)) onMasterSwitched.Raise(master);
  // The handler just called may have left the room.
  if (room) onPlayerLeft.Raise(player);
}

void RoomClient::Handle(const wire::Relayed& relayed) {
  const MessageInfo info{FindPlayer(relayed.sender), {}, relayed.at};
  // FindPlayer also gives null without a room, so what is still queued after leaving is dropped
  // here, and each Apply can use `room` and the sender unchecked.
  if (info.sender) std::visit([&](const auto& action) { Apply(action, info); }, relayed.action);
}

void RoomClient::Apply(const wire::SetRoom& set, const MessageInfo& info) {
  room->properties.Apply(set.changes);
  room->propertiesChangedAt = info.sentAt;
  onRoomPropertiesChanged.Raise(set.changes);
}

void RoomClient::Apply(const wire::SetPlayer& set, const MessageInfo& info) {
  // The handle in `info` is to a const player; this finds the same one for changing.
  const auto player = FindPlayer(info.sender->actorNumber);
  player->nickName = set.nickName;
  player->properties.Apply(set.changes);
  onPlayerPropertiesChanged.Raise(player, set.changes);
}

void RoomClient::Apply(const wire::Raise& raise, const MessageInfo& info) { onEvent.Raise(raise.code, info); }

void RoomClient::Apply(const wire::Spawn& spawn, const MessageInfo& info) { objects.Make(spawn, info.sender); }

void RoomClient::Apply(const wire::Despawn& despawn, const MessageInfo&) { objects.Destroy(despawn.view); }

// MustWait has held the call back while the object was about to start. For a disabled one it comes
// straight through, to whatever handler is set by then.
void RoomClient::Apply(const wire::Call& call, const MessageInfo& info) { objects.Deliver(call, info); }

void RoomClient::Apply(const wire::Stream& stream, const MessageInfo& info) { objects.Deliver(stream, info); }

}  // namespace qv
