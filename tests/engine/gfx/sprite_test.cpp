#include "engine/gfx/sprite.h"

#include "engine/core/log.h"
#include "engine/gfx/atlas_page.h"
#include "engine/io/resources.h"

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

}  // namespace
}  // namespace morvane
