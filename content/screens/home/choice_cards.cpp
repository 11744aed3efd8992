#include "content/screens/home/choice_cards.h"

#include "content/ui/behaviours.h"

namespace qv {

using namespace Theme;

namespace {

constexpr float kCardHeight = 880;  // at most, or a squarish screen would crop the pictures to slivers
constexpr float kCardWordsHeight = 236;
constexpr float kCardStagger = 0.04f;  // seconds from one card's entrance to the next

}  // namespace

Widget AddCardRow(const Widget& column) {
  return column.Gathered(Align::Centre).Row(kGap + kTightGap).Stretched().Growing().AtMost(INFINITY, kCardHeight);
}

Choice AddChoice(const Widget& row, Action action, Sprite picture, Icon icon, const Phrase& name) {
  const float delay = kCardStagger * float(row.Root().Children().size());
  const Widget card =
      PoppingIn(row.Area().Growing(), 0.94f, delay).Card(std::move(action)).Filling().Padded(0).Spaced(0);
  card.Picture(std::move(picture), Image::Fit::Cover).Growing().Get<Image>().cornerRadii = {kRadius, kRadius, 0, 0};
  const Widget words = card.Column(kTightGap).Aligned(Align::Start).Padded(26).Tall(kCardWordsHeight);
  words.Glyph(icon, 56).Tinted(kGold);
  words.Heading(name).Get<Label>().wraps = false;
  return {card, words, words.Row(kTightGap)};
}

}  // namespace qv
