/*
 * Gives tests a temporary folder, a watch on the log and an engine that moves only when told to.
 * Time passes in fixed frames, so a run does not depend on the speed of the machine.
 */
#include "tests/support/engine_test.h"

#include <cstdlib>
#include <fstream>

#include "engine/core/log.h"

namespace qv {

TemporaryFolder::TemporaryFolder() {
  // mkdtemp writes the final name over the X's, so it needs a string that it may change.
  std::string name = (std::filesystem::temp_directory_path() / "quorvane-XXXXXX").string();
  if (!mkdtemp(name.data())) throw std::runtime_error("Cannot make " + name);
  path = name;
}

TemporaryFolder::~TemporaryFolder() {
  // With an error code the removal does not throw, which a destructor must not do.
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

std::filesystem::path TemporaryFolder::Write(const std::string& name, std::string_view content) const {
  // The stream is a temporary and closes with this statement, so the file is complete on return.
  std::ofstream(path / name, std::ios::binary) << content;
  return path / name;
}

LogWatch::LogWatch() {
  Log::SetSink([this](Log::Level level, std::string_view message) {
    if (level != Log::Level::Info) (level == Log::Level::Error ? errors : warnings).emplace_back(message);
  });
}

LogWatch::~LogWatch() {
  // Detached first, as the sink points to this object.
  Log::SetSink({});
  EXPECT_THAT(errors, testing::IsEmpty()) << "Errors were logged";
}

std::vector<std::string> LogWatch::TakeErrors() { return std::exchange(errors, {}); }

std::vector<std::string> LogWatch::TakeWarnings() { return std::exchange(warnings, {}); }

void EngineTest::Frames(int count) {
  for (int i = 0; i < count; ++i) engine.Tick(kFrame);
}

void EngineTest::Run(double seconds) { Frames(RoundToInt(seconds / kFrame)); }

bool EngineTest::RunUntil(const std::function<bool()>& done, double seconds) {
  // The condition is asked before each frame and once more at the end, so it should stay true and
  // change nothing.
  for (int left = RoundToInt(seconds / kFrame); left > 0 && !done(); --left) Frames();
  return done();
}

Object& EngineTest::Build(std::function<void(Object&)> build, Vec3 position) {
  return Instantiate({"Test object", std::move(build)}, position);
}

}  // namespace qv
