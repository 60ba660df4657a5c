#pragma once

#include <string>
#include <string_view>

#include "engine/io/json.h"

namespace morvane::remote {

// A document's parser takes these in with `using namespace remote::fields;`.
inline namespace fields {

// The range that a whole number of a remote document must lie in. Each document states its own, small enough that
// what the game adds up or multiplies from them stays within an int.
struct Bounds {
  int min = 0;
  int max = 0;
};

// The bounds that several documents share.
inline constexpr Bounds kLevels{0, 1'000'000};
// Goods and coins: far enough below an int's end that what is added up or multiplied from them fits.
inline constexpr Bounds kAmounts{0, 1'000'000};
inline constexpr Bounds kPrices{0, 100'000'000};
inline constexpr Bounds kPercents{0, 10'000};
// A year.
inline constexpr Bounds kMinutes{0, 525'600};

// Typed reads of a document's members. A member that is missing, null or an empty text reads as `otherwise`. One of
// another kind, or a number that is not whole or lies outside its bounds, refuses the whole document: these throw
// ParseRemoteDataException with a message that names the member.
int ReadInt(const Json& parent, std::string_view key, Bounds bounds, int otherwise = 0);
float ReadFloat(const Json& parent, std::string_view key, float min, float max, float otherwise = 0);
// "true" or "false", as a JSON value or a text in any letter case.
bool ReadBool(const Json& parent, std::string_view key, bool otherwise = false);
// A text, or a number as it was written.
std::string ReadText(const Json& parent, std::string_view key);
// The member when it is of that kind, and null (which reads as empty) when it is missing.
Json ReadObject(const Json& parent, std::string_view key);
Json ReadArray(const Json& parent, std::string_view key);
// Refuses a document whose text is not an object.
void RequireObject(const Json& document);

}  // namespace fields
}  // namespace morvane::remote
