/*
 * Turns JSON text into a tree of shared, constant nodes, reads it leniently and writes it back.
 * `TryParse` lets the Boost parser send its events to `Builder`, which collects open containers on
 * a stack and freezes each into a node when it closes. A `Json` is just a pointer to a node, and
 * null is the absence of one, so a failed lookup gives a value that can itself be looked into.
 * Scalars stay text until a reader such as `Int` converts them.
 */
#include "engine/io/json.h"

#include <boost/json/basic_parser_impl.hpp>

#include "engine/util/strings.h"

namespace morvane {

// A scalar uses only `text`, an array only `items`. In an object `keys[i]` names `items[i]`, so
// both must grow together; names may repeat. Lookup by name relies on `keys` being empty in the
// other kinds.
struct Json::Node {
  Kind kind;
  std::string text;
  std::vector<std::string> keys;
  std::vector<Json> items;
};

// Takes the parser's events. It keeps the text of each number, which the library's own tree would lose.
struct Json::Builder {
  using Error = boost::json::error_code;
  using Piece = boost::json::string_view;

  // The parser requires these four limits. No part can be longer than the whole text, so
  // `kMaxBytes`, checked in `TryParse`, is the one that counts.
  static constexpr size_t max_object_size = kMaxBytes;
  static constexpr size_t max_array_size = kMaxBytes;
  static constexpr size_t max_key_size = kMaxBytes;
  static constexpr size_t max_string_size = kMaxBytes;
  // Bounds the memory, since a value of two bytes, such as `0,`, costs a whole node: 8 MiB of them
  // would make some four million. Containers and nulls count too.
  static constexpr size_t kMaxValues = 500'000;

  bool on_document_begin(Error&) { return true; }
  bool on_document_end(Error&) { return true; }
  bool on_object_begin(Error&) { return Open(Kind::Object); }
  bool on_object_end(size_t, Error& error) { return Close(error); }
  bool on_array_begin(Error&) { return Open(Kind::Array); }
  bool on_array_end(size_t, Error& error) { return Close(error); }
  bool on_key_part(Piece piece, size_t, Error&) { return Keep(piece); }
  bool on_string_part(Piece piece, size_t, Error&) { return Keep(piece); }
  bool on_number_part(Piece piece, Error&) { return Keep(piece); }
  bool on_key(Piece piece, size_t, Error&) {
    // The name goes in before its value, which `Add` then appends to the same node's `items`.
    open.back().keys.push_back(Finish(piece));
    return true;
  }
  bool on_string(Piece piece, size_t, Error& error) { return Add({Kind::Text, Finish(piece)}, error); }
  bool on_int64(int64_t, Piece piece, Error& error) { return Add({Kind::Number, Finish(piece)}, error); }
  bool on_uint64(uint64_t, Piece piece, Error& error) { return Add({Kind::Number, Finish(piece)}, error); }
  bool on_double(double, Piece piece, Error& error) { return Add({Kind::Number, Finish(piece)}, error); }
  bool on_bool(bool value, Error& error) { return Add(value, error); }
  bool on_null(Error& error) { return Add({}, error); }
  bool on_comment_part(Piece, Error&) { return true; }
  bool on_comment(Piece, Error&) { return true; }

  // The parser may deliver one text in several parts, the last of them with the closing event.
  // Parts `12` and `5` become `125` in `Finish`, which also empties `pending` for the next text.
  bool Keep(Piece piece) {
    pending.append(piece.data(), piece.size());
    return true;
  }

  std::string Finish(Piece piece) {
    Keep(piece);
    return std::exchange(pending, {});
  }

  bool Open(Kind kind) {
    open.push_back({kind});
    return true;
  }

  // The container leaves the stack before it is added, so that `Add` finds its parent on top, or
  // an empty stack for the root. In `[1,[2]]` the inner array closes first and joins the outer
  // one's `items`; closing the outer one then sets `root`, with `count` at 4.
  bool Close(Error& error) {
    Json closed;
    closed._node = std::make_shared<Node>(std::move(open.back()));
    open.pop_back();
    return Add(std::move(closed), error);
  }

  bool Add(Json value, Error& error) {
    if (++count > kMaxValues) {
      // The parser needs an error set along with the false that stops it.
      error = boost::json::error::array_too_large;
      return false;
    }
    (open.empty() ? root : open.back().items.emplace_back()) = std::move(value);
    return true;
  }

  // Containers not yet closed, the innermost last. They are plain nodes here because a node held
  // by a `Json` is constant.
  std::vector<Node> open;
  std::string pending;
  size_t count = 0;
  Json root;
};

namespace {

void AppendQuoted(std::string& out, std::string_view text) {
  out += '"';
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out += {'\\', c};
    } else if (c == '\n') {
      out += "\\n";
    } else if (static_cast<unsigned char>(c) < ' ') {
      out += fmt::format("\\u{:04x}", static_cast<int>(c));
    } else {
      out += c;
    }
  }
  out += '"';
}

template <class Read>
auto ReadAll(const Json& array, Read read) {
  // `read(array)` is not run; it only names the type of the result.
  std::vector<decltype(read(array))> values;
  values.reserve(array.Size());
  for (const Json& item : array) values.push_back(read(item));
  return values;
}

}  // namespace

