#pragma once

#include <memory>
#include <string>
#include <vector>

namespace qv {

class Typeface;

// A typeface, with those that stand in for the characters it lacks.
class Font {
 public:
  // Files are named as the system installs them ("Inter-SemiBold.otf") and opened when first needed. One that is not
  // installed is reported and skipped.
  explicit Font(std::vector<std::string> files, std::shared_ptr<Font> bold = {});

  const Font& Bold() const { return bold ? *bold : *this; }

  Typeface* FirstFace() const;
  Typeface* FaceFor(char32_t character) const;  // the first that has it

 private:
  std::vector<std::string> files;
  std::shared_ptr<Font> bold;
};

}  // namespace qv
