/*
 * Writes a board's cells as text and reads them back over a fresh board. Reading goes in stages:
 * the text is parsed into a map by position, the positions are compared with the level's cells,
 * and the words that the letters spell are looked up in the level. Only when all of this holds are
 * the cells written, so a refused text changes nothing.
 */
#include "puzzle/state/board_text.h"

#include <algorithm>
#include <map>
#include <optional>

#include "engine/util/strings.h"
#include "puzzle/levels/level_description.h"

namespace morvane::puzzle::BoardText {
namespace {

using SavedCells = std::map<GridPoint, Cell>;

// The order of the fields in the text, which Append has to follow. kFieldCount comes last so that
// it equals their number.
enum Field { kKey, kOpen, kMechanic, kValue, kLetter, kFieldCount };

std::optional<Cell> ParseCell(std::string_view text) {
  const auto fields = strings::Split(text, ':');
  // The count must match exactly, so a value or letter that itself contains a colon makes the cell
  // unreadable.
  if (fields.size() != kFieldCount) return std::nullopt;
  const auto key = strings::Split(fields[kKey], '-');
  if (key.size() != 2) return std::nullopt;

  const auto x = strings::ParseInt(key[0]);
  const auto y = strings::ParseInt(key[1]);
  const auto open = strings::ParseBool(fields[kOpen]);
  const auto mechanic = strings::ParseInt(fields[kMechanic]);
  const auto letter = strings::ToCodePoints(fields[kLetter]);
  // The letter must be a single code point, since a cell holds just one.
  if (!x || !y || !open || !mechanic || letter.size() != 1) return std::nullopt;
  return Cell{.Symbol = letter[0],
              .Position = {*x, *y},
              .IsSuccessLetter = *open,
              .IndexTypeMechanic = static_cast<Mechanic>(*mechanic),
              .MechanicValue = fields[kValue]};
}

std::optional<SavedCells> Parse(std::string_view text) {
  SavedCells saved;
  for (const std::string& part : strings::Split(text, ';')) {
    const auto cell = ParseCell(part);
    // The emplace fails when two cells share a position, and one bad cell refuses the whole text.
    if (!cell || !saved.emplace(cell->Position, *cell).second) return std::nullopt;
  }
  return saved;
}

// Every run of letters along `step` that is at least `shortest` long.
std::vector<std::string> GetWords(const SavedCells& saved, GridPoint step, size_t shortest) {
  std::vector<std::string> words;
  for (const auto& [start, first] : saved) {
    // A cell with a neighbour before it lies inside a run that is counted from its own start.
    if (saved.contains({start.x - step.x, start.y - step.y})) continue;
    std::u32string run;
    for (GridPoint at = start; saved.contains(at); at = {at.x + step.x, at.y + step.y}) run += saved.at(at).Symbol;
    if (run.size() >= shortest) words.push_back(strings::ToUtf8(run));
  }
  return words;
}

bool IsValidLevel(const SavedCells& saved, const LevelDescription& level) {
  const auto areWords = [&](GridPoint step, size_t shortest) {
    return std::ranges::all_of(GetWords(saved, step, shortest),
                               [&](const std::string& word) { return level.CheckIfWordExists(word); });
  };
  // A list is read across only, and even a lone letter must be a word. Elsewhere words cross, so a
  // lone letter is skipped: a cell in the middle of an across word may have nothing above or below
  // it.
  return level.TypeLevel == TypeLevel::List ? areWords({1, 0}, 1) : areWords({1, 0}, 2) && areWords({0, 1}, 2);
}

}  // namespace

void Append(std::string& text, const Cell& cell) {
  if (!text.empty()) text += ';';
  text += fmt::format("{}-{}:{}:{}:{}:{}", cell.Position.x, cell.Position.y, cell.IsSuccessLetter ? "True" : "False",
                      static_cast<int>(cell.IndexTypeMechanic), cell.MechanicValue, strings::ToUtf8(cell.Symbol));
}

bool Restore(std::string_view text, const LevelDescription& level, std::vector<Cell>& cells) {
  const auto saved = Parse(text);
  // Saved positions are unique, so equal counts together with every cell being found mean that
  // both boards cover the same places.
  if (!saved || saved->size() != cells.size()) return false;
  if (!std::ranges::all_of(cells, [&](const Cell& cell) { return saved->contains(cell.Position); })) return false;
  if (!IsValidLevel(*saved, level)) return false;

  for (Cell& cell : cells) {
    const Cell& stored = saved->at(cell.Position);
    cell.Symbol = stored.Symbol;
    cell.IsSuccessLetter = stored.IsSuccessLetter;
    cell.IndexTypeMechanic = stored.IndexTypeMechanic;
    cell.MechanicValue = stored.MechanicValue;
  }
  // Closing the last cell also clears its mechanic; its letter and mechanic value stay as stored.
  if (std::ranges::all_of(cells, &Cell::IsSuccessLetter)) {
    cells.back().IsSuccessLetter = false;
    cells.back().IndexTypeMechanic = Mechanic::None;
  }
  return true;
}

}  // namespace morvane::puzzle::BoardText
