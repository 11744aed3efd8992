#pragma once

#include "app/audio_manager.h"
#include "content/ui/action.h"
#include "content/ui/phrase.h"
#include "content/ui/theme.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"

namespace qv {

// Nine places in a rectangle.
enum class Spot { BottomLeft, Bottom, BottomRight, Left, Centre, Right, TopLeft, Top, TopRight };

// The vocabulary that screens are written in: a handle on one rectangle of the interface, for use while building.
// A noun adds a child and returns it; an adjective changes this one and returns it again.
//
//   Widget card = page.body.Panel().Wide(600);
//   results.scoreText = card.Line(Icon::Star, Term("Score")).Figure();
//   card.PrimaryButton(Term("Play Again"), Icon::Replay, ACTION(results, Restart)).Shortcut(Key::Return);
//
// A widget is as large as its content unless it is given a size, grows, or stands in a column, which stretches it.
class Widget {
 public:
  explicit Widget(Object& object);

  Object& Root() const { return *object; }

  // Its own component of that type, or the first one below it.
  template <class T>
  T& Get() const {
    // Whatever the widget is about, its rectangle is that of the whole.
    T* found = subject && !std::is_same_v<T, UiRect> ? subject->Get<T>() : nullptr;
    return *Ref<T>(found ? found : object->GetInChildren<T>());
  }

  template <class T, class... Args>
  T& Add(Args&&... args) const {
    return object->Add<T>(std::forward<Args>(args)...);
  }

  // Wires a field: `view.title = column.Title();`
  template <class T>
  operator Ref<T>() const {
    if constexpr (std::is_same_v<T, Object>) {
      return object;
    } else {
      return Get<T>();
    }
  }

  // ---- Arrangement

  Widget Area(std::string name = "Area") const;  // places nothing: its children use At and Filling
  Widget Row(float gap = Theme::kGap) const;
  Widget Column(float gap = Theme::kGap) const;
  Widget Grid(int columns, Vec2 cellSize = {}) const;  // a 0 shares the room on that axis
  Widget Panel() const;                                // a column on a dark plate
  Widget Strip() const;                                // a row on a dark plate
  Widget Spacer() const;                               // takes all the spare room
  Widget Divider() const;

  // These take the spare room and return the content that moves; Scroller() of that is the window onto it.
  Widget ScrollColumn() const;
  Widget ScrollRow() const;
  Widget Scroller() const;

  // ---- Text

  Widget Title(const Phrase& phrase = {}) const;
  Widget Heading(const Phrase& phrase = {}) const;
  Widget Figure(const Phrase& phrase = Plain("0")) const;  // a number that may run
  Widget Text(const Phrase& phrase = {}) const;
  Widget Note(const Phrase& phrase = {}) const;     // small and muted
  Widget Caption(const Phrase& phrase = {}) const;  // the same in capitals, over or under what it names

  // ---- Pictures

  Widget Glyph(Icon icon, float size = Theme::kIcon) const;
  Widget Picture(Sprite sprite = {}, Image::Fit fit = Image::Fit::Contain) const;
  Widget Plate(Color color, float radius = Theme::kRadius) const;
  Widget Bar(Color color = Theme::kGold) const;  // as an Image, its fill
  Widget Spinner() const;

  // These three lie over their parent.
  Widget Outline(Color color = Theme::kGold) const;  // marks the chosen card
  Widget Badge() const;                              // a red dot: something waits there
  Widget Veil(Color color = Theme::kVeil) const;     // stops fingers too

  // ---- Rows that recur

  Widget Amount(Icon icon, const Phrase& phrase = Plain("0"),
                float size = Theme::kBodyText) const;  // a coin and a price
  Widget Line(Icon icon, const Phrase& name) const;    // names on the left what is then added on the right

  // ---- Buttons. Each shows and sounds its press.

  Widget Button(const Phrase& phrase, Icon icon, Action action) const;
  Widget PrimaryButton(const Phrase& phrase, Icon icon, Action action) const;  // the screen's one main action
  Widget HeroButton(const Phrase& phrase, Icon icon, Action action) const;     // the same, larger
  Widget QuietButton(const Phrase& phrase, Action action) const;               // "No, thanks"
  Widget IconButton(Icon icon, Action action) const;
  Widget RoundButton(Icon icon, Action action) const;                       // over the road
  Widget MenuButton(const Phrase& phrase, Icon icon, Action action) const;  // an icon, with its name beside it
  Widget Card(Action action) const;                                         // a panel that is a button

  // ---- Other controls, named for the pilot

  Widget Slider(std::string name, float min = 0, float max = 1) const;
  Widget Switch(std::string name) const;  // a Toggle
  Widget Field(std::string name, const Phrase& placeholder, int characterLimit = 0) const;
  Widget Dropdown(std::string name) const;

  // ---- Adjectives of place and size

  // Outside any layout. The inset is inwards from an edge, and rightwards or upwards from a middle.
  Widget At(Spot spot, Vec2 inset) const;
  Widget At(Spot spot) const;  // a margin from the edges
  Widget Filling(float inset = 0) const;
  Widget Sized(float width, float height) const;
  Widget Wide(float width) const;
  Widget Tall(float height) const;
  Widget AtLeast(float width, float height = 0) const;
  Widget AtMost(float width, float height = INFINITY) const;
  Widget Growing(float share = 1) const;

  // ---- Adjectives of a row or column, or of a text where they make sense

  Widget Padded(float all) const;
  Widget Padded(float horizontal, float vertical) const;
  Widget Spaced(float gap) const;
  Widget Gathered(Align along) const;
  Widget Aligned(Align across) const;  // children keep their own size
  Widget Stretched() const;
  Widget Centred() const;  // a text's lines; a stack's children, both ways, and the texts then added to it

  // ---- Adjectives of look

  Widget Plated(Color color = Theme::kPanel, float radius = Theme::kRadius) const;  // gives it, or recolours, a plate
  Widget Tinted(Color color) const;                                                 // its text or picture
  Widget TextSize(float size) const;
  Widget Shadowed() const;  // text over the road
  Widget Verbatim() const;  // text that a player wrote: no tags
  Widget Clipped() const;

  // ---- Adjectives of behaviour

  Widget Named(std::string name) const;
  Widget Hidden() const;
  Widget Pressable(Action action) const;  // makes any widget a button
  Widget Shortcut(Key key) const;         // one more key that presses it
  Widget Sounding(SoundType click) const;
  Widget About(const Widget& part) const;  // fields are wired to that part's components first

 private:
  Widget Child(std::string name) const;
  Widget Stack(Axis axis, float gap) const;
  Widget Scroll(Axis axis) const;
  Widget Lettering(const Phrase& phrase, const std::shared_ptr<Font>& font, float size, Color color) const;
  Widget LabelledButton(const Phrase& phrase, Icon icon, Action action, float textSize, Color ink) const;
  UiRect& Frame() const;

  Object* object;
  Object* subject = nullptr;  // the part that fields are wired to first
};

}  // namespace qv
