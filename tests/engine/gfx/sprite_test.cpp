#include "engine/gfx/sprite.h"

#include <zstd.h>

#include <cstring>

#include "engine/core/log.h"
#include "engine/gfx/atlas_page.h"
#include "engine/gfx/texture.h"
#include "engine/io/files.h"
#include "engine/io/resources.h"
#include "support/temp_folder.h"

namespace morvane {
namespace {

TEST(SpriteTest, AnUnknownNameIsAnErrorButAnEmptyOneIsNot) {
  log::Capture log;
  EXPECT_FALSE(Sprite::Exists("nowhere/nothing"));
  EXPECT_FALSE(Sprite(""));
  EXPECT_TRUE(log.errors.empty());
  EXPECT_FALSE(Sprite("nowhere/nothing"));
  EXPECT_EQ(log.errors.size(), 1u);
}

TEST(SpriteTest, ABakedFlagIsWhereItsSpriteSays) {
  const Sprite flag("flags/es");
  const std::optional<Picture> page = ReadAtlasPage(resources::Root() / "art/flags.0.page");
  ASSERT_TRUE(flag && page);
  const auto pixelAt = [&](Vec2 fraction) {
    const glm::ivec2 at = flag->uv.At(fraction) * Vec2(page->width, page->height);
    return std::span(page->pixels).subspan((at.y * page->width + at.x) * 4, 4);
  };
  const auto isRed = testing::ElementsAre(testing::Gt(150), testing::Lt(50), testing::Lt(50), 255);
  const auto isYellow = testing::ElementsAre(testing::Gt(200), testing::Gt(150), testing::Lt(50), 255);
  EXPECT_THAT(pixelAt({0.9f, 0.5f}), isYellow);
  EXPECT_THAT(pixelAt({0.5f, 0.9f}), isRed);
  // Just outside, where filtering reaches, the edge goes on.
  EXPECT_THAT(pixelAt({1.02f, 0.5f}), isYellow);
  EXPECT_THAT(pixelAt({-0.02f, -0.02f}), isRed);
  EXPECT_GT(flag->uv.min.y, flag->uv.max.y);
}

// The buttons around the pizza show together, so their folders share a page: one texture, read once.
TEST(SpriteTest, FoldersThatShareAPageShareItsTexture) {
  const Sprite shuffle("hints/shuffle");
  const Sprite hint("prizes/hint");
  ASSERT_TRUE(shuffle && hint);
  EXPECT_EQ(shuffle->texture, hint->texture);
  EXPECT_NE(shuffle->uv, hint->uv);
  EXPECT_NE(Sprite("flags/es")->texture, hint->texture);
}

// A sprite's own pixels, cut from its page, as a picture of its own.
TEST(SpriteTest, ReadsItsOwnPixelsFromItsPage) {
  const Sprite flag("flags/es");
  const Picture pixels = flag.ReadPixels();
  ASSERT_EQ(Vec2(pixels.width, pixels.height), flag.Size() * 2.f) << "Baked at two pixels to the unit.";
  const auto pixelAt = [&](int x, int y) { return std::span(pixels.pixels).subspan((y * pixels.width + x) * 4, 4); };
  const auto isRed = testing::ElementsAre(testing::Gt(150), testing::Lt(50), testing::Lt(50), 255);
  const auto isYellow = testing::ElementsAre(testing::Gt(200), testing::Gt(150), testing::Lt(50), 255);
  EXPECT_THAT(pixelAt(0, 0), isRed);
  EXPECT_THAT(pixelAt(pixels.width - 1, pixels.height - 1), isRed);
  EXPECT_THAT(pixelAt(pixels.width - 1, pixels.height / 2), isYellow);

  const Picture drawn{2, 1, {1, 2, 3, 4, 5, 6, 7, 8}};
  EXPECT_EQ(Sprite::FromPicture(drawn, "drawn").ReadPixels().pixels, drawn.pixels);
  EXPECT_TRUE(Sprite().ReadPixels().pixels.empty());
}

// Pictures that share a texture each read back as themselves, uneven sizes and a row that wraps included; one that
// is too large for a shared texture gets its own, and so do the rest beside it.
TEST(SpriteTest, PicturesMadeTogetherShareOneTextureAndEachShowsOnlyItself) {
  const auto filled = [](int width, int height, std::uint8_t shade) {
    Picture picture{width, height, std::vector<std::uint8_t>(static_cast<size_t>(width) * height * 4)};
    for (size_t i = 0; i < picture.pixels.size(); ++i) picture.pixels[i] = static_cast<std::uint8_t>(shade + i % 7);
    return picture;
  };
  const std::vector<Picture> pictures{filled(160, 160, 10), filled(3, 5, 50), filled(1, 1, 90), filled(1900, 40, 130),
                                      filled(161, 77, 170)};
  const std::vector<std::string> names{"a", "b", "c", "d", "e"};
  const std::vector<Sprite> sprites = Sprite::FromPictures(pictures, names);
  ASSERT_EQ(sprites.size(), pictures.size());
  for (size_t i = 0; i < sprites.size(); ++i) {
    EXPECT_EQ(sprites[i]->texture, sprites[0]->texture);
    EXPECT_EQ(sprites[i]->name, names[i]);
    EXPECT_EQ(sprites[i].Size(), Vec2(pictures[i].width, pictures[i].height) / 2.f) << "Two pixels to the unit.";
    EXPECT_EQ(sprites[i].ReadPixels().pixels, pictures[i].pixels) << names[i];
  }

  const std::vector<Sprite> apart = Sprite::FromPictures({filled(4096, 2, 1), filled(2, 2, 2)}, {"wide", "small"});
  ASSERT_EQ(apart.size(), 2u);
  EXPECT_NE(apart[0]->texture, apart[1]->texture);
  EXPECT_EQ(apart[1].ReadPixels().pixels, filled(2, 2, 2).pixels);
  EXPECT_TRUE(Sprite::FromPictures({}, {}).empty());
}

// A pooled texture takes one picture after another; a sprite made over it once shows each of them whole.
TEST(SpriteTest, ASpriteOverATextureShowsWhatTheTextureHoldsNow) {
  auto texture = std::make_shared<Texture>(Picture{2, 2, std::vector<std::uint8_t>(16, 0)});
  const Sprite sprite = Sprite::OverTexture(texture, "pooled");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->name, "pooled");
  EXPECT_EQ(sprite.Size(), Vec2(1, 1)) << "Two pixels to the unit.";
  EXPECT_EQ(sprite->texture, texture);

