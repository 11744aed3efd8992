/*
 * Starts a server process on loopback, puts load on it from this process, and prints how it did
 * and what it used. Measure does so with active players and MeasureSilence with idle connections;
 * each starts a server of its own, so neither inherits the other's memory or processor time. The
 * server is confined to one core before the load arrives, so processor seconds per second of time
 * read directly as the share of a core. Its use is read from outside, through its processor clock
 * and /proc. An exception from either run ends in main, as a logged error and exit status 1.
 */
#include <sched.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <ctime>
#include <fstream>
#include <limits>

#include "engine/core/log.h"
#include "tools/load/crowd.h"
#include "tools/load/silent_crowd.h"
#include "tools/process/server_process.h"

namespace qv {
namespace {

constexpr Crowd::Seconds kSeatingPatience(60);

// Every thread of that process, on the last of the cores that this one may use.
void ConfineToOneCore(pid_t process) {
  cpu_set_t cores;
  sched_getaffinity(0, sizeof cores, &cores);
  // Clears from the lowest core up until one is left: of 2, 3 and 5, it clears 2 and 3 and keeps
  // 5. Clearing a core that is not in the set changes nothing, so gaps do no harm.
  for (int core = 0; CPU_COUNT(&cores) > 1; ++core) CPU_CLR(core, &cores);
  // Linux keeps affinity by thread, so each existing thread is set by its id. Threads started
  // later inherit it from the one that creates them.
  for (const auto& thread : std::filesystem::directory_iterator(fmt::format("/proc/{}/task", process))) {
    sched_setaffinity(std::stoi(thread.path().filename()), sizeof cores, &cores);
  }
}

// User and kernel time of all the process's threads since it began, so callers subtract two
// readings. If the clock cannot be had, it gives 0.
double ProcessorSeconds(pid_t process) {
  clockid_t clock{};
  timespec used{};
  if (clock_getcpuclockid(process, &clock) == 0) clock_gettime(clock, &used);
  return double(used.tv_sec) + double(used.tv_nsec) / 1e9;
}

// "VmHWM:" for the peak, "VmRSS:" for now.
double Megabytes(pid_t process, std::string_view field) {
  std::ifstream status(fmt::format("/proc/{}/status", process));
  // The number follows its label as the next word, in kilobytes. If the label is not found, the
  // stream has already failed and the result is 0.
  for (std::string word; status >> word && word != field;) continue;
  double kilobytes = 0;
  status >> kilobytes;
  return kilobytes / 1024;
}

// All of its players come from loopback.
ServerProcess StartServer() {
  return ServerProcess("/dev/null", {"--timeout", std::to_string(kSeatingPatience.count()), "--max-clients-per-address",
                                     std::to_string(wire::Transport::kMostPeers)});
}

void Measure(const Crowd::Options& options, double seconds) {
  const ServerProcess server = StartServer();
  ConfineToOneCore(server.Id());
  const auto seatingFrom = std::chrono::steady_clock::now();
  Crowd crowd(wire::Address::Loopback(server.RoomPort()), options, kSeatingPatience);
  const std::chrono::duration<double> seating = std::chrono::steady_clock::now() - seatingFrom;
  // Read once everyone is seated, which keeps the cost of seating out of the load.
  const double usedBefore = ProcessorSeconds(server.Id());
  const Crowd::Report report = crowd.Drive(Crowd::Seconds(seconds));
  const double load = (ProcessorSeconds(server.Id()) - usedBefore) / seconds;

  fmt::print("Server: {} players in rooms of {}, {} updates a second, on one core\n", options.players, options.roomSize,
             options.rate);
  fmt::print("  seated in            {:.1f} s\n", seating.count());
  fmt::print("  relayed              {} of {}\n", report.delays.size(), report.expected);
  fmt::print("  half of them within  {:.1f} ms\n", report.Percentile(0.5));
  fmt::print("  99% within           {:.1f} ms (budget 10)\n", report.Percentile(0.99));
  fmt::print("  core in use          {:.0f}%\n", 100 * load);
  // The peak covers the server's whole life, seating included.
  fmt::print("  peak memory          {:.0f} MB (budget 100)\n", Megabytes(server.Id(), "VmHWM:"));
}

// What idle connections cost, and whether an honest player is still answered promptly while they come and stay.
void MeasureSilence(int connections, double seconds) {
  const ServerProcess server = StartServer();
  ConfineToOneCore(server.Id());
  const double emptyMegabytes = Megabytes(server.Id(), "VmRSS:");
  SilentCrowd crowd(wire::Address::Loopback(server.RoomPort()), connections, kSeatingPatience);
  const double usedBefore = ProcessorSeconds(server.Id());
  const auto startedAt = std::chrono::steady_clock::now();
  const SilentCrowd::Report report = crowd.Measure(SilentCrowd::Seconds(seconds));
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - startedAt;
  // Divided by the time that really passed, because Measure also spends time on the crowd's coming
  // in and on late answers. 6 processor seconds in 15 would be 40%.
  const double load = (ProcessorSeconds(server.Id()) - usedBefore) / elapsed.count();

  fmt::print("Server: {} silent connections made at once, and one player who pings ten times a second\n", connections);
  for (const auto& [when, trips] :
       {std::pair("while they connect", &report.connecting), {"once they are in", &report.connected}}) {
    fmt::print("  {:<20} {} of {} answered; half within {:.1f} ms, 99% within {:.1f} ms (budget 100)\n", when,
               trips->answered.size(), trips->pings, trips->Percentile(0.5), trips->Percentile(0.99));
  }
  fmt::print("  core in use          {:.0f}%\n", 100 * load);
  // The crowd is still in scope here, so this is the memory with its connections held. The
  // difference from the empty figure is what they cost.
  fmt::print("  memory               {:.0f} MB, {:.0f} MB when empty\n", Megabytes(server.Id(), "VmRSS:"),
             emptyMegabytes);
}

}  // namespace
}  // namespace qv

int main(int count, char** words) {
  try {
    qv::Crowd::Options options;
    double seconds = 10;
    int silent = 4000;
    CLI::App app("Starts a server on loopback, fills it with players, and measures how it copes");
    app.option_defaults()->always_capture_default();
    app.add_option("--players", options.players)->check(CLI::Range(2, 4000));
    app.add_option("--room-size", options.roomSize)->check(CLI::Range(2, qv::RoomLimits::kPlayers));
    app.add_option("--rate", options.rate, "Updates a second from each player")->check(CLI::Range(1, 60));
    app.add_option("--seconds", seconds)->check(CLI::Range(1.0, 600.0));
    app.add_option("--silent", silent, "Idle connections to measure an honest player among; 0 for none")
        ->check(CLI::Range(0, 4000));
    // Returns from main on a bad option or a call for help, before a server is started.
    CLI11_PARSE(app, count, words);
    qv::Measure(options, seconds);
    if (silent > 0) qv::MeasureSilence(silent, seconds);

  } catch (const std::exception& failure) {
    qv::Log::Error("[Load] {}", failure.what());
    return 1;
  }
}
