/*
 * Encodes each value into a type that the preferences hold and decodes it on the way back. A
 * missing key and a value of another type both end in a default, while text that does not parse as
 * a 64-bit number or a date raises FormatError. The Get functions let that error through and
 * remember the first default of a key; Read catches it and remembers only that it has warned. Both
 * memories live in one Misses for the whole process.
 */
#include "frame/storage/storage.h"

#include "engine/core/log.h"
#include "engine/io/preferences.h"
#include "engine/util/strings.h"

namespace morvane::frame {
namespace {

using preferences::Value;

// What is remembered of the keys that gave no value.
struct Misses {
  std::map<std::string, Value, std::less<>> defaults;
  std::set<std::string, std::less<>> damaged;
};

// Never destroyed, so code that runs during static destruction can still use it.
Misses& TheMisses() {
  static Misses* const misses = new Misses;
  return *misses;
}

// A bool has no overload of its own and is promoted to int, which stores it as 1 or 0.
Value Encode(int value) { return int64_t{value}; }
Value Encode(float value) { return double{value}; }
Value Encode(const std::string& value) { return value; }
// As text, so an int read under the same key finds another type and takes it as absent.
Value Encode(int64_t value) { return std::to_string(value); }
Value Encode(DateTime value) { return Encode(value.Ticks()); }

// Nothing for a value of another type.
template <class T>
std::optional<T> Decode(std::string_view key, const Value* value) {
  if constexpr (std::is_same_v<T, int> || std::is_same_v<T, bool>) {
    const auto* number = std::get_if<int64_t>(value);
    // `get_if` gives null for a null pointer too, so an absent key ends here, as does a number
    // beyond int such as 3000000000.
    if (!number || !std::in_range<int>(*number)) return std::nullopt;
    return static_cast<T>(std::is_same_v<T, bool> ? *number == 1 : *number);
  } else if constexpr (std::is_same_v<T, float>) {
    const auto* number = std::get_if<double>(value);
    return number ? std::optional(static_cast<float>(*number)) : std::nullopt;
  } else {
    const auto* text = std::get_if<std::string>(value);
    if (!text) return std::nullopt;
    if constexpr (std::is_same_v<T, std::string>) {
      return *text;
    } else {
      const std::optional<int64_t> number = strings::ParseLong(*text);
      // Ticks that DateTime does not give back unchanged count as damaged.
      if (number && (std::is_same_v<T, int64_t> || DateTime(*number).Ticks() == *number)) return T(*number);
      throw Storage::FormatError(fmt::format("The value stored under {} is damaged.", key));
    }
  }
}

// A stored value wins. Otherwise the first default holds: after GetInt(key, 3), GetInt(key, 5)
// still gives 3 while the key is absent. If the remembered default has another type, the one of
// this call is returned.
template <class T>
T Get(std::string_view key, const T& defaultValue) {
  if (const std::optional<T> stored = Decode<T>(key, preferences::Find(key))) return *stored;
  auto& defaults = TheMisses().defaults;
  auto first = defaults.find(key);
  if (first == defaults.end()) first = defaults.emplace(key, Encode(defaultValue)).first;
  return Decode<T>(key, &first->second).value_or(defaultValue);
}

}  // namespace

int Storage::GetInt(std::string_view key, int defaultValue) { return Get(key, defaultValue); }
float Storage::GetFloat(std::string_view key, float defaultValue) { return Get(key, defaultValue); }
int64_t Storage::GetLong(std::string_view key, int64_t defaultValue) { return Get(key, defaultValue); }
DateTime Storage::GetDateTime(std::string_view key) { return Get(key, DateTime()); }

std::string Storage::GetString(std::string_view key, std::string_view defaultValue) {
  return Get(key, std::string(defaultValue));
}

void Storage::SetInt(std::string_view key, int value) { Write(key, value); }
void Storage::SetFloat(std::string_view key, float value) { Write(key, value); }
void Storage::SetString(std::string_view key, std::string_view value) { Write(key, std::string(value)); }
void Storage::SetLong(std::string_view key, int64_t value) { Write(key, value); }

template <class T>
T Storage::Read(std::string_view key, const T& defaultValue) {
  try {
    return Decode<T>(key, preferences::Find(key)).value_or(defaultValue);
  } catch (const FormatError& error) {
    if (TheMisses().damaged.emplace(key).second) log::Warning("{}", error.what());
    return defaultValue;
  }
}

// Keep `otherwise` within the bounds, since it passes the same check when the key is absent. With
// bounds 0 to 3 and `otherwise` 1, a stored 7 gives 1.
int Storage::ReadWithin(std::string_view key, int min, int max, int otherwise) {
  const int value = Read(key, otherwise);
  if (value >= min && value <= max) return value;
  if (TheMisses().damaged.emplace(key).second) {
    log::Warning("The value {} stored under {} lies outside {} to {}.", value, key, min, max);
  }
  return otherwise;
}

template <class T>
void Storage::Write(std::string_view key, const T& value) {
  preferences::Set(key, Encode(value));
}

// The bodies of Read and Write are visible only in this file, so others link against these
// instances. A new type needs a line in both lists, an Encode overload and a fitting branch in
// Decode.
template bool Storage::Read(std::string_view, const bool&);
template int Storage::Read(std::string_view, const int&);
template int64_t Storage::Read(std::string_view, const int64_t&);
template float Storage::Read(std::string_view, const float&);
template std::string Storage::Read(std::string_view, const std::string&);
template DateTime Storage::Read(std::string_view, const DateTime&);

template void Storage::Write(std::string_view, const bool&);
template void Storage::Write(std::string_view, const int&);
template void Storage::Write(std::string_view, const int64_t&);
template void Storage::Write(std::string_view, const float&);
template void Storage::Write(std::string_view, const std::string&);
template void Storage::Write(std::string_view, const DateTime&);

bool Storage::HasKey(std::string_view key) { return preferences::Find(key) != nullptr; }

void Storage::DeleteKey(std::string_view key) {
  preferences::Delete(key);
  // Forgets the default too, so the next Get sets a new one.
  TheMisses().defaults.erase(std::string(key));
}

void Storage::DeleteAll() {
  preferences::DeleteAll();
  TheMisses() = {};
}

}  // namespace morvane::frame
