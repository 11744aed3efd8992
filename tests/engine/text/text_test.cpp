/*
 * Follows text from markup to placed glyphs: what tags and bad bytes turn into, which glyphs are
 * chosen, and where lines break. The helpers shape a string with the fixture's style, so changing
 * a field of that style affects every later call in the same test. Glyphs are compared with those
 * of strings shaped on their own, which avoids writing the font's glyph numbers into the tests.
 */
#include "engine/core/random.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/shaped_text.h"
#include "tests/support/ui_test.h"

namespace qv {
namespace {

class TextTest : public UiTest {
 protected:
  ShapedText Shape(std::string_view text) const { return ShapedText(text, style); }

  // An infinite width means that only explicit line breaks start a new line.
  std::vector<PlacedGlyph> Glyphs(std::string_view text, float width = INFINITY) const {
    std::vector<PlacedGlyph> glyphs;
    Shape(text).Place(width, 0, glyphs);
    return glyphs;
  }

  float Width(std::string_view text) const { return Shape(text).Extent(INFINITY).size.x; }

  // The size of 40 is also the line height the tests count on: two lines measure 80.
  TextStyle style{.font = TestFont(), .size = 40, .richText = true};
};

// The square itself is the texture's, so the atlas holds a glyph only until it has been taken to be uploaded.
TEST_F(TextTest, TheGlyphAtlasHandsOnEachNewGlyphOnceWithItsClearMargin) {
  GlyphAtlas atlas;
  const std::vector<PlacedGlyph> glyphs = Glyphs("AB");
  // These references are read after further lookups, so adding a glyph must not move the entries
  // already there.
  const auto& a = atlas.Find(*glyphs[0].face, glyphs[0].id, 40, 0);
  const auto& b = atlas.Find(*glyphs[1].face, glyphs[1].id, 40, 0);
  // A repeated lookup must not queue the glyph again; two fresh glyphs are expected, not three.
  atlas.Find(*glyphs[0].face, glyphs[0].id, 40, 0);
  const std::vector<GlyphAtlas::Fresh> fresh = atlas.TakeFresh();
  ASSERT_EQ(fresh.size(), 2u);
  EXPECT_EQ(fresh[0].place, a.place);
  EXPECT_EQ(fresh[1].place, b.place);
  EXPECT_EQ(fresh[1].place.x, a.place.x + a.size.x);  // side by side on one shelf
  for (const GlyphAtlas::Fresh& glyph : fresh) {
    ASSERT_EQ(glyph.coverage.size(), size_t(glyph.size.x * glyph.size.y));
    // An empty top row shows the margin, and a value above 128 somewhere shows that the glyph was
    // really drawn.
    const auto topRow = std::span(glyph.coverage).first(glyph.size.x);
    EXPECT_TRUE(std::ranges::all_of(topRow, [](uint8_t value) { return value == 0; }));
    EXPECT_TRUE(std::ranges::any_of(glyph.coverage, [](uint8_t value) { return value > 128; }));
  }
  // Still known after being handed on, so it is not queued a second time.
  atlas.Find(*glyphs[1].face, glyphs[1].id, 40, 0);
  EXPECT_TRUE(atlas.TakeFresh().empty());
}

TEST_F(TextTest, TagsNestAndRestoreWhatWasBefore) {
  // Each closing tag returns to the enclosing value: the size goes 40, 20, 60, back to 20 for "d"
  // and to 40 for "e", while colour and weight last through the inner size change.
  const auto text = ReadMarkup("a<b><size=20><color=#FF0000>b<size=60>c</size>d</color></size></b>e", 40);
  ASSERT_EQ(text.size(), 5u);
  EXPECT_THAT(text, testing::ElementsAre(testing::FieldsAre(U'a', 40, false, std::nullopt),
                                         testing::FieldsAre(U'b', 20, true, Color::Hex(0xFF0000)),
                                         testing::FieldsAre(U'c', 60, true, Color::Hex(0xFF0000)),
                                         testing::FieldsAre(U'd', 20, true, Color::Hex(0xFF0000)),
                                         testing::FieldsAre(U'e', 40, false, std::nullopt)));
}

TEST_F(TextTest, BrokenTagsAndBytesAreShownHarmlessly) {
  // Known tags vanish even when unclosed, stray or crossed, while a tag with an unusable value
  // stays visible as typed. In "<<b>>" only the inner tag is taken, leaving "<>". Each bad byte
  // becomes one replacement character, and the zero byte and the tab become spaces; the explicit
  // length of 4 keeps the text from ending at the zero.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"<b>open", "open"},
      {"shut</b></size></color>", "shut"},
      {"<b><color=#00FF00>crossed</b></color>", "crossed"},
      {"1 < 2 > 0 <", "1 < 2 > 0 <"},
      {"<<b>>", "<>"},
      {"<size=-4>a<size=x>b<color=x>c<i>", "<size=-4>a<size=x>b<color=x>c<i>"},
      {"a\xFF-\xC3", "a\uFFFD-\uFFFD"},
      {std::string_view("a\0\tb", 4), "a  b"},
  };
  for (const auto& [source, shown] : cases) EXPECT_EQ(Shape(source).Plain(), shown);
  // The huge size is cut down, or the width would be in the billions.
  EXPECT_LT(Width("<size=2000000000>M"), 1100);

