#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/util/date_time.h"

namespace morvane::frame {

// The game's one way to the preferences, for the main loop. Booleans are stored as the integers 1 and 0; 64-bit
// numbers, and the ticks of a date, as decimal text. A key that holds another type reads as absent.
class Storage {
 public:
  struct FormatError : std::runtime_error {
    using runtime_error::runtime_error;
  };

  // The first default given for an absent key stands until the key is written or deleted.
  static int GetInt(std::string_view key, int defaultValue);
  static bool GetBool(std::string_view key, bool defaultValue) { return GetInt(key, defaultValue) == 1; }
  static float GetFloat(std::string_view key, float defaultValue);
  static std::string GetString(std::string_view key, std::string_view defaultValue);
  // These two throw FormatError over a damaged value.
  static int64_t GetLong(std::string_view key, int64_t defaultValue);
  static DateTime GetDateTime(std::string_view key);

  static void SetInt(std::string_view key, int value);
  static void SetBool(std::string_view key, bool value) { SetInt(key, value); }
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static void SetLong(std::string_view key, int64_t value);
  static void SetDateTime(std::string_view key, DateTime value) { SetLong(key, value.Ticks()); }

  // For any of the six types above. `Read` never fails and remembers no default: an absent key gives the default of
  // this call, and so does a damaged value, with one warning.
  template <class T>
  static T Read(std::string_view key, const T& defaultValue);
  template <class T>
  static void Write(std::string_view key, const T& value);
  // A whole number that can only lie from `min` to `max`: one outside, like a damaged one, reads as `otherwise`, with
  // one warning for the key.
  static int ReadWithin(std::string_view key, int min, int max, int otherwise);

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
};

}  // namespace morvane::frame
