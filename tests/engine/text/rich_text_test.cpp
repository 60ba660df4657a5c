/*
 * Checks how marked-up text becomes a list of characters that carry their own style. One test
 * follows overlapping tags field by field; the other uses Codes, which drops the styles, to see
 * which marks stay as text.
 */
#include "engine/text/rich_text.h"

namespace morvane::text {
namespace {

std::u32string Codes(std::string_view source) {
  std::u32string codes;
  for (const StyledCharacter& character : ParseRichText(source, 20)) codes += character.code;
  return codes;
}

TEST(RichText, TagsMayOverlap) {
  const auto text = ParseRichText(
      R"(<size=50%><voffset=0.5em><sprite name="coin"></size><space=-0.2em><color=#FDD941>a</voffset><size=23>b</color>c)",
      20);
  ASSERT_EQ(text.size(), 4u);
  // The offset is worked out when its tag opens: half of the size then in force, 10, is 5. It
  // stays 5 for the next letter although the size is back at 20, while that letter's space is -0.2
  // * 20 = -4.
  EXPECT_THAT(text[0], testing::FieldsAre(kInlineSprite, 10, 5, 0, std::nullopt, "coin"));
  EXPECT_THAT(text[1], testing::FieldsAre(U'a', 20, 5, -4, 0xFDD941FFu, ""));
  EXPECT_THAT(text[2], testing::FieldsAre(U'b', 23, 0, 0, 0xFDD941FFu, ""));
  EXPECT_THAT(text[3], testing::FieldsAre(U'c', 23, 0, 0, std::nullopt, ""));
}

TEST(RichText, ShowsWhatIsNotATag) {
  // A tag with a bad value stays as text, a closing tag with nothing open disappears, and bytes
  // that are not valid UTF-8 turn into the replacement character.
  const std::pair<std::string_view, std::u32string_view> cases[]{
      {"<uppercase>éßя</uppercase>a", U"ÉßЯa"},
      {"1 < 2 <b>", U"1 < 2 <b>"},
      {"<<size=9>a", U"<a"},
      {"<size=big><size=-1><size=nan><color=#12>", U"<size=big><size=-1><size=nan><color=#12>"},
      {"</size></color>a<size=", U"a<size="},
      {"a\xFF\r\n\xD0", U"a\uFFFD\n\uFFFD"},
  };
  for (const auto& [source, expected] : cases) EXPECT_EQ(Codes(source), expected) << source;
}

}  // namespace
}  // namespace morvane::text
