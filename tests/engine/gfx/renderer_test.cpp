#include "engine/gfx/renderer.h"

#include "engine/gfx/image.h"
#include "engine/gfx/texture_state.h"
#include "engine/host/window.h"
#include "engine/scene/graphic.h"
#include "engine/scene/world.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/label.h"
#include "engine/text/typeface.h"

namespace morvane {
namespace {

constexpr Color kRed = Color::Hex(0xFF0000);
constexpr Color kGreen = Color::Hex(0x00FF00);
constexpr Color kBlue = Color::Hex(0x0000FF);

// The colours that the tests draw, by the letter that stands for each in a sketch.
const std::map<char, Color> kPalette{{'R', kRed},
                                     {'G', kGreen},
                                     {'B', kBlue},
                                     {'W', kWhite},
                                     {'Y', Color::Hex(0xFFFF00)},
                                     {'k', Color::Hex(0x000000)},
                                     {'g', Color::Hex(0x4C4C4C)},
                                     {'r', Color::Hex(0x800000, 0.5f)},
                                     {'.', kTransparent}};

using Rows = std::vector<std::string>;

// Each letter becomes a square of this many pixels.
Picture PictureOf(const Rows& rows, int cell = 20) {
  Picture picture{static_cast<int>(rows[0].size()) * cell, static_cast<int>(rows.size()) * cell};
  for (int i = 0; i < picture.width * picture.height; ++i) {
    const Color& color = kPalette.at(rows[i / picture.width / cell][i % picture.width / cell]);
    for (const float channel : {color.r, color.g, color.b, color.a}) picture.pixels.push_back(channel * 255);
  }
  return picture;
}

Sprite SpriteOf(const Rows& rows) { return Sprite::FromPicture(PictureOf(rows), "sketch"); }

char LetterAt(const Picture& picture, int x, int y) {
  const uint8_t* pixel = &picture.pixels.at((y * picture.width + x) * 4);
  const auto near = [](uint8_t byte, float channel) { return std::abs(byte - channel * 255) < 4; };
  for (const auto& [letter, c] : kPalette) {
    if (near(pixel[0], c.r) && near(pixel[1], c.g) && near(pixel[2], c.b) && near(pixel[3], c.a)) return letter;
  }
  return '?';
}

// The colours at the middles of a grid of cells.
Rows Sketch(const Picture& picture, int columns = 4, int rowCount = 4) {
  Rows rows(rowCount);
  for (int y = 0; y < rowCount; ++y) {
    for (int x = 0; x < columns; ++x) {
      rows[y] += LetterAt(picture, (x + 0.5f) * picture.width / columns, (y + 0.5f) * picture.height / rowCount);
    }
  }
  return rows;
}

class Renderer : public testing::Test {
 protected:
  ~Renderer() override { world::Shutdown(); }

  static Placement Box(float x, float y, float width, float height) {
    return {.position = {x, y}, .sizeDelta = {width, height}};
  }
  static Image& Solid(Node& parent, const Color& color, const Placement& at = Placement::Filling()) {
    Image& image = parent.AddChild<Image>("Solid", at, Sprite(), Image::Mode::Solid);
    image.SetColor(color);
    return image;
  }
  Rows Drawn() { return Sketch(renderer::DrawToPicture(card, 80, 80)); }

