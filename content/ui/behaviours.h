#pragma once

#include <functional>

#include "content/ui/widget.h"

// Small habits that any widget can be given. Each returns the widget.
namespace qv {

// Runs `refresh` each time the widget comes on screen.
Widget WhenShown(const Widget& widget, std::function<void()> refresh);

// The widget is seen only while the condition holds, and keeps its room.
Widget SeenWhile(const Widget& widget, std::function<bool()> condition);

// It fades in from that scale each time it comes on screen, as the first animation of its UIAnimatorV2.
Widget PoppingIn(const Widget& widget, float fromScale = 0.9f, float delaySeconds = 0);

// It has faded away, and hides itself, that long after it came on screen.
Widget FadingAfter(const Widget& widget, float seconds);

}  // namespace qv
