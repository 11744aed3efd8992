/*
 * Checks the engine's small foundations one by one: rotations, curves, random numbers, events,
 * text, JSON and the wall clock. The tests share no fixture, and most build what they need on the
 * spot. The wall clock is the exception, being state of the whole process that its test must hand
 * back.
 */
#include <gmock/gmock.h>

#include "engine/core/curve.h"
#include "engine/core/event.h"
#include "engine/core/json.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/core/wall_clock.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Math, EulerAnglesTurnRightLookDownAndComeBack) {
  EXPECT_LT(glm::distance(Euler(0, 90, 0) * kForward, kRight), 1e-5f);
  EXPECT_LT(glm::distance(Euler(90, 0, 0) * kForward, -kUp), 1e-5f);
  // At pitches of 90 and 270 yaw and roll turn about the same axis, so many triples of angles give
  // one rotation. That is why the rotations are compared and not the angles.
  for (const Vec3& angles : {Vec3(10, 200, 30), Vec3(300, 5, 350), Vec3(90, 40, 25), Vec3(270, 40, 25)}) {
    EXPECT_LT(AngleBetween(Euler(EulerAngles(Euler(angles))), Euler(angles)), 0.1f) << angles.x;
  }
  EXPECT_LT(AngleBetween(LookRotation(Euler(20, 130, 0) * kForward), Euler(20, 130, 0)), 0.01f);
}

TEST(Math, SlerpTurnsTheDirectionAndLerpsTheLength) {
  // Halfway between lengths 2 and 4 is 3. A zero vector has no direction to turn from, so the
  // other's is taken and only the length grows.
  EXPECT_LT(glm::distance(Slerp(kForward * 2.f, kRight * 4.f, 0.5f), glm::normalize(kForward + kRight) * 3.f), 1e-4f);
  EXPECT_LT(glm::distance(Slerp(Vec3(), kForward * 10.f, 0.1f), kForward), 1e-5f);
  const Vec3 reversing = Slerp(kForward, -kForward, 0.5f);
  EXPECT_NEAR(std::abs(reversing.x), 1, 1e-5f) << "an about-turn stays level";
}

TEST(Curve, ASmoothOneNeverOvershootsItsKeys) {
  // The steep rise to 1 followed by an almost flat stretch is where a smooth curve would swing
  // past its key. Outside the keys the end values hold, hence the range from -1 and the look at 9.
  const Curve curve = Curve::Smooth({{0, 0}, {1, 0}, {1.1f, 1}, {5, 1.01f}});
  for (float x = -1; x < 6; x += 0.01f) {
    EXPECT_GE(curve(x), 0);
    EXPECT_LE(curve(x), curve(x + 0.01f) + 1e-6f);
  }
  EXPECT_FLOAT_EQ(curve(9), 1.01f);
}

TEST(Random, AnIntegerRangeLeavesOutItsUpperEnd) {
  RandomStream stream(7);
  std::map<int, int> counts;
  for (int i = 0; i < 3000; ++i) ++counts[stream.Range(-1, 2)];
  // Must come before the loop below, as indexing the map would add a missing value.
  ASSERT_EQ(counts.size(), 3u);
  for (const int value : {-1, 0, 1}) EXPECT_NEAR(counts[value], 1000, 120);
}

TEST(Event, MayBeJoinedLeftAndDestroyedWhileItIsRaised) {
  auto event = std::make_unique<Event<int>>();
  Trackable first, second, late;
  auto shortLived = std::make_unique<Trackable>();
  std::vector<std::string> calls;
  // In round 1 the handler makes the list of subscribers grow under its own feet, removes one,
  // adds one and destroys one. The newcomer is first called in round 2, and still is although the
  // first handler has by then destroyed the event.
  event->Subscribe(first, [&](int round) {
    calls.push_back("first");
    if (round == 2) return event.reset();
    for (int i = 0; i < 50; ++i) event->Subscribe(second, [&](int) { calls.push_back("second again"); });
    event->Unsubscribe(second);
    event->Subscribe(late, [&](int) { calls.push_back("late"); });
    shortLived.reset();
  });
  event->Subscribe(second, [&](int) { calls.push_back("second"); });
  event->Subscribe(*shortLived, [&](int) { calls.push_back("destroyed"); });
  event->Raise(1);
  event->Raise(2);
  EXPECT_THAT(calls, ElementsAre("first", "first", "late"));
}

