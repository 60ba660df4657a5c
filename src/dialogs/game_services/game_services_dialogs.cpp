/*
 * Fills two scrolling windows, achievements and leaderboard, from rows that the caller supplies.
 * The show functions pass the rows through the host to the dialog's `ReInit`, which clears the
 * list, adds a card for each row and plays the notification sound. Achievements keep the caller's
 * order, while the leaderboard is sorted by score and numbered.
 */
#include "dialogs/game_services/game_services_dialogs.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <string>

#include "dialogs/host/dialog_controller.h"
#include "engine/gfx/image.h"
#include "engine/widgets/scroll_view.h"
#include "presentation/audio/audio_manager.h"
#include "ui/box.h"

namespace morvane::dialogs {
namespace {

constexpr float kRowHeight = 104;

// The rows of the last opening go at once from the layout, and at the frame's end from the tree.
void ClearRows(ScrollView& list) {
  Node& content = list.Content();
  for (int i = 0; i < content.ChildCount(); ++i) content.Child(i).SetActive(false);
  content.DestroyChildren();
  // An earlier opening may have left the list scrolled down; the new rows start from the top.
  list.SetOffset(0);
}

constexpr Vec2 kLeaderboardRowSize{500, LeaderboardDialog::kLeaderboardRowHeight};
// Both counts go with numbered sprites: a fourth medal would ask for `ui/icon_place_4`, and
// another avatar count would also give many names a different face.
constexpr int kMedals = 3;
constexpr int kAvatars = 6;
constexpr float kAvatarSize = 64;
constexpr Vec2 kScoreSize{156, 44};

// Somebody else's face: always the same one for the same name.
std::string AvatarOf(const LeaderboardRow& row) {
  if (row.isPlayer) return "ui/avatar_player";
  const std::string name = row.name.Resolve();
  // The remainder runs from 0 to 5. Rows whose names resolve to the same text share a face.
  const size_t face = std::hash<std::string>{}(name) % kAvatars;
  return fmt::format("ui/avatar_{}", face);
}

// `place` counts from 1. Positions are the parts' middles: the name, 132 wide at 256, spans 190 to
// 322, and the score pill starts at 324 on the 500-wide card, so widening either needs the other
// moved.
void LayOutRow(ui::Box& list, const LeaderboardRow& row, int place) {
  ui::Box card(list.Add<Image>({.name = row.isPlayer ? "You" : "Player", .size = kLeaderboardRowSize},
                               row.isPlayer ? "ui/card_cheese" : "ui/card"));
  // The first three wear their medals; the rest show their place.
  if (place <= kMedals) {
    card.Image(
        {.name = "Place", .sprite = fmt::format("ui/icon_place_{}", place), .at = ui::Left(46), .size = {56, 56}});
  } else {
    card.Label({.name = "Place",
                .text = ui::Literal(place),
                .style = ui::Heading.Sized(32),
                .at = ui::Left(46),
                .size = {64, 48}});
  }
  ui::Box avatar(card.Image({.name = "Avatar", .sprite = "ui/round_cream", .at = ui::Left(122), .size = Vec2(72)}));
  avatar.Image({.name = "Face", .sprite = AvatarOf(row), .at = ui::Center(0, 3), .size = Vec2(kAvatarSize - 16)});
  card.Label({.name = "Name",
              .text = row.name,
              .style = ui::Heading.Sized(28).Aligned(Align::Left),
              .at = ui::Left(256),
              .size = {132, 44}});
  // Half the pill's width is added to put its right edge 20 from the card's: 20 + 156 / 2 = 98.
  ui::Box score = card.Pill({.name = "Score", .at = ui::Right(20 + kScoreSize.x / 2), .size = kScoreSize});
  score.Label({.name = "Level",
               .text = ui::Text("leaderboard_score", row.score),
               .style = ui::Light.Sized(22),
               .at = ui::Fill({10, 0, 10, 2})});
}

}  // namespace

void ShowAchievementsDialog(std::vector<AchievementRow> rows) {
  Host().Open(&AchievementsDialog::ReInit, std::move(rows));
}

void ShowLeaderboardDialog(std::vector<LeaderboardRow> rows) {
  Host().Open(&LeaderboardDialog::ReInit, std::move(rows));
}

void AchievementsDialog::ReInit(std::vector<AchievementRow> rows) {
  ClearRows(*list);
  ui::Box content(list->Content());
  for (const AchievementRow& row : rows) {
    // Progress is a percentage: 99 still leaves the icon grey and the check mark off, 100 earns
    // both.
    const bool earned = row.progress >= 100;
    ui::Box card = content.Card({.name = "Achievement", .size = {500, kRowHeight}});
    Image& icon = card.Image({.name = "Icon", .sprite = row.icon, .at = ui::Left(52), .size = {64, 0}});
    if (!earned) icon.GetNode().SetGrey(true);
    card.Label({.name = "Name",
                .text = row.name,
                .style = ui::Heading.Sized(26),
                .at = ui::TopLeft(282, 30),
                .size = {340, 36}});
    card.Label(
        {.name = "Detail", .text = row.detail, .style = ui::Caption, .at = ui::TopLeft(282, 70), .size = {340, 44}});
    if (earned) card.Image({.name = "Earned", .sprite = "game/check", .at = ui::Right(40), .size = {44, 44}});
  }
  presentation::AudioManager::Play(presentation::SoundType::PopUpNotification, true);
}

void LeaderboardDialog::ReInit(std::vector<LeaderboardRow> rows) {
  ClearRows(*list);
  // Highest score first, and equal scores keep the order they came in. Scores 50, 70, 70 become
  // 70, 70, 50 at places 1, 2 and 3, so a tie doesn't share a place. The rows were taken by value,
  // so the caller's own list keeps its order.
  std::ranges::stable_sort(rows, std::greater{}, &LeaderboardRow::score);
  // Exactly one of the two shows: the empty state without rows, the list otherwise.
  empty->SetActive(rows.empty());
  list->GetNode().SetActive(!rows.empty());
  FitHeight(static_cast<int>(rows.size()));
  ui::Box content(list->Content());
  int place = 0;
  for (const LeaderboardRow& row : rows) LayOutRow(content, row, ++place);
  presentation::AudioManager::Play(presentation::SoundType::PopUpNotification, true);
}

}  // namespace morvane::dialogs
