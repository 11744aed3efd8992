#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "packages/rooms/room.h"

namespace qv {

class NetworkView;

// Where a call, an event or a stream came from. The server vouches for the sender.
struct MessageInfo {
  PlayerHandle sender;
  Ref<NetworkView> view;  // empty for an event
  Timestamp sentAt = 0;

  float Lag() const;  // seconds since it was sent
};

// An object's state on its way from the one who controls it to the copies. One list of fields serves both ends:
//
//   stream.Sync(gasInput, 0.f, 1.f).Sync(engineRunning).Sync(position);
//
// In reading, a field keeps its value when the one received is missing, mistyped, not finite or out of range.
class ViewStream {
 public:
  ViewStream() = default;

  explicit ViewStream(std::vector<RoomValue> received) : values(std::move(received)), writing(false) {}

  bool IsWriting() const { return writing; }

  const std::vector<RoomValue>& Values() const { return values; }

  template <class T>
  ViewStream& Sync(T& field) {
    if (writing) {
      values.emplace_back(field);
    } else if (next < values.size()) {
      field = values[next++].Or(field);
    }
    return *this;
  }

  // Both ends are included. An enumeration can be sent only this way.
  template <class T>
  ViewStream& Sync(T& field, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    using Number = std::conditional_t<std::is_enum_v<T>, int, T>;
    auto number = Number(field);
    Sync(number);
    if (number >= Number(min) && number <= Number(max)) field = T(number);
    return *this;
  }

 private:
  std::vector<RoomValue> values;
  size_t next = 0;
  bool writing = true;
};

// For components beside a NetworkView. From their start, and while they are enabled, they write where the object is
// controlled and read on its copies. Updates may be lost, but never arrive out of order.
class ViewObserver {
 public:
  virtual void OnSerializeView(ViewStream& stream, const MessageInfo& info) = 0;

 protected:
  ~ViewObserver() = default;
};

// Ties an object to its copies on the other players' devices. RoomClient::Spawn puts one on the object's root, unless
// the template has it there already. Outside a room it is simply the local player's, with id 0.
//
// Destroying one's own object destroys its copies. The room's objects go only by RoomClient::Despawn.
class NetworkView : public Component {
 public:
  using CallHandler = std::function<void(const RoomValue& argument, const MessageInfo& info)>;

  int ViewId() const { return id; }

  const PlayerHandle& OwningPlayer() const { return player; }  // empty for the room's objects, and outside a room

  bool BelongsToRoom() const { return id != 0 && !player; }

  // Whether this device controls it. The master controls the room's objects.
  bool IsMine() const;

  // Only the one who controls an object can make calls on it: the server sees to that.
  void Call(std::string name, CallTarget target, RoomValue argument = {});

  // Answers that call, in place of any earlier handler, for as long as `owner` exists. Calls wait until the object has
  // started, so a handler may be set as late as that.
  void OnCall(std::string name, Component& owner, CallHandler handler);

 protected:
  void OnStart() override { hasStarted = true; }

  void OnDestroy() override;

 private:
  friend class NetworkObjects;

  struct Answerer {
    Ref<Component> owner;
    CallHandler handler;
  };

  int id = 0;
  PlayerHandle player;
  bool hasStarted = false;
  std::map<std::string, Answerer> answerers;
};

}  // namespace qv
