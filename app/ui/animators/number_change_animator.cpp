/*
 * Counts towards the target by a fixed step, waiting between steps, then shows the exact target
 * whatever the rounding left.
 */
#include "app/ui/animators/number_change_animator.h"

#include "engine/core/strings.h"

namespace qv {
namespace {

constexpr int kSteps = 50;
constexpr float kStepSeconds = 0.05f;
constexpr float kLongestSeconds = 3;

}  // namespace

void NumberChangeAnimator::UpdateNumber(Label& label, int from, int to, std::string numberFormat) {
  textView = label;
  fromValue = from;
  toValue = to;
  format = std::move(numberFormat);
  // From 0 to 99 this is 1, so the time limit ends the count near 60 and the label jumps to 99; a
  // difference under 50 gives 0 and no count.
  step = (toValue - fromValue) / kSteps;
  totalTime = 0;
  StartRoutine(Count());
}

Routine NumberChangeAnimator::Count() {
  const bool up = step > 0;
  while (step != 0 && totalTime < kLongestSeconds && (up ? fromValue < toValue : fromValue > toValue)) {
    totalTime += kStepSeconds;
    co_await Seconds(kStepSeconds);
    fromValue += step;
    Show(fromValue);
  }
  Show(toValue);
}

void NumberChangeAnimator::Show(int64_t value) { textView->text = FormatGrouped(value, format == "N0" ? "," : ""); }

}  // namespace qv
