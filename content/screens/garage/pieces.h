#pragma once

#include "app/economy/currency.h"
#include "content/ui/screens.h"
#include "garage/lists/customization_parts_list.h"
#include "garage/screens/price_tag.h"

// What the garage's screens have in common.
namespace qv {

// A page that frames the car, and keeps clear of the middle.
struct GaragePage {
  Widget screen;
  Widget title;
  Widget header;   // a row, between the title and the balances
  Widget aside;    // a column under the title
  Widget tools;    // a row over the shelf, on the left
  Widget actions;  // and one on the right
  Widget shelf;    // a column along the bottom
};

GaragePage AddGaragePage(const Screens& screens, std::string_view name, const Phrase& title, Action back);

// A coin and a price, and the screen's main button beside them.
struct Offer {
  Widget whole;
  PriceTag price;
};

Offer AddOffer(const Widget& parent, Action buy);

// Says that the money does not suffice.
Widget MoneyLackPanel(const Widget& parent, Action close);

// One after the other, under the name of the second.
Action Both(const Action& first, const Action& second);

// An icon and a sentence, where the main button would be.
Widget Notice(const Widget& parent, Icon icon, const Phrase& text);

// A Slider under its name, with a Label called "Reading" across from that.
Widget Dial(const Widget& parent, std::string name, const Phrase& title, float min, float max);

// A row of cells that scrolls. Its object has the ListView.
Widget ListStrip(const Widget& parent, float height);

template <class List>
List& AddList(const Widget& parent, float height) {
  const Widget strip = ListStrip(parent, height);
  List& list = strip.Add<List>();
  list.scrollerView = strip;
  return list;
}

// The marks on a cell.
Widget LockMark(const Widget& cell);
Widget NewMark(const Widget& cell);

// A cell that is all picture.
void BuildPictureCell(Object& root);

inline constexpr float kPictureListHeight = 180;

}  // namespace qv
