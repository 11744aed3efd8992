#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "gameplay/run/game_play_handler.h"
#include "tools/pilot/pilot.h"

namespace qv {

// What a new player does in the first minutes, drawn in every frame as a window would: the first start, three runs, the
// garage's lists and an open world. It reads the resident memory in every frame on the way.
class Journey {
 public:
  explicit Journey(const std::filesystem::path& dataFolder);

  // Prints the most resident memory of each stage, and returns that of the whole journey, in MB.
  double Play();

 private:
  using Mode = QZ_GamePlayHandler::Mode;
  using TrafficMode = QZ_GamePlayHandler::TrafficMode;

  void FirstStart();
  void Run(Mode mode, TrafficMode traffic, int map);
  void GarageLists();
  void OpenWorld();

  void Await(std::string_view what, const std::function<bool()>& done, double seconds = 60);
  void AwaitPastAds(std::string_view what, const std::function<bool()>& done);
  void LeaveForHome();
  void Tap(std::string_view widget);
  void Stay(double seconds);
  void Mark(std::string_view stage);

  Pilot pilot;
  double most = 0;      // MB, in the stage under way
  double mostEver = 0;  // MB
};

}  // namespace qv