  host::Window window{{.width = 320, .height = 568, .offscreen = true}};
  // Four by four cells of ten units, away from the origin.
  Node& card = world::Root().AddChild("Card", Box(100, -50, 40, 40));
};

TEST_F(Renderer, DrawsEachModeAndFill) {
  using enum Image::Mode;
  using enum Image::FillFrom;
  struct Case {
    Rows sprite;
    Image::Mode mode;
    Image::FillFrom from;
    float fill;
    Rows expected;
  };
  const std::vector<Case> cases{
      {{"RG", "BW"}, Stretch, Left, 1, {"RRGG", "RRGG", "BBWW", "BBWW"}},
      {{"RG"}, Fit, Left, 1, {"....", "RRGG", "RRGG", "...."}},
      {{"RGBW", "RGBW"}, Cover, Left, 1, {"GGBB", "GGBB", "GGBB", "GGBB"}},
      {{"RGB", "WWW", "BBB"}, Tile, Left, 1, {"RGBR", "WWWW", "BBBB", "RGBR"}},
      {{"RG", "BW"}, Stretch, Left, 0.75f, {"RRG.", "RRG.", "BBW.", "BBW."}},
      {{"RG", "BW"}, Stretch, Right, 0.25f, {"...G", "...G", "...W", "...W"}},
      {{"RG", "BW"}, Stretch, Top, 0.25f, {"RRGG", "....", "....", "...."}},
      {{"RG", "BW"}, Stretch, Bottom, 0.25f, {"....", "....", "....", "BBWW"}},
      {{"RG", "BW"}, Stretch, Radial, 0.5f, {"..GG", "..GG", "..WW", "..WW"}},
      {{"RG", "BW"}, Stretch, Radial, 0.75f, {"..GG", "..GG", "BBWW", "BBWW"}},
  };
  Image& image = card.Add<Image>();
  for (const Case& each : cases) {
    image.SetSprite(SpriteOf(each.sprite));
    image.SetMode(each.mode);
    image.SetFillFrom(each.from);
    image.SetFill(each.fill);
    EXPECT_EQ(Drawn(), each.expected);
  }
}

TEST_F(Renderer, KeepsTheBordersOfASlicedSprite) {
  const Sprite sprite = SpriteOf({"RGB", "GWG", "BGR"});
  const_cast<Borders&>(sprite->borders) = {10, 10, 10, 10};
  card.Add<Image>(sprite);
  EXPECT_EQ(Drawn(), (Rows{"RGGB", "GWWG", "GWWG", "BGGR"}));
  card.SetSize({20, 10});
  EXPECT_EQ(Drawn(), (Rows{"RGGB", "RGGB", "BGGR", "BGGR"})) << "The borders shrink together.";
}

TEST_F(Renderer, FadesGreysAndAddsLight) {
  Solid(card, kRed, Box(-15, 0, 10, 40)).GetNode().SetAlpha(0.5f);
  Solid(card, kRed, Box(-5, 0, 10, 40)).GetNode().SetGrey(true);
  Solid(card, kRed, Box(10, 0, 20, 40));
  Solid(card, kGreen, Box(15, 0, 10, 40)).SetBlend(Blend::Additive);
  card.SetVisible(false);
  EXPECT_EQ(Drawn()[0], "rgRY");
}

TEST_F(Renderer, ClipsAndMasksNestAndEndWithTheirNode) {
  Image& outer = card.AddChild<Image>("Outer", Placement::Filling(), SpriteOf({"WW", "W."}));
  outer.SetMask(true);
  Solid(outer.GetNode(), kRed);
  Image& inner = Solid(outer.GetNode(), kWhite, Box(0, 0, 20, 20));
  inner.SetMask(true);
  Solid(inner.GetNode(), kGreen, Box(0, 0, 99, 99));
  Solid(outer.GetNode(), kBlue, Box(0, -15, 40, 10));
  Node& clip = card.AddChild("Clip", Box(15, 15, 10, 10));
  clip.SetClipsChildren(true);
  Solid(clip, kWhite, Box(0, 0, 99, 99));
  Solid(card, kGreen, Box(15, -15, 10, 10));
  EXPECT_EQ(Drawn(), (Rows{"RRRW", "RGGR", "RG..", "BB.G"}));

  outer.SetSprite({});
  EXPECT_EQ(Drawn(), (Rows{"...W", "....", "....", "...G"})) << "An empty mask hides everything.";
}

// Two triangles over the whole node, across which its texture runs twice.
class Twice : public Graphic {
 public:
  explicit Twice(std::shared_ptr<Texture> texture) : _texture(std::move(texture)) {}
  void Draw(DrawList& list, const Rect& rect) override {
    const std::array<Vertex, 4> corners{{{rect.min, {0, 1}},
                                         {{rect.max.x, rect.min.y}, {2, 1}},
                                         {rect.max, {2, 0}},
                                         {{rect.min.x, rect.max.y}, {0, 0}}}};
    const std::array<std::uint16_t, 6> indices{0, 1, 2, 0, 2, 3};
    list.AddTriangles(_texture.get(), corners, indices);
  }

