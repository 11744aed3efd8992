/*
 * Hosts the room server and the web server inside the engine's own process. The two Embed
 * functions install a callback in Network(), and the servers start when that callback runs Provide
 * on the one EmbeddedServer service, which owns them. In the private mode the frames also drive
 * the room server's clock.
 */
#include "server/embedded/embedded_server.h"

#include "engine/core/clock.h"
#include "engine/core/files.h"
#include "engine/scene/frame.h"
#include "engine/store/config.h"
#include "engine/web/network.h"
#include "server/room_server.h"
#include "server/web_server.h"

namespace qv {
namespace {

class EmbeddedServer : public Trackable {
 public:
  // Starts whichever half is not yet running and finds its port free.
  NetworkSetup::Ports Provide(NetworkSetup::Ports ports, RoomServer::Options roomOptions) {
    constexpr int kMaxClients = 64;
    roomOptions.address = wire::Address::Loopback(ports.rooms);
    roomOptions.maxClients = kMaxClients;
    if (!rooms) rooms = RoomServer::Start(roomOptions);
    if (!web) {
      web = WebServer::Start(
          {wire::Address::Loopback(ports.http), Config::Get("time.key").As<std::string>(), AssetPath("version.json")});
    }
    // A half that could not start is null, and the port asked for goes back unchanged, to be used
    // with whatever listens there. The next call tries that half again.
    return {rooms ? rooms->Port() : ports.rooms, web ? web->Port() : ports.http};
  }

  void DriveClockByFrames() {
    Frame().input.Subscribe(*this, [this] {
      // The time of the last frame moves on even without a server, so one that starts later does
      // not get all the earlier frames in one leap.
      const double elapsed = Clock::RealNow() - std::exchange(lastFrameAt, Clock::RealNow());
      if (rooms) rooms->AdvanceClock(elapsed);
    });
  }

 private:
  std::unique_ptr<RoomServer> rooms;
  std::unique_ptr<WebServer> web;
  double lastFrameAt = 0;
};

}  // namespace

void EmbedSharedServer() {
  Network().provideLocalServer = [] {
    return Service<EmbeddedServer>().Provide(NetworkSetup::ConfiguredPorts(),
                                             {.timeout = Config::Get("rooms.timeout").As<float>()});
  };
}

void EmbedPrivateServer() {
  Service<EmbeddedServer>().DriveClockByFrames();
  Network().waitsForReplies = true;
  Network().provideLocalServer = [] { return Service<EmbeddedServer>().Provide({}, {.drivenClock = 0}); };
}

}  // namespace qv
