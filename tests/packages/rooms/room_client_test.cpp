/*
 * Plays room clients against a real server over loopback. The fixture starts a server whose clock
 * moves only with the frames, and connects the shared client, Rooms(), as well as extra ones kept
 * in a list. WireClient speaks the protocol directly, for peers that must send odd messages or
 * fall silent. Requests are answered in later frames, so tests go through Outcome or Await before
 * they look at the result. PoorNetworkTest repeats one session of streams and calls over links
 * that lose or delay datagrams.
 */
#include "packages/rooms/room_client.h"

#include <csignal>
#include <list>

#include "engine/scene/frame.h"
#include "engine/scene/resources.h"
#include "engine/store/config.h"
#include "engine/web/network.h"
#include "server/room_server.h"
#include "tests/support/engine_test.h"
#include "tests/support/online/lagging_link.h"
#include "tests/support/online/lossy_relay.h"
#include "tests/support/online/wire_client.h"
#include "tools/process/server_process.h"

namespace qv {
namespace {

using State = RoomClient::State;
using Way = wire::Enter::Way;
using testing::ElementsAre;
using testing::IsEmpty;

// Streams a number, and keeps what it is told.
struct Probe : Component, ViewObserver {
  int value = 0;
  float lag = 0;
  std::vector<int> streamed;
  std::vector<int> called;

  // An argument that is not a number is noted as -1, so a garbled call would show in the list.
  void OnStart() override {
    Owner().Get<NetworkView>()->OnCall(
        "Note", *this, [this](const RoomValue& argument, const MessageInfo&) { called.push_back(argument.Or(-1)); });
  }

  // One method serves both directions: Sync writes the value or replaces it, and what follows the
  // early return concerns the receiver alone. A stream that brings nothing usable still adds an
  // entry, with the value left as it was.
  void OnSerializeView(ViewStream& stream, const MessageInfo& info) override {
    stream.Sync(value, 0, 1'000'000);
    if (stream.IsWriting()) return;
    streamed.push_back(value);
    lag = info.Lag();
  }
};

wire::Spawn ProbeAt(int view, Ownership ownership = Ownership::Player) {
  return {view, ownership, "Probe", Vec3(1, 2, 3), Quat()};
}

Probe* ProbeOf(const RoomClient& client, int view) {
  return client.FindView(view) ? client.FindView(view)->Owner().Get<Probe>() : nullptr;
}

class RoomClientTest : public EngineTest, public Trackable {
 protected:
  // Three seconds before the clock wraps, so that every test plays across it.
  static constexpr Timestamp kClockStart = INT32_MAX - 3000;

  // The server member is already running here, since members are initialised before this body, so
  // its port can go into the configuration.
  RoomClientTest() {
    Resources::Add<Template>("Probe", [] { return Template{"Probe", [](Object& root) { root.Add<Probe>(); }}; });
    Network().waitsForReplies = true;
    Frame().input.Subscribe(*this, [this] {
      // Some tests destroy the server and go on running frames.
      if (server) server->AdvanceClock(kFrame);
    });
    // Follows Rooms() alone; the ends of other clients' connections are not recorded.
    Rooms().onDisconnected.Subscribe(*this, [this](DisconnectCause cause) { causes.push_back(cause); });
    UsePort(server->Port());
  }

  // Takes the members of the "rooms" object without their outer braces, as the doubled braces in
  // the format supply those.
  void Configure(std::string_view rooms) {
    Config::Override(folder.Write("config.json", fmt::format(R"({{"rooms": {{{}}}}})", rooms)));
  }

  void UsePort(int port, float timeout = kTestPatience) {
    Configure(fmt::format(R"("server": "127.0.0.1:{}", "timeout": {})", port, timeout));
  }

  // Templates are allowed before connecting, for both kinds of ownership. The wait ends when the
  // attempt is over, whether it succeeded or not, so a caller may use this for connections that
  // are meant to fail.
  RoomClient& Connect(RoomClient& client, std::string version = "", std::string_view region = "auto") {
    client.AllowTemplates("Probe", Ownership::Player);
    client.AllowTemplates("Probe", Ownership::Room);
    client.Connect("app", std::move(version), region);
    Await([&] { return client.CurrentState() != State::Connecting; });
    return client;
  }