  const Picture next{2, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}};
  texture->SetPicture(next);
  EXPECT_EQ(sprite.ReadPixels().pixels, next.pixels);
  EXPECT_FALSE(Sprite::OverTexture(nullptr, "none"));
}

// A page read at half size is the mean of each square of four, the last row and column of an odd side left out, as
// the full page halved afterwards would be; a damaged page reads as nothing either way.
TEST(SpriteTest, APageReadAtHalfSizeIsTheMeanOfEachSquareOfFour) {
  test::TempFolder folder;
  const auto write = [&](int width, int height, const std::vector<std::uint8_t>& pixels, size_t keep = 0) {
    std::string bytes(8, '\0');
    const std::uint32_t header[2] = {static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height)};
    std::memcpy(bytes.data(), header, sizeof header);
    std::string frame(ZSTD_compressBound(pixels.size()), '\0');
    frame.resize(ZSTD_compress(frame.data(), frame.size(), pixels.data(), pixels.size(), 3));
    if (keep > 0) frame.resize(keep);
    const auto file = folder / fmt::format("{}x{}.page", width, height);
    files::Write(file, bytes + frame);
    return file;
  };
  for (const auto [width, height] : {std::pair{5, 3}, {4, 4}, {1, 1}, {2, 1}}) {
    std::vector<std::uint8_t> pixels(4 * width * height);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint8_t>(i * 37 % 251);
    const std::optional<Picture> half = ReadAtlasPage(write(width, height, pixels), true);
    ASSERT_TRUE(half) << width << "x" << height;
    ASSERT_EQ(half->width, std::max(1, width / 2));
    ASSERT_EQ(half->height, std::max(1, height / 2));
    for (int y = 0; y < half->height; ++y) {
      for (int x = 0; x < half->width; ++x) {
        for (int channel = 0; channel < 4; ++channel) {
          const auto at = [&](int px, int py) {
            return pixels[4 * (std::min(py, height - 1) * width + std::min(px, width - 1)) + channel];
          };
          const int mean =
              (at(2 * x, 2 * y) + at(2 * x + 1, 2 * y) + at(2 * x, 2 * y + 1) + at(2 * x + 1, 2 * y + 1) + 2) / 4;
          EXPECT_EQ(half->pixels[4 * (y * half->width + x) + channel], mean) << width << "x" << height;
        }
      }
    }
  }
  const std::vector<std::uint8_t> pixels(4 * 64 * 64, 9);
  const auto cut = write(64, 64, pixels, 6);
  EXPECT_FALSE(ReadAtlasPage(cut, true));
  EXPECT_FALSE(ReadAtlasPage(cut, false));
}

}  // namespace
}  // namespace morvane
