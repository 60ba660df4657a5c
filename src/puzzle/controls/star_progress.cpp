/*
 * Turns a found count into stars, bar fill and label numbers, all from one share of the total.
 */
#include "puzzle/controls/star_progress.h"

#include <algorithm>
#include <cmath>

namespace morvane::puzzle::StarProgress {
namespace {

// The floor of 1 avoids dividing by zero in a level without words.
float ShareFound(int found, int countWords) { return static_cast<float>(found) / std::max(countWords, 1); }

}  // namespace

// For a share of 0.5 of 7 words, 3/7 falls short and 4/7 does not, so the answer is 4.
int WordsNeeded(float share, int countWords) {
  // Counted the way stars are, so that rounding cannot make a label promise one word more than it takes.
  int words = 1;
  while (words < countWords && ShareFound(words, countWords) < share) ++words;
  return words;
}

int AmountStars(std::span<const float> shares, int found, int countWords) {
  const float reached = ShareFound(found, countWords);
  return static_cast<int>(std::ranges::count_if(shares, [reached](float share) { return share <= reached; }));
}

float Fill(std::span<const float> shares, std::span<const float> positions, float start, int found, int countWords) {
  const float reached = ShareFound(found, countWords);
  if (reached >= 1) return 1;
  float baseShare = 0;
  float baseFill = start;
  const auto towards = [&](float share, float fill) {
    // From 0.08 towards 0.36 at share 0.4, a reached 0.2 is halfway and fills 0.22. Shares must
    // ascend.
    return std::lerp(baseFill, fill, (reached - baseShare) / (share - baseShare));
  };
  for (size_t star = 0; star < std::min(shares.size(), positions.size()); ++star) {
    if (reached < shares[star]) return towards(shares[star], positions[star]);
    baseShare = shares[star];
    baseFill = positions[star];
  }
  return towards(1, 1);
}

}  // namespace morvane::puzzle::StarProgress
