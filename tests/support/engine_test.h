#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/host/engine.h"
#include "engine/scene/scene.h"

namespace qv {

// A folder of its own for one test, gone afterwards.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& Path() const { return path; }

  std::filesystem::path Write(const std::string& name, std::string_view content) const;

 private:
  std::filesystem::path path;
};

// Collects the log. An error that the test does not take fails it.
class LogWatch {
 public:
  LogWatch();
  LogWatch(const LogWatch&) = delete;
  ~LogWatch();

  std::vector<std::string> TakeErrors();
  std::vector<std::string> TakeWarnings();

 private:
  std::vector<std::string> errors;
  std::vector<std::string> warnings;
};

// A bare engine in virtual time, with nothing stored and nothing registered.
class EngineTest : public testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  void Frames(int count = 1);
  void Run(double seconds);  // of real time

  // False if it has not come true within that many seconds.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& done, double seconds = 10);

  // Wires an object completely, then wakes it.
  Object& Build(std::function<void(Object&)> build, Vec3 position = {});

  LogWatch log;
  Engine engine{{}};
};

}  // namespace qv
