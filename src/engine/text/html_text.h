#pragma once

#include <string>
#include <string_view>

namespace morvane::html {

// The text that a reader of a web page sees in its main content: paragraphs, headings and list items, each on a line
// of its own and a heading after an empty one, without scripts, styles, menus, edit links or footnote marks. Empty when
// the page has no such text. Past `maxBytes` the text is cut at a line's end.
std::string ReadableText(std::string_view page, size_t maxBytes = 12000);

}  // namespace morvane::html
