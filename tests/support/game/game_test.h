#pragma once

#include "tests/support/engine_test.h"
#include "tools/pilot/pilot.h"

namespace qv {

// The whole game, played through the pilot in a data folder of its own. A step that cannot be taken throws, which ends
// the test with what was on the screen; so does any error in the log that the test does not take.
class GameTest : public testing::Test {
 protected:
  GameTest();

  // Starts the game, or stops it and starts it again on the same data.
  void Launch();

  // The same, past the age gate and the consent form, and on until the home screen can be used.
  void LaunchToHome();

  // Its second half, for a test that installs services or stores values before the first frame.
  void PassFirstStart();

  // Through the loader, until its overlay has gone.
  void LoadScene(int buildIndex);

  void Await(std::string_view what, const std::function<bool()>& done, double seconds = 15);
  void AwaitScene(int buildIndex, double seconds = 15);
  void AwaitScreen(std::string_view name, double seconds = 15);

  // Waits until a finger could reach the widget, scrolling to it if need be, and taps it.
  void Tap(std::string_view name);

  bool Shows(std::string_view name) const;
  bool ShowsText(std::string_view fragment) const;
  std::string TextOf(std::string_view name) const;

  // Nothing is cut, off the screen or overlapping, and no term or glyph is missing.
  void ExpectTidy();

  // The same once any fade is over, on every shape of screen and in every language.
  void ExpectTidyEverywhere();

  TemporaryFolder folder;
  LogWatch log;
  Pilot::Options options;
  std::optional<Pilot> pilot;

 private:
  void ScrollTo(std::string_view name);
};

}  // namespace qv