TEST(Strings, CountCharactersAndSurviveBadBytes) {
  EXPECT_EQ(CharacterCount("añbج"), 4);
  EXPECT_EQ(ToUpper(FirstCharacters("ñandú", 2)), "ÑA");
  // 0xFF never occurs in UTF-8 and 0xC3 wants a second byte, so each becomes one replacement
  // character.
  EXPECT_EQ(ToLower("A\xFF\xC3"), "a\uFFFD\uFFFD");
}

TEST(Strings, APrintableTextLooksLikeWhatItSays) {
  // Marks that turn the writing direction or take no width are dropped, and control characters
  // become blanks. Arabic letters stay as they are.
  for (const auto& [written, shown] : {std::pair("\u202Eevil", "evil"),
                                       {"\u2066ab\u2069c\u200B\u200Dd\uFEFF", "abcd"},
                                       {"a\tb\nc\x7F", "a b c "},
                                       {"ñ جميل", "ñ جميل"}}) {
    EXPECT_EQ(Printable(written), shown) << written;
  }
}

TEST(Strings, WrapAtBlanks) {
  EXPECT_EQ(WrapWords("Close that one, or start ñandú again.", 16), "Close that one,\nor start ñandú\nagain.");
  // "The folder" fills the width of 10 exactly, while a word longer than the width gets a line to
  // itself, unbroken.
  EXPECT_EQ(WrapWords("The folder /a/very/long/path/name is in use", 10),
            "The folder\n/a/very/long/path/name\nis in use");
  EXPECT_EQ(WrapWords("short", 72), "short");
}

TEST(Strings, ReadAndShowNumbers) {
  EXPECT_EQ(ParseInt(" +12 "), 12);
  for (const char* bad : {"", "1.5", "12a", "+-1", "99999999999"}) EXPECT_FALSE(ParseInt(bad)) << bad;
  // Halves round away from zero, and a negative number that rounds to zero loses its sign.
  EXPECT_EQ(FormatFixed(2.5, 0), "3");
  EXPECT_EQ(FormatFixed(-0.125, 2), "-0.13");
  EXPECT_EQ(FormatFixed(-0.001, 1), "0.0");
  EXPECT_EQ(FormatGrouped(-100000), "-100,000");
  EXPECT_EQ(FormatGrouped(1234567, " "), "1 234 567");
}

TEST(Json, AComplaintNamesTheFileAndThePlace) {
  const Json json = Json::Parse(R"({"cars": [{"id": 1}, {"id": 2.5}]})", "cars.json");
  EXPECT_EQ(json["cars"].Items()[0]["id"].As<int>(), 1);
  EXPECT_EQ(json["price"]["amount"].Or(7), 7);
  EXPECT_THAT([&] { json["cars"].Items()[1]["id"].As<int>(); },
              ThrowsMessage<DataError>("cars.json: cars[1].id must be a whole number"));
  EXPECT_THAT([] { Json::Parse("{\n\"key\": secret}", "a.json"); },
              ThrowsMessage<DataError>("a.json is not valid JSON (line 2)"));
  // Nesting this deep must end in an error too, not exhaust the stack.
  EXPECT_THAT([] { Json::Parse(std::string(100000, '['), "b.json"); }, ThrowsMessage<DataError>(HasSubstr("b.json")));
}

TEST(Json, ANulByteEndsNothingEarly) {
  using namespace std::string_literals;
  // The s suffix keeps the zero bytes, where a plain literal would be cut off at the first one.
  for (const std::string& text : {"5\0"s, "5\0 7"s, "{\"gold\": 1\0}"s, "[1,\n2\0]"s, "\"a\0\""s, "{}\0"s}) {
    SCOPED_TRACE(testing::PrintToString(text));
    EXPECT_THAT([&] { Json::Parse(text, "c.json"); }, ThrowsMessage<DataError>(HasSubstr("c.json is not valid JSON")));
  }
  EXPECT_THAT([] { Json::Parse("[1,\n2\0]"s, "c.json"); },
              ThrowsMessage<DataError>("c.json is not valid JSON (line 2)"));
}

TEST(WallClock, IsSetInLocalTimeAndCrossesMidnight) {
  for (const char* bad : {"2027-02-30T00:00:00", "2027-01-05 23:59:50", "2027-01-05T24:00:00", "2027"}) {
    EXPECT_FALSE(WallClock::Parse(bad)) << bad;
  }
  WallClock::SetLocal(*WallClock::Parse("2027-01-05T23:59:50"));
  // Reaches half a second past midnight, and the half is not part of the local time read back.
  WallClock::Advance(10.5);
  EXPECT_EQ(WallClock::LocalNow(), WallClock::Parse("2027-01-06T00:00:00"));
  WallClock::FollowSystem();
}

}  // namespace
}  // namespace qv