std::optional<Json> Json::TryParse(std::string_view text) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  if (text.empty() || text.size() > kMaxBytes) return std::nullopt;

  boost::json::parse_options options;
  options.max_depth = kMaxDepth;
  options.allow_trailing_commas = true;
  boost::json::basic_parser<Builder> parser(options);
  Builder::Error error;
  // The false says that no more text follows, so an unfinished value is an error. What follows a
  // complete value is left unread, so `{} {}` fails on the length.
  const size_t used = parser.write_some(false, text.data(), text.size(), error);
  if (error || used != text.size()) return std::nullopt;
  return parser.handler().root;
}

// The text `null` reads the same as a malformed one here; only `TryParse` tells them apart.
Json Json::Parse(std::string_view text) { return TryParse(text).value_or(Json()); }

Json::Json(Kind kind, std::string text) : _node(std::make_shared<Node>(Node{kind, std::move(text)})) {}

Json::Json(float value) {
  // JSON has no form for infinity or NaN, so these become null. Formatting as a float keeps 0.1f
  // as `0.1`, where widening it to double first would bring out more digits.
  if (std::isfinite(value)) *this = {Kind::Number, fmt::to_string(value)};
}

Json::Json(double value) {
  if (std::isfinite(value)) *this = {Kind::Number, fmt::to_string(value)};
}

Json Json::Object(std::vector<Member> members) {
  Node node{Kind::Object};
  for (auto& [key, value] : members) {
    node.keys.push_back(std::move(key));
    node.items.push_back(std::move(value));
  }
  Json object;
  object._node = std::make_shared<Node>(std::move(node));
  return object;
}

Json Json::Array(std::vector<Json> items) {
  Json array;
  array._node = std::make_shared<Node>(Node{.kind = Kind::Array, .items = std::move(items)});
  return array;
}

// Changes the later of two members with one name, the one that lookup finds: `{"a":1,"a":2}` with
// `a` as 3 gives `{"a":1,"a":3}`. A value that is no object counts as one without members.
Json Json::With(std::string_view key, Json value) const {
  std::vector<Member> members = Members();
  const auto found = std::find_if(members.rbegin(), members.rend(), [&](const Member& m) { return m.first == key; });
  (found == members.rend() ? members.emplace_back(key, Json()) : *found).second = std::move(value);
  return Object(std::move(members));
}

bool Json::Is(Kind kind) const { return _node && _node->kind == kind; }

Json Json::operator[](std::string_view key) const {
  // From the back: of two members with one name, the later counts.
  for (size_t i = _node ? _node->keys.size() : 0; i-- > 0;) {
    if (_node->keys[i] == key) return _node->items[i];
  }
  return {};
}

Json Json::operator[](size_t index) const { return index < Size() ? _node->items[index] : Json(); }

// The pointers lead into the node, so some `Json` that shares it must live as long as they are
// used. Scalars and null give an empty range.
const Json* Json::begin() const { return _node ? _node->items.data() : nullptr; }
const Json* Json::end() const { return _node ? _node->items.data() + _node->items.size() : nullptr; }

std::vector<Json::Member> Json::Members() const {
  std::vector<Member> members;
  if (!IsObject()) return members;
  for (size_t i = 0; i < Size(); ++i) members.emplace_back(_node->keys[i], _node->items[i]);
  return members;
}

std::string_view Json::Scalar() const { return _node ? std::string_view(_node->text) : std::string_view(); }

std::string Json::Text(std::string_view otherwise) const {
  // Asks for the kind and not for an empty text, because an empty string is a value of its own and
  // must not give `otherwise`.
  return std::string(IsNull() || IsArray() || IsObject() ? otherwise : Scalar());
}

int Json::Int(int otherwise) const { return strings::ParseInt(Scalar()).value_or(otherwise); }
int64_t Json::Long(int64_t otherwise) const { return strings::ParseLong(Scalar()).value_or(otherwise); }
float Json::Float(float otherwise) const { return strings::ParseFloat(Scalar()).value_or(otherwise); }
double Json::Double(double otherwise) const { return strings::ParseDouble(Scalar()).value_or(otherwise); }

bool Json::Bool(bool otherwise) const {
  return Scalar().empty() ? otherwise : strings::ParseBool(Scalar()).value_or(true);
}

// In this and the next two, an item that does not convert keeps its place as an empty text or 0,
// so positions match the array's.
std::vector<std::string> Json::Texts() const {
  return ReadAll(*this, [](const Json& item) { return item.Text(); });
}

std::vector<int> Json::Ints() const {
  return ReadAll(*this, [](const Json& item) { return item.Int(); });
}

std::vector<float> Json::Floats() const {
  return ReadAll(*this, [](const Json& item) { return item.Float(); });
}

// Equality compares this text, so the order of members counts, and so does the spelling of a
// number: 1 and 1.0 differ.
std::string Json::Dump() const {
  std::string out;
  DumpTo(out);
  return out;
}

void Json::DumpTo(std::string& out) const {
  if (IsText()) return AppendQuoted(out, Scalar());
  if (!IsArray() && !IsObject()) {
    out += IsNull() ? "null" : Scalar();
    return;
  }
  out += IsArray() ? '[' : '{';
  for (size_t i = 0; i < Size(); ++i) {
    if (i > 0) out += ',';
    if (IsObject()) {
      AppendQuoted(out, _node->keys[i]);
      out += ':';
    }
    _node->items[i].DumpTo(out);
  }
  out += IsArray() ? ']' : '}';
}

}  // namespace morvane
