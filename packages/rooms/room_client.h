#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/service.h"
#include "packages/rooms/network_objects.h"

namespace qv {

class RoomConnection;

// This device's end of the room service. Nothing takes effect at once: answers come as events, on the main thread, at
// the start of a later frame, and everyone in a room sees its changes in one order.
//
//   WhileEnabled(Rooms().onJoinedRoom, [this] { OnJoinedRoom(); });
//
// A request that does not fit the present state is not sent, and returns false.
class RoomClient : public Trackable {
 public:
  enum class State { Disconnected, Connecting, OnMaster, Joining, InRoom, Leaving };

  static constexpr std::string_view kBestRegion = "auto";

  Event<> onConnectedToMaster;            // ready to enter a room: after connecting, and again after each onLeftRoom
  Event<DisconnectCause> onDisconnected;  // a failure to connect too; there is no onLeftRoom with it
  Event<> onJoinedRoom;                   // a created room too
  Event<RoomError> onCreateRoomFailed;
  Event<RoomError> onJoinRoomFailed;
  Event<> onLeftRoom;
  Event<const PlayerHandle&> onPlayerEntered;
  Event<const PlayerHandle&> onPlayerLeft;
  Event<const PlayerHandle&> onMasterSwitched;       // before the old master's onPlayerLeft
  Event<const Properties&> onRoomPropertiesChanged;  // with the changes
  Event<const PlayerHandle&, const Properties&> onPlayerPropertiesChanged;
  Event<int, const MessageInfo&> onEvent;  // with its code; `sender->isMaster` is as it was when it was raised

  int sendRate = 30;           // times a second that what has been said is sent off
  int serializationRate = 10;  // streams a second for each object

  // While it is false nothing is dispatched, a lost connection included, and streams are dropped. Leaving the room or
  // disconnecting makes it true again.
  bool isMessageQueueRunning = true;

  RoomClient();
  ~RoomClient();

  // ---- Connection

  // Players meet only when their application id and game version are the same.
  bool Connect(std::string appId, std::string gameVersion, std::string_view region = kBestRegion);
  void Disconnect();

  State CurrentState() const { return state; }

  bool IsConnectedAndReady() const { return state == State::OnMaster || state == State::InRoom; }

  std::string Region() const;
  int PlayersOnline() const;  // 0 while it is not known
  Timestamp ServerTimestamp() const;

  // ---- Entering and leaving. The server names a room that is given no name.

  bool CreateRoom(std::string name, RoomOptions options);
  bool JoinRoom(std::string name);

  // Takes back a seat that was lost with the connection less than a minute ago. A room that was left refuses.
  bool RejoinRoom(std::string name);

  // Joins the fullest open, visible room whose lobby properties match, or else creates one.
  bool JoinRandomOrCreateRoom(Properties filter, std::string name, RoomOptions options);

  // The other players' objects are destroyed; the rest stay behind in the scene.
  bool LeaveRoom();

  bool InRoom() const { return room.has_value(); }

  const Room* CurrentRoom() const { return room ? &*room : nullptr; }

  bool IsMaster() const { return room && room->localPlayer->isMaster; }

  // ---- The local player. What is set here is carried into every room, connected or not.

  const RoomPlayer& LocalPlayer() const { return room ? *room->localPlayer : profile; }

  void SetNickName(std::string nickName);
  void SetPlayerProperties(Properties changes);

  // ---- In a room

  // The server takes them from the master alone. The exception is a key of letters and then an actor number, such as
  // "ft3": only that player can set it, and the master can also remove it.
  bool SetRoomProperties(Properties changes);

  bool RaiseEvent(int code);  // to everyone, the sender included
  bool CloseRoom();           // nobody can enter any more; for the master

  // A peer can have this device build only the templates allowed here, and only for that kind of owner.
  void AllowTemplates(std::string pathPrefix, Ownership ownership);

  // Makes the template of that resource path on every device, here at once. Only the master can make the room's
  // objects. Null when it could not be made.
  Object* Spawn(std::string path, Vec3 position, Quat rotation = {}, Ownership ownership = Ownership::Player);
  void Despawn(NetworkView& view);

  NetworkView* FindView(int id) const { return objects.Find(id); }

 private:
  friend class NetworkView;

  bool Enter(wire::Enter::Way way, std::string name, RoomOptions options = {}, Properties filter = {});
  bool Act(wire::Action action);
  void PublishProfile(Properties changes);
  void ForgetRoom();
  void CloseConnection();

  void Receive();
  void Transmit();
  void Dispatch();
  bool MustWait(const wire::Notice& notice) const;
  std::shared_ptr<RoomPlayer> FindPlayer(int actor) const;
  std::shared_ptr<RoomPlayer> AddPlayer(const wire::PlayerEntered& entered);

  void Handle(const wire::Welcome&);

  void Handle(const wire::Pong&) {}

  void Handle(const wire::Entered& entered);
  void Handle(const wire::Refused& refused);
  void Handle(const wire::Left&);
  void Handle(const wire::PlayerEntered& entered);
  void Handle(const wire::PlayerLeft& left);
  void Handle(const wire::Relayed& relayed);

  void Apply(const wire::SetRoom& set, const MessageInfo& info);
  void Apply(const wire::SetPlayer& set, const MessageInfo& info);
  void Apply(const wire::Raise& raise, const MessageInfo& info);
  void Apply(const wire::Spawn& spawn, const MessageInfo& info);
  void Apply(const wire::Despawn& despawn, const MessageInfo&);
  void Apply(const wire::Call& call, const MessageInfo& info);
  void Apply(const wire::Stream& stream, const MessageInfo& info);

  void Apply(const wire::Close&, const MessageInfo&) {}

  State state = State::Disconnected;
  std::unique_ptr<RoomConnection> connection;
  bool owesDisconnectNotice = false;
  RoomPlayer profile{.isLocal = true};
  std::optional<Room> room;
  wire::Enter::Way wayIn = wire::Enter::Way::Join;
  std::string ticket;  // for the seat last held
  NetworkObjects objects;
  double nextStreamsAt = 0;
  double nextSendAt = 0;
};

inline RoomClient& Rooms() { return Service<RoomClient>(); }

}  // namespace qv