  style.richText = false;
  EXPECT_EQ(Shape("<b>mine</b>").Plain(), "<b>mine</b>");
}

TEST_F(TextTest, AnyJumbleIsSetAtAnyWidth) {
  // Chosen to upset shaping when joined at random: half a character, a direction override, a
  // combining mark with nothing to sit on, a joiner and unbalanced tags.
  const std::string_view pieces[] = {"<b>",    "</b>",   "<size=9>", "</size>",   "<",     "\n",
                                     " ",      "-",      "word",     "لا",        "مرحبا", "\xE2\x80",
                                     "\u202E", "\u064B", "\u200D",   "\U0001F600"};
  // The fixed seed makes a failing jumble come back on the next run.
  RandomStream random(7);
  for (int round = 0; round < 300; ++round) {
    std::string text;
    for (int count = random.Range(0, 12); count > 0; --count) text += random.Pick(pieces);
    const size_t whole = Glyphs(text).size();
    // Nothing fits in a width of 0, so every possible break is forced; 90 gives ordinary wrapping.
    for (const float width : {0.f, 90.f}) {
      const auto glyphs = Glyphs(text, width);
      // Wrapping may drop glyphs, such as a space at a break, but must not add any.
      EXPECT_LE(glyphs.size(), whole) << text;
      for (const PlacedGlyph& glyph : glyphs) ASSERT_TRUE(IsFinite({glyph.pen, 0})) << text;
    }
  }
}

TEST_F(TextTest, ArabicJoinsAndRunsRightToLeft) {
  const unsigned loneSeen = Glyphs("س").at(0).id;
  // Inside a word the letter takes a joined form at the start, middle and end, so none may match
  // the lone form.
  EXPECT_THAT(Glyphs("سسس"), testing::Each(testing::Field(&PlacedGlyph::id, testing::Ne(loneSeen))));
  EXPECT_FALSE(Shape("سيارة GT 500").LacksGlyphs());

  // The first word is the rightmost, and a number in it still reads from the left.
  const auto glyphs = Glyphs("س 12");
  // Glyphs come in order from left to right on the line: 1, 2, the space, then the letter that was
  // typed first.
  ASSERT_EQ(glyphs.size(), 4u);
  EXPECT_EQ(glyphs[0].id, Glyphs("1")[0].id);
  EXPECT_EQ(glyphs[1].id, Glyphs("2")[0].id);
  EXPECT_EQ(glyphs[3].id, loneSeen);
  EXPECT_GT(glyphs[3].pen.x, glyphs[1].pen.x);

  const float joined = Width("سسس");
  style.letterSpacing = 0.5f;
  EXPECT_EQ(Width("سسس"), joined) << "spacing would break the joins";
}

TEST_F(TextTest, WrappedArabicBeginsOnTheTopLineAndKeepsToTheRight) {
  // Wide enough for the first word but not for both.
  const float width = Width("محمد") + 1;
  const auto glyphs = Glyphs("محمد س", width);
  const PlacedGlyph& last = glyphs.back();
  EXPECT_EQ(last.id, Glyphs("س")[0].id);
  // Y grows upwards, so the second line has the smaller value; 20 is half a line.
  EXPECT_LT(last.pen.y, glyphs.front().pen.y - 20);
  // The pen marks the left edge, so adding the glyph's width gives the right edge, which must meet
  // the edge of the box.
  EXPECT_NEAR(last.pen.x + Width("س"), width, 2);
}

TEST_F(TextTest, LinesBreakBetweenWordsWhileTheyCan) {
  const ShapedText text = Shape("one three\ntwo");
  EXPECT_FLOAT_EQ(text.Extent(INFINITY).size.y, 80);
  // A line exactly as wide as the box must still fit; a rounding error here would wrap it.
  EXPECT_FLOAT_EQ(text.Extent(Width("one three")).size.y, 80);
  EXPECT_FLOAT_EQ(text.Extent(Width("three") + 1).size.y, 120);
  EXPECT_FALSE(text.Extent(Width("three") + 1).splitsWord);
  // "three" cannot fit in the width of "thr", so splitting the word is the only way left.
  EXPECT_TRUE(text.Extent(Width("thr")).splitsWord);
}

TEST_F(TextTest, TabularDigitsAreEquallyWideAndAMissingGlyphIsKnown) {
  // Confirms first that this font's digits differ in width, or the comparison below would prove
  // nothing.
  EXPECT_LT(Width("111"), Width("000"));
  style.tabularDigits = true;
  EXPECT_NEAR(Width("111"), Width("000"), 0.01f);
  EXPECT_TRUE(Shape("車").LacksGlyphs());
}

}  // namespace
}  // namespace qv
