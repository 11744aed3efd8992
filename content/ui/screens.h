#pragma once

#include "app/ui/ui_manager.h"
#include "content/ui/widget.h"
#include "engine/scene/scene.h"

namespace qv {

// Which canvas lies over which.
enum class Depth {
  Picture = -100,
  Screens = 0,
  Dialogs = 100,
  Device = 200,
  Notices = 250,
  Advertisement = 300,
  Loader = 400
};

// Makes a root object a canvas that covers the window and takes fingers.
Widget AddCanvas(Object& root, Depth depth);

// A screen in the usual frame: back and title top left, the balances top right, the main action bottom right.
struct Page {
  Widget screen;
  Widget backButton;
  Widget title;
  Widget header;  // a row, between the title and the balances
  Widget body;    // a column
  Widget tools;   // a row, bottom left
  Widget finish;  // a row, bottom right
};

// Whether a page hides the scene, or frames it as the garage's do.
enum class Backdrop { Veiled, Open };

// A scene's screens and their manager. A screen comes to be when it is first named, so screens may lead to each other
// whichever is written first.
class Screens {
 public:
  explicit Screens(Scene& scene);

  UIManager& Manager() const { return *manager; }

  // Over all of the screens.
  Widget Overlay() const { return overlay; }

  // Name it after the field that refers to it.
  Widget Screen(std::string_view name) const;

  Action Open(std::string_view name) const;  // "OpenScreen:<name>"
  Action Back() const;                       // "OnBackButtonPressed"

  Page AddPage(std::string_view name, const Phrase& title, Backdrop backdrop = Backdrop::Veiled) const;
  Page AddPage(std::string_view name, const Phrase& title, Backdrop backdrop, Action back) const;

 private:
  Widget canvas;
  Widget stack;
  Widget overlay;
  Ref<UIManager> manager;
};

// A titled panel in the middle of `parent`, which it veils. Returns the panel's column.
Widget Dialog(const Widget& parent, const Phrase& title);

// The same panel alone, for those that slide in over a veil of their own.
Widget DialogPanel(const Widget& parent, const Phrase& title);

// A strip that drops in from the top, takes no fingers, and leaves by itself. Returns the column for its words, which
// wrap rather than reach the corners, where a screen keeps its title and balances.
Widget NoticeStrip(Object& root, Icon icon);

// Gold and diamonds, kept up to date.
Widget Balances(const Widget& parent);

// The game's name in its own letters.
Widget Logo(const Widget& parent);

}  // namespace qv
