#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace morvane {
class Image;
class Label;
}  // namespace morvane

namespace morvane::puzzle {
class FlagView;
}

namespace morvane::ui {
class Bar;
}

namespace morvane::dialogs {

// The town's name with its flag, and the bar of its levels that ends in the town's gift.
class ProgressFinalView : public Component {
 public:
  struct Level {
    // The won level's place in its town, from 0.
    int currentLevel = 0;
    int countLevel = 1;
    bool lastLevel = false;
    bool lastTown = false;
    bool firstGame = true;
  };

  void ReInit(int idCountry, std::string_view town, const Level& level);
  // Moves the bar on by the won level, after the window has come in.
  Tween ReInitEventShowFinish(float durationTimeDefault);
  void Clear();

  Ref<Image> giftImage;

 private:
  void OnCreate() override;
  float FillOf(int levels) const;

  Ref<puzzle::FlagView> _flagView;
  Ref<Label> _townText;
  Ref<ui::Bar> _progress;
  Ref<Node> _successProgress;
  Level _level;
};

}  // namespace morvane::dialogs
