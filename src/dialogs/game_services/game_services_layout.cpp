#include "dialogs/game_services/game_services_dialogs.h"
#include "ui/window.h"

namespace morvane::dialogs {

void AchievementsDialog::Layout(ui::Window& window) {
  window.Frame({.title = "achievements_title", .height = 900, .onClose = [this] { Close(false); }});
  list = &window.List({.name = "Achievements", .at = ui::Fill({0, 10, 0, 20}), .spacing = 10});
}

void LeaderboardDialog::Layout(ui::Window& window) {
  window.Frame({.title = "leaderboard_title", .height = 760, .onClose = [this] { Close(false); }});
  list = &window.List({.name = "Scores", .at = ui::Fill({0, 10, 0, 20}), .spacing = 10});
  empty =
      window.Label({.name = "Empty", .text = "leaderboard_empty", .style = ui::Caption, .at = ui::Center()}).GetNode();
}

}  // namespace morvane::dialogs