 private:
  std::shared_ptr<Texture> _texture;
};

// A band across the node's middle, ten units either way of a line of three points.
class Band : public Graphic {
 public:
  explicit Band(bool oneWay) : _oneWay(oneWay) {}
  void Draw(DrawList& list, const Rect& /*rect*/) override {
    static constexpr std::array<Vec2, 3> kPoints{{{-20, 0}, {0, 0}, {20, 0}}};
    static constexpr std::array<Vec2, 3> kWays{{{0, 1}, {0, 1}, {0, 1}}};
    // Two triangles between each two points, from their near vertices to their far ones.
    static constexpr std::array<std::uint16_t, 12> kIndices{0, 1, 3, 0, 3, 2, 2, 3, 5, 2, 5, 4};
    list.AddRibbon({.points = kPoints,
                    .ways = _oneWay ? std::span<const Vec2>{} : std::span<const Vec2>{kWays},
                    .way = {0, -1},
                    .nearReach = _oneWay ? 0.f : -10.f,
                    .farReach = 10,
                    .nearColor = kRed,
                    .farColor = kRed,
                    .indices = kIndices,
                    .bounds = {{-20, -10}, {20, 10}}});
  }

 private:
  bool _oneWay;
};

// Each point's vertices lie along its own way, or along the one way of them all, on a node away from the origin.
TEST_F(Renderer, DrawsABandAlongItsPoints) {
  Band& band = card.Add<Band>(false);
  EXPECT_EQ(Drawn(), (Rows{"....", "RRRR", "RRRR", "...."}));
  band.SetEnabled(false);
  card.AddChild<Band>("OneWay", Placement::Filling(), true);
  EXPECT_EQ(Drawn(), (Rows{"....", "....", "RRRR", "...."}));
}

// A pattern covers a shape past its picture's edges, where a picture of its own stretches its last texels.
TEST_F(Renderer, RepeatsATextureThatIsAPattern) {
  auto texture = std::make_shared<Texture>(PictureOf({"RG"}));
  Twice& twice = card.Add<Twice>(texture);
  EXPECT_EQ(Drawn()[0], "RGGG");
  twice.SetEnabled(false);
  auto pattern = std::make_shared<Texture>(PictureOf({"RG"}));
  pattern->SetRepeating();
  card.AddChild<Twice>("Pattern", Placement::Filling(), pattern);
  EXPECT_EQ(Drawn()[0], "RGRG");
}

// Except in the window's first frame, which takes one texture a draw call and shows the same.
TEST_F(Renderer, SharesDrawCallsBetweenTextures) {
  const std::string colors = "RGBWY";
  for (int i = 0; i < 16; ++i) {
    card.AddChild<Image>("Cell", Box(i % 4 * 10 - 15, 15 - i / 4 * 10, 10, 10), SpriteOf({colors.substr(i % 5, 1)}));
  }
  for (const int drawCalls : {16, 4}) {
    const Picture screen = renderer::Screenshot();
    EXPECT_EQ(renderer::DrawCalls(), drawCalls);
    for (int i = 0; i < 16; ++i) {
      const Vec2 at = world::ToPixels(card.Child(i).WorldPosition());
      EXPECT_EQ(LetterAt(screen, at.x, at.y), colors[i % 5]);
    }
  }
}

TEST_F(Renderer, FitsTheCanvasIntoAWindowOfAnotherShape) {
  Solid(world::Root(), kRed, Box(0, 0, 9999, 9999));
  world::Resize({640, 568});
  EXPECT_EQ(Sketch(renderer::Screenshot(), 4, 1), Rows{"kRRk"});
}

TEST_F(Renderer, ShowsAChangingPicture) {
  const Sprite sprite = SpriteOf({"R"});
  card.Add<Image>(sprite);
  for (const std::string row : {"GGGG", "BBBB", "RGBW"}) {
    sprite->texture->SetPicture(PictureOf({row}));
    EXPECT_EQ(Drawn()[0], row);
  }
}

// A downloaded or drawn picture is held only on the card once drawn, and a picture that replaces it alike, while a
// texture whose pixels are written to in place keeps them.
TEST_F(Renderer, LetsGoOfADrawnPicturesPixelsAndGoesOnShowingIt) {
  const Sprite sprite = SpriteOf({"RGBW"});
  card.Add<Image>(sprite);
  const Texture::State& state = sprite->texture->GetState();
  EXPECT_EQ(sprite.ReadPixels().pixels, PictureOf({"RGBW"}).pixels) << "Until it is first drawn.";
  EXPECT_EQ(Drawn()[0], "RGBW");
  EXPECT_TRUE(state.picture.pixels.empty());
  EXPECT_EQ(sprite->texture->PixelSize(), Vec2(80, 20));
  EXPECT_EQ(Drawn()[0], "RGBW") << "Later frames still show it.";
  sprite->texture->SetPicture(PictureOf({"BBGG"}));
  EXPECT_EQ(Drawn()[0], "BBGG");
  EXPECT_TRUE(state.picture.pixels.empty());

  auto written = std::make_shared<Texture>(PictureOf({"GGGG"}));
  card.AddChild("Written", Placement::Filling()).Add<Image>(Sprite::OverTexture(written, "written"));
  EXPECT_EQ(Drawn()[0], "GGGG");
  EXPECT_FALSE(written->GetState().picture.pixels.empty());
}

TEST_F(Renderer, ReleasesUnusedPagesAndReadsThemAgain) {
  const Sprite sprite("game/check");
  card.Add<Image>(sprite);
  const Picture before = renderer::Screenshot();
  Texture::ReleaseUnused();
  EXPECT_NE(sprite->texture->GetState().id, 0u);

  card.SetActive(false);
  for (int frame = 0; frame < 3; ++frame) renderer::DrawFrame();
  Texture::ReleaseUnused();
  EXPECT_EQ(sprite->texture->GetState().id, 0u);
  card.SetActive(true);
  EXPECT_TRUE(renderer::Screenshot().pixels == before.pixels);
}

// The first frame to draw several pages reads them side by side, and takes up a page that was asked for before: it
// shows what a frame that found them read one by one shows, and keeps nothing of what it read.
TEST_F(Renderer, ReadsThePagesThatAFrameIsFirstToDrawSideBySide) {
  const Sprite sprites[] = {Sprite("game/check"), Sprite("flags/es"), Sprite("ui/coin")};
  for (int i = 0; i < 3; ++i) {
    card.AddChild<Image>("Picture", Box(-10 + 10.f * i, 0, 10, 10), sprites[i]);
    renderer::DrawFrame();
  }
  // Each with its smaller levels, which come a frame after the upload.
  renderer::DrawFrame();
  const Picture oneByOne = renderer::Screenshot();

  card.SetActive(false);
  for (int frame = 0; frame < 3; ++frame) renderer::DrawFrame();
  Texture::ReleaseUnused();
  for (const Sprite& sprite : sprites) ASSERT_EQ(sprite->texture->GetState().id, 0u);
  // One of them was asked for before the frame, as the loading picture asks for its own.
  sprites[1]->texture->ReadSoon();
  card.SetActive(true);
  renderer::DrawFrame();
  for (const Sprite& sprite : sprites) {
    EXPECT_NE(sprite->texture->GetState().id, 0u);
    EXPECT_FALSE(sprite->texture->GetState().reading.valid());
  }
  renderer::DrawFrame();
  EXPECT_TRUE(renderer::Screenshot().pixels == oneByOne.pixels);
}

// A page's smaller levels are made in the frame after the one that first needs the page, and again after it was read
// back in.
TEST_F(Renderer, MakesAPagesMipmapsAFrameAfterItsUpload) {
  const Sprite sprite("game/check");
  card.Add<Image>(sprite);
  const Texture::State& page = sprite->texture->GetState();
  renderer::DrawFrame();
  EXPECT_NE(page.id, 0u);
  EXPECT_TRUE(page.mipmapsDue);
  renderer::DrawFrame();
  EXPECT_FALSE(page.mipmapsDue);

  card.SetActive(false);
  for (int frame = 0; frame < 3; ++frame) renderer::DrawFrame();
  Texture::ReleaseUnused();
  EXPECT_FALSE(page.mipmapsDue);
  card.SetActive(true);
  renderer::DrawFrame();
  EXPECT_TRUE(page.mipmapsDue);
  renderer::DrawFrame();
  EXPECT_FALSE(page.mipmapsDue);
}

// Pages hold two texels a canvas unit; a screen of a pixel a unit or less gets them at half size, a larger one in full.
TEST_F(Renderer, KeepsAPageAtHalfSizeUntilTheScreenShowsMoreThanAPixelAUnit) {
  const Sprite sprite("game/check");
  card.Add<Image>(sprite);
  const Texture::State& page = sprite->texture->GetState();
  renderer::DrawFrame();
  EXPECT_TRUE(page.halved);
  world::Resize({1280, 2272});
  renderer::DrawFrame();
  EXPECT_NE(page.id, 0u);
  EXPECT_FALSE(page.halved);
  world::Resize({320, 568});
  renderer::DrawFrame();
  EXPECT_TRUE(page.halved);
}

TEST_F(Renderer, DrawsTextSharplyWithOutlineAndShadowAtAnyScale) {
  Label& label = card.Add<Label>(TextStyle{.font = Font::Black,
                                           .size = 30,
                                           .color = kWhite,
                                           .outline = 3,
                                           .outlineColor = kRed,
                                           .shadowOffset = {0, -3},
                                           .shadowColor = kBlue},
                                 "x");
  Drawn();
  label.SetText("I");  // This glyph has to reach a page that is already uploaded.
  for (const int pixels : {40, 640}) {
    const Picture picture = renderer::DrawToPicture(card, pixels, pixels);
    std::string column;
    for (int y = 0; y < pixels; ++y) column += LetterAt(picture, pixels / 2, y);
    EXPECT_THAT(column, testing::MatchesRegex(R"(\.+\??R+\??W+\??R+\??B+\??\.+)"));
    EXPECT_NEAR(column.find('W'), pixels - 1 - column.rfind('W'), 1 + pixels / 80) << "A capital is centred.";
  }
}

// A page of letters reaches the graphics card with only the rows of its shelves so far; the rows below are not put on
// it until letters land there.
TEST_F(Renderer, DrawsALetterThatLandsBelowWhatItsPageFirstPutOnTheCard) {
  Label& label = card.Add<Label>(TextStyle{.font = Font::Black, .size = 30, .color = kWhite}, "x");
  Drawn();
  // Other letters fill the page's shelves until one stands well below the first.
  for (uint32_t id = 1; id < 2000; ++id) {
    if (text::AtlasGlyph::Get(text::Typeface::Fallback(), id).uv.max.y > 0.3f) break;
  }
  label.SetText("I");
  const Picture picture = renderer::DrawToPicture(card, 40, 40);
  std::string column;
  for (int y = 0; y < 40; ++y) column += LetterAt(picture, 20, y);
  EXPECT_THAT(column, testing::MatchesRegex(R"(\.+\??W+\??\.+)"));
}

}  // namespace
}  // namespace morvane
