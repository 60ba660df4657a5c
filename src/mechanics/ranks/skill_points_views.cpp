/*
 * Shows skill points and ranks: the counter inside a level, the total panel at its end, the
 * kitchen's pill and two windows. What they show comes from the mechanic's walked ranks and the
 * stored amounts. At the level's end the counter empties while its points fly to the total panel;
 * if a new rank was reached, a window opens, and its button sends the badge to the panel and then
 * shows the gift. Amounts are stored before they are animated, so the texts hold the older number
 * until the animation catches up.
 */
#include "mechanics/ranks/skill_points_views.h"

#include "analytics/reports/book_rank_pizza_reports.h"
#include "dialogs/host/dialog_controller.h"
#include "economy/remuneration/remuneration_manager.h"
#include "engine/gfx/image.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "frame/device/safe_area_controller.h"
#include "frame/pools/pool_manager.h"
#include "frame/registry/manager_singletons.h"
#include "frame/storage/game_settings.h"
#include "frame/util/animation_of_accrual.h"
#include "mechanics/ranks/skill_points_logic_mechanic.h"
#include "presentation/animations/skeleton_animations.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/vfx/reward_getting_view.h"
#include "presentation/vfx/vfx_manager.h"
#include "puzzle/mechanics/mechanics_manager.h"
#include "remote/config/remote_configs_manager.h"
#include "remote/documents/skill_points_ranges_data.h"
#include "ui/box.h"

