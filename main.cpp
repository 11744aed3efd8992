/*
 * Reads the command line, opens the window and the engine, and runs the game until the window's
 * loop ends. Whatever fails on the way is thrown up to main, which logs it and exits with 1.
 * Trouble with the game's data is also shown to the player in a message box.
 */
#include <CLI/CLI.hpp>
#include <random>

#include "content/content.h"
#include "engine/audio/audio.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/host/application.h"
#include "engine/host/engine.h"
#include "engine/host/window.h"
#include "packages/device/platform.h"
#include "packages/localization/localization.h"
#include "server/embedded/embedded_server.h"

namespace {

std::filesystem::path UsualDataFolder() {
  const auto variable = [](const char* name) {
    // An unset variable gives an empty path, as a path cannot be made from a null pointer.
    return std::filesystem::path(std::getenv(name) ? std::getenv(name) : "");
  };
  const auto chosen = variable("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is ignored, as its specification asks. Set to /srv/data it gives
  // /srv/data/quorvane; unset, the folder is .local/share/quorvane under HOME.
  return (chosen.is_absolute() ? chosen : variable("HOME") / ".local/share") / "quorvane";
}

void Play(const qv::Engine::Options& options, bool development) {
  if (!qv::Window::DisplayExists()) throw std::runtime_error("There is no display to open a window on.");
  qv::Window window("Quorvane", options.screenSize);
  // Made after the window and therefore destroyed before it, also when something below throws.
  qv::Engine engine(options);
  window.Attach();
  qv::Device().languages = qv::SystemLanguages();
  qv::App().development = development;
  qv::Audio::OpenDevice();
  qv::EmbedSharedServer();
  qv::LaunchGame();
  window.Run(engine);
}

}  // namespace

int main(int argc, char** argv) {
  // Filled in before parsing, so that the help can show the usual folder as the default of --data.
  qv::Engine::Options options{.dataFolder = UsualDataFolder(), .seed = std::random_device()()};
  bool development = false;

  CLI::App commandLine("Quorvane, a driving game.");
  commandLine.add_option("--data", options.dataFolder, "The folder of the saved game")->capture_default_str();
  commandLine.add_option("--config", options.configFile, "Settings over the defaults; else config.json in that folder");
  commandLine.add_flag("--development", development, "Show the makers' aids");
  // The macro returns from main by itself on --help or a bad argument, so the game is not started
  // then.
  CLI11_PARSE(commandLine, argc, argv);

  try {
    Play(options, development);
  } catch (const qv::DataError& failure) {
    // The player can mend this, and may have started the game from a menu with nowhere to read a log. No saved
    // choice of language can be read here, so it is told in the system's.
    qv::Log::Error("{}", failure.what());
    // Set again because the failure may have come before Play got as far as setting it.
    qv::Device().languages = qv::SystemLanguages();
    // A folder error carries a sentence and its parameters for translation; any other data error
    // is shown in its own words.
    const auto* folder = dynamic_cast<const qv::Engine::FolderError*>(&failure);
    const std::string told =
        folder ? qv::Localization::Translate(folder->sentence, folder->parameters) : std::string(failure.what());
    qv::Window::Tell(qv::Localization::Translate("Quorvane cannot start").c_str(), told);
    return 1;
  } catch (const std::exception& failure) {
    qv::Log::Error("{}", failure.what());
    return 1;
  }
}
