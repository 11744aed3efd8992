#pragma once

#include <map>
#include <string>
#include <vector>

#include "packages/rooms/network_view.h"
#include "packages/rooms/wire/messages.h"

namespace qv {

// The room's objects as they stand on this device. For RoomClient alone.
class NetworkObjects {
 public:
  void AllowTemplates(std::string pathPrefix, Ownership ownership);

  // 0 when that player has no id left.
  int UnusedId(int actor);

  // Null for a path that is not allowed or names no template, and for a pose that is unusable.
  Object* Make(const wire::Spawn& spawn, const PlayerHandle& maker);
  NetworkView* Find(int id) const;

  void Destroy(int id);
  void DestroyAllOf(const PlayerHandle& player);

  void ForgetAll() { views.clear(); }

  bool IsAboutToStart(int id) const;
  void Deliver(const wire::Call& call, MessageInfo info) const;
  void Deliver(const wire::Stream& stream, MessageInfo info) const;
  std::vector<wire::Stream> WriteStreams(MessageInfo info) const;

 private:
  struct Allowance {
    std::string pathPrefix;
    Ownership ownership;

    bool operator==(const Allowance&) const = default;
  };

  bool IsAllowed(const wire::Spawn& spawn) const;
  static void Serialize(NetworkView& view, ViewStream& stream, MessageInfo& info);

  std::vector<Allowance> allowances;
  std::map<int, Ref<NetworkView>> views;
  int lastSerial = 0;
};

}  // namespace qv