  // The list never moves its elements, so references to earlier clients stay good as more are
  // added.
  RoomClient& Another(std::string version = "") { return Connect(others.emplace_back(), std::move(version)); }

  // The name of the room that it then is in, or why it is in none.
  std::string Outcome(RoomClient& client, bool asked) {
    EXPECT_TRUE(asked);
    std::string refusal;
    // Declared after the string that the handlers write to, so it is destroyed before it.
    const Trackable listening;
    for (auto* failed : {&client.onCreateRoomFailed, &client.onJoinRoomFailed}) {
      failed->Subscribe(listening, [&](RoomError error) { refusal = Describe(error); });
    }
    Await([&] { return client.CurrentState() != State::Joining; });
    return client.InRoom() ? client.CurrentRoom()->name : refusal;
  }

  std::string Join(RoomClient& client, std::string name) { return Outcome(client, client.JoinRoom(std::move(name))); }

  std::string Create(RoomClient& client, std::string name, RoomOptions options = {}) {
    return Outcome(client, client.CreateRoom(std::move(name), std::move(options)));
  }

  // Simulated frames are enough while the network waits for replies. Otherwise delays pass in real
  // time, so the loop sleeps for a frame between checks and gives up by the steady clock. A failed
  // assertion leaves this method but not the test that called it.
  void Await(const std::function<bool()>& done) {
    if (Network().waitsForReplies) {
      ASSERT_TRUE(RunUntil(done));
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<float>(kTestPatience);
    for (; !done(); Frames()) {
      ASSERT_LT(std::chrono::steady_clock::now(), deadline);
      std::this_thread::sleep_for(std::chrono::duration<double>(kFrame));
    }
  }

  TemporaryFolder folder;
  std::unique_ptr<RoomServer> server = RoomServer::Start({.timeout = 7, .drivenClock = kClockStart});
  // Declared after the server, so these clients are destroyed while it still runs.
  std::list<RoomClient> others;
  std::vector<DisconnectCause> causes;
};

TEST_F(RoomClientTest, MatchmakingFillsRoomsThatFitTheFilter) {
  const auto options = [](int map) {
    return RoomOptions{.maxPlayers = 2, .properties = {{"2", map}}, .lobbyKeys = {"2"}};
  };
  const auto quickGame = [&](RoomClient& client, int map, std::string name) {
    return Outcome(client, client.JoinRandomOrCreateRoom({{"2", map}}, std::move(name), options(map)));
  };
  RoomOptions hidden = options(0);
  hidden.visible = false;
  // Same map and version as the next request, so only its being hidden keeps that request from
  // landing here.
  Create(Another(), "hidden", hidden);

  EXPECT_EQ(quickGame(Another(), 0, "first"), "first");
  EXPECT_EQ(quickGame(Another(), 1, "other map"), "other map");
  EXPECT_EQ(quickGame(Another("newer"), 0, "other version"), "other version");
  // The second player fills "first", whose limit is 2, so the next request has to create
  // "overflow".
  EXPECT_EQ(quickGame(Another(), 0, "unused"), "first");
  EXPECT_EQ(quickGame(Another(), 0, "overflow"), "overflow");

  RoomClient& late = Another();
  EXPECT_EQ(Join(late, "first"), Describe(RoomError::RoomFull));
  EXPECT_EQ(Join(late, "other version"), Describe(RoomError::NoSuchRoom));
  EXPECT_EQ(Create(late, "first"), Describe(RoomError::NameTaken));
  EXPECT_EQ(Join(late, "hidden"), "hidden");
  // Seven clients are connected, but the one with the other version is not counted.
  EXPECT_EQ(late.PlayersOnline(), 6);

  late.LeaveRoom();
  Await([&] { return late.IsConnectedAndReady(); });
  // This client left of its own accord, which gives up its seat; after a plain join it would have
  // been let in.
  EXPECT_EQ(Outcome(late, late.RejoinRoom("hidden")), Describe(RoomError::NoSeatToReturnTo));
  others.front().CloseRoom();
  Frames(2);
  EXPECT_EQ(Join(late, "hidden"), Describe(RoomError::RoomClosed));
}

TEST_F(RoomClientTest, EveryoneSeesChangesInOneOrder) {
  Create(Another(), "room");
  Join(Another(), "room");
  Join(Another(), "room");
  std::map<const RoomClient*, std::vector<int>> seen;
  for (RoomClient& client : others) {
    const auto note = [&](const Properties& changes) {
      seen[&client].push_back(changes.Entries().begin()->second.Or(0));
    };
    client.onRoomPropertiesChanged.Subscribe(*this, note);
    client.onPlayerPropertiesChanged.Subscribe(*this, [note](const auto&, const auto& changes) { note(changes); });
  }
  // Three clients make two changes each per frame, so 20 frames give the 120 changes counted
  // below. A client must see its own changes in the shared order too, not at the moment it makes
  // them.
  for (int next = 0; next < 120; Frames()) {
    for (RoomClient& client : others) {
      client.SetRoomProperties({{fmt::format("ft{}", client.LocalPlayer().actorNumber), ++next}});
      client.SetPlayerProperties({{"score", ++next}});
    }
  }
  Run(0.2);
  EXPECT_EQ(seen[&others.front()].size(), 120u);
  for (const RoomClient& client : others) {
    EXPECT_EQ(seen[&client], seen[&others.front()]);
    EXPECT_EQ(client.CurrentRoom()->properties, others.front().CurrentRoom()->properties);
  }
}

TEST_F(RoomClientTest, ALateJoinerIsBroughtUpToDateOnceItsQueueRuns) {
  WireClient host(server->Port());
  host.Say(wire::Enter{.way = Way::Create, .name = "room", .nickName = "Old", .playerProperties = {{"car", 4}}});
  host.Say(wire::SetPlayer{"Host", {{"paint", std::vector{1, 2}}}});
  host.Say(wire::SetRoom{{{"is", true}}});
  for (const int serial : {1, 2}) host.Say(ProbeAt(host.View(serial)));
  host.Say(wire::Despawn{host.View(2)});
  host.Say(wire::Call{host.View(1), CallTarget::Others, "Note", 1});
  // The first 2 is replaced by the later, identical one, and the 1 above was not buffered at all,
  // so a late joiner hears 3, then 2.
  for (const int note : {2, 3, 2}) host.Say(wire::Call{host.View(1), CallTarget::OthersBuffered, "Note", note});

  // The queue is stopped inside the callback, before anything that follows the join can be
  // handled. Players and properties are nevertheless current at once; objects and calls wait.
  Rooms().onJoinedRoom.Subscribe(*this, [] { Rooms().isMessageQueueRunning = false; });
  Join(Connect(Rooms()), "room");
  Run(1);
  const RoomPlayer& seen = *Rooms().CurrentRoom()->players.front();
  EXPECT_TRUE(seen.isMaster && seen.nickName == "Host");
  EXPECT_EQ(seen.properties, (Properties{{"car", 4}, {"paint", std::vector{1, 2}}}));
  EXPECT_TRUE(Rooms().CurrentRoom()->properties["is"].Or(false));
  EXPECT_FALSE(Rooms().FindView(host.View(1)));

  Rooms().isMessageQueueRunning = true;
  Frames(3);
  const Probe* probe = ProbeOf(Rooms(), host.View(1));
  ASSERT_TRUE(probe);
  EXPECT_EQ(probe->Owner().Position(), Vec3(1, 2, 3));
  EXPECT_THAT(probe->called, ElementsAre(3, 2));
  EXPECT_FALSE(Rooms().FindView(host.View(2)));
}

TEST_F(RoomClientTest, WhenTheMasterIsKilledItsObjectsGoAndTheRoomsAreHandedOn) {
  WireClient master(server->Port());
  master.Enter(Way::Create, "room");
  const int own = master.View(1), shared = master.View(2);
  master.Say(ProbeAt(own));
  master.Say(ProbeAt(shared, Ownership::Room));
  Join(Connect(Rooms()), "room");
  WireClient third(server->Port());
  third.Enter(Way::Join, "room");
  Frames(2);
  // A Ref turns empty when its object is destroyed, which is how the removal is seen further down.
  const Ref<Probe> ownCopy = ProbeOf(Rooms(), own);
  ASSERT_TRUE(ownCopy);
  EXPECT_FALSE(Rooms().FindView(shared)->IsMine());

  // Nothing more is heard of it.
  Await([&] {
    // The third client is served at every check while the master is not, so the master alone runs
    // into the server's limit of 7 seconds.
    third.Listen();
    return Rooms().IsMaster();
  });
  // Drops what was relayed before the handover, so that the streams counted below come from the
  // new master, at about ten a second.
  third.TakeRelayed();
  ProbeOf(Rooms(), shared)->value = 42;
  Run(1);
  EXPECT_FALSE(ownCopy);
  const auto streams = third.TakeRelayed();
  EXPECT_NEAR(streams.size(), 10, 1);
  EXPECT_EQ(wire::DecodeValues(std::get<wire::Stream>(streams.back().action).values), std::vector<RoomValue>{42});
}

TEST_F(RoomClientTest, APeerCannotMakeItBuildOrReadWhatIsUnfit) {
  // The template exists and would fail the test if it were built, so what is checked is the list
  // of allowed names and not a failed lookup.
  Resources::Add<Template>("Menu", [] { return Template{"Menu", [](Object&) { ADD_FAILURE(); }}; });
  WireClient peer(server->Port());
  peer.Enter(Way::Create, "room");
  Join(Connect(Rooms()), "room");
  peer.Say(ProbeAt(peer.View(1)));
  peer.Say(wire::Spawn{peer.View(2), Ownership::Player, "Menu", Vec3(), Quat()});
  peer.Say(wire::Spawn{peer.View(3), Ownership::Player, "Probe/../../etc/passwd", Vec3(), Quat()});
  Frames(2);
  EXPECT_EQ(log.TakeWarnings().size(), 2u);

  // Each list makes one entry: 5 is taken, then the empty, wordy, negative and NaN ones leave 5 in
  // place, and {7, 8} gives 7 with the surplus ignored. The raw byte sent after them adds no
  // entry.
  for (const std::vector<RoomValue>& values : {std::vector<RoomValue>{5}, {}, {"six"}, {-1}, {NAN}, {7, 8}}) {
    peer.Say(wire::Stream{peer.View(1), 0, wire::EncodeValues(values)});
  }
  peer.Say(wire::Stream{peer.View(1), 0, {0xc1}});
  peer.Say(wire::Call{peer.View(1), CallTarget::All, "Unknown"});
  Frames(2);
  EXPECT_THAT(ProbeOf(Rooms(), peer.View(1))->streamed, ElementsAre(5, 5, 5, 5, 5, 7));
}

TEST_F(RoomClientTest, TheClockRunsEvenlyThroughItsWrap) {
  const RoomClient& other = Another();
  const Timestamp start = Connect(Rooms()).ServerTimestamp();
  ASSERT_GT(start, 0);
  for (int second = 1; second <= 6; ++second) {
    Run(1);
    // The difference has to be taken across the wrap: the clock starts 3 seconds short of its
    // maximum, so from about the third second on the later timestamp is the smaller number.
    EXPECT_NEAR(MillisecondsBetween(start, Rooms().ServerTimestamp()), 1000 * second, 2);
    EXPECT_NEAR(MillisecondsBetween(other.ServerTimestamp(), Rooms().ServerTimestamp()), 0, 2);
  }
  EXPECT_LT(Rooms().ServerTimestamp(), 0);
}

TEST_F(RoomClientTest, ConnectsToItsRegionOrToTheFirstThatAnswers) {
  const LoopbackSocket mute;
  const auto asia = RoomServer::Start({.drivenClock = 0});
  // The "us" address is a socket that does not answer, and the timeout of 600 rules out that its
  // failure decides the choice.
  Configure(fmt::format(R"("timeout": 600, "server": "127.0.0.1:{}", "regions": [
      {{"code": "us", "server": "127.0.0.1:{}"}}, {{"code": "asia", "server": "127.0.0.1:{}"}}])",
                        server->Port(), mute.Port(), asia->Port()));
  EXPECT_EQ(Connect(Rooms()).Region(), "asia");
  Create(Rooms(), "room");
  EXPECT_EQ(Join(Connect(others.emplace_back(), "", "asia"), "room"), "room");
  // "eu" is not among the regions, so the plain "server" address is used, and the room is not
  // there.
  EXPECT_EQ(Join(Connect(others.emplace_back(), "", "eu"), "room"), Describe(RoomError::NoSuchRoom));
}

TEST_F(RoomClientTest, TellsWhyAConnectionEnded) {
  using enum DisconnectCause;
  Connect(Rooms()).Disconnect();
  Frames();

  Create(Connect(Rooms()), "room");
  // The loop runs once more than the limit allows, and that last object makes the server end the
  // connection.
  for (int i = 0; i <= RoomLimits::kPlayerObjects; ++i) Rooms().Spawn("Probe", {});
  Await([&] { return !Rooms().InRoom(); });

  Connect(Rooms());
  server.reset();
  Frames();

  // A process of its own is needed here: a killed one cannot take leave, unlike the server
  // destroyed above.
  ServerProcess killed(folder.Path() / "log", {"--timeout", "600"});
  UsePort(killed.RoomPort());
  Create(Connect(Rooms()), "room");
  killed.Stop(SIGKILL);
  Frames();

  const LoopbackSocket mute;
  UsePort(mute.Port(), 0.1f);
  Connect(Rooms());

  // The port is no number, so the attempt fails at the address, without waiting for the long
  // timeout.
  Configure(R"("server": "127.0.0.1:port", "timeout": 600)");
  Connect(Rooms());
  EXPECT_THAT(causes, ElementsAre(ByClient, ByServerLogic, ByServerWithoutReason, ClientTimeout, ClientTimeout,
                                  NameResolutionFailed));
}

// The streams that arrive are in order, and every call arrives, once and in order.
class PoorNetworkTest : public RoomClientTest {
 protected:
  static constexpr int kCalls = 60;

