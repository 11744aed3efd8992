/*
 * Reads a folder and an optional subject from the command line, then runs the wanted sheet
 * writers, one after another, beside a single game.
 */
#include <CLI/CLI.hpp>

#include "engine/core/log.h"
#include "sheets.h"
#include "tools/pilot/pilot.h"

namespace qv {
namespace {

void WriteSheets(const std::filesystem::path& folder, std::string_view only) {
  std::filesystem::create_directories(folder);
  Pilot pilot({.engine = {.seed = 1}});
  // Runs whatever the subject is, since the writers need a game that is past its first questions.
  PassFirstStart(pilot, folder);

  const auto wanted = [&](std::string_view subject) { return only.empty() || only == subject; };
  if (wanted("cars")) WriteCarSheets(folder);
  if (wanted("screens")) WriteScreenSheets(pilot, folder);
  if (wanted("highways")) WriteHighwaySheets(pilot, folder);
  if (wanted("worlds")) WriteOpenWorldSheets(pilot, folder);
}

}  // namespace
}  // namespace qv

int main(int argc, char** argv) {
  std::filesystem::path folder;
  std::string only;
  CLI::App commandLine("Writes contact sheets of every map, car and screen of Quorvane.");
  commandLine.add_option("folder", folder, "Where to write them")->required();
  commandLine.add_option("--only", only, "One subject")
      ->check(CLI::IsMember({"cars", "screens", "highways", "worlds"}));
  CLI11_PARSE(commandLine, argc, argv);

  try {
    qv::WriteSheets(folder, only);
  } catch (const std::exception& failure) {
    qv::Log::Error("[Sheets] {}", failure.what());
  }
  // Logged errors decide the exit code, so a caught exception gives 1, as does an error logged
  // during a run that finished.
  return qv::Log::ErrorCount() > 0;
}
