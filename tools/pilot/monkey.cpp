#include "tools/pilot/monkey.h"

#include "app/scene_loader.h"
#include "engine/host/application.h"

namespace qv {
namespace {

using Phase = FingerEvent::Phase;

std::vector<WidgetInfo> UsableWidgets() {
  std::vector<WidgetInfo> widgets = InspectWidgets();
  std::erase_if(widgets, [](const WidgetInfo& widget) { return !widget.usable || widget.kind == "text"; });
  return widgets;
}

bool LooksLikeAWayOut(const WidgetInfo& widget) {
  constexpr std::array kWords{"Home", "Back", "Close", "Skip", "Leave", "Cancel", "Pause", "Destroy", "Accept"};
  return std::ranges::any_of(kWords,
                             [&](const char* word) { return widget.object->name.find(word) != std::string::npos; });
}

}  // namespace

void Monkey::Act() {
  struct Deed {
    int weight;
    void (Monkey::*act)();
  };

  static constexpr Deed kDeeds[] = {{50, &Monkey::TapOnce},    {10, &Monkey::TapRepeatedly}, {8, &Monkey::TapTwoAtOnce},
                                    {6, &Monkey::TapAnywhere}, {7, &Monkey::Drag},           {5, &Monkey::PressAnyKey},
                                    {4, &Monkey::PressBack},   {4, &Monkey::Drive},          {4, &Monkey::Type},
                                    {1, &Monkey::Resize},      {1, &Monkey::LookAway}};  // a hundred in all
  int roll = random.Range(0, 100);
  (this->*std::ranges::find_if(kDeeds, [&](const Deed& deed) { return (roll -= deed.weight) < 0; })->act)();
  pilot.Wait(random.Chance(0.04f) ? random.Range(3.f, 12.f) : random.Range(0.f, 0.6f));
}

bool Monkey::FindWayHome(double seconds) {
  const auto atHome = [&] {
    const auto drive = pilot.FindWidget("OpenScreen:screenGameModeSelection");
    return drive && drive->usable && !SceneLoader::Instance();
  };
  for (const double end = Clock::RealNow() + seconds; !atHome(); pilot.Wait(0.7)) {
    if (Clock::RealNow() > end) return false;
    std::vector<WidgetInfo> ways = UsableWidgets();
    std::erase_if(ways, std::not_fn(LooksLikeAWayOut));
    if (!ways.empty()) {
      pilot.Tap(random.Pick(ways).rect.Centre());
    } else {
      random.Chance(0.5f) ? PressBack() : TapOnce();
    }
  }
  return true;
}

Vec2 Monkey::AnyPoint() {
  const float x = random.Value(), y = random.Value();
  return Vec2(x, y) * Vec2(App().screenSize);
}

// Of two, the one it has tapped less: that takes it deeper than chance alone would.
Vec2 Monkey::AnyControl() {
  const std::vector<WidgetInfo> widgets = UsableWidgets();
  if (widgets.empty()) return AnyPoint();
  const auto tapsOf = [&](const WidgetInfo& widget) -> int& {
    return taps[pilot.State().screen + " " + widget.object->name];
  };
  const WidgetInfo &first = random.Pick(widgets), &second = random.Pick(widgets);
  const WidgetInfo& chosen = tapsOf(first) <= tapsOf(second) ? first : second;
  ++tapsOf(chosen);
  return chosen.rect.Centre();
}

void Monkey::TapOnce() { pilot.Tap(AnyControl()); }

void Monkey::TapRepeatedly() {
  const Vec2 point = AnyControl();
  for (int times = random.Range(2, 5); times > 0; --times) pilot.Drag(point, point, 0);
}

void Monkey::TapTwoAtOnce() {
  const std::array points{AnyControl(), AnyControl()};
  for (const Phase phase : {Phase::Down, Phase::Up}) {
    for (int finger = 0; finger < 2; ++finger) pilot.Finger(finger, phase, points[finger]);
    pilot.Frames(2);
  }
}

void Monkey::TapAnywhere() { pilot.Tap(AnyPoint()); }

void Monkey::Drag() {
  const std::array ends{AnyControl(), AnyPoint()};
  pilot.Drag(ends[0], ends[1], random.Range(0.05f, 0.6f));
}

void Monkey::PressAnyKey() { pilot.Press(Key(random.Range(0, int(Key::Count)))); }

void Monkey::PressBack() { pilot.Press(Key::Escape); }

void Monkey::Drive() {
  if (!pilot.State().car) return;
  static constexpr std::array kKeys{Key::Left, Key::Right, Key::Down, Key::Space, Key::N};
  pilot.SetKey(Key::Up, true);
  for (int turns = random.Range(2, 20); turns > 0; --turns) {
    const Key key = random.Pick(kKeys);
    pilot.Tilt(random.Range(-1.f, 1.f));
    pilot.SetKey(key, true);
    pilot.Wait(random.Range(0.f, 0.5f));
    pilot.SetKey(key, false);
    pilot.Wait(random.Range(0.f, 2.f));
  }
  pilot.SetKey(Key::Up, false);
}

void Monkey::Type() {
  static constexpr std::array kTexts{"30",    "-1",    "99999999999", " ",  "<size=999>",
                                     "{0}%s", "مرحبا", "\xFF\xC3",    "ñ🚗", "ABCDE"};
  if (Input::TextEntryActive()) pilot.Type(random.Pick(kTexts));
}

void Monkey::Resize() {
  static constexpr IVec2 kSizes[] = {{1280, 720}, {1024, 768}, {2400, 1080}, {480, 270}, {600, 1000}};
  App().screenSize = random.Pick(kSizes);
}

void Monkey::LookAway() {
  pilot.Finger(0, Phase::Down, AnyControl());
  pilot.Frames();
  App().SetFocused(false);
  pilot.Frames(random.Range(1, 60));
  App().SetFocused(true);
  pilot.Finger(0, Phase::Up, AnyPoint());
}

}  // namespace qv
