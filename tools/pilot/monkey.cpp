/*
 * Plays the game at random by posting input, one short plan at a time. Step waits out the frames
 * of the last move, makes a new plan when the old one is used up, and carries out moves until one
 * asks for a wait. Deeds pick their targets when they are planned, from the widgets usable at that
 * moment, and append their moves to the shared queue. The mood decides whether a plan may be
 * anything or has to seek the way home.
 */
#include "tools/pilot/monkey.h"

#include "app/scene_loader.h"
#include "engine/host/application.h"
#include "gameplay/run/game_play_handler.h"
#include "tools/pilot/pilot.h"

namespace qv {
namespace {

using Phase = FingerEvent::Phase;

constexpr int kPressFrames = 3;

std::vector<WidgetInfo> UsableWidgets() {
  std::vector<WidgetInfo> widgets = InspectWidgets();
  std::erase_if(widgets, [](const WidgetInfo& widget) { return !widget.usable || widget.kind == "text"; });
  return widgets;
}

// Matches part of the object's name, with case. PlanWayOut relies on "OpenPauseScreen" passing,
// through "Pause", since it looks for that button among the ways left.
bool LooksLikeAWayOut(const WidgetInfo& widget) {
  constexpr std::array kWords{"Home", "Back", "Close", "Skip", "Leave", "Cancel", "Pause", "Destroy", "Accept"};
  return std::ranges::any_of(kWords,
                             [&](const char* word) { return widget.object->name.find(word) != std::string::npos; });
}

bool IsPlayButton(const WidgetInfo& widget) { return widget.object->name == "OpenScreen:screenGameModeSelection"; }

int FramesIn(float seconds) { return RoundToInt(seconds / Pilot::kFrame); }

}  // namespace

void Monkey::Step() {
  // A move of 3 frames lets the next one run three steps later. One of 0 frames lets it run in the
  // same step, which is how several events fall together.
  if (--framesToWait > 0) return;
  if (plan.empty()) mood == Mood::Homesick ? PlanWayOut() : PlanAnything();
  while (!plan.empty() && framesToWait <= 0) {
    if (plan.front().make) plan.front().make();
    framesToWait = plan.front().frames;
    plan.pop_front();
  }
}

bool Monkey::IsHome() const {
  // An unfinished plan may still have a finger or key down, so it does not count as home.
  return plan.empty() && !SceneLoader::Instance() && std::ranges::any_of(UsableWidgets(), IsPlayButton);
}

void Monkey::PlanAnything() {
  struct Deed {
    int weight;
    void (Monkey::*plan)();
  };

  static constexpr Deed kDeeds[] = {{50, &Monkey::TapOnce},    {10, &Monkey::TapRepeatedly}, {8, &Monkey::TapTwoAtOnce},
                                    {6, &Monkey::TapAnywhere}, {7, &Monkey::Drag},           {5, &Monkey::PressAnyKey},
                                    {4, &Monkey::PressBack},   {4, &Monkey::Drive},          {4, &Monkey::Type},
                                    {1, &Monkey::Resize},      {1, &Monkey::LookAway}};  // a hundred in all
  // Each weight is taken from the roll until it falls below 0: 55 less 50 is 5, less 10 is -5, so
  // TapRepeatedly is chosen. The weights have to cover the whole range of the roll, or the search
  // would find no deed.
  int roll = random.Range(0, 100);
  (this->*std::ranges::find_if(kDeeds, [&](const Deed& deed) { return (roll -= deed.weight) < 0; })->plan)();
  // Added even when the deed planned nothing, as Drive does without a car. About one rest in 25 is
  // a long one.
  Rest(random.Chance(0.04f) ? random.Range(3.f, 12.f) : random.Range(0.f, 0.6f));
}

void Monkey::PlanWayOut() {
  if (IsHome()) return Rest(0.5f);
  std::vector<WidgetInfo> ways = UsableWidgets();
  std::erase_if(ways, std::not_fn(LooksLikeAWayOut));
  const auto isPauseButton = [](const WidgetInfo& way) { return way.object->name == "OpenPauseScreen"; };
  if (QZ_GamePlayHandler::IsOnlineRacing() && std::ranges::any_of(ways, isPauseButton)) {
    return Hold(Key::Up, FramesIn(10));  // leaving a race has its price, so the sure way out is over the line
  }
  // Answers only half of the time, so that a way out gets its turn while a text field is open.
  if (Input::TextEntryActive() && random.Chance(0.5f)) {
    GiveName();
  } else if (ways.empty() || random.Chance(0.1f)) {
    // Now and then it tries something else even if there are ways out, so a button that leads
    // nowhere cannot hold it for good.
    random.Chance(0.5f) ? PressBack() : TapOnce();
  } else {
    const Vec2 point = random.Pick(ways).rect.Centre();
    Touch(point, point, kPressFrames);
  }
  Rest(0.7f);
}

// The first question for a nickname takes no other answer.
void Monkey::GiveName() {
  // Clears up to twenty letters that the field may already hold.
  for (int letter = 0; letter < 20; ++letter) Hold(Key::Backspace, 1);
  Post(TextEvent{"Monkey"}, 1);
  Hold(Key::Return, kPressFrames);
}

Vec2 Monkey::AnyPoint() {
  const float x = random.Value(), y = random.Value();
  return Vec2(x, y) * Vec2(App().screenSize);
}

// Of two, the one it has tapped less: that takes it deeper than chance alone would.
Vec2 Monkey::AnyControl() {
  std::vector<WidgetInfo> widgets = UsableWidgets();
  if (mood == Mood::Staying && random.Chance(0.9f)) std::erase_if(widgets, LooksLikeAWayOut);
  if (widgets.empty()) return AnyPoint();
  const std::string screen = ReadGameState().screen;
  // Counted by screen and name together, so buttons of one name on two screens do not share a
  // count. A new entry starts at 0.
  const auto tapsOf = [&](const WidgetInfo& widget) -> int& { return taps[screen + " " + widget.object->name]; };
  const WidgetInfo &first = random.Pick(widgets), &second = random.Pick(widgets);
  const WidgetInfo& chosen = tapsOf(first) <= tapsOf(second) ? first : second;
  ++tapsOf(chosen);
  return chosen.rect.Centre();
}

// ---- Moves

void Monkey::Post(const auto& event, int frames) {
  // The event is copied into the move, since it is posted later, when the caller's own is gone.
  plan.push_back({[event] { Input::Post(event); }, frames});
}

void Monkey::Rest(float seconds) { plan.push_back({nullptr, FramesIn(seconds)}); }

void Monkey::Touch(Vec2 from, Vec2 to, int frames) {
  // A still touch stays down for all its frames. A drag stays for one, then moves in equal parts:
  // over 4 frames, to a quarter, half, three quarters and the end.
  Post(FingerEvent{0, Phase::Down, from}, from == to ? frames : 1);
  for (int frame = 1; from != to && frame <= frames; ++frame) {
    Post(FingerEvent{0, Phase::Move, Lerp(from, to, float(frame) / float(frames))}, 1);
  }
  Post(FingerEvent{0, Phase::Up, to}, 1);
}

void Monkey::Hold(Key key, int frames) {
  Post(KeyEvent{key, true}, frames);
  Post(KeyEvent{key, false}, 1);
}

// ---- Deeds

void Monkey::TapOnce() {
  const Vec2 point = AnyControl();
  Touch(point, point, kPressFrames);
}

void Monkey::TapRepeatedly() {
  const Vec2 point = AnyControl();
  for (int times = random.Range(2, 5); times > 0; --times) Touch(point, point, 1);
}

void Monkey::TapTwoAtOnce() {
  const std::array points{AnyControl(), AnyControl()};
  for (const Phase phase : {Phase::Down, Phase::Up}) {
    // The 0 frames put both fingers down in one step, and later lift both in one step.
    Post(FingerEvent{0, phase, points[0]}, 0);
    Post(FingerEvent{1, phase, points[1]}, 2);
  }
}

void Monkey::TapAnywhere() {
  const Vec2 point = AnyPoint();
  Touch(point, point, kPressFrames);
}

void Monkey::Drag() {
  const std::array ends{AnyControl(), AnyPoint()};
  Touch(ends[0], ends[1], random.Range(3, 36));
}

void Monkey::PressAnyKey() { Hold(Key(random.Range(0, int(Key::Count))), kPressFrames); }

void Monkey::PressBack() {
  // While it is staying, it goes through with this only three times in ten; in another mood,
  // always.
  if (mood != Mood::Staying || random.Chance(0.3f)) Hold(Key::Escape, kPressFrames);
}

void Monkey::Drive() {
  if (!ReadGameState().car) return;
  static constexpr std::array kKeys{Key::Left, Key::Right, Key::Down, Key::Space, Key::N};
  // Held through all the turns and let go at the end. Up is not among the keys picked below, so no
  // turn releases it early.
  Post(KeyEvent{Key::Up, true}, 0);
  for (int turns = random.Range(2, 20); turns > 0; --turns) {
    const Key key = random.Pick(kKeys);
    Post(TiltEvent{random.Range(-1.f, 1.f)}, 0);
    Hold(key, random.Range(0, 30));
    Rest(random.Range(0.f, 2.f));
  }
  Post(KeyEvent{Key::Up, false}, 0);
}

void Monkey::Type() {
  static constexpr std::array kTexts{"30",    "-1",    "99999999999", " ",  "<size=999>",
                                     "{0}%s", "مرحبا", "\xFF\xC3",    "ñ🚗", "ABCDE"};
  if (!Input::TextEntryActive()) return;
  Post(TextEvent{random.Pick(kTexts)}, 1);
  if (random.Chance(0.5f)) Hold(Key::Return, kPressFrames);
}

void Monkey::Resize() {
  static constexpr IVec2 kSizes[] = {{1280, 720}, {1024, 768}, {2400, 1080}, {480, 270}, {600, 1000}};
  // Takes effect while planning, not from the queue, so points chosen afterwards already use the
  // new size.
  App().screenSize = random.Pick(kSizes);
}

// The finger goes down before the focus is lost and lifts after it returns, usually elsewhere, so
// the touch spans the interruption. Both changes of focus are in one plan, so focus is back before
// another is made.
void Monkey::LookAway() {
  Post(FingerEvent{0, Phase::Down, AnyControl()}, 1);
  plan.push_back({[] { App().SetFocused(false); }, random.Range(1, 60)});
  plan.push_back({[] { App().SetFocused(true); }, 0});
  Post(FingerEvent{0, Phase::Up, AnyPoint()}, 0);
}

}  // namespace qv
