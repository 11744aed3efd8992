#pragma once

#include <string>

#include "engine/ui/label.h"

namespace qv {

// Counts a label from one number to another in about fifty steps of game time.
class NumberChangeAnimator : public Component {
 public:
  // The format "N0" groups the digits; any other leaves them plain.
  void UpdateNumber(Label& label, int from, int to, std::string numberFormat);

 private:
  Routine Count();
  void Show(int64_t value);

  // A count that is under way carries on with the values of the latest call.
  int64_t step = 0;
  float totalTime = 0;
  int64_t fromValue = 0;
  int64_t toValue = 0;
  Ref<Label> textView;
  std::string format;
};

}  // namespace qv
