#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/action.h"
#include "engine/scene/node.h"

namespace morvane {
class Label;
class Rig;
}  // namespace morvane

namespace morvane::puzzle {

// The chef's sign, which drops in on ropes with a short message and is pulled up again. It shows one at a time: a
// message that comes while another is up is dropped, and its callback runs at once.
class BoardWithRope : public Component {
 public:
  enum class TypeBoardWithRope {
    WithRope,
    Found,
    LengthTwo,
    SwipeLetters,
    Extra,
    ComplicatedLevelWarning,
    StartSessionOpenLetters,
  };

  bool IsPlaying() const { return panel->IsActive(); }
  // How far below the top of its node the ropes come into sight: the foot of what they hang behind.
  void SetCeiling(float fromTop) { _ceiling = fromTop; }

  // The word is not in the level.
  void ShowWithRope(std::string_view word);
  void ShowFound(std::string_view word);
  void ShowLength();
  void ShowSwipeLetters();
  void ShowExtra();
  // These two call back when the sign is gone.
  void ShowComplicatedLevelWarning(Action onHide);
  void ShowStartSessionOpenLetters(int lettersCount, Action onComplete);

 private:
  // The middle of the sign, from the top of the screen, when it is out of sight.
  static constexpr float kDefaultY = 120;
  // Above the cells' bursts and the traced letters' trail.
  static constexpr int kSortingOverBursts = 2;
  static constexpr Vec2 kRopeSize{24, 400};

  void OnCreate() override;
  void LateUpdate() override;
  void Show(const std::string& text, TypeBoardWithRope type, Action onComplete = {});

  Ref<Node> panel;
  Ref<Rig> chef;
  Ref<Node> chilli;
  Ref<Label> bodyText;
  std::vector<Ref<Node>> ropes;
  float _ceiling = 0;
};

}  // namespace morvane::puzzle
