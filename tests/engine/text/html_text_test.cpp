/*
 * Checks how a web page is turned into plain text that can be read. A table of small pages covers
 * what is kept, dropped and decoded, and a separate test covers the length limit.
 */
#include "engine/text/html_text.h"

#include <gmock/gmock.h>

namespace morvane::html {
namespace {

struct Page {
  const char* what;
  const char* html;
  const char* text;
};

class ReadableTextOf : public testing::TestWithParam<Page> {};

TEST_P(ReadableTextOf, APage) { EXPECT_EQ(ReadableText(GetParam().html), GetParam().text) << GetParam().what; }

// In the wiki case Jump is dropped because it stands outside the content element, and the empty
// line goes above the heading but not below it. The case with entities leaves both of its tags
// open.
INSTANTIATE_TEST_SUITE_P(
    Pages, ReadableTextOf,
    testing::Values(
        Page{"paragraphs and list items stand on lines of their own, with white space folded",
             "<body><p>A  small\n cat.</p><ul><li>One</li><li>Two <b>bold</b></li></ul></body>",
             "A small cat.\nOne\nTwo bold"},
        Page{"scripts, styles, menus, footers, edit links and footnote marks are left out",
             "<head><style>p{}</style><script>alert(1)</script></head><body><nav>Menu</nav><p>Meow<sup>[1]</sup>"
             "<span class=\"mw-editsection\">[edit]</span></p><footer>Privacy</footer></body>",
             "Meow"},
        Page{"the wiki's content is preferred to the rest of the page, and a heading gets an empty line above it",
             "<body><p>Jump</p><div id=\"mw-content-text\"><p>First</p><h2>Noun</h2><p>Second</p></div></body>",
             "First\n\nNoun\nSecond"},
        Page{"entities are decoded and broken mark-up is still read", "<p>Caf&eacute; &amp; <i>cr&egrave;me",
             "Café & crème"},
        Page{"a page with nothing to read gives nothing", "<html><body><script>x</script></body></html>", ""}));

TEST(ReadableText, ALongPageIsCutAtTheEndOfALine) {
  std::string page;
  for (int line = 0; line < 100; ++line) page += "<p>0123456789</p>";
  // A line is 10 characters and a break, so four take 4 * 10 + 3 = 43. A fifth would make 54, over
  // the limit of 50, and it is left out whole instead of being cut after six characters.
  const std::string text = ReadableText(page, 50);
  EXPECT_EQ(text, "0123456789\n0123456789\n0123456789\n0123456789");
}

}  // namespace
}  // namespace morvane::html
