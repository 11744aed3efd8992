#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "packages/rooms/wire/transport.h"

struct MHD_Daemon;

namespace qv {

// Answers POST /global/time/ and GET /quorvane/version.json, on a thread of its own for as long as this exists.
class WebServer {
 public:
  struct Options {
    wire::Address address = wire::Address::Loopback(0);  // port 0: the system picks one
    std::string timeKey;                                 // while it is empty nobody is told the time
    std::filesystem::path versionFile;                   // read for each request, so a release needs no restart
    std::string certificate;                             // PEM; with it the server speaks only HTTPS
    std::string privateKey;                              // PEM
    // For the headers and body of a request, from the opening of its connection or the end of the one before.
    std::chrono::seconds requestDeadline{10};
  };

  // Empty when it cannot listen there, or cannot use the certificate.
  static std::unique_ptr<WebServer> Start(Options options);

  WebServer(const WebServer&) = delete;
  ~WebServer();

  int Port() const;

 private:
  struct Deadlines;

  explicit WebServer(Options given);

  Options options;
  std::unique_ptr<Deadlines> deadlines;
  MHD_Daemon* daemon = nullptr;
};

}  // namespace qv
