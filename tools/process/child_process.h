#pragma once

#include <sys/types.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// Another of our programs, spoken to line by line. It never outlives this object, nor the thread that started it.
class ChildProcess {
 public:
  // The program lies beside the running one. Its standard error goes to `logFile`.
  ChildProcess(std::string_view program, std::vector<std::string> arguments, const std::filesystem::path& logFile);
  ChildProcess(const ChildProcess&) = delete;
  ~ChildProcess();

  pid_t Id() const { return id; }

  bool IsRunning() const { return id != 0; }

  // Both throw when the program has ended.
  void WriteLine(std::string_view line);
  std::string ReadLine();

  // Waits for its end, and gives its exit code, or minus the signal that it died of.
  int Stop(int signal);

 private:
  std::string name;
  pid_t id = 0;
  std::FILE* channel = nullptr;  // its standard input and output
};

}  // namespace qv
