#pragma once

#include <array>

#include "engine/core/action.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace morvane::puzzle {

// The two boards that take turns under the grid: the next level is laid out on the idle one, which then slides in.
class TablePanels : public Component {
 public:
  // Where the cells of the level in play lie.
  Node& CurrentLettersPanelRectTransform() const { return *lettersPanels[std::max(_index, 0)]; }
  Node& EmptyLettersPanelRectTransform() const { return *lettersPanels[_index == 0 ? 1 : 0]; }

  // Ends a slide that is still running, with its `finish`.
  void CompleteSlide() { _slide.Complete(); }

  // Swaps the boards. The first one of a run is simply there, and `finish` runs at once.
  void ShowPanel(bool isMoment, Action finish);

 private:
  void OnCreate() override;

  std::array<Node*, 2> tablePanels{};
  std::array<Node*, 2> lettersPanels{};

  int _index = -1;
  Tween _slide;
};

}  // namespace morvane::puzzle
