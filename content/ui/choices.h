#pragma once

#include <string>
#include <vector>

#include "content/ui/widget.h"

namespace qv {

// A ToggleSwitch.
Widget SlideSwitch(const Widget& parent, std::string name);

// An OptionSelector, whose arrows are named "<name>:Left" and "<name>:Right". Its options are all terms, or none is.
Widget Selector(const Widget& parent, const std::string& name, const std::vector<Phrase>& options);

// A slider and the figure that a component keeps beside it: the row's Slider and Label.
Widget Gauge(const Widget& parent, const std::string& name, int min, int max);

// A panel of the screen's height against its right edge, and where it waits out of sight.
Widget Drawer(const Widget& parent);
Vec2 DrawerHiddenPosition();
float DrawerContentWidth();  // between its margins
void DrawerHeader(const Widget& drawer, const Phrase& title, Action close);

// Goes behind a drawer, and closes it when tapped.
Widget DrawerVeil(const Widget& parent, Action close);

// A row in a list that is a button: an icon, a name, and then whatever is added.
Widget Entry(const Widget& parent, const Phrase& name, Icon icon, Action action);

}  // namespace qv
