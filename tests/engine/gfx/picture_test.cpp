/*
 * Decodes pictures built in memory: a PNG round trip, a tiny handmade JPEG, and inputs that must
 * give no picture.
 */
#include "engine/gfx/texture.h"

namespace morvane {
namespace {

using namespace std::string_literals;

// Eight by eight pixels of middle grey: one block, with Huffman tables of a single code each.
std::string GreyJpeg(std::string_view heightAndWidth = {"\0\x08\0\x08", 4}) {
  // The s suffix keeps the whole literal, where a plain C string would end at its first zero byte.
  const auto table = [](char kind) { return "\xFF\xC4\0\x14"s + kind + '\x01' + std::string(16, '\0'); };
  return "\xFF\xD8\xFF\xDB\0\x43\0"s + std::string(64, '\x01') + "\xFF\xC0\0\x0B\x08"s + std::string(heightAndWidth) +
         "\x01\x01\x11\0"s + table('\0') + table('\x10') + "\xFF\xDA\0\x08\x01\x01\0\0\x3F\0\x3F\xFF\xD9"s;
}

// The half-transparent green would come back darker if colours were multiplied by alpha on the
// way.
const Picture kSample{2, 2, {255, 0, 0, 255, 0, 128, 0, 128, 0, 0, 0, 0, 10, 20, 30, 255}};

TEST(Picture, SurvivesPngWithItsTransparency) {
  const auto decoded = Picture::Decode(kSample.EncodePng());
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->width, 2);
  EXPECT_EQ(decoded->pixels, kSample.pixels);
}

TEST(Picture, ReadsJpeg) {
  const auto decoded = Picture::Decode(GreyJpeg());
  ASSERT_TRUE(decoded);
  ASSERT_EQ(decoded->pixels.size(), 8u * 8 * 4);
  // JPEG carries no transparency, so the decoder has to fill in an alpha of 255.
  EXPECT_THAT(std::span(decoded->pixels).last(4), testing::ElementsAre(128, 128, 128, 255));
}

TEST(Picture, RefusesWhatIsBrokenOrHuge) {
  // The broken cases are made from these two valid files, so each differs from a readable one only
  // by its cut or its size. The cut PNG ends four bytes after its IDAT name, and the 5000-pixel
  // one is complete, so only its width can get it refused.
  const std::string png = kSample.EncodePng();
  const std::string jpeg = GreyJpeg();
  const std::map<std::string, std::string> cases{
      {"empty", ""},
      {"a web page", "<html>Not found</html>"},
      {"a cut PNG", png.substr(0, png.find("IDAT") + 8)},
      {"a huge PNG", Picture{5000, 1, std::vector<uint8_t>(5000 * 4)}.EncodePng()},
      {"a cut JPEG", jpeg.substr(0, jpeg.size() - 2)},
      {"a huge JPEG", GreyJpeg("\x7F\x7F\x7F\x7F")},
  };
  for (const auto& [name, bytes] : cases) EXPECT_FALSE(Picture::Decode(bytes)) << name;
}

}  // namespace
}  // namespace morvane
