/*
 * Keeps the total of found words in the preferences and, for a save that has none yet, estimates
 * it from the level reached in each language. FirstLoad decides by a saved flag whether that
 * estimate is still due.
 */
#include "frame/world/found_words.h"

#include "engine/io/resources.h"
#include "engine/util/strings.h"
#include "frame/storage/prefs.h"
#include "frame/world/countries.h"

namespace morvane::frame {
namespace {

constexpr int64_t kWordsPerCruiseLevel = 20;

// Line n of a language's table holds the words found before level n.
int64_t WordsBeforeReachedLevel(Language language) {
  const int level = std::max(0, Prefs::Instance().GetCurrentLevel(language));
  const auto lines = strings::Split(resources::Read("FoundWords/" + ToString(language)).value_or(""), '\n');
  const size_t line = std::min(level, Countries::kGameLevelCount - 1);
  // A missing table, a short one or a line that is no number counts as 0 words.
  const int inCountries = line < lines.size() ? strings::ParseInt(lines[line]).value_or(0) : 0;
  // Level 2010 adds 20 * 5 = 100 words to the table's last line.
  return inCountries + kWordsPerCruiseLevel * std::max(0, level - Countries::kGameLevelCount);
}

}  // namespace

int FoundWords::CountFoundWords() const { return Prefs::Instance().CountFoundWords(); }
void FoundWords::SetCountFoundWords(int count) { Prefs::Instance().SetCountFoundWords(count); }

void FoundWords::FirstLoad(bool isFirstLoad) {
  Prefs& prefs = Prefs::Instance();
  const bool counted = isFirstLoad || prefs.IsTransformationCurrentLevelToCountFoundWords();
  // Set for a new player too, so that a later start doesn't replace the running count with an
  // estimate.
  prefs.SetIsTransformationCurrentLevelToCountFoundWords(true);
  if (!counted) TransformationCurrentLevelToCountFoundWords();
}

void FoundWords::TransformationCurrentLevelToCountFoundWords() {
  int64_t words = 0;
  for (const Language language : kLanguages) words += WordsBeforeReachedLevel(language);
  SetCountFoundWords(static_cast<int>(std::min<int64_t>(words, INT32_MAX)));
}

}  // namespace morvane::frame
