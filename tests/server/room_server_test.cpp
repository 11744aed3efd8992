/*
 * Runs a real RoomServer in the process and talks to it over loopback sockets, as well-behaved
 * clients, as clients that break the rules and as raw datagrams. Most tests start from the
 * fixture's room of master and guest, let one side speak and look at what the others were relayed
 * or whether a connection ended. Time on the server is moved with AdvanceClock, so timeouts and
 * allowances are crossed without waiting. Clients that should stay must keep listening while the
 * clock moves. Many tests end by proving that the first two players are still served.
 */
#include "server/room_server.h"

#include <list>

#include "engine/core/random.h"
#include "tests/support/engine_test.h"
#include "tests/support/online/deaf_client.h"
#include "tests/support/online/loopback_socket.h"
#include "tests/support/online/wire_client.h"

namespace qv {
namespace {

using namespace wire;
using Way = Enter::Way;
using testing::IsEmpty;

Spawn Car(int view, Ownership ownership = Ownership::Player) { return {view, ownership, "Car", Vec3(), Quat()}; }

// Keeps the order of arrival, which tests rely on when the last call for a key must win.
template <class Kind>
std::vector<Kind> Only(const std::vector<Relayed>& relayed) {
  std::vector<Kind> found;
  for (const Relayed& each : relayed) {
    if (const Kind* action = std::get_if<Kind>(&each.action)) found.push_back(*action);
  }
  return found;
}

// A room of a master and a guest, each with a car, and with one of the room's own.
class RoomServerTest : public testing::Test {
 protected:
  // The master enters first because the room has to exist before the guest can join. Both queues
  // are emptied at the end, so a test sees only what it caused itself.
  RoomServerTest() {
    master.Enter(Way::Create, "room");
    guest.Enter(Way::Join, "room");
    master.Say(Car(master.View(1)));
    master.Say(Car(master.View(2), Ownership::Room));
    guest.Say(Car(guest.View(1)));
    master.TakeRelayed();
    guest.TakeRelayed();
  }

  // Looks only through notices already heard. The caller has to let the watcher listen first, and
  // clear heard if older departures should not count.
  static bool HasSeenLeave(const WireClient& watcher, int actor) {
    return std::ranges::any_of(watcher.heard, [&](const Notice& notice) {
      const auto* left = std::get_if<PlayerLeft>(&notice);
      return left && left->actor == actor;
    });
  }

  // The master's queue is emptied first, so exactly one Raise, the guest's, may be found
  // afterwards.
  void ExpectStillServing() {
    master.TakeRelayed();
    guest.Say(Raise{7});
    EXPECT_EQ(Only<Raise>(master.TakeRelayed()).size(), 1u);
    EXPECT_FALSE(master.ended || guest.ended);
  }

