/*
 * Reads single fields of a document strictly: a field left out gives a fallback, and one with a
 * wrong type or range throws an error that names its key. The exception leaves the document's
 * Parse, so the shell refuses the whole text and not just the field.
 */
#include "remote/documents/document_fields.h"

#include "engine/util/strings.h"
#include "remote/config/shell_remote_config.h"

namespace morvane::remote {
// Being inline, the namespace lets code in morvane::remote call these functions without naming it.
inline namespace fields {
namespace {

// An empty text counts as left out, so it gives the fallback and not an error.
bool IsAbsent(const Json& value) { return value.IsNull() || (value.IsText() && value.Text().empty()); }

[[noreturn]] void Refuse(std::string_view key, std::string_view wanted) {
  throw ParseRemoteDataException(fmt::format("\"{}\" is not {}.", key, wanted));
}

}  // namespace

// Numbers in quotes are accepted too. Parsing in 64 bits lets a number such as 3000000000 be
// compared with the bounds before it is narrowed to int. The fallback itself is not checked
// against the bounds.
int ReadInt(const Json& parent, std::string_view key, Bounds bounds, int otherwise) {
  const Json value = parent[key];
  if (IsAbsent(value)) return otherwise;
  const std::optional<int64_t> number =
      value.IsNumber() || value.IsText() ? strings::ParseLong(value.Text()) : std::nullopt;
  if (!number || *number < bounds.min || *number > bounds.max) {
    Refuse(key, fmt::format("a whole number from {} to {}", bounds.min, bounds.max));
  }
  return static_cast<int>(*number);
}

float ReadFloat(const Json& parent, std::string_view key, float min, float max, float otherwise) {
  const Json value = parent[key];
  if (IsAbsent(value)) return otherwise;
  const std::optional<double> number =
      value.IsNumber() || value.IsText() ? strings::ParseDouble(value.Text()) : std::nullopt;
  // Written so that a number that is not a number fails too.
  if (!number || !(*number >= min && *number <= max)) Refuse(key, fmt::format("a number from {} to {}", min, max));
  return static_cast<float>(*number);
}

bool ReadBool(const Json& parent, std::string_view key, bool otherwise) {
  const Json value = parent[key];
  if (IsAbsent(value)) return otherwise;
  const std::optional<bool> flag = value.IsBool() || value.IsText() ? strings::ParseBool(value.Text()) : std::nullopt;
  if (!flag) Refuse(key, "true or false");
  return *flag;
}

// A number is returned as its text, but true, false, lists and objects are refused.
std::string ReadText(const Json& parent, std::string_view key) {
  const Json value = parent[key];
  if (value.IsNull()) return {};
  if (!value.IsText() && !value.IsNumber()) Refuse(key, "a text");
  return value.Text();
}

// A null passes through unchanged, so the caller must be ready for a value that is not an object.
Json ReadObject(const Json& parent, std::string_view key) {
  const Json value = parent[key];
  if (!value.IsNull() && !value.IsObject()) Refuse(key, "an object");
  return value;
}

Json ReadArray(const Json& parent, std::string_view key) {
  const Json value = parent[key];
  if (!value.IsNull() && !value.IsArray()) Refuse(key, "a list");
  return value;
}

void RequireObject(const Json& document) {
  if (!document.IsObject()) throw ParseRemoteDataException("The document is not an object.");
}

}  // namespace fields
}  // namespace morvane::remote
