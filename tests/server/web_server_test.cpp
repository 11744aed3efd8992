/*
 * Tests the web server over real loopback connections, at first inside the test's own process and
 * later as a separate program. The fixture starts a server, asks it for its port and sends queries
 * through the engine's own web client. Raw sockets take over where a peer has to misbehave by
 * sending noise, stalling or never answering. Where a test reads the program's log, it stops the
 * program first, so that the log is complete.
 */
#include "server/web_server.h"

#include <csignal>
#include <sstream>
#include <thread>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/random.h"
#include "engine/core/wall_clock.h"
#include "engine/store/config.h"
#include "engine/web/network.h"
#include "engine/web/web_request.h"
#include "server/embedded/embedded_server.h"
#include "server/time_zones.h"
#include "tests/support/engine_test.h"
#include "tests/support/online/loopback_socket.h"
#include "tests/support/online/wire_client.h"
#include "tools/process/server_process.h"

namespace qv {
namespace {

using namespace std::chrono;
using Result = WebReply::Result;
using testing::HasSubstr;
using testing::Not;

class WebTest : public EngineTest {
 protected:
  // Fetch runs one frame and then reads the reply, so the network has to wait for the answer
  // within that frame.
  WebTest() { Network().waitsForReplies = true; }

  static std::string Url(int port, std::string_view path, std::string_view scheme = "http") {
    return fmt::format("{}://127.0.0.1:{}{}", scheme, port, path);
  }

  // The timeout given here replaces the one in the query, and must be set before the query is
  // moved into the request.
  WebReply Fetch(WebQuery query, float timeout = kTestPatience) {
    query.timeout = timeout;
    const WebRequest request(std::move(query));
    Frames();
    return request.Reply();
  }

  // The form fields are needed: the same path asked without them answers 405.
  WebReply AskTime(int port, std::string key, std::string zone = "") {
    return Fetch({Url(port, "/global/time/"), {{"key", std::move(key)}, {"timeZone", std::move(zone)}}});
  }

