#pragma once

#include <span>
#include <string_view>

#include "dialogs/tutorials/tutorial_type.h"
#include "engine/core/geometry.h"

namespace morvane::dialogs {

// How one tutorial looks: its texts, where they stand beside the first lifted element, the glove and the chef.
// Distances are canvas units; a positive y is above the element's top edge, a negative one below its bottom edge.
struct TutorialSetting {
  enum class Direction { Center, Up, Down, Left, Right };

  std::string_view bodyKey;
  Vec2 offSetBodyText{0, 60};
  float widthBodyText = 520;
  std::string_view buttonKey;
  // Below the body text.
  Vec2 offSetButton{0, -40};
  std::string_view nameEventButton;
  std::string_view nameEvent;
  bool closeButtonBlock = false;
  // The block then follows the remote switch that lets players skip tutorials.
  bool checkCloseButtonBlockRemoteConfig = false;
  bool isPointer = false;
  // From the first element's middle; a negative x turns the glove round, and a positive y hangs it upside down.
  Vec2 offSetFromElementForPointer{60, -70};
  float scaleForPointer = 1;
  // The lifted elements go under one another in reverse, as they stood on their screen, rather than in lifting order.
  bool isSetAsFirstSiblingStart = false;
  bool isChefActive = false;
  bool isChefSmallActive = false;
  Direction directionChefSmall = Direction::Center;
  float scaleChefSmale = 1;
  float spacingChefSmale = 10;

  // Whether the close button and the back key are off.
  bool CloseButtonBlock() const;
};

// One row per kind, in the order of the kinds.
std::span<const TutorialSetting> TutorialSettings();
const TutorialSetting& TutorialSettingOf(TutorialTypeDialog type);

}  // namespace morvane::dialogs
