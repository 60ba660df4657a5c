/*
 * Checks text from layout to drawn quads. Paragraph is tested alone, by the places and the scale
 * it gives its glyphs in a box, and the atlas by filling it until a second page appears. The label
 * tests then put a Label on a node, change its text or size, and read back either the node's size
 * or the quads that the batcher builds. Box sizes are mostly given as measured widths of words, so
 * that they follow the font.
 */
#include "engine/text/label.h"

#include "engine/gfx/batcher.h"
#include "engine/scene/draw_order.h"
#include "engine/scene/world.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/paragraph.h"
#include "engine/text/typeface.h"

namespace morvane::text {
namespace {

// The smallest size is half the full one, so no scale in these tests goes below 0.5.
constexpr TextStyle kStyle{.size = 40, .minSize = 20};

float WidthOf(std::string_view text) { return Paragraph(text, kStyle).Width(); }

// The glyphs of an ASCII text as they were set, with "|" between the lines.
std::string Lines(std::string_view text, const Setting& setting) {
  std::string lines;
  for (size_t i = 0; i < setting.glyphs.size(); ++i) {
    // The y axis points up, so a pen lower than the one before has begun a new line. Spaces have
    // no glyph, which is why the expected lines run their words together.
    if (i > 0 && setting.glyphs[i].pen.y < setting.glyphs[i - 1].pen.y) lines += '|';
    lines += text[setting.glyphs[i].character];
  }
  return lines;
}

TEST(Paragraph, WrapsThenShrinksThenSplitsWords) {
  struct Case {
    std::string_view text;
    Vec2 box;
    std::string_view lines;
    float scale;
    bool overflows;
  };
  // A line is 48 high at full size. Eight letters in the width of six shrink to 6 / 8 = 0.75. In
  // the width of three, half size lets six stand on a line, so the word splits where the height
  // allows two lines and overflows where it does not. A box of zero size sets no limit. Words may
  // break after a hyphen but not after a slash.
  const Case cases[]{
      {"one two", {WidthOf("one two"), 40}, "onetwo", 1, false},
      {"one two six", {WidthOf("one two"), 100}, "onetwo|six", 1, false},
      {"one\n\ntwo", {0, 0}, "one|two", 1, false},
      {"well-fed 3/5", {WidthOf("fed 3/"), 200}, "well-|fed|3/5", 1, false},
      {"one two", {WidthOf("one two") * 0.75f, 40}, "onetwo", 0.75f, false},
      {"oooooooo", {WidthOf("oooooo"), 200}, "oooooooo", 0.75f, false},
      {"oooooooo", {WidthOf("ooo"), 200}, "oooooo|oo", 0.5f, false},
      {"oooooooo", {WidthOf("ooo"), 20}, "oooooooo", 0.5f, true},
      {"a\nb\nc", {100, 40}, "a|b|c", 0.5f, true},
      // A box of one line keeps it, however long the text: it shrinks rather than wrap at a smaller size.
      {"one two", {WidthOf("one two") * 0.75f, 80}, "onetwo", 0.75f, false},
      // One with three lines wraps at the full size before it shrinks.
      {"one two six", {WidthOf("one two") * 0.8f, 150}, "one|two|six", 1, false},
      {"", {10, 10}, "", 1, false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.lines);
    const Setting setting = Paragraph(each.text, kStyle).Set(each.box);
    EXPECT_EQ(Lines(each.text, setting), each.lines);
    EXPECT_NEAR(setting.scale, each.scale, 0.01f);
    EXPECT_EQ(setting.overflows, each.overflows);
  }
}

TEST(Paragraph, AlignsAndKerns) {
  const auto pen = [](Align align, VerticalAlign vertical) {
    // The space after the letter must not count when the line is set to the right, so the pen
    // stands one letter's width from the edge. In height, 148 less a line of 48 leaves the 100
    // between top and bottom.
    return Paragraph("A ", kStyle.Aligned(align, vertical)).Set({200, 148}).glyphs[0].pen;
  };
  const Vec2 topLeft = pen(Align::Left, VerticalAlign::Top);
  const Vec2 bottomRight = pen(Align::Right, VerticalAlign::Bottom);
  EXPECT_EQ(topLeft.x, 0);
  EXPECT_NEAR(bottomRight.x, 200 - WidthOf("A"), 0.01f);
  EXPECT_NEAR(topLeft.y - bottomRight.y, 100, 0.01f);
  EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 1);
}

TEST(Paragraph, HasAGlyphForEveryLanguageAndSign) {
  for (const Font font : {Font::Black, Font::ExtraBold}) {
    for (const PlacedGlyph& glyph : Paragraph("ßÄœÇñ¿ãìЁжЩ«»…’€₽∞★☆", {.font = font}).Set({}).glyphs) {
      // Glyph 0 is what a font gives for a character it lacks.
      EXPECT_NE(glyph.id, 0u) << glyph.character;
    }
  }
}

TEST(GlyphAtlas, GoesOnToAnotherPageWhenOneIsFull) {
  std::set<const Texture*> pages;
  for (uint32_t id = 0; id < 1000 && pages.size() < 2; ++id) {
    const AtlasGlyph& glyph = AtlasGlyph::Get(Typeface::Fallback(), id);
    if (glyph.page) pages.insert(glyph.page);
    EXPECT_LE(std::max(glyph.uv.max.x, glyph.uv.min.y), 1);
  }
  EXPECT_EQ(pages.size(), 2u);
}

// Gives each test a label in a world of its own: the destructor shuts the world down, and the node
// and label are references into it. The node is declared before the label because the label is
// added to it.
class LabelTest : public testing::Test {
 protected:
  ~LabelTest() override { world::Shutdown(); }

