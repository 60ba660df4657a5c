#pragma once

#include "frame/registry/singleton.h"

namespace morvane::frame {

// How many words the player has found, in all levels and languages.
class FoundWords : public Singleton<FoundWords> {
 public:
  int CountFoundWords() const;
  void SetCountFoundWords(int count);

  // At every start. A save from before words were counted gets its count from the levels reached, once.
  void FirstLoad(bool isFirstLoad);
  // Counts the words of every level that the player has passed, in each language.
  void TransformationCurrentLevelToCountFoundWords();

 private:
  friend Singleton;
  FoundWords() = default;
};

}  // namespace morvane::frame
