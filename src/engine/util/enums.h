#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

// The members of an `enum class` and their names, without a table: `EnumName(Language::En)` is "En",
// `ParseEnum<Language>("En")` the way back, and `EnumValues<Language>()` lists them in the order of their values.
namespace morvane {

// Members are looked for from -1 up to this value. Specialise it for an enumeration that goes higher.
template <class Enum>
inline constexpr int kEnumMax = 64;

// Names and members side by side. Write one out where the texts are not the members' own names:
//   const EnumNames<Direction> kDirections{{Direction::Right, "right"}, {Direction::Bottom, "bottom"}};
template <class Enum>
struct EnumNames {
  EnumNames(std::initializer_list<std::pair<Enum, std::string_view>> list) : entries(list) {}

  // Empty for a value that has none.
  std::string_view Name(Enum value) const {
    for (const auto& [member, name] : entries) {
      if (member == value) return name;
    }
    return {};
  }

  std::optional<Enum> Parse(std::string_view text) const {
    for (const auto& [member, name] : entries) {
      if (name == text) return member;
    }
    return std::nullopt;
  }

  std::vector<std::pair<Enum, std::string_view>> entries;
};

namespace detail {

// The compiler spells the signature "… [Values = <Language::En, (Language)7>]": a cast marks a value without a name.
template <auto... Values>
constexpr std::string_view SpellValues() {
  return __PRETTY_FUNCTION__;
}

// One name for each value of such a signature; empty where the value has none.
std::vector<std::string_view> NamesInSignature(std::string_view signature);

template <class Enum>
const EnumNames<Enum>& MembersOf() {
  static const EnumNames<Enum> members = []<int... Index>(std::integer_sequence<int, Index...>) {
    EnumNames<Enum> found{};
    int value = -1;
    for (const std::string_view name : NamesInSignature(SpellValues<static_cast<Enum>(Index - 1)...>())) {
      if (!name.empty()) found.entries.emplace_back(static_cast<Enum>(value), name);
      ++value;
    }
    return found;
  }(std::make_integer_sequence<int, kEnumMax<Enum> + 2>());
  return members;
}

}  // namespace detail

template <class Enum>
std::string_view EnumName(Enum value) {
  return detail::MembersOf<Enum>().Name(value);
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
  return detail::MembersOf<Enum>().Parse(name);
}

template <class Enum>
std::vector<Enum> EnumValues() {
  std::vector<Enum> values;
  for (const auto& entry : detail::MembersOf<Enum>().entries) values.push_back(entry.first);
  return values;
}

}  // namespace morvane
