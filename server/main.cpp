/*
 * Runs the room server and the web server as a program of their own until SIGTERM or SIGINT
 * arrives. The main function sets the log sink, fills Arguments from the command line and hands
 * them to Serve, which starts both servers and then sleeps in sigwait. A failure on the way is
 * thrown, and main logs it and returns 1. The servers are held by Serve's local variables, so
 * leaving Serve either way also destroys them.
 */
#include <fmt/chrono.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "server/room_server.h"
#include "server/web_server.h"

namespace qv {
namespace {

struct Arguments {
  // Only this machine can connect unless --listen says otherwise.
  std::string listenOn = "127.0.0.1";
  int port = wire::kDefaultPort;
  int httpPort = wire::kDefaultPort + 1;
  RoomServer::Options rooms;
  std::string configFile;
  std::string versionFile = AssetPath("version.json");
  std::string certificateFile;
  std::string privateKeyFile;
};

void AddOptions(CLI::App& app, Arguments& arguments) {
  const CLI::Range anyPort(0, 65535);
  // Options take over these defaults at the moment they are added, so this has to come first for
  // the help to show their default values.
  app.option_defaults()->always_capture_default();
  app.add_option("--listen", arguments.listenOn, "The address to listen on; 0.0.0.0 lets other machines in");
  app.add_option("--port", arguments.port, "The UDP port for rooms; 0 lets the system pick")->check(anyPort);
  app.add_option("--http-port", arguments.httpPort, "The TCP port for the time and the version")->check(anyPort);
  app.add_option("--max-clients", arguments.rooms.maxClients,
                 "The most connections at once; a further one is not answered")
      ->check(CLI::Range(1, RoomServer::kMostClients));
  app.add_option("--max-clients-per-address", arguments.rooms.maxClientsPerAddress,
                 "The most connections at once from one address")
      ->check(CLI::Range(1, RoomServer::kMostClients));
  app.add_option("--timeout", arguments.rooms.timeout,
                 "Seconds until a client that is silent, or owes an acknowledgement, is given up")
      ->check(CLI::Range(0.1, 3600.0));
  app.add_option("--config", arguments.configFile, "A game configuration file, for its time.key")
      ->check(CLI::ExistingFile);
  app.add_option("--version-file", arguments.versionFile, "What /quorvane/version.json holds")
      ->check(CLI::ExistingFile);
  auto* certificate = app.add_option("--certificate", arguments.certificateFile, "A PEM chain, for HTTPS");
  auto* privateKey = app.add_option("--private-key", arguments.privateKeyFile, "Its PEM key");
  // Each needs the other, so half a pair is refused while parsing.
  certificate->needs(privateKey);
  privateKey->needs(certificate);
}

// Each line begins with the time, in UTC to the millisecond.
void WriteTimedLine(Log::Level level, std::string_view message) {
  const auto now = std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
  // The rest after the whole second is 0 to 999, so it fits three digits: at 12:00:05.042 it is
  // 42, written 042.
  const auto second = std::chrono::floor<std::chrono::seconds>(now);
  const char* prefix = level == Log::Level::Error ? "error: " : level == Log::Level::Warning ? "warning: " : "";
  fmt::print(stderr, "{:%FT%T}.{:03}Z {}{}\n", second, (now - second).count(), prefix, message);
}

std::string TimeKey(const std::string& configFile) {
  auto key = Json::ReadFile(AssetPath("config.json"))["time"]["key"].As<std::string>();
  // Read second, so that a key given here has the last word over the one in the config.json asset.
  if (!configFile.empty()) Json::ReadFile(configFile)["time"]["key"].Read(key);
  return key;
}

std::string ReadPem(const std::string& file) {
  const std::string pem = file.empty() ? "" : ReadFile(file).value_or("");
  // An empty path means no certificate, but a named file that is missing or empty stops the start
  // instead of passing for none.
  if (pem.empty() && !file.empty()) throw std::runtime_error(fmt::format("{} cannot be read", file));
  return pem;
}

void Serve(Arguments arguments) {
  // Blocked before any thread starts, so that they all come to sigwait.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGTERM);
  sigaddset(&stopSignals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  const auto address = wire::Address::Resolve(arguments.listenOn, arguments.port);
  if (!address) throw std::runtime_error(fmt::format("{} is not an address", arguments.listenOn));
  arguments.rooms.address = *address;
  const auto rooms = RoomServer::Start(arguments.rooms);
  if (!rooms) throw std::runtime_error(fmt::format("Cannot listen on UDP {}: is the port in use?", address->Text()));
  const wire::Address webAddress{address->host, arguments.httpPort};
  const auto web = WebServer::Start({webAddress, TimeKey(arguments.configFile), arguments.versionFile,
                                     ReadPem(arguments.certificateFile), ReadPem(arguments.privateKeyFile)});
  if (!web) {
    throw std::runtime_error(
        fmt::format("Cannot listen on TCP {}: is the port in use, or the certificate unfit?", webAddress.Text()));
  }

  fmt::print("Listening on {}: rooms on UDP port {}, web on TCP port {}\n", arguments.listenOn, rooms->Port(),
             web->Port());
  // Into a pipe or a file the line would otherwise sit in the buffer while the server runs, and
  // with port 0 it is the line that tells which ports were picked.
  std::fflush(stdout);
  int received = 0;
  // The signals are blocked, so they end this wait and not the process. The servers are then
  // destroyed in reverse order, web before rooms.
  sigwait(&stopSignals, &received);
  Log::Info("[Server] Stopping.");
}

}  // namespace
}  // namespace qv

int main(int count, char** words) {
  qv::Log::SetSink(qv::WriteTimedLine);
  try {
    CLI::App app("Quorvane's server: rooms, the time and the version file");
    qv::Arguments arguments;
    qv::AddOptions(app, arguments);
    // Returns from main by itself, with CLI11's exit code, for --help and for bad options.
    CLI11_PARSE(app, count, words);
    qv::Serve(std::move(arguments));

  } catch (const std::exception& failure) {
    qv::Log::Error("[Server] {}", failure.what());
    return 1;
  }
}
