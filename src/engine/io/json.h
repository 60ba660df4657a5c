#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace morvane {

// An immutable JSON value, cheap to copy and safe to share between threads. Reading never fails: whatever is missing
// or of another kind reads as empty, and scalars convert from their text, so 7 and "7" are the same number.
//
//   const int columns = level["grid"]["size"]["x"].Int();
//   for (const Json& word : level["words"]) Add(word.Text());
//   Json::Object({{"name", name}, {"scores", Json::Array(scores)}}).Dump();
class Json {
 public:
  using Member = std::pair<std::string, Json>;

  static constexpr size_t kMaxBytes = 8 << 20;
  static constexpr size_t kMaxDepth = 64;

  // Nothing for a text that is malformed, too long or too deep. Trailing commas are accepted.
  static std::optional<Json> TryParse(std::string_view text);
  // The same, but such a text reads as empty.
  static Json Parse(std::string_view text);

  Json() = default;
  Json(std::same_as<bool> auto value) : Json(Kind::Bool, value ? "true" : "false") {}
  template <std::integral T>
    requires(!std::same_as<T, bool>)
  Json(T value) : Json(Kind::Number, std::to_string(value)) {}
  Json(float value);
  Json(double value);
  Json(std::string text) : Json(Kind::Text, std::move(text)) {}
  Json(std::string_view text) : Json(std::string(text)) {}
  Json(const char* text) : Json(std::string(text)) {}

  static Json Object(std::vector<Member> members = {});
  static Json Array(std::vector<Json> items = {});
  template <class Range>
  static Json Array(const Range& values) {
    return Array(std::vector<Json>(std::begin(values), std::end(values)));
  }
  // A copy of this object in which the member has that value.
  Json With(std::string_view key, Json value) const;

  // True for null and for whatever is missing.
  bool IsNull() const { return !_node; }
  bool IsBool() const { return Is(Kind::Bool); }
  bool IsNumber() const { return Is(Kind::Number); }
  bool IsText() const { return Is(Kind::Text); }
  bool IsArray() const { return Is(Kind::Array); }
  bool IsObject() const { return Is(Kind::Object); }

  Json operator[](std::string_view key) const;
  Json operator[](size_t index) const;
  bool Has(std::string_view key) const { return !(*this)[key].IsNull(); }

  // The items of an array, or the values of an object, in the order of the text.
  size_t Size() const { return end() - begin(); }
  const Json* begin() const;
  const Json* end() const;
  std::vector<Member> Members() const;

  // A scalar as it was written. Each of these gives `otherwise` when the text does not convert: 2.5 is no integer.
  std::string Text(std::string_view otherwise = {}) const;
  int Int(int otherwise = 0) const;
  int64_t Long(int64_t otherwise = 0) const;
  float Float(float otherwise = 0) const;
  double Double(double otherwise = 0) const;
  // "false" in any letter case is false and every other text is true, even 0; no text gives `otherwise`.
  bool Bool(bool otherwise = false) const;

  std::vector<std::string> Texts() const;
  std::vector<int> Ints() const;
  std::vector<float> Floats() const;

  // The value as JSON text on one line.
  std::string Dump() const;
  bool operator==(const Json& other) const { return Dump() == other.Dump(); }

 private:
  enum class Kind { Bool, Number, Text, Array, Object };
  struct Node;
  struct Builder;

  Json(Kind kind, std::string text);
  bool Is(Kind kind) const;
  std::string_view Scalar() const;
  void DumpTo(std::string& out) const;

  std::shared_ptr<const Node> _node;
};

}  // namespace morvane
