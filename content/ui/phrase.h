#pragma once

#include <string>

#include "packages/localization/localization.h"

namespace qv {

// What a label says.
struct Phrase {
  std::string text;
  bool isTerm = false;
  Localization::Parameters parameters;
};

// Shown in the current language.
inline Phrase Term(std::string term, Localization::Parameters parameters = {}) {
  return {std::move(term), true, std::move(parameters)};
}

// Shown as it stands: a name, a number, or a sample of what a component will write there.
inline Phrase Plain(std::string text = {}) { return {std::move(text)}; }

}  // namespace qv
