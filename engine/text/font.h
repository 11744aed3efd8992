#pragma once

#include <memory>
#include <string>
#include <vector>

namespace qv {

// A typeface, with those that stand in for the characters it lacks.
class Font {
 public:
  // Files are named as the system installs them ("Inter-SemiBold.otf") and opened when first needed. One that is not
  // installed is reported and skipped.
  explicit Font(std::vector<std::string> files, std::shared_ptr<Font> bold = {});
  ~Font();

  bool Covers(char32_t character) const;

 private:
  struct State;

  std::unique_ptr<State> state;
};

}  // namespace qv
