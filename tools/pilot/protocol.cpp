/*
 * Turns a line of JSON into a call on the Pilot, and the outcome into a line of JSON. Answer wraps
 * the line in Arguments, finds item 0 in kCommands and hands the function a reply that already
 * says ok, to which it may add fields. Bad arguments and refused commands are reported by
 * throwing; Answer catches that and replaces the whole reply by the error. What lasts from one
 * command to the next lives in the Pilot, the preferences and the clock.
 */
#include "tools/pilot/protocol.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "engine/core/wall_clock.h"
#include "engine/store/prefs.h"
#include "tools/pilot/pilot.h"

namespace qv {
namespace {

using Reply = nlohmann::ordered_json;

// The items of a command, its name first.
class Arguments {
 public:
  // `line` is only a view, so the text must outlive this object.
  explicit Arguments(std::string_view line) : line(line), items(Json::Parse(line, "the command").Items()) {}

  bool Has(size_t index) const { return index < items.size(); }

  const Json& operator[](size_t index) const {
    if (!Has(index)) throw PilotError("the command lacks an argument");
    return items[index];
  }

  std::string Text(size_t index) const { return (*this)[index].As<std::string>(); }

  Vec2 Point(size_t index) const { return {(*this)[index].As<float>(), (*this)[index + 1].As<float>()}; }

  double Duration(size_t index) const {
    const double seconds = (*this)[index].As<double>();
    if (seconds < 0) items[index].Reject("must not be negative");
    return seconds;
  }

  // 1 is an integer and 1.0 a float.
  Prefs::Value Preference(size_t index) const {
    const Json& value = (*this)[index];
    if (value.IsString()) return Text(index);
    // nlohmann keeps the two kinds of number apart, so the line is parsed once more just to ask.
    // ["pref", "x", 1.0] stores a float, and 1 in its place an int. The index is in range, as the
    // first line has checked it.
    return Reply::parse(line)[index].is_number_float() ? Prefs::Value(value.As<float>()) : value.As<int>();
  }

