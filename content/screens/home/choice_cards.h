#pragma once

#include "content/ui/widget.h"

namespace qv {

// A tall card: a picture over an icon, a name and a line of small print.
struct Choice {
  Widget card;
  Widget words;
  Widget note;  // a row
};

// Its cards share the room in that column.
Widget AddCardRow(const Widget& column);

Choice AddChoice(const Widget& row, Action action, Sprite picture, Icon icon, const Phrase& name);

}  // namespace qv