  // Members are destroyed in reverse order, so the clients go before the server and the server
  // before the log watch. The clients also need the server's port when they are built.
  LogWatch log;
  std::unique_ptr<RoomServer> server = RoomServer::Start({.timeout = 7, .drivenClock = 0});
  WireClient master{server->Port()};
  WireClient guest{server->Port()};
};

TEST_F(RoomServerTest, IgnoresWhatAPlayerHasNoRightTo) {
  // Each row should break one rule only. View 5 is not in use, so a spawn there fails for its
  // owner or its place and not for a taken id. The guest may set ft2 alone, but a change that
  // mixes it with a forbidden key is dropped whole.
  const std::pair<const char*, Action> trespasses[] = {
      {"the master's property", SetRoom{{{"sttm", 1}}}},
      {"another's finish time", SetRoom{{{"ft1", 1}}}},
      {"one's own key as cover", SetRoom{{{"ft2", 1}, {"is", true}}}},
      {"another's ids", Car(master.View(5))},
      {"an id in use", Car(guest.View(1))},
      {"a room object", Car(guest.View(5), Ownership::Room)},
      {"a place that is none", Spawn{guest.View(5), Ownership::Player, "Car", Vec3(NAN), Quat()}},
      {"destroying another's", Despawn{master.View(1)}},
      {"destroying the room's", Despawn{master.View(2)}},
      {"speaking as another", Call{master.View(1), CallTarget::All, "ChatMessage", "hello"}},
      {"moving another's", Stream{master.View(1)}},
      {"moving the room's", Stream{master.View(2)}},
  };
  for (const auto& [what, action] : trespasses) {
    guest.Say(action);
    EXPECT_THAT(master.TakeRelayed(), IsEmpty()) << what;
  }
  // A guest's Close must not close the room either, which shows in a third player still being able
  // to join.
  guest.Say(Close{});
  WireClient third(server->Port());
  third.Enter(Way::Join, "room");
  EXPECT_NE(third.actor, 0);
  ExpectStillServing();
}

TEST_F(RoomServerTest, APlayersKeyIsSetByThatPlayerAndRemovedByTheMaster) {
  master.Say(SetRoom{{{"ft2", 5}}});
  guest.Say(SetRoom{{{"ft2", 9}}});
  master.Say(SetRoom{{{"ft2", {}}}});
  // Two changes arrive, not three: the master's attempt to set ft2 to 5 is dropped, the guest's 9
  // goes through, and the master's empty value removes the key.
  const auto seen = guest.TakeRelayed();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].sender, guest.actor);
  EXPECT_EQ(std::get<SetRoom>(seen[0].action).changes["ft2"], RoomValue(9));
  EXPECT_EQ(seen[1].sender, master.actor);
}

TEST_F(RoomServerTest, DropsAClientThatBreaksTheProtocol) {
  const auto bytes = [](const Request& request) { return Encode(request); };
  const auto cut = [](Bytes message) { return Bytes(message.begin(), message.end() - 1); };
  // Makes count properties with the keys "0", "1" and so on, all with the same value, so the
  // number of items and their total size can be exceeded separately.
  const auto crowded = [](size_t count, const RoomValue& value) {
    Properties properties;
    for (size_t i = 0; i < count; ++i) properties.Set(std::to_string(i), value);
    return properties;
  };
  const std::pair<const char*, Bytes> breaches[] = {
      {"not a message", {0xc1}},
      {"truncated", cut(bytes(SetPlayer{"name"}))},
      {"an unknown kind", {0x92, 0x63, 0x90}},
      {"nested deeply", Bytes(2000, 0x91)},
      {"a list that claims billions", {0xdd, 0xff, 0xff, 0xff, 0xff}},
      {"a second hello", bytes(Hello{})},
      {"entering twice", bytes(Enter{Way::Create, "another"})},
      {"a long name", bytes(SetPlayer{std::string(RoomLimits::kNameBytes + 1, 'a')})},
      {"a name that is not text", bytes(SetPlayer{"\xff\xfe"})},
      {"too many properties", bytes(SetPlayer{"", crowded(RoomLimits::kItems + 1, 1)})},
      {"too large properties", bytes(SetPlayer{"", crowded(10, std::string(1000, 'a'))})},
      {"a request beyond its size", Bytes(RoomLimits::kRequestBytes + 1, 0xc0)},
  };
  for (const auto& [what, message] : breaches) {
    // A fresh client is needed for each breach, because the server ends the connection. It joins
    // the room first, so the check on the master also shows that nothing of the bad message was
    // passed on.
    WireClient rogue(server->Port());
    rogue.Enter(Way::Join, "room");
    rogue.SayBytes(message);
    EXPECT_EQ(rogue.ended, DisconnectCause::ByServerLogic) << what;
    EXPECT_THAT(master.TakeRelayed(), IsEmpty()) << what;
  }
  EXPECT_TRUE(WireClient(server->Port(), Hello{.protocol = kProtocolVersion + 1}).ended);
  ExpectStillServing();
}

