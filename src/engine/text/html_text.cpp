/*
 * Parses a page with Gumbo and collects its readable words as lines of plain text. ReadableText
 * first looks for the element that holds the content, then a Collector walks that subtree in
 * document order. Words gather in a pending line, which moves to the text when an element that
 * makes a line begins or ends. The byte limit is checked as each line is added, so the result
 * never ends in the middle of one.
 */
#include "engine/text/html_text.h"

#include <gumbo.h>

#include <array>
#include <memory>

namespace morvane::html {
namespace {

// The whole subtree of such an element is dropped, so an x with a superscript 2 reads as just x.
constexpr std::array<GumboTag, 12> kSkippedTags{
    GUMBO_TAG_SCRIPT, GUMBO_TAG_STYLE, GUMBO_TAG_NOSCRIPT, GUMBO_TAG_NAV, GUMBO_TAG_HEADER,   GUMBO_TAG_FOOTER,
    GUMBO_TAG_ASIDE,  GUMBO_TAG_FORM,  GUMBO_TAG_BUTTON,   GUMBO_TAG_SUP, GUMBO_TAG_TEMPLATE, GUMBO_TAG_IFRAME,
};
constexpr std::array<GumboTag, 16> kLineTags{
    GUMBO_TAG_P,  GUMBO_TAG_LI,         GUMBO_TAG_DD,  GUMBO_TAG_DT,    GUMBO_TAG_H1, GUMBO_TAG_H2,
    GUMBO_TAG_H3, GUMBO_TAG_H4,         GUMBO_TAG_H5,  GUMBO_TAG_H6,    GUMBO_TAG_BR, GUMBO_TAG_DIV,
    GUMBO_TAG_TR, GUMBO_TAG_BLOCKQUOTE, GUMBO_TAG_PRE, GUMBO_TAG_TITLE,
};
// A heading gets an empty line above it.
constexpr std::array<GumboTag, 6> kHeadingTags{GUMBO_TAG_H1, GUMBO_TAG_H2, GUMBO_TAG_H3,
                                               GUMBO_TAG_H4, GUMBO_TAG_H5, GUMBO_TAG_H6};
// Parts of wiki pages and the like that are not content: edit links, tables of contents, navigation boxes.
constexpr std::array<std::string_view, 9> kSkippedClasses{
    "mw-editsection", "toc", "navbox", "catlinks", "noprint", "mw-jump-link", "reference", "metadata", "printfooter",
};
// Where a page keeps its content, best first.
constexpr std::array<std::string_view, 3> kContentIds{"mw-content-text", "content", "main"};

bool Contains(auto& list, auto value) { return std::find(list.begin(), list.end(), value) != list.end(); }

// A missing attribute reads as empty. The view points into the parsed tree and must not outlive
// it.
std::string_view Attribute(const GumboElement& element, const char* name) {
  const GumboAttribute* attribute = gumbo_get_attribute(&element.attributes, name);
  return attribute ? std::string_view(attribute->value) : std::string_view();
}

// Compares whole class names: "box toc" is skipped for its second name, while "toctitle" is kept.
bool HasSkippedClass(const GumboElement& element) {
  const std::string_view classes = Attribute(element, "class");
  for (size_t start = 0; start < classes.size();) {
    // The last name has no space after it, so the end of the string bounds it.
    const size_t end = std::min(classes.find(' ', start), classes.size());
    if (Contains(kSkippedClasses, classes.substr(start, end - start))) return true;
    start = end + 1;
  }
  return false;
}

// Searches depth first and returns the first match in document order, or null. The id "main" also
// accepts the main element, whatever its id.
const GumboNode* FindContent(const GumboNode& node, std::string_view id) {
  if (node.type != GUMBO_NODE_ELEMENT) return nullptr;
  if (Attribute(node.v.element, "id") == id || (id == "main" && node.v.element.tag == GUMBO_TAG_MAIN)) return &node;
  const GumboVector& children = node.v.element.children;
  for (unsigned index = 0; index < children.length; ++index) {
    if (const GumboNode* found = FindContent(*static_cast<const GumboNode*>(children.data[index]), id)) return found;
  }
  return nullptr;
}

class Collector {
 public:
  explicit Collector(size_t maxBytes) : _maxBytes(maxBytes) {}

  void Walk(const GumboNode& node) {
    // Once a line has not fitted, nothing more is collected, so a shorter line further on cannot
    // slip in after a gap.
    if (_full) return;
    if (node.type == GUMBO_NODE_TEXT || node.type == GUMBO_NODE_CDATA) return AddWords(node.v.text.text);
    if (node.type != GUMBO_NODE_ELEMENT) return;
    const GumboElement& element = node.v.element;
    if (Contains(kSkippedTags, element.tag) || HasSkippedClass(element)) return;
    const bool isLine = Contains(kLineTags, element.tag);
    // Text that stands before this element, directly in its parent, becomes a line of its own.
    if (isLine) EndLine();
    // The text already ends in one line break here, so a second one makes the empty line. None is
    // added at the very start or where an empty line already stands.
    if (Contains(kHeadingTags, element.tag) && !_text.empty() && !_text.ends_with("\n\n")) _text += '\n';
    for (unsigned index = 0; index < element.children.length; ++index) {
      Walk(*static_cast<const GumboNode*>(element.children.data[index]));
    }
    if (isLine) EndLine();
  }

  // Flushes words that no line element has closed. The text is moved out, so a collector serves
  // for one page.
  std::string Take() {
    EndLine();
    while (!_text.empty() && _text.back() == '\n') _text.pop_back();
    return std::move(_text);
  }

 private:
  // Runs of white space become one space, as a browser shows them.
  void AddWords(std::string_view words) {
    for (const char character : words) {
      if (character == ' ' || character == '\n' || character == '\t' || character == '\r') {
        // The space is only noted, and written when another word follows. So " a  b " becomes "a
        // b", and a space at the end of one text node still parts it from the next node on the
        // same line.
        _pendingSpace = !_line.empty();
      } else {
        if (_pendingSpace) _line += ' ';
        _pendingSpace = false;
        _line += character;
      }
    }
  }

  void EndLine() {
    _pendingSpace = false;
    if (_line.empty()) return;
    // The line break counts too: with a limit of 10, a first line of 9 bytes fits and one of 10 is
    // dropped whole.
    if (_text.size() + _line.size() + 1 > _maxBytes) {
      _full = true;
    } else {
      _text += _line;
      _text += '\n';
    }
    _line.clear();
  }

  size_t _maxBytes;
  std::string _text;
  std::string _line;
  bool _pendingSpace = false;
  bool _full = false;
};

}  // namespace

std::string ReadableText(std::string_view page, size_t maxBytes) {
  // Owns the tree that all the nodes and attribute views below point into, so it has to live until
  // the text is taken.
  const std::unique_ptr<GumboOutput, void (*)(GumboOutput*)> output(
      gumbo_parse_with_options(&kGumboDefaultOptions, page.data(), page.size()),
      [](GumboOutput* parsed) { gumbo_destroy_output(&kGumboDefaultOptions, parsed); });
  // Without any of the known ids, the whole page is read.
  const GumboNode* content = output->root;
  // The order of the ids decides, not the place in the page: "mw-content-text" wins even if
  // "content" encloses it.
  for (const std::string_view id : kContentIds) {
    if (const GumboNode* found = FindContent(*output->root, id)) {
      content = found;
      break;
    }
  }
  Collector collector(maxBytes);
  collector.Walk(*content);
  return collector.Take();
}

}  // namespace morvane::html