  // Declared before the server, because the server's initializer writes into it, and so that it is
  // deleted after the server has gone.
  TemporaryFolder folder;
  std::unique_ptr<WebServer> server =
      WebServer::Start({.timeKey = "OPENWIDE", .versionFile = folder.Write("version.json", R"({"Android": {}})")});
};

TEST(TimeZones, AreReadFromADisplayNameOrTheDatabase) {
  // Two dates, because a zone from the database depends on the season: Berlin is 1 hour ahead in
  // January and 2 in July.
  const sys_seconds winter = sys_days(2027y / January / 5), summer = sys_days(2027y / July / 5);
  EXPECT_EQ(ZoneOffset("(UTC+05:45) Kathmandu", winter), 5h + 45min);
  // The sign covers the minutes too: -(3h + 30min) is -12600 seconds, where -3h + 30min would be
  // -9000.
  EXPECT_EQ(ZoneOffset("(UTC-03:30)", winter), -(3h + 30min));
  EXPECT_EQ(ZoneOffset("Europe/Berlin", winter), 1h);
  EXPECT_EQ(ZoneOffset("Europe/Berlin", summer), 2h);
  // What cannot be read counts as UTC. That includes names that would lead to a real zone file by
  // way of a path.
  for (const char* unknown : {"", "(UTC+99:00)", "(UTC+", "Europe", "../zoneinfo/Asia/Tokyo", "/etc/localtime"}) {
    EXPECT_EQ(ZoneOffset(unknown, winter), 0s) << unknown;
  }
}

TEST_F(WebTest, TellsTheTimeInTheGivenZoneToWhoeverHasTheKey) {
  const auto told = [&](std::string zone) {
    const Json time = Json::Parse(AskTime(server->Port(), "OPENWIDE", std::move(zone)).body, "reply");
    const auto field = [&](const char* name) { return time[name].As<int>(); };
    // Built from the whole date, because 14 hours ahead is often the next day: noon on the 5th is
    // told as 02:00 on the 6th.
    return sys_days(year(field("year")) / field("month") / field("day")) + hours(field("hour")) +
           minutes(field("minute")) + seconds(field("second"));
  };
  // The replies are bracketed by two readings of the clock, so a second that passes during the
  // requests does no harm.
  const sys_seconds before = WallClock::UtcNow();
  const sys_seconds east = told("(UTC+14:00) Kiritimati Island"), utc = told("");
  const sys_seconds after = WallClock::UtcNow();
  EXPECT_TRUE(east >= before + 14h && east <= after + 14h);
  EXPECT_TRUE(utc >= before && utc <= after);

  // The key has to match exactly: one letter short, one too many or another case is refused like
  // no key at all.
  for (const char* key : {"", "OPENWID", "OPENWIDER", "openwide"}) EXPECT_EQ(AskTime(server->Port(), key).status, 403);
}

TEST_F(WebTest, ARequestTellsItsFailuresApart) {
  const std::string version = Url(server->Port(), "/quorvane/version.json");
  // Neither socket answers. The first never listens, so a connection is refused; the second
  // listens but nobody accepts, so a request to it ends by its timeout.
  const LoopbackSocket closed(SOCK_STREAM), mute(SOCK_STREAM);
  listen(mute.Handle(), 1);

  EXPECT_EQ(Fetch({version}).body, R"({"Android": {}})");
  EXPECT_EQ(Fetch({Url(server->Port(), "/quorvane/../etc/passwd")}).result, Result::HttpError);
  EXPECT_EQ(Fetch({Url(server->Port(), "/global/time/")}).status, 405);
  // The file has 15 bytes, so a limit of 4 is exceeded although the server answered properly.
  EXPECT_EQ(Fetch({.url = version, .maxReplyBytes = 4}).result, Result::DataError);
  // Plain http to another host and a file address are both data errors, not connection errors: the
  // address itself is refused.
  EXPECT_EQ(Fetch({"http://quorvane.example/"}).result, Result::DataError);
  EXPECT_EQ(Fetch({"file:///etc/passwd"}).result, Result::DataError);
  EXPECT_EQ(Fetch({Url(closed.Port(), "/")}).result, Result::ConnectionError);
  EXPECT_EQ(Fetch({Url(mute.Port(), "/")}, 0.1f).result, Result::ConnectionError);
}

TEST_F(WebTest, ServesOnThroughRandomTruncatedAndOversizedRequests) {
  // The headers are left open here, so that each request below can end them, or not, in its own
  // way.
  const std::string post = "POST /global/time/ HTTP/1.1\r\nHost: a\r\n";
  // The right key with a zone of 1 MiB, 1,048,598 bytes in all. Only its size speaks against it.
  const std::string padded = "key=OPENWIDE&timeZone=" + std::string(1 << 20, 'a');
  std::string noise(20'000, 0);
  // A fixed seed gives the same noise in each run, so a failure can be repeated.
  RandomStream random(1);
  for (char& byte : noise) byte = char(random.Bits());
  const std::string requests[] = {
      noise,
      post.substr(0, 20),
      post + "Content-Length: 500\r\n\r\nkey=OPENWIDE",
      post + "Content-Length: -1\r\n\r\n",
      post + "Content-Length: 2000\r\n\r\nkey=%" + noise.substr(0, 1995),
      post + fmt::format("Content-Length: {}\r\n\r\n{}", padded.size(), padded),
      post + fmt::format("Transfer-Encoding: chunked\r\n\r\n{:x}\r\n{}\r\n0\r\n\r\n", padded.size(), padded),
      post + "Cookie: " + padded + "\r\n\r\n",
  };
  // The promised lengths are partly true: "key=%" and 1995 bytes of noise make exactly 2000, while
  // the 500 is followed by just 12 bytes.
  for (const std::string& request : requests) {
    // "year" is a field of the time reply, so its absence shows that the time was not told, even
    // where the key was right. A proper request after each bad one shows that the server still
    // works.
    EXPECT_THAT(LoopbackSocket(SOCK_STREAM).Converse(server->Port(), request), Not(HasSubstr("year")));
    EXPECT_TRUE(AskTime(server->Port(), "OPENWIDE").Ok());
  }
}

// Each sends a line of headers now and then, and so is never idle. They come from many addresses.
TEST_F(WebTest, AnswersWhileManySlowRequestsAreOpen) {
  constexpr int kSlowRequests = 560, kAddresses = 9;
  std::vector<std::unique_ptr<LoopbackSocket>> slow;
  for (int i = 0; i < kSlowRequests; ++i) {
    // The addresses start two past the usual loopback address, from which the prompt request below
    // comes, so that one has no slow requests to its name. With 560 requests on 9 addresses, each
    // address holds 62 or 63.
    slow.push_back(std::make_unique<LoopbackSocket>(SOCK_STREAM, INADDR_LOOPBACK + 2 + i % kAddresses));
    slow.back()->Connect(server->Port());
    // Without the empty line that ends the headers, the server has to go on waiting for the rest.
    slow.back()->Send("POST /global/time/ HTTP/1.1\r\nHost: a\r\n");
  }
  constexpr float kPromptly = 5;  // seconds, for what takes a few milliseconds
  const WebReply reply = Fetch({Url(server->Port(), "/global/time/"), {{"key", "OPENWIDE"}}}, kPromptly);
  EXPECT_TRUE(reply.Ok());
}

TEST_F(WebTest, ARequestThatTricklesInIsCutOffAtItsDeadline) {
  // The new server starts before the assignment destroys the old one, so the port has to be asked
  // for again afterwards.
  server = WebServer::Start({.timeKey = "OPENWIDE", .requestDeadline = 1s});
  const LoopbackSocket slow(SOCK_STREAM);
  slow.Connect(server->Port());
  slow.Send("POST /global/time/ HTTP/1.1\r\n");
  constexpr int kMostLines = 200;  // a tenth of a second apart
  int lines = 0;
  // A line each tenth of a second keeps the connection from being idle, so only a deadline for the
  // whole request can end it. With 1 second that takes about ten lines; the limit of 200 ends the
  // loop after some 20 seconds if it never happens.
  for (; lines < kMostLines && !slow.WasClosed(); ++lines) {
    slow.Send("X-Slowly: 1\r\n");
    std::this_thread::sleep_for(100ms);
  }
  EXPECT_LT(lines, kMostLines);
  EXPECT_TRUE(AskTime(server->Port(), "OPENWIDE").Ok());
}

TEST_F(WebTest, SpeaksHttpsThatIsBelievedOnlyWhenItsCertificateIsTrusted) {
  const std::string certificate = folder.Path() / "certificate.pem", key = folder.Path() / "key.pem";
  // The certificate names the very address that is asked, so a refusal can only come from its
  // being signed by nobody known.
  const std::string command = fmt::format(
      "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -subj /CN=test "
      "-addext subjectAltName=IP:127.0.0.1 -out '{}' -keyout '{}' 2>/dev/null",
      certificate, key);
  ASSERT_EQ(std::system(command.c_str()), 0);  // NOLINT(bugprone-command-processor): no outside input
  const ServerProcess secure(folder.Path() / "log", {"--certificate", certificate, "--private-key", key});
  const std::string url = Url(secure.HttpPort(), "/quorvane/version.json", "https");

  // Has to come before the override: the same request fails now and succeeds once the certificate
  // is in the configuration.
  EXPECT_EQ(Fetch({url}).result, Result::ConnectionError);
  Config::Override(
      folder.Write("config.json", fmt::format(R"({{"web": {{"trustedCertificates": "{}"}}}})", certificate)));
  EXPECT_THAT(Fetch({url}).body, HasSubstr("buildNumber"));
}

TEST_F(WebTest, TheProgramLogsItsClientsButNotItsKeyAndStopsCleanly) {
  const auto logFile = folder.Path() / "log";
  ServerProcess program(
      logFile, {"--timeout", "600", "--config", folder.Write("config.json", R"({"time": {"key": "SECRETIV"}})")});
  WireClient player(program.RoomPort());
  player.Enter(wire::Enter::Way::Create, "AB1234");
  EXPECT_TRUE(AskTime(program.HttpPort(), "SECRETIV").Ok());

  // The program has to end by itself with status 0 on the signal. Only then is the player's
  // connection read to its end and the log checked.
  EXPECT_EQ(program.Stop(SIGTERM), 0);
  player.Listen();
  EXPECT_EQ(player.ended, DisconnectCause::ByServerWithoutReason);
  EXPECT_THAT(ReadFile(logFile).value(),
              AllOf(HasSubstr("connected from 127.0.0.1"), HasSubstr("AB1234"), Not(HasSubstr("SECRETIV"))));
}

TEST_F(WebTest, TheProgramsLogTellsWhenAndWhoAndWhere) {
  const auto logFile = folder.Path() / "log";
  ServerProcess program(logFile, {"--timeout", "600"});
  {
    WireClient first(program.RoomPort());
    // The line break in the nickname has to be written as \n in the log. Left as it is, it would
    // start a line without a time and fail the pattern below.
    first.Say(wire::Enter{.way = wire::Enter::Way::Create, .name = "AB1234", .nickName = "Ann\nB"});
    first.Say(wire::Leave{});
  }
  WireClient second(program.RoomPort());
  second.Say(wire::Enter{.way = wire::Enter::Way::Create, .name = "CD5678", .nickName = "Bo"});
  // A byte that the server takes for a breach of the protocol, for which it drops the client.
  second.SayBytes({0xc1});
  program.Stop(SIGTERM);

  const std::string log = ReadFile(logFile).value();
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);) {
    EXPECT_THAT(line, testing::MatchesRegex("[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9:]{8}\\.[0-9]{3}Z .+"));
  }
  EXPECT_THAT(log, AllOf(HasSubstr("Client 1 connected"), HasSubstr("Client 2 connected"),
                         HasSubstr(R"(Client 1 ("Ann\nB" in room "AB1234") entered)"),
                         HasSubstr(R"(Client 1 ("Ann\nB" in room "AB1234") left)"),
                         HasSubstr(R"(Client 2 ("Bo" in room "CD5678") was dropped for breaking the protocol)")));
}

TEST_F(WebTest, TheGameUsesTheLocalServerAndHostsItWhenNoneListens) {
  // The text "other" marks this server's replies, so that a reply tells which server gave it.
  ServerProcess other(folder.Path() / "log",
                      {"--timeout", "600", "--version-file", folder.Write("other.json", "other")});
  Config::Override(folder.Write("config.json", fmt::format(R"({{"localServer": {{"port": {}, "httpPort": {}}},
      "rooms": {{"timeout": 600}}}})",
                                                           other.RoomPort(), other.HttpPort())));
  EmbedSharedServer();
  const auto version = [&] { return Fetch({ServiceUrl("version.server", "/quorvane/version.json")}).body; };

  EXPECT_EQ(version(), "other");
  // Killed outright, the other server frees its ports without a farewell. The next request has to
  // find the game's own server, on the room port as well.
  other.Stop(SIGKILL);
  EXPECT_THAT(version(), HasSubstr("buildNumber"));
  EXPECT_FALSE(WireClient(other.RoomPort()).ended);
}

}  // namespace
}  // namespace qv
