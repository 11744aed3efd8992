#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

// Lines on standard error, from any thread. A message starts with who speaks: "[SettingsConfig] Missing asset ...".
namespace qv::Log {

enum class Level { Info, Warning, Error };

using Sink = std::function<void(Level, std::string_view)>;

void Write(Level level, std::string_view message);

// Takes the place of standard error; an empty sink brings that back.
void SetSink(Sink sink);

// Errors written since the process started.
int ErrorCount();

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace qv::Log
