#include "fuzz/fuzz_target.h"
#include "puzzle/grid/arrangement_letters.h"
#include "puzzle/grid/cell.h"
#include "puzzle/levels/level_description.h"

// A level's text, as the packaged sets and the downloads give it: read, and when valid laid out as the game would.
namespace morvane::fuzz {
namespace {

void LevelText(std::string_view bytes) {
  puzzle::LevelDescription level(bytes, 7);
  if (!level.IsValid) return;
  level.Sorted();
  const std::vector<puzzle::Cell> cells = puzzle::IndexingLetters::Indexing(level);
  puzzle::ArrangementLetters::ArrangeLettersInSalver(level, cells, {600, 420});
  for (const puzzle::Word& word : level.Words) level.CheckIfWordExists(word.Value);
}

}  // namespace
}  // namespace morvane::fuzz

MORVANE_FUZZ_TARGET("level_text", morvane::fuzz::LevelText)
