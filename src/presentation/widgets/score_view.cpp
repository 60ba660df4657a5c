/*
 * Fills the score line with a figure about the players of a level and fades it in and out. Show
 * picks the figure, fits the plate to the finished text and starts the fade. The fades share
 * `sequence`, which is killed before a new one starts or the alpha is set, so that no two changes
 * pull at the alpha together.
 */
#include "presentation/widgets/score_view.h"

#include "analytics/reports/presentation_reports.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "frame/localization/number_format.h"
#include "remote/config/remote_configs_manager.h"
#include "remote/documents/player_drop_range_config_data.h"
#include "ui/text.h"

namespace morvane::presentation {
namespace {

constexpr float kFadeSeconds = 0.3f;

// More than a lookup: each call sends reports, so it should run once per showing.
std::string ValueText(int level, bool isGrandCruise, const remote::PlayerDropRangeConfigData& drops) {
  if (isGrandCruise) {
    const auto gamers = drops.GrandTourLevels().GetNumberOfGamers(level);
    analytics::DropPlayersGrandTourReportEvent::Send(level, gamers.Count);
    if (gamers.SkipDays > 0)
      analytics::GrandTourLeaderAddPlayersReportEvent::Send(gamers.AddedPlayers, gamers.SkipDays);
    return ScoreView::ScoreToString(gamers.Count);
  }
  const float percent = drops.MainLevels().GetPercentageOfGamers(level);
  analytics::DropPercentMainLevelsReportEvent::Send(level, percent);
  return frame::Percentage(percent);
}

}  // namespace

void ScoreView::Show(int level, bool isGrandCruise) {
  const auto drops = remote::Config().PlayerDropRangeConfigData.Data();
  ui::SetText(*scoreText, {"score_count", level, ValueText(level, isGrandCruise, *drops)});
  UpdateLayout();
  sequence.Kill();
  sequence = tween::Fade(this, 1, kFadeSeconds).SetEase(Ease::OutQuint);
}

void ScoreView::UpdateLayout() {
  // Needs the new text in the label first. A preferred width of 200 gives a plate of 244, and one
  // of 580 stops at the default limit of 600.
  backgroundRectTransform->SetWidth(std::min(maxWidth, scoreText->PreferredWidth() + offSetLeftRight));
}

void ScoreView::Clear() {
  sequence.Kill();
  GetNode().SetAlpha(0);
}

void ScoreView::Hide() {
  sequence.Kill();
  sequence = tween::Fade(this, 0, kFadeSeconds).SetEase(Ease::InQuint);
}

std::string ScoreView::ScoreToString(int score) { return frame::GroupedNumber(score); }

}  // namespace morvane::presentation
