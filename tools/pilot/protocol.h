#pragma once

#include <string>
#include <string_view>

namespace qv {

class Pilot;

// Carries out one command, a JSON array, and answers with one JSON object on one line. See docs/pilot.md.
std::string Answer(Pilot& pilot, std::string_view commandLine);

}  // namespace qv
