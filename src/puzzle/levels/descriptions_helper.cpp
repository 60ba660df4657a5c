/*
 * Translates between the names in level files and the enums, using one small table for each enum.
 * The parsers share a search by name, and MechanicsToString searches the mechanics table the other
 * way round, so one entry there serves both directions.
 */
#include "puzzle/levels/descriptions_helper.h"

#include <algorithm>
#include <utility>

namespace morvane::puzzle::DescriptionsHelper {
namespace {

template <class T>
using Named = std::pair<std::string_view, T>;

constexpr Named<TypeLevel> kTypes[] = {{"list", TypeLevel::List}, {"crossword", TypeLevel::Crossword}};

constexpr Named<Direction> kDirections[] = {{"right", Direction::Right}, {"bottom", Direction::Bottom}};

// Mechanics left out here, such as Combo, can't be listed by a level file: ParseMechanic gives
// nothing for their names and MechanicsToString gives an empty text.
constexpr Named<Mechanic> kMechanics[] = {
    {"mix_platter_letters", Mechanic::MixPlatterLetters},
    {"hint", Mechanic::Hint},
    {"hint_tv", Mechanic::HintTv},
    {"lightning", Mechanic::Lightning},
    {"star_word", Mechanic::StarWord},
    {"star_letter", Mechanic::StarLetter},
    {"opener", Mechanic::Opener},
    {"standard", Mechanic::Standard},
    {"last_word", Mechanic::LastWord},
    {"book", Mechanic::Book},
    {"daily_level", Mechanic::DailyLevel},
};

template <class T, size_t Count>
std::optional<T> Find(const Named<T> (&table)[Count], std::string_view name) {
  // The match is exact, including case: "list" is found, "List" is not.
  const auto* entry = std::ranges::find(table, name, &Named<T>::first);
  return entry == std::end(table) ? std::nullopt : std::optional(entry->second);
}

}  // namespace

std::optional<TypeLevel> ParseType(std::string_view name) { return Find(kTypes, name); }

std::optional<Direction> ParseDirection(std::string_view name) { return Find(kDirections, name); }

std::optional<Mechanic> ParseMechanic(std::string_view name) { return Find(kMechanics, name); }

// The returned view points to a string literal, so it stays valid for the whole run.
std::string_view MechanicsToString(Mechanic mechanic) {
  const auto* entry = std::ranges::find(kMechanics, mechanic, &Named<Mechanic>::second);
  return entry == std::end(kMechanics) ? std::string_view() : entry->first;
}

}  // namespace morvane::puzzle::DescriptionsHelper
