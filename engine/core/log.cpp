/*
 * Passes each message to the current sink, or else to standard error, one at a time under a mutex.
 */
#include "engine/core/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace qv::Log {
namespace {

std::mutex writing;
Sink currentSink;
std::atomic<int> errorCount;

const char* Prefix(Level level) {
  switch (level) {
    case Level::Warning: return "warning: ";
    case Level::Error: return "error: ";
    default: return "";
  }
}

}  // namespace

void Write(Level level, std::string_view message) {
  if (level == Level::Error) ++errorCount;
  const std::lock_guard lock(writing);
  // The sink runs with the lock held, so it must not log or call SetSink itself.
  if (currentSink) return currentSink(level, message);
  // The precision limits the print, as a string_view need not end in NUL.
  std::fprintf(stderr, "%s%.*s\n", Prefix(level), int(message.size()), message.data());
}

void SetSink(Sink sink) {
  const std::lock_guard lock(writing);
  currentSink = std::move(sink);
}

int ErrorCount() { return errorCount; }

}  // namespace qv::Log