TEST_F(RoomServerTest, DropsAClientThatFloodsOrHoards) {
  WireClient flooder(server->Port());
  // The clock stands still here, so no allowance that grows with time can make room for the flood.
  // The loop stops as soon as the server hangs up.
  for (int i = 0; i < 1000 && !flooder.ended; ++i) flooder.Say(Stream{.values = Bytes(10'000)});
  EXPECT_EQ(flooder.ended, DisconnectCause::ByServerLogic);

  WireClient hoarder(server->Port());
  hoarder.Enter(Way::Join, "room");
  // The <= spawns one car more than a player may have.
  for (int i = 0; i <= RoomLimits::kPlayerObjects; ++i) hoarder.Say(Car(hoarder.View(i)));
  EXPECT_EQ(hoarder.ended, DisconnectCause::ByServerLogic);
  ExpectStillServing();
}

TEST_F(RoomServerTest, HoldsLittleForAPlayerWhoStopsAcknowledging) {
  const DeafClient deaf(server->Port(), "room");
  const Call honk{master.View(1), CallTarget::All, "Honk", std::string(1000, 'a')};
  const size_t honkBytes = Encode(Request(Action(honk))).size();
  size_t sent = 0;
  int heard = 0;
  master.heard.clear();
  // At the client's rate, and well within the silence that would give up on it anyway.
  for (int honks = 1; sent < 2 * Transport::kMostHeldBytes && !HasSeenLeave(master, deaf.Actor()); ++honks) {
    master.Say(honk);
    sent += honkBytes;
    if (honks % 4 == 0) server->AdvanceClock(0.01);
    if (honks % 50 == 0) heard += int(Only<Call>(guest.TakeRelayed()).size());
  }
  EXPECT_TRUE(HasSeenLeave(master, deaf.Actor())) << "still there after " << sent << " bytes";
  // Collects the honks since the last multiple of 50. Only then can the totals match, which proves
  // that the guest lost nothing while the deaf client was being held for.
  heard += int(Only<Call>(guest.TakeRelayed()).size());
  EXPECT_EQ(size_t(heard) * honkBytes, sent);
  ExpectStillServing();
}

TEST_F(RoomServerTest, GivesUpAPlayerWhoSpeaksButAcknowledgesNothingAsOneWhoIsSilent) {
  DeafClient deaf(server->Port(), "room");
  master.heard.clear();
  // Master and guest listen in each step so that they are not given up themselves. The deaf client
  // speaks every second, which must not count as acknowledging.
  const auto pass = [&](int seconds) {
    for (int i = 0; i < seconds; ++i) {
      server->AdvanceClock(1);
      deaf.Say(Ping{});
      master.Listen();
      guest.Listen();
    }
    master.Listen();
  };
  // With a timeout of 7, the client must still be there after 6 seconds and gone after 10.
  pass(6);
  EXPECT_FALSE(HasSeenLeave(master, deaf.Actor()));
  pass(4);
  EXPECT_TRUE(HasSeenLeave(master, deaf.Actor()));
  ExpectStillServing();
}

TEST_F(RoomServerTest, RelaysAFewChatMessagesASecondFromEachSender) {
  using Chat = HostedRoom::ChatAllowance;
  const auto heardOf = [&](WireClient& sender, const std::string& name, int times) {
    for (int i = 0; i < times; ++i) sender.Say(Call{sender.View(1), CallTarget::All, name, "hello"});
    WireClient& listener = &sender == &master ? guest : master;
    // A call to All also comes back to its sender. Without emptying that queue, the master's own
    // chat messages would be counted later, when the master listens to the guest.
    sender.TakeRelayed();
    return int(Only<Call>(listener.TakeRelayed()).size());
  };
  const auto pass = [&](int seconds) {
    for (int i = 0; i < seconds; ++i) {
      server->AdvanceClock(1);
      master.Listen();
      guest.Listen();
    }
  };
  EXPECT_EQ(heardOf(master, std::string(Chat::kCallName), 20), Chat::kBurst);
  // No time has passed since the burst, so nothing is left for this sender. The guest has an
  // allowance of its own, and calls by another name use none.
  EXPECT_EQ(heardOf(master, std::string(Chat::kCallName), 20), 0);
  EXPECT_EQ(heardOf(guest, std::string(Chat::kCallName), 2), 2);
  EXPECT_EQ(heardOf(master, "Honk", 20), 20);
  pass(1);
  EXPECT_EQ(heardOf(master, std::string(Chat::kCallName), 20), Chat::kPerSecond);
  // Saved-up time refills the allowance to kBurst and no further, however many messages are tried.
  pass(5);
  EXPECT_EQ(heardOf(master, std::string(Chat::kCallName), 20), Chat::kBurst);
}

TEST(RoomServerLimits, OneAddressCannotTakeEverySeat) {
  // Every callback counts as an answer, a refusal included, so the test demands complete silence
  // towards the third client.
  struct Ears final : Transport::Listener {
    bool heard = false;

    void OnConnected(PeerId) override { heard = true; }

    void OnMessage(PeerId, std::span<const uint8_t>) override { heard = true; }

    void OnDisconnected(PeerId, DisconnectCause) override { heard = true; }
  };

  LogWatch log;
  const auto server = RoomServer::Start({.maxClientsPerAddress = 2, .drivenClock = 0});
  WireClient first(server->Port()), second(server->Port());
  const auto third = Transport::Open({});
  third->Connect(Address::Loopback(server->Port()));
  third->Flush();
  // Its request came first, so by the time that another address is answered, the third's would have been.
  WireClient elsewhere(server->Port(), Hello{.appId = "app"}, Address{htonl(INADDR_LOOPBACK + 1), 0});
  elsewhere.Listen();
  Ears ears;
  third->Poll(ears);
  EXPECT_FALSE(ears.heard);
  first.Listen();
  second.Listen();
  EXPECT_FALSE(first.ended || second.ended || elsewhere.ended);
}

TEST_F(RoomServerTest, AnHourOfHidingAndShowingTrafficLeavesALateJoinerItsLastState) {
  constexpr int kCars = 15;
  for (int second = 0; second < 3650; ++second) {
    server->AdvanceClock(1);
    // 15 is odd, so each car gets Hide and Show in turn: car 0 is hidden at second 0, shown at 15
    // and hidden at 30. The buffer may keep at most the latest of each for a car, 30 calls in all.
    master.Say(Call{master.View(1), CallTarget::OthersBuffered, second % 2 ? "Show" : "Hide", second % kCars});
    guest.TakeRelayed();
  }
  WireClient late(server->Port());
  late.Enter(Way::Join, "room");
  const auto calls = Only<Call>(late.TakeRelayed());
  EXPECT_LE(calls.size(), 2u * kCars);
  std::map<int, std::string> state;
  // Later calls overwrite earlier ones, so the map ends with each car's last state. The final 15
  // seconds name each car once and give the state to expect.
  for (const Call& call : calls) state[call.argument.Or(-1)] = call.name;
  for (int second = 3650 - kCars; second < 3650; ++second)
    EXPECT_EQ(state[second % kCars], second % 2 ? "Show" : "Hide");
}

TEST_F(RoomServerTest, APlayersBufferedCallsStayWithinTheirBoundsTheLatestKept) {
  const auto keptOf = [&](const std::string& padding, int calls) {
    for (int i = 0; i < calls; ++i) {
      // The four-digit number keeps all arguments of a run equally long, which the division below
      // needs, and shows which call was the last.
      master.Say(Call{master.View(1), CallTarget::OthersBuffered, "Set", fmt::format("{:04}{}", i, padding)});
      if (i % 100 == 0) server->AdvanceClock(1);  // within the client's rate
    }
    WireClient late(server->Port());
    late.Enter(Way::Join, "room");
    auto kept = Only<Call>(late.TakeRelayed());
    // Leaves so that the next run's late joiner is a newcomer like this one and no seat stays
    // taken.
    late.Say(Leave{});
    size_t bytes = 0;
    for (const Call& call : kept) bytes += call.name.size() + call.argument.Bytes();
    EXPECT_LE(kept.size(), RoomLimits::kBufferedCalls);
    EXPECT_LE(bytes, RoomLimits::kBufferedBytes);
    EXPECT_EQ(kept.back().argument, RoomValue(fmt::format("{:04}{}", calls - 1, padding)));
    return kept.size();
  };
  EXPECT_EQ(keptOf("", 300), RoomLimits::kBufferedCalls);
  const std::string padding(200, 'a');
  const size_t eachBytes = std::string("Set").size() + RoomValue("0000" + padding).Bytes();
  // Here the bytes run out before the count does. The result is exact only if the short calls of
  // the first run have all been pushed out by the newer, longer ones.
  EXPECT_EQ(keptOf(padding, 300), RoomLimits::kBufferedBytes / eachBytes);
}

// Its state is larger than what may wait for one client, but it is what the newcomer needs.
TEST_F(RoomServerTest, ANewcomerToAFullRoomIsBroughtUpToDate) {
  Properties large;
  for (int key = 0; key < 7; ++key) large.Set(std::to_string(key), std::string(1000, 'a'));
  // A list, because references to its elements stay valid while more players are added; watcher
  // below is one of them.
  std::list<WireClient> players;
  // One seat stays free for the newcomer, who must then find kPlayers players, itself included,
  // and all 30 calls of each of the others.
  for (int i = 0; i < RoomLimits::kPlayers - 1; ++i) {
    WireClient& player = players.emplace_back(server->Port());
    player.Say(Enter{.way = i == 0 ? Way::Create : Way::Join,
                     .name = "full",
                     .options = {.maxPlayers = RoomLimits::kPlayers},
                     .playerProperties = large});
    player.Say(Car(player.View(1)));
    for (int call = 0; call < 30; ++call) {
      player.Say(
          Call{player.View(1), CallTarget::OthersBuffered, "Set", fmt::format("{:03}{}", call, std::string(190, 'a'))});
    }
    for (WireClient& each : players) each.TakeRelayed();  // which acknowledges what each was sent
  }
  WireClient newcomer(server->Port());
  newcomer.Say(Enter{.way = Way::Join, .name = "full"});
  const auto entered =
      std::ranges::find_if(newcomer.heard, [](const Notice& each) { return std::holds_alternative<Entered>(each); });
  ASSERT_NE(entered, newcomer.heard.end());
  EXPECT_EQ(std::get<Entered>(*entered).players.size(), size_t(RoomLimits::kPlayers));
  EXPECT_EQ(Only<Call>(newcomer.TakeRelayed()).size(), size_t(30 * (RoomLimits::kPlayers - 1)));
  EXPECT_FALSE(newcomer.ended);

  // One who enters again and again, and acknowledges none of it, is not brought up to date without end.
  newcomer.Say(Leave{});
  DeafClient deaf(server->Port(), "full");
  WireClient& watcher = players.front();
  watcher.heard.clear();
  constexpr int kEntries = 8;
  for (int entry = 0; entry < kEntries; ++entry) {
    // Each return makes the server send the whole state again. The player who watches must see
    // fewer than eight entries, since the deaf client is cut off, but enough to show that catching
    // up may go beyond kMostHeldBytes for a while.
    deaf.Say(Leave{});
    deaf.Say(Enter{.way = Way::Join, .name = "full"});
    for (WireClient& each : players) each.Listen();
  }
  const auto entries = std::ranges::count_if(
      watcher.heard, [](const Notice& each) { return std::holds_alternative<PlayerEntered>(each); });
  EXPECT_LT(entries, kEntries);
  EXPECT_GE(size_t(entries), Transport::kMostCatchUpBytes / Transport::kMostHeldBytes / 2);
  for (const WireClient& each : players) EXPECT_FALSE(each.ended);
}

TEST_F(RoomServerTest, GivesUpASilentClientAndKeepsItsSeatForAMinute) {
  const auto pass = [&](int seconds) {
    for (int i = 0; i < seconds; ++i) {
      server->AdvanceClock(1);
      master.Listen();
    }
    master.Listen();
  };
  // Only the master listens below. A guest who stayed would be given up as well, and the master
  // would hear of two departures instead of one.
  guest.Say(Leave{});
  WireClient silent(server->Port());
  silent.Enter(Way::Join, "room");
  // The Entered notice is the second thing this client hears. Its ticket is what later reclaims
  // the seat.
  const std::string ticket = std::get<Entered>(silent.heard.at(1)).ticket;
  master.TakeRelayed();

  // 6 seconds are within the timeout of 7, and 9 are past it.
  pass(6);
  EXPECT_THAT(master.heard, IsEmpty());
  pass(3);
  ASSERT_EQ(master.heard.size(), 1u);
  EXPECT_EQ(std::get<PlayerLeft>(master.heard[0]).actor, silent.actor);

  WireClient back(server->Port());
  back.Say(Enter{.way = Way::Rejoin, .name = "room", .ticket = "a guess"});
  EXPECT_EQ(std::get<Refused>(back.heard.back()).error, RoomError::NoSeatToReturnTo);
  // Drops the refusal, so that the Entered with the new ticket is the first notice, which the last
  // step reads.
  back.heard.clear();
  back.Say(Enter{.way = Way::Rejoin, .name = "room", .ticket = ticket});
  EXPECT_EQ(back.actor, silent.actor);

  // 9 seconds for the returned client to be given up in its turn, then 61 to outlast the minute
  // its seat is kept.
  pass(9 + 61);
  WireClient tooLate(server->Port());
  tooLate.Say(Enter{.way = Way::Rejoin, .name = "room", .ticket = std::get<Entered>(back.heard.at(0)).ticket});
  EXPECT_EQ(std::get<Refused>(tooLate.heard.back()).error, RoomError::NoSeatToReturnTo);
}

TEST_F(RoomServerTest, ServesOnThroughRandomTruncatedAndOversizedDatagrams) {
  // A real request to connect, caught on its way.
  const LoopbackSocket stranger;
  // The caller connects to a plain socket instead of the server, so its opening datagram can be
  // read and then damaged.
  const auto caller = Transport::Open({});
  caller->Connect(Address::Loopback(stranger.Port()));
  caller->Flush();
  const std::string genuine = stranger.Receive().bytes;

  // A fixed seed, so the noise comes in the same sequence on each run.
  RandomStream random(1);
  const auto noise = [&](int size) {
    std::string bytes(size, 0);
    for (char& byte : bytes) byte = char(random.Bits());
    return bytes;
  };
  for (size_t size = 0; size < genuine.size(); ++size) {
    std::string damaged = genuine;
    damaged[size] = char(random.Bits());
    // For each byte position the server gets the request cut off there, the request with that byte
    // overwritten, the request with 5000 bytes of noise behind it, and 65,000 bytes of noise,
    // close to the most a UDP datagram can carry. At position 0 the first of these is empty.
    for (const std::string& datagram : {genuine.substr(0, size), damaged, genuine + noise(5000), noise(65'000)}) {
      stranger.SendTo(server->Port(), datagram);
    }
    for (int i = 0; i < 30; ++i) stranger.SendTo(server->Port(), noise(random.Range(1, 1400)));
    guest.Listen();
  }
  ExpectStillServing();
  EXPECT_FALSE(WireClient(server->Port()).ended);
}

}  // namespace
}  // namespace qv
