#pragma once

#include "tools/process/child_process.h"

namespace qv {

// A quorvane-server that listens on loopback, on ports that the system picked.
class ServerProcess : public ChildProcess {
 public:
  explicit ServerProcess(const std::filesystem::path& logFile, std::vector<std::string> arguments = {});

  int RoomPort() const { return roomPort; }

  int HttpPort() const { return httpPort; }

 private:
  int roomPort = 0;
  int httpPort = 0;
};

}  // namespace qv
