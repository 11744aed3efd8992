#pragma once

#include <filesystem>

namespace qv {

class Pilot;

// Each writes its contact sheets into `folder`, and needs a game that has been drawn once. See docs/pilot.md.
void WriteCarSheets(const std::filesystem::path& folder);
void WriteScreenSheets(Pilot& pilot, const std::filesystem::path& folder);  // from the main menu
void WriteHighwaySheets(Pilot& pilot, const std::filesystem::path& folder);
void WriteOpenWorldSheets(Pilot& pilot, const std::filesystem::path& folder);

// Answers the questions of a first start, which it pictures too. It comes before the others.
void PassFirstStart(Pilot& pilot, const std::filesystem::path& folder);

}  // namespace qv