  // Raises the value by one per check and sends every third one as a call, so the 60 calls carry
  // 3, 6 and so on up to 180. Calls must match exactly, while streams may have gaps but must not
  // run backwards. The returned copy belongs to a client in the fixture's list and outlives this
  // method.
  Probe& Play(int port) {
    UsePort(port);
    Create(Connect(Rooms()), "room");
    RoomClient& guest = Another();
    Join(guest, "room");
    Object& mine = *Rooms().Spawn("Probe", {});
    NetworkView& view = *mine.Get<NetworkView>();
    Await([&] { return ProbeOf(guest, view.ViewId()); });
    Probe& copy = *ProbeOf(guest, view.ViewId());
    std::vector<int> sent;
    Await([&] {
      if (const int frame = ++mine.Get<Probe>()->value; frame % 3 == 0 && sent.size() < kCalls) {
        view.Call("Note", CallTarget::Others, sent.emplace_back(frame));
      }
      return copy.called.size() >= kCalls && copy.streamed.size() >= 20;
    });
    EXPECT_EQ(copy.called, sent);
    EXPECT_TRUE(std::ranges::is_sorted(copy.streamed));
    EXPECT_THAT(causes, IsEmpty());
    return copy;
  }
};

TEST_F(PoorNetworkTest, PlayGoesOnThroughARelayThatLosesAndDelaysDatagrams) {
  // The relay's delays pass in real time, so neither the waiting network nor the frame-driven
  // server clock would fit.
  Network().waitsForReplies = false;
  server.reset();
  const auto realServer = RoomServer::Start({.timeout = kTestPatience});
  const LossyRelay relay(realServer->Port());
  Play(relay.Port());
  EXPECT_GT(relay.Lost(), 0);
}

TEST_F(PoorNetworkTest, AStreamKnowsItsAge) {
  LaggingLink link(server->Port(), {});
  Frame().input.Subscribe(*this, [&] { link.AdvanceClock(kFrame); });
  const Probe& copy = Play(link.Port());
  EXPECT_NEAR(copy.lag, 0.33f, 0.04f);
  // The value grows by one a frame and a stream is due every six. Without loss a span of 120 would
  // hold 21 streams, so fewer than 20 proves that some went missing.
  EXPECT_LT(copy.streamed.size(), (copy.streamed.back() - copy.streamed.front()) / 6u) << "None was lost";
}

}  // namespace
}  // namespace qv
