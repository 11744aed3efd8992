/*
 * Starts the server with port 0 for both listeners, so that the system picks free ones, and learns
 * the picked ports from the first line it prints.
 */
#include "tools/process/server_process.h"

#include <stdexcept>

namespace qv {
namespace {

std::vector<std::string> OnAnyPorts(std::vector<std::string> arguments) {
  arguments.insert(arguments.end(), {"--port", "0", "--http-port", "0"});
  return arguments;
}

}  // namespace

ServerProcess::ServerProcess(const std::filesystem::path& logFile, std::vector<std::string> arguments)
    : ChildProcess("quorvane-server", OnAnyPorts(std::move(arguments)), logFile) {
  // Blocks until the server speaks, and throws if it ends first.
  const std::string greeting = ReadLine();
  // NOLINTNEXTLINE(bugprone-unchecked-string-to-number-conversion): the line is our own server's.
  if (std::sscanf(greeting.c_str(), "%*[^:]: rooms on UDP port %d, web on TCP port %d", &roomPort, &httpPort) != 2) {
    throw std::runtime_error("The server said: " + greeting);
  }
}

}  // namespace qv
