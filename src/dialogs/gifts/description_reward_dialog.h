#pragma once

#include "dialogs/host/dialog.h"

namespace morvane {
class Label;
class Rig;
}  // namespace morvane

namespace morvane::meta {
enum class RewardType;
}

namespace morvane::dialogs {

// The story of one country's souvenir, with the souvenir glowing softly above it.
class DescriptionRewardDialog : public Dialog {
 public:
  void Set(meta::RewardType rewardType);

 private:
  void Layout(ui::Window& window) override;
  void Show() override;
  void Clear() override;

  Ref<Label> titleText;
  Ref<Label> bodyText;
  Ref<Rig> reward;
  Ref<Node> glow;
  // How far the glow fades, drawn anew for each opening.
  float _pulseAlpha = 1;
};

void ShowDescriptionRewardDialog(meta::RewardType rewardType);

}  // namespace morvane::dialogs
