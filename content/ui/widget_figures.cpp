// Text, pictures, and the rows made of them.
#include "content/ui/widget.h"

namespace qv {

using namespace Theme;

namespace {

class Spin : public Component {
 protected:
  // A full turn takes 360 / 320 = 1.125 seconds, whatever the frame rate.
  void OnUpdate() override { Owner().Rotate(Euler(0, 0, -kDegreesPerSecond * Clock::RealDelta())); }

 private:
  static constexpr float kDegreesPerSecond = 320;
};

}  // namespace

// ---- Text

Widget Widget::Lettering(const Phrase& phrase, const std::shared_ptr<Font>& font, float size, Color color) const {
  // A translated text is named after its term, any other is just "Text".
  const Widget text = Child(phrase.isTerm ? phrase.text : "Text");
  auto& label = text.Add<Label>();
  label.text = phrase.text;
  label.font = font;
  label.size = size;
  label.minSize = kSmallestText;
  label.color = color;
  // Capitals follow from the font: this compares pointers, so DisplayFont has to return the same
  // object each time.
  label.upperCase = font == DisplayFont();
  label.wraps = true;
  // A text in a column that does not stretch its children takes over the column's alignment. It is
  // read once, here, so the column must be aligned before its texts are added. A row does not pass
  // its alignment on, which is why LabelledButton centres its heading itself.
  const auto* stack = object->Get<StackLayout>();
  if (stack && stack->axis == Axis::Vertical && !stack->stretch) label.horizontal = stack->across;

  if (phrase.isTerm) {
    auto& localized = text.Add<LocalizedText>(phrase.text);
    for (const auto& [name, value] : phrase.parameters) localized.SetParameter(name, value);
  }
  return text;
}

Widget Widget::Title(const Phrase& phrase) const { return Lettering(phrase, DisplayFont(), kTitleText, kText); }

Widget Widget::Heading(const Phrase& phrase) const { return Lettering(phrase, DisplayFont(), kHeadingText, kText); }

Widget Widget::Figure(const Phrase& phrase) const {
  const Widget figure = Heading(phrase).TextSize(44);
  // Digits of equal width keep a running number from jittering.
  figure.Get<Label>().tabularDigits = true;
  figure.Get<Label>().wraps = false;
  return figure;
}

Widget Widget::Text(const Phrase& phrase) const { return Lettering(phrase, TextFont(), kBodyText, kText); }

Widget Widget::Note(const Phrase& phrase) const { return Lettering(phrase, TextFont(), 26, kMuted); }

Widget Widget::Caption(const Phrase& phrase) const {
  const Widget caption = Note(phrase).TextSize(kSmallestText);
  // Set by hand, since Lettering gives capitals to the display font alone.
  caption.Get<Label>().upperCase = true;
  caption.Get<Label>().letterSpacing = 0.05f;
  return caption;
}

// ---- Pictures

Widget Widget::Glyph(Icon icon, float size) const {
  return Picture(SpriteOf(icon)).Named("Icon").Sized(size, size).Tinted(ColorOf(icon));
}

Widget Widget::Picture(Sprite sprite, Image::Fit fit) const {
  const Widget picture = Child("Picture");
  auto& image = picture.Add<Image>();
  image.sprite = std::move(sprite);
  image.fit = fit;
  // A covering picture reaches its edges, so its corners are rounded like a plate's; a contained
  // one may stop short of them.
  if (fit == Image::Fit::Cover) image.cornerRadii = Vec4(kRadius);
  return picture;
}

Widget Widget::Plate(Color color, float radius) const { return Child("Plate").Plated(color, radius); }

Widget Widget::Bar(Color color) const {
  const Widget track = Plate(kTrack, kRound).Named("Bar").Tall(14);
  const Widget fill = track.Plate(color, kRound).Named("Fill").Filling();
  fill.Get<Image>().fillAmount = 0;
  // Fields of type Image get the fill, whose fillAmount starts at 0, while size and place
  // adjectives still act on the track.
  return track.About(fill);
}

Widget Widget::Spinner() const {
  const Widget spinner = Child("Spinner").Sized(72, 72);
  // The outline is a clear plate with a border, which full rounding turns into a ring. A fill of
  // 0.72 leaves an arc of about 259 degrees. Spin goes on the arc, so the spinner's own rectangle
  // does not turn.
  const Widget arc = spinner.Outline();
  auto& ring = arc.Get<Image>();
  ring.cornerRadii = Vec4(kRound);
  ring.borderWidth = 8;
  ring.fillMethod = Image::FillMethod::Radial;
  ring.fillAmount = 0.72f;
  arc.Add<Spin>();
  return spinner;
}

Widget Widget::Outline(Color color) const {
  // Alpha 0 leaves just the border to be seen.
  const Widget outline = Plate(color.WithAlpha(0)).Named("Outline").Filling();
  outline.Get<Image>().borderWidth = 4;
  outline.Get<Image>().borderColor = color;
  return outline;
}

Widget Widget::Badge() const {
  // After About the dot hangs on that part: on a MenuButton it marks the icon's square, not the
  // far end of the row. Insets run inwards, so -8 pushes it 8 beyond the corner.
  const Widget host(subject ? *subject : *object);
  return host.Plate(kBad, kRound).Named("Badge").Sized(28, 28).At(Spot::TopRight, Vec2(-8));
}

Widget Widget::Veil(Color color) const {
  const Widget veil = Plate(color, 0).Named("Veil").Filling();
  // A plate does not ask for touches by itself; this makes the veil catch them before what lies
  // beneath.
  veil.Get<Image>().raycastTarget = true;
  return veil;
}

// ---- Rows

Widget Widget::Amount(Icon icon, const Phrase& phrase, float size) const {
  const Widget row = Row(std::min(size * 0.35f, kGap)).Named("Amount");
  // Above kHeadingText the number is a Figure in the icon's colour, beside an icon of its own
  // size. Up to that it is body text, with the icon 1.3 times as large.
  const bool large = size > kHeadingText;
  row.Glyph(icon, size * (large ? 1 : 1.3f));
  const Widget figure = (large ? row.Figure(phrase).Tinted(ColorOf(icon)) : row.Text(phrase)).TextSize(size);
  // Repeated for the Text branch, which sets neither of these.
  figure.Get<Label>().tabularDigits = true;
  figure.Get<Label>().wraps = false;
  return row;
}

Widget Widget::Line(Icon icon, const Phrase& name) const {
  const Widget row = Row().Named("Line").AtLeast(0, 64);
  if (icon != Icon::None) row.Glyph(icon).Tinted(kMuted);
  // Growing fills the middle, so whatever the caller adds next ends up on the right.
  row.Text(name).Growing();
  return row;
}

}  // namespace qv
