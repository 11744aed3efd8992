#pragma once

#include <map>
#include <string>
#include <vector>

#include "packages/rooms/wire/messages.h"
#include "packages/rooms/wire/transport.h"

namespace qv {

using ClientId = int;

// The way out to the clients. Neither function calls back.
class ClientLinks {
 public:
  virtual void Send(ClientId client, std::span<const uint8_t> message, wire::Delivery delivery,
                    wire::Backlog backlog = wire::Backlog::Bounded) = 0;
  virtual void Drop(ClientId client) = 0;

  void Tell(ClientId client, const wire::Notice& notice, wire::Backlog backlog = wire::Backlog::Bounded) {
    Send(client, wire::Encode(notice), wire::Delivery::Reliable, backlog);
  }

 protected:
  ~ClientLinks() = default;
};

// One room as the server keeps it, with the rules of who may do what in it. Times are the server's milliseconds.
class HostedRoom {
 public:
  enum class Departure { Left, Lost };

  // The chat messages that a player may send now: a few a second, in small bursts. People read them.
  class ChatAllowance {
   public:
    static constexpr std::string_view kCallName = "ChatMessage";
    static constexpr int kPerSecond = 3;
    static constexpr int kBurst = 5;

    explicit ChatAllowance(Timestamp now) : takenAt(now) {}

    bool Take(Timestamp now);

   private:
    int64_t thousandths = kBurst * 1000;  // of a message
    Timestamp takenAt;
  };

  HostedRoom(ClientLinks& links, std::string name, RoomOptions options);

  static bool IsWithinLimits(const wire::Enter& request);

  const std::string& Name() const { return name; }

  int PlayerCount() const { return int(members.size()); }

  const std::string& NickNameOf(int actor) const { return members.at(actor).player.nickName; }

  bool Matches(const Properties& filter) const;

  // Gives the actor number, and has brought the player up to date.
  std::variant<int, RoomError> Admit(ClientId client, const wire::Enter& request, std::string ticket, int64_t now);
  void Remove(int actor, Departure departure, int64_t now);

  // What the player has no right to is ignored: it may have crossed a change on its way. False for what no sound client
  // would ever send.
  bool Perform(int actor, wire::Action action, int64_t now);

 private:
  enum class Verdict { ToAll, ToOthers, ToNobody, Ignore, Violation };

  struct Member {
    ClientId client;
    wire::PlayerEntered player;
    std::string ticket;
    ChatAllowance chat;
  };

  struct KeptSeat {
    int actor;
    std::string ticket;
    int64_t until;
  };

  struct BufferedCall {
    int sender;
    Timestamp at;
    wire::Call call;
  };

  bool IsFull() const;
  int TakeKeptSeat(const std::string& ticket, int64_t now);
  void BringUpToDate(const Member& newcomer, Timestamp now);
  void Broadcast(const wire::Notice& notice, int exceptActor);
  int ControllerOf(const wire::Spawn& object) const;
  bool Controls(int actor, int view) const;
  bool MayWrite(int actor, std::string_view key, const RoomValue& value) const;
  void Buffer(BufferedCall latest);

  Verdict Apply(int actor, const wire::SetRoom& set, Timestamp);
  Verdict Apply(int actor, const wire::SetPlayer& set, Timestamp);

  Verdict Apply(int, const wire::Raise&, Timestamp) { return Verdict::ToAll; }

  Verdict Apply(int actor, const wire::Spawn& spawn, Timestamp);
  Verdict Apply(int actor, const wire::Despawn& despawn, Timestamp);
  Verdict Apply(int actor, const wire::Call& call, Timestamp now);
  Verdict Apply(int actor, wire::Stream& stream, Timestamp now);
  Verdict Apply(int actor, const wire::Close&, Timestamp);

  ClientLinks& links;
  std::string name;
  RoomOptions options;  // with the properties as they now stand
  std::map<int, Member> members;
  int master = 0;
  int lastActor = 0;
  std::vector<KeptSeat> keptSeats;
  std::map<int, wire::Spawn> objects;
  std::vector<BufferedCall> bufferedCalls;
};

}  // namespace qv
