#pragma once

#include <span>

// The rules of a daily level's star bar. A share is the part of the level's words that earns a star; shares ascend.
namespace morvane::puzzle::StarProgress {

int WordsNeeded(float share, int countWords);

int AmountStars(std::span<const float> shares, int found, int countWords);

// How full the bar is: `start` without words, positions[i] at shares[i], 1 with all words, and linear in between.
float Fill(std::span<const float> shares, std::span<const float> positions, float start, int found, int countWords);

}  // namespace morvane::puzzle::StarProgress
