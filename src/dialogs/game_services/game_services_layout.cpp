/*
 * Builds the windows for achievements and for the leaderboard, and works out how tall the
 * leaderboard has to be. Layout stores the frame, the list and the empty notice, and FitHeight
 * later resizes that stored frame, so it does nothing before Layout has run.
 */
#include <algorithm>
#include "dialogs/game_services/game_services_dialogs.h"

#include "ui/window.h"

namespace morvane::dialogs {
namespace {

constexpr float kListTop = 10;
constexpr float kListBottom = 20;
constexpr float kRowSpacing = 10;
// The wood and ribbon around the paper, and the list's margins.
constexpr float kLeaderboardChrome = 124 + kListTop + kListBottom;
// The bounds for a leaderboard that has rows; the empty one has its own height below and skips the
// clamp.
constexpr float kLeaderboardSmallest = 280;
constexpr float kLeaderboardTallest = 860;
constexpr float kLeaderboardEmptyHeight = 540;

}  // namespace

void AchievementsDialog::Layout(ui::Window& window) {
  window.Frame({.title = "achievements_title", .height = 900, .onClose = [this] { Close(false); }});
  list = &window.List({.name = "Achievements", .at = ui::Fill({0, 10, 0, 20}), .spacing = 10});
}

void LeaderboardDialog::Layout(ui::Window& window) {
  window.Frame({.title = "leaderboard_title", .height = kLeaderboardEmptyHeight, .onClose = [this] { Close(false); }});
  frame = window.frame;
  list = &window.List({.name = "Scores", .at = ui::Fill({0, kListTop, 0, kListBottom}), .spacing = kRowSpacing});
  // Before anybody has a score: the cup still to win, and what to do for it.
  ui::Box nobody = window.Group({.name = "Empty", .at = ui::Fill()});
  // Kept apart from the list so that the notice can be switched as one node, with its cup, text
  // and button.
  empty = nobody.GetNode();
  nobody.Image({.name = "Cup", .sprite = "ui/icon_trophy", .at = ui::Top(56), .size = {100, 100}});
  nobody.Label({.name = "Body", .text = "leaderboard_empty", .style = ui::Body, .at = ui::TopBand(96, 150, 30)});
  nobody.PrimaryButton({.text = "dialog_ok", .onClick = [this] { Close(false); }});
}

void LeaderboardDialog::FitHeight(int rows) {
  if (!frame) return;
  if (rows == 0) return frame->SetHeight(kLeaderboardEmptyHeight);
  // A spacing is counted for the last row too. Two rows need 154 + 2 * 106 = 366; one row needs
  // 260 and is raised to 280; seven need 896 and are held at 860.
  const float needed = kLeaderboardChrome + static_cast<float>(rows) * (kLeaderboardRowHeight + kRowSpacing);
  frame->SetHeight(std::clamp(needed, kLeaderboardSmallest, kLeaderboardTallest));
}

}  // namespace morvane::dialogs
