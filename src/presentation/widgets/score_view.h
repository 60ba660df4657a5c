#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace morvane {
class Label;
}

namespace morvane::presentation {

// The line under the board at the start of a level that tells how many players solved it: a share for a level of a
// town, a number of players on the grand cruise.
class ScoreView : public Component {
 public:
  // `level` counts from 1.
  void Show(int level, bool isGrandCruise);
  // Transparent at once.
  void Clear();
  // Fades out.
  void Hide();
  void UpdateLayout();

  // In groups of three digits, marked as the language of play marks them: 1,234,567 in English.
  static std::string ScoreToString(int score);

  float maxWidth = 600;
  float offSetLeftRight = 44;

 private:
  void OnCreate() override;

  Ref<Label> scoreText;
  Ref<Node> backgroundRectTransform;
  Tween sequence;
};

}  // namespace morvane::presentation
