/*
 * Holds the parts the garage's pages share: the page frame, the price offer, the money warning,
 * the captioned slider, the scrolling list and its picture cell. The functions build widgets and
 * return them, and a screen then stores them in its own fields. Offers and notices come back
 * hidden, to be shown by their owner when they apply.
 */
#include "content/screens/garage/pieces.h"

#include "content/props/treasure.h"
#include "content/ui/behaviours.h"
#include "engine/ui/slider.h"

namespace qv {

using namespace Theme;

namespace {

constexpr Color kSelectedCell = Color::Hex(0x3A4459);
constexpr Color kCell = Color::Hex(0x1E2532, 0.94f);
constexpr Vec2 kMarkInset{12, 12};

}  // namespace

GaragePage AddGaragePage(const Screens& screens, std::string_view name, const Phrase& title, Action back) {
  const Page page = screens.AddPage(name, title, Backdrop::Open, std::move(back));
  // The page's own tools row goes unused, so what holds it is hidden; the tools returned below are
  // a new row above the shelf.
  Widget(*page.tools.Root().Parent()).Hidden();
  const Widget aside = page.body.Column().Aligned(Align::Start).Growing();
  // The growing aside takes the spare height and pushes this row and the shelf to the bottom. In
  // the braces below, initialisers run in written order, so tools come before actions, and the
  // shelf is added to the body last.
  const Widget overShelf = page.body.Row().Aligned(Align::End);
  return {.screen = page.screen,
          .title = page.title.Shadowed(),
          .header = page.header,
          .aside = aside,
          .tools = overShelf.Row().Aligned(Align::End).Growing(),
          .actions = overShelf.Row().Aligned(Align::End),
          .shelf = page.body.Column()};
}

Offer AddOffer(const Widget& parent, Action buy) {
  const Widget whole = parent.Row(kPadding).Named("Offer").Plated().Hidden();
  whole.Get<StackLayout>().padding.left = kPadding;
  const Widget amount = whole.Amount(Icon::Gold, Plain("0"), 44);
  whole.PrimaryButton(Term("Buy"), Icon::None, std::move(buy)).AtLeast(240).Shortcut(Key::Return);
  const Widget coin = Widget(amount.Get<Image>().Owner()).Sized(84, 84).Tinted(kWhite);
  const Widget figure = Widget(amount.Get<Label>().Owner()).Named("Price");
  // The coin sprite is the default one and the crystal the premium one, in the order PriceTag
  // takes them.
  return {whole, {figure, coin, TreasurePicture("coins_1"), TreasurePicture("crystals_1")}};
}

Widget MoneyLackPanel(const Widget& parent, Action close) {
  // Returned visible: one caller hides the panel itself, another hides the area round it.
  const Widget panel = DialogPanel(parent, Term("Not enough money"));
  panel.Text(Term("Drive, finish tasks and claim rewards to earn more.")).Centred();
  panel.PrimaryButton(Term("OK"), Icon::None, std::move(close)).Shortcut(Key::Escape);
  return panel;
}

Action Both(const Action& first, const Action& second) {
  // Both actions are captured by copy, because callers pass temporaries that are gone long before
  // the button is pressed.
  return {second.name, [first, second] {
            first.run();
            second.run();
          }};
}

Widget Notice(const Widget& parent, Icon icon, const Phrase& text) {
  const Widget strip = parent.Strip().AtLeast(0, 100).Hidden();
  strip.Glyph(icon).Tinted(kGold);
  strip.Text(text);
  return strip;
}

Widget Dial(const Widget& parent, std::string name, const Phrase& title, float min, float max) {
  constexpr float kSideInset = 22;  // where the track begins
  const Widget dial = parent.Slider(std::move(name), min, max);
  // Lowers the track to make room above it for the title and the reading. The slider must have a
  // child called "Track".
  Widget(*dial.Root().Find("Track")).Get<UiRect>().anchoredPosition.y = -kGap;
  dial.Caption(title).At(Spot::TopLeft, {kSideInset, 0}).Get<Label>().wraps = false;
  dial.Caption().Named("Reading").Tinted(kText).At(Spot::TopRight, {kSideInset, 0}).Get<Label>().wraps = false;
  return dial;
}

Widget ListStrip(const Widget& parent, float height) {
  const Widget content = parent.ScrollRow();
  // The ListView below spaces the cells itself, so the row's own layout is switched off to keep it
  // from moving them.
  content.Get<StackLayout>().SetEnabled(false);
  const Widget strip = content.Scroller().Named("List").Growing(0).Tall(height);
  auto& view = strip.Add<ListView>();
  view.scrollView = strip;
  view.spacing = kGap;
  return strip;
}

Widget LockMark(const Widget& cell) { return cell.Glyph(Icon::Lock, 36).Named("Lock").At(Spot::TopRight, kMarkInset); }

Widget NewMark(const Widget& cell) {
  const Widget mark = cell.Row().Padded(kTightGap, 2).Plated(kBad, kTightGap).At(Spot::TopLeft, kMarkInset);
  mark.Caption(Term("New")).Tinted(kText);
  return mark;
}

void BuildPictureCell(Object& root) {
  auto& cell = root.Add<CustomizationParts_ListItem>();
  const Widget card = Widget(root).Plated(kCell).Pressable(ACTION(cell, OnButtonClicked));
  card.Sounding(SoundType::ButtonClickOption);
  cell.backgroundImage = card;
  cell.defaultBackgroundColor = kCell;
  cell.selectedBackgroundColor = kSelectedCell;
  cell.optionImage = card.Picture().Filling(14);
  // A second picture with its own inset, used for flags; the one widget serves as both the parent
  // and the icon.
  const Widget flag = card.Picture().Filling(kPadding);
  cell.flagsOptionParent = flag;
  cell.flagIcon = flag;
  cell.lockedOverlayGO = LockMark(card);
  cell.newLabel = NewMark(card);
  // A cell can exist before it is given data, hence the null check: until then it has no outline.
  SeenWhile(card.Outline(), [&cell] { return cell.data && cell.data->isSelected(); });
}

}  // namespace qv
