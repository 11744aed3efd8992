/*
 * Reads the options, builds one Pilot and then answers standard input line by line until it ends,
 * so all commands act on the same game. A command that fails gets its error as an answer and the
 * loop goes on. An exception that leaves the Pilot's constructor is logged and ends the program
 * with 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "tools/pilot/pilot.h"
#include "tools/pilot/protocol.h"

namespace {

qv::IVec2 ParseSize(const std::string& text) {
  constexpr int kLargest = 8192;
  const size_t cross = text.find('x');
  // Without an x, cross is npos and cross + 1 wraps to 0, so both halves are the whole text and
  // substr does not throw before the check below. A half that is no number becomes 0 and fails
  // there.
  const qv::IVec2 size{qv::ParseInt(text.substr(0, cross)).value_or(0),
                       qv::ParseInt(text.substr(cross + 1)).value_or(0)};
  if (cross == text.npos || std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > kLargest) {
    throw CLI::ValidationError("--size", "must be like 1280x720");
  }
  return size;
}

qv::Platform ParsePlatform(const std::string& name) {
  const auto platform = qv::PlatformNamed(name);
  if (!platform) throw CLI::ValidationError("--platform", "must be Desktop, Android or iPhone");
  return *platform;
}

}  // namespace

int main(int argc, char** argv) {
  qv::Pilot::Options options;
  CLI::App commandLine("Quorvane without a window: one JSON command a line in, one answer a line out.");
  commandLine.add_option("--data", options.engine.dataFolder, "The folder of the saved game")->required();
  commandLine.add_option("--config", options.engine.configFile, "Settings over the defaults");
  commandLine.add_option("--seed", options.engine.seed, "The same seed and commands give the same game");
  commandLine.add_option_function<std::string>(
      "--size", [&](const std::string& text) { options.engine.screenSize = ParseSize(text); }, "1280x720");
  commandLine.add_option_function<std::string>(
      "--platform", [&](const std::string& name) { options.platform = ParsePlatform(name); },
      "Desktop, Android or iPhone");
  commandLine.add_flag("--realtime", options.realtime, "Keep to the real clock");
  commandLine.add_flag("--draw", options.draw, "Draw every frame");
  commandLine.add_flag("--development", options.development, "Show the makers' aids");
  // Returns from main on --help or a bad option, such as a ValidationError from above; no game
  // starts then.
  CLI11_PARSE(commandLine, argc, argv);

  try {
    qv::Pilot pilot(options);
    for (std::string line; std::getline(std::cin, line);) {
      // Blank lines get no answer. The flush matters to a caller that waits for the answer before
      // it sends on.
      if (!qv::Trimmed(line).empty()) std::cout << qv::Answer(pilot, line) << '\n' << std::flush;
    }
  } catch (const std::exception& failure) {
    qv::Log::Error("{}", failure.what());
    return 1;
  }
}
