// Arrangement and adjectives. The other nouns are in widget_figures.cpp and widget_controls.cpp.
#include "content/ui/widget.h"

#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"

namespace qv {

using namespace Theme;

namespace {

// Keeps a scroller's mask from shaving the soft edges of its first and last cards.
constexpr float kScrollBleed = 4;

// Spots are numbered in threes, the column being the remainder and the row the quotient: 5 gives
// (2, 1) / 2 = (1, 0.5), the middle of the right edge. The enum's order must keep to this.
Vec2 PointOf(Spot spot) { return Vec2(int(spot) % 3, int(spot) / 3) / 2.f; }

}  // namespace

// A widget is a handle on an object. The adjectives change the object and not the handle, so they
// are const and can be chained. The UiRect is made sure of here because Frame dereferences it
// unchecked.
Widget::Widget(Object& object) : object(&object) { object.GetOrAdd<UiRect>(); }

Widget Widget::Child(std::string name) const { return Widget(object->AddChild(std::move(name))); }

Widget Widget::About(const Widget& part) const {
  // Only the copy gets the subject. It still places and sizes this whole object, and other handles
  // on it are unaffected.
  Widget whole = *this;
  whole.subject = part.object;
  return whole;
}

UiRect& Widget::Frame() const { return *object->Get<UiRect>(); }

// ---- Arrangement

Widget Widget::Stack(Axis axis, float gap) const {
  const Widget stack = Child(axis == Axis::Horizontal ? "Row" : "Column");
  auto& layout = stack.Add<StackLayout>();
  layout.axis = axis;
  layout.gap = gap;
  // Children of a column take its width, while those of a row keep their own heights unless
  // Stretched is called.
  layout.stretch = axis == Axis::Vertical;
  return stack;
}

Widget Widget::Area(std::string name) const { return Child(std::move(name)); }

Widget Widget::Row(float gap) const { return Stack(Axis::Horizontal, gap); }

Widget Widget::Column(float gap) const { return Stack(Axis::Vertical, gap); }

Widget Widget::Grid(int columns, Vec2 cellSize) const {
  const Widget grid = Child("Grid");
  auto& layout = grid.Add<GridLayout>();
  layout.columns = columns;
  layout.cellSize = cellSize;
  layout.gap = Vec2(kGap);
  return grid;
}

Widget Widget::Panel() const { return Column().Named("Panel").Padded(kPadding).Plated(); }

Widget Widget::Strip() const { return Row().Named("Strip").Padded(kPadding, kGap).Plated(); }

Widget Widget::Spacer() const { return Child("Spacer").Growing(); }

Widget Widget::Divider() const { return Plate(kHairline, 0).Named("Divider").Tall(2); }

Widget Widget::Scroll(Axis axis) const {
  const Widget window = Child("Scroll").Growing().Clipped();
  // Unseen, but it gives fingers something to hit in the gaps between cards, so a drag can start
  // there too.
  window.Add<Image>().color = kClear;
  window.Get<Image>().raycastTarget = true;
  auto& view = window.Add<ScrollView>();
  view.viewport = window;
  view.vertical = axis == Axis::Vertical;
  view.horizontal = !view.vertical;
  return window;
}

namespace {

// Hangs the content by its top left corner, spanning the window across the direction it moves in.
Widget HungIn(const Widget& window, const Widget& content) {
  ScrollView& view = window.Get<ScrollView>();
  view.content = content.Named("Content");
  // Pin comes first, as it sets both anchors to the top left corner. Moving one of them afterwards
  // spreads the content over the window's width or height.
  view.content->Pin({0, 1}, {}, {});
  if (view.vertical) {
    view.content->anchorMax.x = 1;
  } else {
    view.content->anchorMin.y = 0;
  }
  return content;
}

}  // namespace

Widget Widget::ScrollColumn() const {
  const Widget window = Scroll(Axis::Vertical);
  return HungIn(window, window.Column().Padded(0, kScrollBleed));
}

Widget Widget::ScrollRow() const {
  const Widget window = Scroll(Axis::Horizontal);
  // Stretched, so that the cards fill the window's height.
  return HungIn(window, window.Row().Stretched().Padded(0, kScrollBleed));
}

// Call it on what ScrollColumn or ScrollRow returned: the content, whose parent is the scrolling
// window.
Widget Widget::Scroller() const { return Widget(*object->Parent()); }

// ---- Place and size

Widget Widget::At(Spot spot, Vec2 inset) const {
  const Vec2 point = PointOf(spot);
  // An inset points inwards from a right or top edge, where its sign is flipped: {48, 160} at the
  // top right becomes (-48, -160). Elsewhere it is used as given, so at the centre it is a plain
  // offset. Passing sizeDelta back in keeps a size that was set earlier.
  Frame().Pin(point, glm::mix(inset, -inset, glm::equal(point, Vec2(1))), Frame().sizeDelta);
  // Otherwise a row or column that holds the widget would lay it out again.
  object->GetOrAdd<LayoutItem>().ignored = true;
  return *this;
}

// The margin applies only towards edges that the spot touches: a corner gets (48, 48), the middle
// of the right edge (48, 0), the centre nothing.
Widget Widget::At(Spot spot) const { return At(spot, glm::abs(PointOf(spot) - 0.5f) * 2.f * kMargin); }

Widget Widget::Filling(float inset) const {
  Frame().Fill(inset);
  object->GetOrAdd<LayoutItem>().ignored = true;
  return *this;
}

Widget Widget::Sized(float width, float height) const { return Wide(width).Tall(height); }

Widget Widget::Wide(float width) const {
  Frame().sizeDelta.x = width;
  return *this;
}

Widget Widget::Tall(float height) const {
  Frame().sizeDelta.y = height;
  return *this;
}

Widget Widget::AtLeast(float width, float height) const {
  Vec2& least = object->GetOrAdd<LayoutItem>().minSize;
  // A zero leaves that minimum as it was, so width and height can be set in separate calls.
  least = {width > 0 ? width : least.x, height > 0 ? height : least.y};
  return *this;
}

Widget Widget::AtMost(float width, float height) const {
  // Unlike AtLeast, this replaces both limits.
  object->GetOrAdd<LayoutItem>().maxSize = {width, height};
  return *this;
}

Widget Widget::Growing(float share) const {
  object->GetOrAdd<LayoutItem>().grow = share;
  return *this;
}

// ---- Rows and columns

Widget Widget::Padded(float all) const { return Padded(all, all); }

Widget Widget::Padded(float horizontal, float vertical) const {
  // Works on a grid or a stack; without a grid the widget has to have a StackLayout.
  auto* grid = object->Get<GridLayout>();
  (grid ? grid->padding : Get<StackLayout>().padding) = Padding::Sides(horizontal, vertical);
  return *this;
}

Widget Widget::Spaced(float gap) const {
  if (auto* grid = object->Get<GridLayout>()) {
    grid->gap = Vec2(gap);
  } else {
    Get<StackLayout>().gap = gap;
  }
  return *this;
}

Widget Widget::Gathered(Align along) const {
  Get<StackLayout>().along = along;
  return *this;
}

Widget Widget::Aligned(Align across) const {
  // For a label this moves the text within its frame, and for a stack the children across its
  // direction.
  if (auto* label = object->Get<Label>()) {
    label->horizontal = across;
  } else {
    Get<StackLayout>().across = across;
    // A stretched child fills the whole breadth and leaves nothing to align. Calling Stretched
    // later undoes this.
    Get<StackLayout>().stretch = false;
  }
  return *this;
}

Widget Widget::Stretched() const {
  Get<StackLayout>().stretch = true;
  return *this;
}

Widget Widget::Centred() const {
  // A label centres its text sideways only; a stack gathers its children in the middle both ways.
  return object->Get<Label>() ? Aligned(Align::Centre) : Gathered(Align::Centre).Aligned(Align::Centre);
}

// ---- Look

Widget Widget::Plated(Color color, float radius) const {
  auto& plate = object->GetOrAdd<Image>();
  plate.color = color;
  // Every call sets the whole look anew, so plating a widget again leaves no gradient, radius or
  // border from before.
  plate.bottomColor.reset();
  plate.cornerRadii = Vec4(radius);
  // Only a plate in exactly kPanel is outlined.
  plate.borderWidth = color == kPanel ? 2 : 0;
  plate.borderColor = kHairline;
  return *this;
}

Widget Widget::Tinted(Color color) const {
  // With no subject, the first label on or below the object takes the colour. With a subject, or
  // where there is no label, it goes to the graphic.
  Label* label = subject ? nullptr : object->GetInChildren<Label>();
  (label ? *label : Get<Graphic>()).color = color;
  return *this;
}

Widget Widget::TextSize(float size) const {
  Get<Label>().size = size;
  return *this;
}

Widget Widget::Shadowed() const {
  Get<Label>().shadow = kBlack.WithAlpha(0.55f);
  return *this;
}

Widget Widget::Verbatim() const {
  // Tags in the text are shown as typed, and the letters keep their case.
  Get<Label>().richText = false;
  Get<Label>().upperCase = false;
  return *this;
}

Widget Widget::Clipped() const {
  object->GetOrAdd<RectMask>();
  return *this;
}

// ---- Behaviour

Widget Widget::Named(std::string name) const {
  object->name = std::move(name);
  return *this;
}

Widget Widget::Hidden() const {
  // Inactive, not merely transparent: its components stop updating, and a WhenShown refresh runs
  // once it is activated.
  object->SetActive(false);
  return *this;
}

}  // namespace qv