namespace morvane::mechanics {
namespace {

using presentation::AudioManager;
using presentation::SoundType;

constexpr int kRankLooks = 10;
// The stars of each rank's badge: the badges come in tiers, and within a tier the stars count up.
constexpr int kAmountStars[kRankLooks] = {0, 1, 2, 3, 1, 2, 3, 1, 2, 3};
// Star slots as shares of the badge's width: the first three for one or three stars, the last three for two.
constexpr Vec2 kStarPositions[2 * StatusSkillPointsView::kStarSlots] = {{0, 0.47f}, {-0.3f, 0.4f},   {0.3f, 0.4f},
                                                                        {0, 0},     {-0.16f, 0.45f}, {0.16f, 0.45f}};
constexpr float kPunch = 0.1f;
constexpr float kSlide = 0.3f;
// Over the level-complete window the counter stands this far in from the table's corner, clear of the screen's edge.
constexpr float kFinalDialogX = -24;
constexpr float kHideAfter = 0.7f;
// The points of a word are revealed this far above the traced word.
constexpr float kRevealRise = 55;
constexpr float kJumpPower = 100;
// The new rank's badge as it lands on the total panel's.
constexpr float kFinishScale = 0.45f;

SkillPointsLogicMechanic& Mechanic() {
  return frame::Services().MechanicsManager().GetMechanic<SkillPointsLogicMechanic>();
}

frame::SkillPointsData& Data() { return frame::GameSettings::Instance().LocaleData.SkillPointsData; }

// Ranks beyond the last look keep using it: index 12 takes look 9. This also keeps the star table
// from being read out of its bounds.
int LookOf(int rankIndex) { return std::clamp(rankIndex, 0, kRankLooks - 1); }

}  // namespace

void StatusSkillPointsView::OnCreate() { Layout(); }

void StatusSkillPointsView::UpdateState(const SkillPointsLogicMechanic& mechanic) {
  const remote::SkillPoint* rank = mechanic.SkillPoint();
  GetNode().SetVisible(rank != nullptr);
  if (!rank) return;
  // This overload switches the number off, so the number of an infinite rank has to be set after
  // it.
  UpdateState(rank->Index());
  const int levels = Data().GetSkillPointActivateIndex(rank->StatusId());
  indexText->GetNode().SetActive(rank->IsInfinite());
  if (rank->IsInfinite()) indexText->SetText(fmt::to_string(levels));
}

void StatusSkillPointsView::UpdateState(int rankIndex) {
  const int look = LookOf(rankIndex);
  iconImage->SetSprite(RankSprite(rankIndex));
  indexText->GetNode().SetActive(false);
  const int stars = kAmountStars[look];
  const float width = GetNode().Width();
  for (int i = 0; i < kStarSlots; ++i) {
    // One star uses image 0, two use images 1 and 2, three use all of them, and none hides them
    // all.
    const bool isShown = stars > 0 && i >= (stars == 2 ? 1 : 0) && i <= (stars == 1 ? 0 : 2);
    starRectTransforms[static_cast<size_t>(i)]->SetActive(isShown);
    // Two stars take their places from the second half of the table: image 1 goes to slot 4, at
    // -0.16 of the width, rather than to slot 1, at -0.3.
    const int slot = stars == 2 ? kStarSlots + i : i;
    starRectTransforms[static_cast<size_t>(i)]->SetPosition(kStarPositions[slot] * width);
  }
}

void StatusSkillPointsView::Punch(int count, float at, float interval) {
  Timeline punches(this);
  for (int i = 0; i < count; ++i) {
    punches.Insert(at + interval * static_cast<float>(i),
                   tween::PunchScale(this, kPunch, 0.3f).SetEase(Ease::InOutQuad));
  }
  _punch = punches;
}

void ProgressSkillPointsView::OnCreate() {
  _bar = &ui::Box(this).Bar({.name = "Bar", .at = ui::Fill(), .size = GetNode().Size()});
}

// Depends on the last walk of the ranks as well as on the stored total, so the ranks have to be
// walked after the total changes and before the bar is updated.
float ProgressSkillPointsView::GetCurrentProgress() { return CurrentProgress(Mechanic().Ranks(), Data()); }

void ProgressSkillPointsView::UpdateState() {
  _tween.Kill();
  _bar->SetValue(GetCurrentProgress());
}

// A negative `step` stands for the current progress, and any other value is the bar's target. The
// animation before it is stopped, so that two of them do not pull at the same bar.
void ProgressSkillPointsView::UpdateStateAnimation(float duration, float step) {
  _tween.Kill();
  _tween = _bar->AnimateTo(step < 0 ? GetCurrentProgress() : step, duration).SetEase(Ease::InOutQuad);
}

void SkillPointsGameView::OnCreate() {
  Layout();
  HideMoment();
}

// The level-end animation changes the panel's height and alpha and may be stopped halfway, so both
// are put back here. The text comes from the stored amount, so a resumed level shows the points it
// had.
void SkillPointsGameView::StartGame() {
  _show.Kill();
  _hide.Kill();
  panel->SetY(positionY[0]);
  panel->SetAlpha(1);
  HideMoment();
  ChangeAmountText(Data().LevelAmount());
}

// Stores the new amount at once, while the text still shows the old one and catches up later. An
// interrupted animation therefore loses no points. `delay` is overwritten, not added to.
void SkillPointsGameView::PlayAfterHide(int points, float& delay) {
  _show.Kill();
  _hide.Kill();
  const int before = Data().LevelAmount();
  const int after = frame::AddWithoutOverflow(before, points);
  Data().SetLevelAmount(after);
  ChangeAmountText(before);
  delay = pauseBeforeHide;

  Timeline show(this);
  show.Append(tween::MoveX(panel, 0, kSlide));
  // A single point does not fly; the number just changes with a click once the panel is in.
  if (points < 2) {
    show.AppendCallback([this, after] {
      AudioManager::Play(SoundType::MvSfxSkillPointsClick);
      ChangeAmountText(after);
    });
  } else {
    auto& vfx = frame::Services().VfxManager();
    // The flight starts above the traced word, and this counter is its target.
    const Vec2 start = _recruitedPanel.WorldPosition() + Vec2(0, kRevealRise);
    vfx.RewardGettingView().PlayAnimation(0, {presentation::VfxType::Hint, points}, {}, start,
                                          vfx.RewardGettingView().TransformToAnchoredPosition(start), false,
                                          presentation::FlySettingType::SkillPoints, this, true);
    // The combo's wait grows by the length of the flight. The panel stays out for the same time,
    // so it does not slide away under points that are still on their way.
    delay += presentation::RewardGettingView::DurationAnimation(points, presentation::FlySettingType::SkillPoints);
    show.AppendInterval(delay);
  }
  show.AppendCallback([this] { Hide(); });
  _show = show;
}

// The pause lets a quick next word stop the hiding before it starts; the panel then simply stays
// out.
void SkillPointsGameView::Hide() {
  _hide.Kill();
  _hide = Timeline(this)
              .AppendInterval(kHideAfter)
              .Append(tween::MoveX(panel, hidePositionX, kSlide).SetEase(Ease::InQuad));
}

void SkillPointsGameView::HideMoment() { panel->SetX(hidePositionX); }

void SkillPointsGameView::ShowAnimationForFinalDialog(float duration, Action change, std::optional<Vec2> rest) {
  _show.Kill();
  _hide.Kill();
  // Taken from the text's own number, because the stored level amount has already been moved into
  // the total and is 0 by now.
  const int shown = _amountShown;
  Timeline show(this);
  if (rest) {
    // Its right edge where the window asks: it fades in and out there, and never crosses the window's frame.
    panel->SetWorldPosition(*rest);
    panel->SetX(panel->Position().x - panel->Width() / 2);
    panel->SetAlpha(0);
    show.Append(tween::Fade(panel, 1, kSlide));
  } else {
    // Without a given place the panel uses its second height and slides in from the side.
    panel->SetY(positionY[1]);
    show.Append(tween::MoveX(panel, kFinalDialogX, kSlide));
  }
  // The callback and the countdown both start at 0.3 s, when the panel has arrived, so the number
  // falls while the points leave.
  show.InsertCallback(kSlide, std::move(change))
      .Insert(kSlide, frame::AnimationOfAccrual::AnimationAccrual(*amountText, shown, 0, duration))
      .AppendCallback([this] { _amountShown = 0; })
      .AppendInterval(0.5f);
  if (rest) {
    show.Append(tween::Fade(panel, 0, kSlide)).AppendCallback([this] {
      // Moved off first and only then made opaque again; the other way round the panel would flash
      // up at its resting place. The alpha has to return to 1 because the next slide does not set
      // it.
      HideMoment();
      panel->SetAlpha(1);
    });
  } else {
    show.Append(tween::MoveX(panel, hidePositionX, kSlide).SetEase(Ease::InQuad));
  }
  _show = show;
}

void SkillPointsGameView::ChangeAmountText(int amount) {
  _amountShown = amount;
  amountText->SetText(fmt::to_string(amount));
}

void SkillPointsGameView::SetTextAnimation(Timeline& sequence, float atPosition, float duration, int amountFinish) {
  sequence.Insert(atPosition, frame::AnimationOfAccrual::AnimationAccrual(*amountText, _amountShown, amountFinish,
                                                                          duration, SoundType::MvSfxSkillPointsClick));
  // Set at once, not when the animation ends, so a further call starts from there: after one to 5,
  // the next counts from 5 even if the first is still to run.
  _amountShown = amountFinish;
}

Vec2 SkillPointsGameView::GetFinishPosition() const { return capRectTransform->WorldPosition(); }

int SkillPointsGameView::FinishAmountVfxType() const { return Data().LevelAmount(); }

void SkillPointsAllGameView::OnCreate() {
  Layout();
  StartGame();
}

// Besides moving the panel off screen this switches the node off, and ShowAnimationForFinalDialog
// switches it on again.
void SkillPointsAllGameView::StartGame() {
  _slide.Kill();
  panel->SetX(hideXPosition);
  GetNode().SetActive(false);
}

// Only the bar can be animated. Both badges and the total change at once, so the caller has to
// choose the moment when the new rank may be seen.
void SkillPointsAllGameView::UpdateState(bool isAnimationProgress) {
  if (isAnimationProgress) {
    progressSkillPointsView->UpdateStateAnimation(kSlide);
  } else {
    progressSkillPointsView->UpdateState();
  }
  statusSkillPointsView->UpdateState(Mechanic());
  statusSkillPointsViewForPoint->UpdateState(Mechanic());
  amountText->SetText(fmt::to_string(Data().AllAmount()));
}

void SkillPointsAllGameView::ShowAnimationForFinalDialog(bool isInfinity) {
  GetNode().SetActive(true);
  _slide.Kill();
  // The two components are two x positions and not a point: `y` is for an infinite rank, `x` for
  // the others and for no rank.
  const float x = isInfinity ? showXEmptyOrInfinityPosition.y : showXEmptyOrInfinityPosition.x;
  _slide = tween::MoveX(panel, x, kSlide).SetEase(Ease::OutQuad);
}

void SkillPointsAllGameView::HideAnimationFinalDialog() {
  _slide.Kill();
  // The node stays active after it has slid out; StartGame switches it off for the next level.
  _slide = tween::MoveX(panel, hideXPosition, kSlide).SetEase(Ease::InQuad);
}

void SkillPointsAllGameView::SetTextAnimation(Timeline& sequence, float atPosition, float duration, int amountFinish) {
  // Counts up from the number on show, since the stored total already holds the new one. A text
  // that does not begin with a number counts from 0.
  const int shown = std::atoi(amountText->Text().c_str());
  sequence.Insert(atPosition, frame::AnimationOfAccrual::AnimationAccrual(*amountText, shown, amountFinish, duration,
                                                                          SoundType::MvSfxSkillPointsClick));
}

Vec2 SkillPointsAllGameView::GetFinishPosition() const {
  return statusSkillPointsView->PointFlyVfxRectTransform().WorldPosition();
}

int SkillPointsAllGameView::FinishAmountVfxType() const { return Data().AllAmount(); }

void SkillPointsAllKitchenView::OnCreate() { Layout(); }

void SkillPointsAllKitchenView::OnStart() {
  // A walk of the ranks may have raised its event before this view subscribed, so the first state
  // is read directly.
  UpdateView();
  Mechanic().ChangeStateAllAmount.Subscribe(this, [this] { UpdateView(); });
}

void SkillPointsAllKitchenView::UpdateView() {
  amountText->SetText(fmt::to_string(Data().AllAmount()));
  progressSkillPointsView->UpdateState();
  statusSkillPointsView->UpdateState(Mechanic());
  UpdateAnchoredPosition(GetNode(), anchoredPositions);
}

void SkillPointsAllKitchenView::UpdateAnchoredPosition(Node& rectangle, const std::array<Vec2, 2>& positions) {
  const remote::SkillPoint* rank = Mechanic().SkillPoint();
  const Vec2 position = positions[rank && rank->IsInfinite() ? 1 : 0];
  // The pill moves down by the safe area's offset: with 40 it sits 40 lower than its set position.
  rectangle.SetPosition(position - Vec2(0, frame::Services().SafeAreaController().OffSetTop()));
}

void SkillPointsAllKitchenView::OnClick() {
  AudioManager::Play(SoundType::BSettingsOther, true);
  ShowSkillPointDialog();
}

void ReceivingSkillPointsTutorialView::ReInit() {
  _loop.Kill();
  _fade.Kill();
  GetNode().SetAlpha(0);
  // The finger is placed relative to its target each time, as the target may have moved since the
  // last showing.
  if (target) GetNode().SetWorldPosition(target->WorldPosition() + hideAnchoredPosition);
}

void ReceivingSkillPointsTutorialView::Play() {
  // A fade still running from Stop would pull the alpha back to 0.
  _fade.Kill();
  GetNode().SetAlpha(1);
  Loop();
}

// Plays one round and calls itself at its end. Each round puts its own timeline into `_loop`, so
// killing that one ends the repetition.
void ReceivingSkillPointsTutorialView::Loop() {
  fingerAnimation->CanvasGroup().SetAlpha(0);
  _loop = Timeline(this)
              .InsertCallback(delayStart, [this] { fingerAnimation->PlayAnimation(); })
              .Insert(delayStart + animationTime,
                      tween::Fade(fingerAnimation->CanvasGroup(), 0, transparencyTime).SetEase(Ease::OutQuad))
              .AppendCallback([this] { Loop(); });
}

void ReceivingSkillPointsTutorialView::Stop() {
  _loop.Kill();
  _fade.Kill();
  _fade = tween::Fade(this, 0, 0.3f);
}

// Plays the flight of the points first and opens the window afterwards, only if the level brought
// points and a new rank. Otherwise `finish` is called directly, so the caller goes on in each
// case.
void ReceivingSkillPointView::UpdateSkillPointReceiveIfAvailable(Action finish, std::optional<Vec2> rest) {
  SkillPointsLogicMechanic& mechanic = Mechanic();
  if (!mechanic.IsActivityMechanic()) return Call(finish);
  mechanic.ShowAnimationFinalDialog(
      [finish = std::move(finish)] {
        const SkillPointsLogicMechanic& done = Mechanic();
        if (!done.IsChangeState() || done.SkillPointsAmountAdded() <= 0) return Call(finish);
        dialogs::Host().Open(&ReceivingSkillPointView::ReInit, finish);
      },
      rest);
}

void ReceivingSkillPointView::ReInit(Action finish) {
  _finish = std::move(finish);
  const SkillPointsLogicMechanic& mechanic = Mechanic();
  statusSkillPointsView->UpdateState(mechanic);
  // Only this badge of the total panel takes the new rank now. The rest of the panel keeps the old
  // one until the flying badge lands in OnClick.
  mechanic.SkillPointsAllGameView().StatusSkillPointsViewForPoint().UpdateState(mechanic);
  const remote::SkillPoint* rank = mechanic.SkillPoint();
  bodyText->SetText(rank ? rank->StatusName() : std::string());
  // OnClick leaves the badge shrunk at the panel and the rays faded out, so a later opening has to
  // put them all back.
  statusSkillPointsView->GetNode().SetScale(0);
  statusSkillPointsView->GetNode().SetPosition(_badgeHome);
  rays->SetAlpha(1);
  receiveButton->SetInteractable(false);
  receivingSkillPointsTutorialView->ReInit();
  // The gift is the player's already; the window goes only by its button.
  SetReactionPlayer(true);
}

void ReceivingSkillPointView::Show() {
  Dialog::Show();
  AudioManager::Play(SoundType::MvSfxSkillPointsFinal);
  frame::SharedPool<presentation::FireworkAnimation>().Pop(receiveButton->GetNode()).PlayAnimation();
  // The button works only after the badge has grown in, 0.3 s after the start. The pointing finger
  // starts at the same moment.
  _sequence = Timeline(this)
                  .Append(tween::Scale(statusSkillPointsView, 1, 0.3f).SetEase(Ease::OutBack))
                  .AppendCallback([this] {
                    receiveButton->SetInteractable(true);
                    receivingSkillPointsTutorialView->Play();
                  })
                  .Append(tween::Shake(bodyText, Vec2(0.2f), 2, 8));
}

void ReceivingSkillPointView::OnClick() {
  // Off before anything else, so a second press cannot start the flight again with a callback that
  // has already been moved away.
  receiveButton->SetInteractable(false);
  AudioManager::Play(SoundType::MvSfxSkillPointsFlyToBar);
  receivingSkillPointsTutorialView->Stop();
  Action finish = std::move(_finish);
  // Stops the opening animation, which may still be shaking the text, before the same field takes
  // the flight.
  _sequence.Kill();
  SkillPointsAllGameView& total = Mechanic().SkillPointsAllGameView();
  const Vec2 landing = total.StatusSkillPointsViewForPoint().PointFlyVfxRectTransform().WorldPosition();
  // The jump, the shrinking and the fading of the rays run together for 0.7 s. The panel changes
  // on landing, and the window closes 0.9 s later, 1.6 s after the press.
  _sequence = Timeline(this)
                  .Append(tween::Jump(statusSkillPointsView, landing, kJumpPower, 1, 0.7f).SetEase(Ease::InOutQuad))
                  .Join(tween::Scale(statusSkillPointsView, kFinishScale, 0.7f).SetEase(Ease::InOutQuad))
                  .Join(tween::Fade(rays, 0, 0.7f))
                  .AppendCallback([&total] {
                    AudioManager::Play(SoundType::MvSfxSkillPointsBarFx);
                    total.Status().Punch(1, 0, 0);
                    // The bar was filled up for the old rank; now it moves to the progress within
                    // the new one while badge and total switch over.
                    total.UpdateState(true);
                  })
                  .AppendInterval(0.9f)
                  .AppendCallback([this, finish = std::move(finish)] {
                    CloseByButton(SoundType::BSettingsOther);
                    // The gift was applied before the flight, so this is only its showing.
                    // `finish` goes along with it, and the level's end continues from there.
                    economy::Remuneration().Show(economy::BoxSkeletonType::YellowGift,
                                                 economy::GiftsPlace::NewSkillStatus, finish);
                  });
}

void ShowSkillPointDialog() { dialogs::Host().Open(&SkillPointsDialog::ReInit); }

void SkillPointsDialog::Show() {
  AudioManager::Play(SoundType::MvPopUpSkillPoints);
  Dialog::Show();
}

void SkillPointsDialog::ReInit() {
  // The window is used again, so the labels of the last opening have to go first.
  for (Node* label : _labels) label->Destroy();
  _labels.clear();
  const SkillPointsLogicMechanic& mechanic = Mechanic();
  const auto ranks = remote::Config().MvSkillPointsRanges.Data();
  // Without a rank the list stays empty and the height is left alone. Otherwise the current rank
  // comes first with the player's total, followed by the passed ranks from the lowest up, each
  // with its own points: index 2 gives 2, 0, 1.
  if (const remote::SkillPoint* current = mechanic.SkillPoint()) {
    AddLabel(current->Index(), Data().AllAmount(), current->StatusName(), true);
    for (int i = 0; i < current->Index(); ++i) {
      // Relies on a rank's Index being its place in the configured list.
      const remote::SkillPoint& passed = ranks->SkillPoints()[static_cast<size_t>(i)];
      AddLabel(i, passed.PointsPerStatus(), passed.StatusName(), false);
    }
    FitHeight(current->Index());
  }
  analytics::OpenSkillStatusDialogReportEvent::Send();
}

}  // namespace morvane::mechanics
