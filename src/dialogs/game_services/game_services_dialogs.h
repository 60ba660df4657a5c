#pragma once

#include <vector>

#include "dialogs/host/dialog.h"
#include "engine/gfx/sprite.h"
#include "ui/text.h"

namespace morvane {
class ScrollView;
}

namespace morvane::dialogs {

// What the game services would show on their own screens, in plain windows of the game.

struct AchievementRow {
  Sprite icon;
  ui::Text name;
  ui::Text detail;
  // From 0 to 100.
  float progress = 0;
};

struct LeaderboardRow {
  ui::Text name;
  int64_t score = 0;
  bool isPlayer = false;
};

class AchievementsDialog : public Dialog {
 public:
  void ReInit(std::vector<AchievementRow> rows);

 private:
  void Layout(ui::Window& window) override;

  Ref<ScrollView> list;
};

// The best first, each with a place, a face and a score, the player's own row picked out. The window is as tall as
// its rows, up to most of the screen, and says what to do when there are none.
class LeaderboardDialog : public Dialog {
 public:
  static constexpr float kLeaderboardRowHeight = 96;

  void ReInit(std::vector<LeaderboardRow> rows);

 private:
  void Layout(ui::Window& window) override;
  void FitHeight(int rows);

  Ref<Node> frame;
  Ref<ScrollView> list;
  Ref<Node> empty;
};

void ShowAchievementsDialog(std::vector<AchievementRow> rows);
void ShowLeaderboardDialog(std::vector<LeaderboardRow> rows);

}  // namespace morvane::dialogs
