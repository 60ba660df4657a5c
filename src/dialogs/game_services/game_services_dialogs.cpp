#include "dialogs/game_services/game_services_dialogs.h"

#include <algorithm>

#include "dialogs/host/dialog_controller.h"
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
  list.SetOffset(0);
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
  std::ranges::stable_sort(rows, std::greater{}, &LeaderboardRow::score);
  empty->SetActive(rows.empty());
  ui::Box content(list->Content());
  int place = 0;
  for (const LeaderboardRow& row : rows) {
    ui::Box card = row.isPlayer ? content.Inset({.name = "Player", .size = {500, kRowHeight}})
                                : content.Card({.name = "Player", .size = {500, kRowHeight}});
    card.Label({.name = "Place",
                .text = ui::Literal(++place),
                .style = ui::Title.Sized(36),
                .at = ui::Left(50),
                .size = {70, 50}});
    card.Label(
        {.name = "Name", .text = row.name, .style = ui::Heading.Sized(26), .at = ui::Left(240), .size = {260, 40}});
    card.Label({.name = "Score",
                .text = ui::Text("leaderboard_score", row.score),
                .style = ui::Body,
                .at = ui::Right(80),
                .size = {140, 40}});
  }
  presentation::AudioManager::Play(presentation::SoundType::PopUpNotification, true);
}

}  // namespace morvane::dialogs
