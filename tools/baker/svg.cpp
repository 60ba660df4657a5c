/*
 * Turns an SVG that borrows pictures by address into one that stands alone, and renders it with
 * librsvg through cairo. Resolve parses the text, reads the size, scale and slice from the root,
 * has the borrowed pictures copied in and writes the tree back to text. InlineUses and AddSymbol
 * call each other, so a borrowed picture may borrow in turn. Render looks in the disk cache under
 * the drawing's Recipe first, and rasterizes only when nothing usable is there.
 */
#include "svg.h"

#include <librsvg/rsvg.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <boost/json/value.hpp>
#include <cmath>
#include <iterator>
#include <map>
#include <sstream>

namespace morvane::baker {
namespace {

constexpr double kPropSize = 96;
constexpr int kNotoSize = 128;
constexpr int kMaxNesting = 8;
constexpr std::string_view kNamespaces =
    R"(xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink")";

using Document = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

const xmlChar* Xml(const char* text) { return reinterpret_cast<const xmlChar*>(text); }
// libxml2 gives null for an attribute that is not there, so a missing one and an empty one read
// alike.
std::string_view Text(const xmlChar* text) { return text ? reinterpret_cast<const char*>(text) : ""; }

// Copies a string that libxml2 allocated for the caller and frees it. Names that the tree still
// owns, such as element->name, must go through Text instead.
std::string Take(xmlChar* owned) {
  std::string text(Text(owned));
  xmlFree(owned);
  return text;
}

std::string Attribute(xmlNode* node, const char* name) { return Take(xmlGetProp(node, Xml(name))); }

void SetAttribute(xmlNode* node, const char* name, const std::string& value) {
  xmlSetProp(node, Xml(name), Xml(value.c_str()));
}

// Reads up to the first thing that is no number: "10,20 30" gives three numbers, "100%" gives one,
// and an empty text none.
std::vector<double> Numbers(std::string text) {
  std::ranges::replace(text, ',', ' ');
  std::istringstream stream(text);
  return {std::istream_iterator<double>(stream), {}};
}

Document Parse(const std::string& svg) {
  constexpr int kOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
  Document document(xmlReadMemory(svg.data(), svg.size(), nullptr, "UTF-8", kOptions), xmlFreeDoc);
  if (!document) {
    // The parser's own messages are switched off by the options, so its last error is put into the
    // exception instead.
    const xmlError* error = xmlGetLastError();
    Fail("line {}: {}", error ? error->line : 1, error ? error->message : "empty file");
  }
  return document;
}

void CollectElements(xmlNode* node, std::vector<xmlNode*>& elements) {
  elements.push_back(node);
  for (xmlNode* child = xmlFirstElementChild(node); child; child = xmlNextElementSibling(child)) {
    CollectElements(child, elements);
  }
}

// The list is taken before the caller changes the tree, parents ahead of their children.
// InlineUses relies on this: the symbols it adds to the root are not walked again.
std::vector<xmlNode*> Elements(xmlNode* root) {
  std::vector<xmlNode*> elements;
  CollectElements(root, elements);
  return elements;
}

// The width and height of an <svg>, which its view box stands in for.
std::pair<double, double> SizeOf(xmlNode* root) {
  // Sizes in percent fall through to the view box: "100% 100%" stops at the first percent sign and
  // leaves one number instead of two. A view box of "0 0 64 48" then gives 64 by 48.
  const auto size = Numbers(Attribute(root, "width") + ' ' + Attribute(root, "height"));
  if (size.size() == 2 && size[0] > 0 && size[1] > 0) return {size[0], size[1]};
  const auto box = Numbers(Attribute(root, "viewBox"));
  if (box.size() == 4 && box[2] > 0 && box[3] > 0) return {box[2], box[3]};
  Fail("the root needs a width and a height, as plain numbers");
}

// Without a view box, the content of a symbol would keep its own size whatever the <use> asks for.
// A root with no usable size fails here even if it has a view box.
void EnsureViewBox(xmlNode* root) {
  const auto [width, height] = SizeOf(root);
  if (Attribute(root, "viewBox").empty()) SetAttribute(root, "viewBox", fmt::format("0 0 {} {}", width, height));
}

std::string NotoSvg(const std::string& name) {
  // Read once, at the first call, and kept for the rest of the process.
  static const boost::json::object set = ReadJson("node_modules/@iconify-json/noto/icons.json");
  if (const auto* alias = set.at("aliases").as_object().if_contains(name)) {
    // An alias may name another alias, so the parent is looked up from the start.
    return NotoSvg(alias->at("parent").as_string().c_str());
  }
  const auto* icon = set.at("icons").as_object().if_contains(name);
  if (!icon) Fail("there is no such prop");
  return fmt::format(R"(<svg {0} viewBox="0 0 {1} {1}">{2}</svg>)", kNamespaces, kNotoSize,
                     icon->at("body").as_string().c_str());
}

std::string SvgOf(const std::string& address) {
  const std::string name = address.substr(address.find(':') + 1);
  if (address.starts_with("noto:")) return NotoSvg(name);
  if (address.starts_with("flag:")) return ReadFile(fmt::format("node_modules/flag-icons/flags/4x3/{}.svg", name));
  if (address.starts_with("art:")) return ReadFile(fmt::format("assets/art/{}.svg", name));
  Fail("an address starts with #, noto:, flag: or art:");
}

// Puts the prefix before every id and every reference to one, so that they cannot clash with those of the host.
void PrefixIds(xmlNode* root, const std::string& prefix) {
  constexpr std::string_view kReference = "url(#";
  for (xmlNode* element : Elements(root)) {
    for (xmlAttr* attribute = element->properties; attribute; attribute = attribute->next) {
      std::string value = Take(xmlNodeListGetString(element->doc, attribute->children, 1));
      // With the prefix "used1-", id="a" becomes "used1-a" and "url(#a)" becomes "url(#used1-a)".
      // The name carries no namespace prefix, so "href" covers xlink:href too.
      if (Text(attribute->name) == "id") value.insert(0, prefix);
      if (Text(attribute->name) == "href" && value.starts_with('#')) value.insert(1, prefix);
      for (size_t at = value.find(kReference); at != std::string::npos; at = value.find(kReference, at + 1)) {
        value.insert(at + kReference.size(), prefix);
      }
      // Passing the attribute's own namespace replaces its value in place; without it, an
      // xlink:href would gain a plain twin.
      xmlSetNsProp(element, attribute->ns, attribute->name, Xml(value.c_str()));
    }
  }
}

void InlineUses(xmlNode* root, int depth);

// Adds the picture at the address to the host, as a <symbol> with that id.
xmlNode* AddSymbol(xmlNode* host, const std::string& address, const std::string& id, int depth) {
  // The drawing itself counts as depth 0 and each borrowed picture goes one deeper. A circle of
  // pictures would otherwise recurse without end.
  if (depth > kMaxNesting) Fail("a picture uses itself");
  const Document document = Parse(SvgOf(address));
  xmlNode* root = xmlDocGetRootElement(document.get());
  // The order matters. Nested symbols come in first, so that PrefixIds renames them along with the
  // rest, "used1" to "used1-used1". The root's id is set after that, or it would get the prefix as
  // well.
  InlineUses(root, depth + 1);
  PrefixIds(root, id + '-');
  EnsureViewBox(root);
  SetAttribute(root, "id", id);
  xmlNodeSetName(root, Xml("symbol"));
  // The parsed document is freed on return, so the host gets a deep copy, which its own tree then
  // owns.
  return xmlAddChild(host, xmlDocCopyNode(root, host->doc, 1));
}

// A <use> that gives one side keeps the symbol's shape; one that gives none, its size.
void CompleteSize(xmlNode* use, xmlNode* symbol) {
  const auto [width, height] = SizeOf(symbol);
  const auto givenWidth = Numbers(Attribute(use, "width"));
  const auto givenHeight = Numbers(Attribute(use, "height"));
  // For a symbol of 64 by 48, a <use> with only width="32" gets the scale 0.5 and so the height
  // 24.
  const double scale = !givenWidth.empty() ? givenWidth[0] / width : !givenHeight.empty() ? givenHeight[0] / height : 1;
  if (givenWidth.empty()) SetAttribute(use, "width", fmt::to_string(width * scale));
  if (givenHeight.empty()) SetAttribute(use, "height", fmt::to_string(height * scale));
}

void InlineUses(xmlNode* root, int depth) {
  std::map<std::string, xmlNode*> symbols;
  for (xmlNode* element : Elements(root)) {
    const std::string_view tag = Text(element->name);
    if (tag == "text" || tag == "feDropShadow") Fail("<{}> does not render alike on every machine", tag);
    const std::string address = Attribute(element, "href");
    if (tag != "use" || address.starts_with('#')) continue;
    // Each address is drawn in once per host and shared by its uses. The entry is made before the
    // id is formed, so the first symbol is "used1".
    xmlNode*& symbol = symbols[address];
    if (!symbol) {
      symbol = About(address, [&] { return AddSymbol(root, address, fmt::format("used{}", symbols.size()), depth); });
    }
    // The old attribute may be an xlink:href, which would stay beside the plain href set next.
    xmlRemoveProp(xmlHasProp(element, Xml("href")));
    SetAttribute(element, "href", '#' + Attribute(symbol, "id"));
    CompleteSize(element, symbol);
  }
}

Drawing Resolve(const std::string& svg, double defaultScale) {
  const Document document = Parse(svg);
  xmlNode* root = xmlDocGetRootElement(document.get());
  Drawing drawing;
  // The size must be a plain number of units, as the pixel size and the viewport are both worked
  // out from it.
  std::tie(drawing.width, drawing.height) = SizeOf(root);
  const auto scale = Numbers(Attribute(root, "data-scale"));
  drawing.scale = scale.empty() ? defaultScale : scale[0];
  if (drawing.scale <= 0) Fail("data-scale must be above zero");
  drawing.slice = Numbers(Attribute(root, "data-slice"));
  if (!drawing.slice.empty() && drawing.slice.size() != 4) Fail("data-slice takes left, top, right and bottom");

  EnsureViewBox(root);
  InlineUses(root, 0);
  xmlChar* text = nullptr;
  int size = 0;
  xmlDocDumpMemory(document.get(), &text, &size);
  drawing.svg = Take(text);
  return drawing;
}

Picture Rasterize(const Drawing& drawing) {
  Picture picture(drawing.PixelWidth(), drawing.PixelHeight());
  const RsvgRectangle viewport{0, 0, drawing.width, drawing.height};
  const Picture::Painter painter = picture.Paint();
  // The pixel size is rounded up, so the scale is taken from it and not from drawing.scale: 33
  // units at 0.5 make 17 pixels, and 17 / 33 fills the last one.
  cairo_scale(painter.get(), picture.width / drawing.width, picture.height / drawing.height);
  g_autoptr(GError) error = nullptr;
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(drawing.svg.data()), drawing.svg.size(), &error),
      g_object_unref);
  if (!handle || !rsvg_handle_render_document(handle.get(), painter.get(), &viewport, &error))
    Fail("{}", error->message);
  return picture;
}

}  // namespace

