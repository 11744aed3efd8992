#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/service.h"

namespace qv {

// How this process meets the network. The program fills it in.
struct NetworkSetup {
  struct Ports {
    int rooms = 0;
    int http = 0;
  };

  // For virtual time: a frame does not go on until the replies it is owed have arrived, so a run is the same on any
  // machine. Time-outs stay on the real clock.
  bool waitsForReplies = false;

  // Says where on loopback the local server listens, and may first start it. Asked before each use of that server.
  std::function<Ports()> provideLocalServer = ConfiguredPorts;

  static Ports ConfiguredPorts();
};

inline NetworkSetup& Network() { return Service<NetworkSetup>(); }

// `path` on the server that a setting names, or on the local server while that setting is empty:
// `ServiceUrl("time.server", "/global/time/")`. Ask anew for each request, for the local server may have changed hands.
std::string ServiceUrl(std::string_view setting, std::string_view path);

// The device's time zone as a time service takes it: "(UTC+03:00)".
std::string DeviceTimeZone();

}  // namespace qv
