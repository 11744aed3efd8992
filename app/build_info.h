#pragma once

namespace qv::BuildInfo {

inline constexpr const char* Title = "Quorvane";
inline constexpr const char* Version = "1.0.0";
inline constexpr int BuildNumber = 36;  // what the version file is compared with

}  // namespace qv::BuildInfo