 private:
  std::string_view line;
  std::vector<Json> items;
};

template <class T>
T Required(std::optional<T> value, const Json& from, std::string_view complaint) {
  // Reject has to throw, since the next line reads the value without asking again.
  if (!value) from.Reject(complaint);
  return *value;
}

Reply Listed(Vec3 vector) { return {vector.x, vector.y, vector.z}; }

void ReportState(Pilot& pilot, const Arguments&, Reply& reply) {
  const GameState state = pilot.State();
  // car is null and others empty until filled below, so a reader finds the same keys in every
  // state.
  reply.update({{"scene", state.scene},
                {"screen", state.screen},
                {"timeScale", state.timeScale},
                {"errors", state.errors},
                {"car", nullptr},
                {"others", Reply::array()}});
  if (const auto& car = state.car) {
    reply["car"] = {{"position", Listed(car->position)},
                    {"yaw", car->yaw},
                    {"kmh", car->kmh},
                    {"gear", car->gear},
                    {"rpm", car->rpm}};
  }
  for (const GameState::Other& other : state.others) {
    reply["others"].push_back({{"kind", other.kind},
                               {"position", Listed(other.position)},
                               {"kmh", other.kmh},
                               {"width", other.size.x},
                               {"length", other.size.y}});
    if (other.kind == "player") reply["others"].back().update({{"look", other.look}, {"emote", other.emote}});
  }
}

void ReportWidgets(Pilot&, const Arguments&, Reply& reply) {
  reply["widgets"] = Reply::array();
  for (const WidgetInfo& widget : InspectWidgets()) {
    // Corner and size are rounded apart, so their sum can miss the rounded far edge by one: 10.4
    // and 20.4 give 10 and 20, while the edge at 30.8 would give 31.
    const IVec2 corner = glm::round(widget.rect.min), size = glm::round(widget.rect.Size());
    reply["widgets"].push_back({{"name", widget.object->name},
                                {"kind", widget.kind},
                                {"text", widget.text},
                                {"rect", {corner.x, corner.y, size.x, size.y}},
                                {"usable", widget.usable},
                                {"clipped", widget.clipped}});
  }
}

void ReportStats(Pilot& pilot, const Arguments&, Reply& reply) {
  const Pilot::Stats stats = pilot.Measure();
  reply.update({{"logicMs", stats.logicMs},
                {"drawMs", stats.drawMs},
                {"drawCalls", stats.drawCalls},
                {"triangles", stats.triangles},
                {"objects", stats.objects},
                {"voices", stats.voices}});
}

void Tap(Pilot& pilot, const Arguments& given, Reply&) {
  // ["tap", "Play"] goes by name and ["tap", 640, 360] by point.
  given[1].IsString() ? pilot.Tap(given.Text(1)) : pilot.Tap(given.Point(1));
}

void MoveFinger(Pilot& pilot, const Arguments& given, Reply&) {
  using Phase = FingerEvent::Phase;
  static const std::map<std::string, Phase> phases{{"down", Phase::Down}, {"move", Phase::Move}, {"up", Phase::Up}};
  const auto phase = phases.find(given.Text(2));
  if (phase == phases.end()) given[2].Reject("must be down, move or up");
  // Items 3 and 4 are the point. No frame runs here, so the game learns of it when a later command
  // lets time pass.
  pilot.Finger(given[1].As<int>(), phase->second, given.Point(3));
}

void SetKey(Pilot& pilot, const Arguments& given, Reply&) {
  pilot.SetKey(Required(KeyNamed(given.Text(1)), given[1], "must name a key"), given[2].As<bool>());
}

void UsePreference(Pilot&, const Arguments& given, Reply& reply) {
  // With a value it stores first and then reads back; without one it only reads. A name that holds
  // nothing gives null.
  if (given.Has(2)) Prefs::Set(given.Text(1), given.Preference(2));
  reply["value"] = nullptr;
  if (const auto value = Prefs::Get(given.Text(1)))
    std::visit([&](const auto& held) { reply["value"] = held; }, *value);
}

void SetClock(Pilot&, const Arguments& given, Reply&) {
  WallClock::SetLocal(Required(WallClock::Parse(given.Text(1)), given[1], "must be like 2027-01-05T23:59:50"));
}

void UseMonkey(Pilot& pilot, const Arguments& given, Reply& reply) {
  using enum Monkey::Mood;
  static const std::map<std::string, Monkey::Mood> moods{
      {"roaming", Roaming}, {"staying", Staying}, {"homesick", Homesick}};
  const auto mood = moods.find(given.Text(1));
  if (mood == moods.end()) given[1].Reject("must be roaming, staying or homesick");
  // A seed starts a new monkey, whose taps count from nothing. Without one the present monkey just
  // changes its mood, and if there is none, given[2] throws for the missing argument.
  if (given.Has(2) || !pilot.monkey) pilot.monkey.emplace(given[2].As<int>());
  pilot.monkey->mood = mood->second;
  reply.update({{"home", pilot.monkey->IsHome()}, {"taps", pilot.monkey->Taps()}});
}

// The lambdas capture nothing, which lets them convert to the plain function pointers held here.
// Arguments count from 1, since item 0 is the name.
const std::map<std::string, void (*)(Pilot&, const Arguments&, Reply&)> kCommands{
    {"wait", [](Pilot& pilot, const Arguments& given, Reply&) { pilot.Wait(given.Duration(1)); }},
    {"state", ReportState},
    {"ui", ReportWidgets},
    {"tap", Tap},
    {"finger", MoveFinger},
    {"key", SetKey},
    {"type", [](Pilot& pilot, const Arguments& given, Reply&) { pilot.Type(given.Text(1)); }},
    {"tilt", [](Pilot& pilot, const Arguments& given, Reply&) { pilot.Tilt(given[1].As<float>()); }},
    {"pref", UsePreference},
    {"load", [](Pilot& pilot, const Arguments& given, Reply&) { pilot.Load(given[1].As<int>()); }},
    {"clock", SetClock},
    {"shot", [](Pilot& pilot, const Arguments& given, Reply&) { pilot.Shot(given.Text(1)); }},
    {"record", [](Pilot& pilot, const Arguments& given, Reply&) { pilot.Record(given.Text(1), given.Duration(2)); }},
    {"stats", ReportStats},
    {"monkey", UseMonkey},
};

}  // namespace

std::string Answer(Pilot& pilot, std::string_view commandLine) {
  Reply reply{{"ok", true}};
  try {
    const Arguments given(commandLine);
    const auto command = kCommands.find(given.Text(0));
    if (command == kCommands.end()) throw PilotError("there is no command " + given.Text(0));
    command->second(pilot, given, reply);
  } catch (const std::exception& failure) {
    // Assigned, not updated, so fields filled in before the failure vanish. Frames that ran by
    // then are not undone.
    reply = {{"ok", false}, {"error", failure.what()}};
  }
  // This lies outside the try, so bytes that are not UTF-8 are replaced instead of throwing.
  // Indent -1 keeps the answer on one line.
  return reply.dump(-1, ' ', false, Reply::error_handler_t::replace);
}

}  // namespace qv
