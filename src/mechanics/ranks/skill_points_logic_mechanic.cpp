/*
 * Runs the skill points from a word's reward to the player's rank. During a level Use passes
 * points to the counter, which stores them as the level's amount. At the end PreShowFinalDialog
 * moves that amount into the total and walks the ranks, and ShowAnimationFinalDialog then plays
 * what has already been stored. The second relies on the first for the points added and for
 * whether the rank changed.
 */
#include "mechanics/ranks/skill_points_logic_mechanic.h"

#include "analytics/reports/book_rank_pizza_reports.h"
#include "economy/remuneration/remuneration_manager.h"
#include "frame/registry/manager_singletons.h"
#include "frame/startup/async_steps.h"
#include "frame/storage/game_settings.h"
#include "frame/storage/prefs.h"
#include "frame/world/countries.h"
#include "frame/world/town.h"
#include "mechanics/ranks/skill_points_views.h"
#include "presentation/vfx/fly_settings.h"
#include "presentation/vfx/vfx_manager.h"
#include "remote/config/remote_configs_manager.h"
#include "remote/documents/skill_points_ranges_data.h"
#include "ui/box.h"

namespace morvane::mechanics {
namespace {

using presentation::FlySettingType;

// The total panel: the kitchen's rank pill, in the same top left corner, clear of the chef and the coins.
constexpr Vec2 kTotalPanelAt{136, 44};
constexpr Vec2 kTotalPanelSize{230, 60};
// The level's counter counts down a little longer than its points fly.
constexpr float kCountLonger = 0.4f;

frame::SkillPointsData& Data() { return frame::GameSettings::Instance().LocaleData.SkillPointsData; }

}  // namespace

void SkillPointsLogicMechanic::OnCreate() {
  _gameView = &ui::Box(_counterPlace)
                   .Add<SkillPointsGameView>({.name = "SkillPoints", .at = ui::Fill()}, *this, _recruitedPanel);
  _allGameView = &ui::Box(_totalPlace)
                      .Add<mechanics::SkillPointsAllGameView>({.name = "SkillPointsTotal",
                                                               .at = ui::TopLeft(kTotalPanelAt.x, kTotalPanelAt.y),
                                                               .size = kTotalPanelSize});
  // Off the screen's left edge while hidden.
  _allGameView->hideXPosition = -(kTotalPanelAt.x + kTotalPanelSize.x);
}

Task<> SkillPointsLogicMechanic::AwakeCall(frame::BreakerHelper& breaker) {
  const auto ranks = remote::Config().MvSkillPointsRanges.Data();
  // Comes before the walk of the ranks, so that points granted here already count towards the rank
  // that the panels show.
  FirstInitialisation(ranks->SkillPoints(), Data(), frame::Prefs::Instance().CurrentLevel(),
                      firstInitSetting.levelCheck, firstInitSetting.amountSkillPoints);
  UpdateState();
  _allGameView->UpdateState(false);
  // Also tells the analytics the total.
  Data().SetAllAmount(Data().AllAmount());
  co_await breaker.Await();
}

void SkillPointsLogicMechanic::OpenLevel(frame::Town& /*currentTown*/) {
  SetSortingLayer(SortingType::Default);
  const frame::Town& town = frame::Countries::Instance().CurrentTown();
  // Points are earned only in a first play, outside the daily level and from the configured level
  // on. The answer is kept for the whole level, and Use relies on it.
  _isActivityMechanic = town.TownTypeValue() != frame::Town::TownType::DailyLevel && town.FirstGame() &&
                        frame::Prefs::Instance().CurrentLevel() >= remote::Config().MvSkillPointsFirstLvl.Value();
  _gameView->StartGame();
  _allGameView->StartGame();
}

// While the mechanic is inactive `delay` stays as the caller set it, so the combo does not wait.
void SkillPointsLogicMechanic::Use(int points, float& delay) {
  if (!_isActivityMechanic) return;
  _gameView->PlayAfterHide(points, delay);
  analytics::GetSkillPointsReportEvent::Send(points);
}

// The order matters. The panel is refreshed first and so keeps the old total and rank for the
// animation; then the points move and the ranks are walked. With 140 in total and 12 from the
// level, the panel shows 140, the store holds 152 and 12 is returned. The level's amount is now 0,
// so a second call would add nothing.
int SkillPointsLogicMechanic::PreShowFinalDialog(int level) {
  frame::SkillPointsData& data = Data();
  _allGameView->UpdateState(false);
  _skillPointsAmountAdded = data.LevelAmount();
  data.SetLevelAmount(0);
  data.SetAllAmount(frame::AddWithoutOverflow(data.AllAmount(), _skillPointsAmountAdded));
  UpdateState(level);
  return _skillPointsAmountAdded;
}

void SkillPointsLogicMechanic::UpdateState() {
  UpdateState(frame::Countries::Instance().CurrentTown().CurrentGlobalLevel());
}

void SkillPointsLogicMechanic::UpdateState(int level) {
  const auto ranks = remote::Config().MvSkillPointsRanges.Data();
  WalkRanks(ranks->SkillPoints(), Data(), _ranks,
            [level](std::string_view statusId) { analytics::GetNewSkillStatusReportEvent::Send(statusId, level); });
  // Raised after each walk, even when the rank stays the same, because the total may have changed.
  ChangeStateAllAmount.Raise();
}

void SkillPointsLogicMechanic::ApplyButton(int total, int minSkillPoints, int index) {
  Data().UpdateState(total, minSkillPoints, index);
  _allGameView->UpdateState(false);
}

void SkillPointsLogicMechanic::HideSkillPointsGameViewMoment() { _gameView->HideMoment(); }

void SkillPointsLogicMechanic::ShowAnimationFinalDialog(Action finish, std::optional<Vec2> rest) {
  SetSortingLayer(SortingType::VfxOverDialog);
  const int points = _skillPointsAmountAdded;
  const remote::SkillPoint* rank = SkillPoint();
  _allGameView->ShowAnimationForFinalDialog(rank && rank->IsInfinite());
  // The total panel still slides in for a level without points, but nothing flies and `finish` is
  // called at once.
  if (points <= 0) return Call(finish);

  // The gift is given before anything moves, so an animation that is cut short does not cost the
  // player the gift.
  if (IsChangeState()) {
    economy::Remuneration().ApplyGift(economy::GiftsPlace::NewSkillStatus,
                                      analytics::ResourceType::SkillStatusGratitude);
  }
  const auto& vfx = frame::Services().VfxManager();
  const float interval = vfx.FlySetting(FlySettingType::SkillPointsFinalDialog).Interval();
  const int count = vfx.AmountCheckMax(points, FlySettingType::SkillPointsFinalDialog);
  // The counter runs down over the whole launch and a little longer: 10 flying points at 0.05 s
  // apart give 0.9 s.
  _gameView->ShowAnimationForFinalDialog(
      interval * static_cast<float>(count) + kCountLonger,
      [this, points, count, interval, finish = std::move(finish)] {
        auto& vfx = frame::Services().VfxManager();
        // Read only now, when the counter has come to rest, because the points start from where it
        // stands.
        const Vec2 start = _gameView->GetFinishPosition();
        vfx.Play(presentation::VfxType::Hint, points, start, FlySettingType::SkillPointsFinalDialog, _allGameView);
        const float arrival = vfx.DurationFly(*_allGameView, start, FlySettingType::SkillPointsFinalDialog) + 0.1f;
        // The badge beats once for each flying point, the first time as the first point arrives.
        _allGameView->Status().Punch(count, arrival, interval);
        // Between `count` arrivals lie `count - 1` gaps, so 10 points at 0.05 s apart fill the bar
        // in 0.45 s.
        const float filling = count <= 0 ? 0 : interval * static_cast<float>(count - 1);
        // A new rank fills its old bar up; the bar of the new one shows when the player collects the rank.
        _finalSequence =
            Timeline(this)
                .InsertCallback(arrival,
                                [this, filling] {
                                  // A negative step makes the bar move to the current progress; 1
                                  // is a full bar.
                                  _allGameView->Progress().UpdateStateAnimation(filling, IsChangeState() ? 1.f : -1.f);
                                })
                .InsertCallback(arrival + filling, finish);
      },
      rest);
}

void SkillPointsLogicMechanic::HideAnimationFinalDialog() { _allGameView->HideAnimationFinalDialog(); }

// Both views change layer together. The final animation lifts them over the dialog, and OpenLevel
// puts them back.
void SkillPointsLogicMechanic::SetSortingLayer(SortingType type) {
  _gameView->GetNode().SetSorting(type);
  _allGameView->GetNode().SetSorting(type);
}

const remote::SkillPoint* SkillPointsLogicMechanic::SkillPoint() const {
  if (!_ranks.current) return nullptr;
  const auto& ranks = remote::Config().MvSkillPointsRanges.Data()->SkillPoints();
  // An index beyond the configured list counts as no rank. The pointer leads into the remote data,
  // so callers look it up again each time rather than keep it.
  return *_ranks.current < std::ssize(ranks) ? &ranks[static_cast<size_t>(*_ranks.current)] : nullptr;
}

}  // namespace morvane::mechanics