Drawing Drawing::Load(const fs::path& file, double defaultScale) { return Resolve(ReadFile(file), defaultScale); }

// Wraps the address in a small SVG with a single <use>, so that a prop takes the same path as a
// file. An entry without a size gets 96 by 96.
Drawing Drawing::OfProp(const boost::json::value& entry, double scale) {
  const auto* size = entry.is_object() ? entry.get_object().if_contains("size") : nullptr;
  const auto side = [&](size_t axis) { return size ? size->at(axis).to_number<double>() : kPropSize; };
  const char* address = (entry.is_object() ? entry.at("from") : entry).as_string().c_str();
  return Resolve(fmt::format(R"(<svg {0} width="{1}" height="{2}"><use href="{3}" width="{1}" height="{2}"/></svg>)",
                             kNamespaces, side(0), side(1), address),
                 scale);
}

int Drawing::PixelWidth() const { return static_cast<int>(std::ceil(width * scale)); }
int Drawing::PixelHeight() const { return static_cast<int>(std::ceil(height * scale)); }

// The width and height need no place of their own, as they were read from the root that is part of
// the text. The scale does, since callers may change it after loading.
std::string Drawing::Recipe() const { return Hash(fmt::format("{} {} {}", LIBRSVG_VERSION, scale, svg)); }

Picture Drawing::Render() const {
  const fs::path cached = fs::path(g_get_user_cache_dir()) / "morvane" / "pictures" / Recipe();
  if (fs::exists(cached)) {
    // A page that yields no picture is treated as absent: the drawing is rendered again and the
    // page overwritten.
    if (std::optional<Picture> picture = Picture::FromPage(ReadFile(cached))) return std::move(*picture);
  }
  Picture picture = Rasterize(*this);
  try {
    WriteFile(cached, picture.ToPage());
  } catch (const std::exception&) {
    // A cache that cannot be written only costs time.
  }
  return picture;
}

}  // namespace morvane::baker