  // The middle of each quad that it draws.
  std::vector<Vec2> Quads() {
    DrawOrder order;
    order.Collect(node);
    Batcher batcher;
    batcher.Build(order, {}, Rect::Around({}, Vec2(2000)));
    std::vector<Vec2> middles;
    const auto vertices = batcher.Vertices();
    // A quad takes four vertices, and the first and third are opposite corners, so their mean is
    // its middle.
    for (size_t i = 0; i < vertices.size(); i += 4)
      middles.push_back((vertices[i].position + vertices[i + 2].position) / 2.f);
    return middles;
  }

  Node& node = world::Root().AddChild("Label", {.sizeDelta = {200, 50}});
  Label& label = node.Add<Label>(kStyle);
};

TEST_F(LabelTest, FollowsItsNodeOrGrowsIt) {
  label.SetText("Margherita Margherita Margherita Margherita");
  EXPECT_TRUE(label.IsClipped());
  node.SetWidth(900);
  EXPECT_FALSE(label.IsClipped());

  node.SetWidth(WidthOf("Margherita Margherita"));
  label.SetGrow(Label::Grow::Height);
  // The width has room for two of the four words, which makes two lines of 48.
  EXPECT_FLOAT_EQ(node.Height(), 2 * 48);
  label.SetGrow(Label::Grow::Width);
  label.SetText("<size=50%>Ciao");
  EXPECT_NEAR(node.Width(), WidthOf("Ciao") / 2, 0.01f);
}

TEST_F(LabelTest, AWordThatFitsOnlyWhenBrokenInTwoDoesNotFit) {
  label.SetText("Margherita");
  node.SetHeight(200);
  // Room for four lines, but narrower than the word at the smallest size.
  node.SetWidth(WidthOf("Margherita") * 0.3f);
  // At the smallest size the word still needs 0.5 of its full width. Broken in two it would fit
  // the height, but the label counts that as clipped; at 0.6 it only has to shrink.
  EXPECT_TRUE(label.IsClipped());
  node.SetWidth(WidthOf("Margherita") * 0.6f);
  EXPECT_FALSE(label.IsClipped()) << "Shrunk, it fits whole.";
}

TEST_F(LabelTest, TypesCharactersInTheirFinalPlaces) {
  label.SetText("<color=#FF0000>Да</color> нет");
  EXPECT_EQ(label.PlainText(), "Да нет");
  EXPECT_EQ(label.CharacterCount(), 6);
  const std::vector<Vec2> all = Quads();
  // Six characters give five quads, since the space draws nothing. Four visible characters include
  // that space, so three quads are left, and they must stand exactly where they stood in the whole
  // text.
  ASSERT_EQ(all.size(), 5u);
  label.SetVisibleCharacters(4);
  EXPECT_EQ(Quads(), std::vector(all.begin(), all.begin() + 3));
}

TEST_F(LabelTest, WarpsEachGlyphAboutItsOwnMiddle) {
  label.SetText("HHH");
  const std::vector<Vec2> straight = Quads();
  // Each glyph is raised by its own x and mirrored. Mirrored about the node instead, its middle
  // would also change sides, which the comparison below would catch.
  label.SetWarp([](Vec2 glyph) { return Transform::From({0, glyph.x}, 0, {-1, 1}); });
  const std::vector<Vec2> bent = Quads();
  for (int i = 0; i < 3; ++i) EXPECT_LT(glm::distance(bent.at(i), straight.at(i) + Vec2(0, straight[i].x)), 1);
}

}  // namespace
}  // namespace morvane::text
