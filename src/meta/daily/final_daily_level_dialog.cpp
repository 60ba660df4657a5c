/*
 * Books the stars of a won daily level onto the stored order and shows the result, with a star
 * more on offer while the order allows it. MarkCompletedDailyLevel writes to the settings, while
 * ReInit adds the stars to the dialog's own copy, from which the widgets are drawn. ReInit has to
 * run before Show, since it sets the pizza index and star count that the animations read. AddStar
 * repeats both halves for a star obtained here and then replays the progress. The timelines, the
 * countdown and the actions are held in fields, so that Clear can drop them.
 */
#include "meta/daily/final_daily_level_dialog.h"

#include <fmt/format.h>

#include "analytics/reports/kitchen_reports.h"
#include "analytics/reports/resource_type.h"
#include "analytics/reports/user_properties.h"
#include "dialogs/host/dialog_controller.h"
#include "dialogs/offers/agree_buy_dialog.h"
#include "economy/ads/ads_presenter.h"
#include "economy/ads/interstitial_helper.h"
#include "economy/remuneration/box_skeleton_type.h"
#include "economy/remuneration/remuneration_manager.h"
#include "engine/gfx/image.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "engine/util/clock.h"
#include "engine/util/random.h"
#include "frame/localization/localized.h"
#include "frame/registry/manager_singletons.h"
#include "frame/storage/game_settings.h"
#include "frame/storage/prefs.h"
#include "frame/timers/timer_controller.h"
#include "frame/timers/timer_text_view.h"
#include "meta/daily/button_variants.h"
#include "meta/daily/daily_level_data.h"
#include "meta/daily/empty_star_currency_view.h"
#include "meta/daily/order_views.h"
#include "meta/kitchen/visitors_view.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/vfx/vfx_manager.h"
#include "presentation/widgets/coins_button_view.h"
#include "puzzle/flow/game_controller.h"
#include "puzzle/levels/level_description.h"
#include "remote/config/remote_configs_manager.h"
#include "remote/documents/daily_level_documents.h"
#include "ui/button.h"

namespace morvane::meta {
namespace {

using presentation::AudioManager;
using presentation::SoundType;
using AnimationType = VisitorView::AnimationType;

constexpr float kStarStepSeconds = 0.3f;
// Serves twice: as the pause before the visitor reacts to an added star, and as an argument for
// the speech bubble that follows each reaction.
constexpr float kSpeechAfterReaction = 0.5f;
// Indexed by whether a pizza took the stars: 0 for try again, 1 for next.
constexpr std::array<const char*, 2> kNextButtonTextKeys{"daily_result_try_again", "daily_result_next"};
// Beside the visitor's face, and no higher than its hat, which keeps below the top bar.
constexpr Vec2 kSpeechBeside{10, 170};
constexpr const char* kToKitchenKey = "daily_result_to_kitchen";
// Where the next button moves when the add-star button stands beside it.
constexpr float kNextBesideAddStarX = 105;
// What a star by video is worth to the advertising reports.
constexpr int kRewardedValue = 50;

frame::LocaleDataBase& Settings() { return frame::GameSettings::Instance().LocaleDataBase; }

// Only feeds the report. A std::logic_error while the level is read gives a length of 0, so the
// booking that calls this still goes through.
int PatternLength() {
  try {
    return static_cast<int>(frame::Services().GameController().CurrentLevelDescription().CommonLetters.size());
  } catch (const std::logic_error&) {
    return 0;
  }
}

// A pizza that took stars but is not yet full still makes the visitor sad, as does an index of -1.
// The finishing mood needs both a filled pizza and no next step left in the order.
AnimationType Mood(int pizzaIndex, const DailyLevelInfo& info) {
  if (pizzaIndex < 0 || pizzaIndex >= static_cast<int>(info.Elements.size()) || !info.Elements[pizzaIndex].IsFilled()) {
    return AnimationType::Sad;
  }
  return info.IsAvailableNextStep() ? AnimationType::Happy : AnimationType::HappyFinish;
}

}  // namespace

void ShowFinalDailyLevelDialog(DailyLevelInfo info, int starsCount, Action toKitchenAction,
                               Action continueOrderAction) {
  dialogs::Host().Open(&FinalDailyLevelDialog::ReInit, std::move(info), starsCount, std::move(toKitchenAction),
                       std::move(continueOrderAction));
}

void FinalDailyLevelDialog::MarkCompletedDailyLevel(bool isNewOrder, int& starsCount) {
  // Set before the early return below, so the flag follows the latest call even when there are no
  // stars to book.
  _isSkipNextVisitorHello = isNewOrder;
  DailyLevelInfo order = DailyLevelData::Instance().GenerateTasksIfNeed();
  starsCount = Settings().StarsDailyLevelData.Value();
  // A negative count means that nothing waits to be booked. The caller gets that negative number
  // back through the reference.
  if (starsCount < 0) return;

  // Stays -1 when the stars found a pizza. Otherwise it becomes the smallest need among the open
  // ones: with open pizzas needing 3 and 2 stars, 2 is reported.
  int minAvailable = -1;
  if (order.AddStars(starsCount) < 0) {
    Settings().IsFailedLastPartOfDailyOrder.SetValue(true);
    for (const OrderElement& element : order.Elements) {
      if (element.IsFilled()) continue;
      if (minAvailable < 0 || element.starsNeeded < minAvailable) minAvailable = element.starsNeeded;
    }
  }
  analytics::CompleteDailyLevelReportEvent::Send(starsCount, minAvailable, PatternLength());
  Settings().CompletedDailyLevelsCount.SetValue(Settings().CompletedDailyLevelsCount.Value() + 1);
  analytics::DailyCompleteLevelsUserProperty::Send();
  // Marks the stars as booked, so a second call returns early instead of adding them to the order
  // again.
  Settings().StarsDailyLevelData.SetValue(-1);
  // The stars went onto a local copy, so the order has to be written back or the booking would be
  // lost.
  Settings().DailyLevelData.SetValue(order.ToString());
}

void FinalDailyLevelDialog::Initialized() {
  Dialog::Initialized();
  if (bottomSlot)
    _bottomPanels.Make(dialogs::FinalPanelPlace::Bottom, *bottomSlot, dialogs::FinalPanelWindow::DailyResult);
}

void FinalDailyLevelDialog::ReInit(DailyLevelInfo info, int starsCount, Action toKitchenAction,
                                   Action continueOrderAction) {
  SetReactionPlayer(true);
  _toKitchenAction = std::move(toKitchenAction);
  _continueOrderAction = std::move(continueOrderAction);
  _dailyLevelInfo = std::move(info);
  _starsCount = starsCount;
  // Changes only the dialog's copy; the settings are not touched here. A negative index means that
  // no pizza could take this number of stars, and the title, sound and mood all depend on it.
  _pizzaIndex = _dailyLevelInfo.AddStars(starsCount);

  // Asked after the stars were added, so an order finished by this very level already shows no
  // countdown.
  const bool hasTimer = _dailyLevelInfo.IsAvailableNextStep();
  timerGroup->SetAlpha(hasTimer ? 1.f : 0.f);
  ordersView->ReInit(true, _dailyLevelInfo);
  // The stars fill their row in Show, so the row starts as it was before this level.
  if (_pizzaIndex >= 0) {
    // A copy, so that zeroing its stars empties only the drawn row. The real element keeps its
    // count for UpdateWithAnimation later.
    OrderElement before = _dailyLevelInfo.Elements[_pizzaIndex];
    before.starsCollected = 0;
    ordersView->Row(_pizzaIndex).ReInit(_pizzaIndex, before, _dailyLevelInfo.Elements.size() > 1);
  }
  // ShowProgressAnimations skips stars that are already active, so ones left from an earlier
  // opening would not pop in again.
  for (Image* star : stars) star->GetNode().SetActive(false);
  UpdateTitleText();
  UpdateDialogSize();
  RestartTimer();
  visitors->ReInit(_dailyLevelInfo, true, AnimationType::Idle);
  visitors->CurrentVisitor().SetStateSound(true);
  // Over the window there is no room above the visitor's head, so it speaks to the side.
  visitors->DialogVisitorView().GetNode().SetPosition(kSpeechBeside);

  // Close always leads to the kitchen, but the next button follows this field, which AddStar and
  // OnTimerFinished change later.
  _nextAction = hasTimer ? _continueOrderAction : _toKitchenAction;
  // Forgets the kind drawn for the previous result, so that ShowButtons makes a first draw for
  // this one.
  _lastVariant.reset();
  _isBlockedNext = false;
  ShowButtons();
}

// Draws the add-star offer first, because its outcome decides where the next button stands: x is
// 105 beside an offer and 0 without one. Each call may draw again, and an offer that becomes
// visible sends a show report.
void FinalDailyLevelDialog::ShowButtons() {
  const bool hasTimer = _dailyLevelInfo.IsAvailableNextStep();
  const bool hasAddStar = ActivateAddStarButtonIfNeed();
  nextButton->SetText(hasTimer ? kNextButtonTextKeys[_pizzaIndex >= 0 ? 1 : 0] : kToKitchenKey);
  nextButton->GetNode().SetPosition({hasAddStar ? kNextBesideAddStarX : 0, nextButton->GetNode().Position().y});
}

void FinalDailyLevelDialog::HideAddStarButtons() {
  addStarButton->GetNode().SetActive(false);
  addStarButtonRewarded->GetNode().SetActive(false);
}

// Returns whether a button became visible. Both buttons are hidden first, so every early return
// leaves none showing. There is no offer once the order has no next step, once this level's pizza
// is filled, or when the settings give no variants or refuse the current star count.
bool FinalDailyLevelDialog::ActivateAddStarButtonIfNeed() {
  HideAddStarButtons();
  if (!_dailyLevelInfo.IsAvailableNextStep()) return false;
  if (_pizzaIndex >= 0 && _dailyLevelInfo.Elements[_pizzaIndex].IsFilled()) return false;
  const auto settings = remote::Config().MvDailyLevelAddStarButtonSettingsData.Data();
  if (settings->AddStarButtonParams().empty() || !settings->Available(_starsCount)) return false;
  const auto& variants = settings->AddStarButtonParams();
  if (!_lastVariant) {
    const auto variant = ChooseButtonVariant(variants, true);
    return variant && ActivateButton(*variant);
  }
  // A redraw tries the remembered kind alone before falling back to the whole list, so the offer
  // does not change kind while the old one can still be chosen.
  const auto again = ChooseButtonVariant({*_lastVariant}, false);
  if (again && ActivateButton(*again)) return true;
  const auto variant = ChooseButtonVariant(variants, false);
  return variant && ActivateButton(*variant);
}

bool FinalDailyLevelDialog::ActivateButton(const remote::SkipTimeButtonVariantParams& variant) {
  // Returning before the assignment below keeps the last visible kind remembered when the draw
  // ends in no button.
  if (variant.SkipType == remote::SkipType::NoButton) return false;
  analytics::DailyLevelAddStarShowReportEvent::Send(variant.SkipType);
  _lastVariant = variant;
  if (variant.SkipType == remote::SkipType::Rewarded) {
    addStarButtonRewarded->GetNode().SetActive(true);
    addStarButtonRewarded->ReInit(economy::TypePlacement::RewardedDailyFinalDialogStar, kRewardedValue, *this);
    return true;
  }
  addStarButtonCoins->ReInit(analytics::ResourceType::SinkDailyLevelStar, variant.Amount, WhileAlive(this, [this] {
                               AudioManager::Play(SoundType::BOk);
                               analytics::DailyLevelAddStarClickReportEvent::Send(false);
                               AddStar(false);
                             }));
  // The agree window answers through OnAgreeAnswer, which spends the coins itself after AddStar.
  addStarButtonCoins->SetAgreeDialog(
      remote::Config().MvDailyLevelAddStarButtonSettingsData.Data()->HasAgreeDialogForCoins(),
      dialogs::AgreeDialogSettings{
          .ConsentText = "agree_dialog_buy_star_text",
          .AgreeBtnText = "buy",
          .RejectBtnText = "vk_ios_cancel",
          .OnClickAction = WhileAlive(this, [this](bool agreed) { OnAgreeAnswer(agreed); }),
          .OnShowAction = [] { analytics::DailyLevelAddStarAgreeDialogShowReportEvent::Send(); },
          .ImageIndex = dialogs::AgreeBuyDialog::Star,
      });
  // One line: a star more, for so many coins.
  addStarButton->SetText(ui::Literal(
      fmt::format("+<sprite name=\"star\"> {}{}", presentation::CoinsButtonView::CoinIconTmp, variant.Amount)));
  addStarButton->GetNode().SetActive(true);
  return true;
}

// Both reports go out before the checks, so a refusal also counts as a click on the button.
void FinalDailyLevelDialog::OnAgreeAnswer(bool agreed) {
  analytics::DailyLevelAddStarClickReportEvent::Send(false);
  analytics::DailyLevelAddStarAgreeDialogClickReportEvent::Send(agreed);
  // The balance may have changed while the window asked; a star is never paid for with coins that are not there.
  if (!agreed || !addStarButton->GetNode().IsActive() || addStarButtonCoins->NotEnoughCoins()) return;
  AddStar(false);
  addStarButtonCoins->SpendCoins();
  AudioManager::Play(SoundType::BOk);
}

void FinalDailyLevelDialog::Success() {
  AddStar(true);
  AudioManager::Play(SoundType::BOk);
  analytics::DailyLevelAddStarClickReportEvent::Send(true);
}

// The flag tells video from coins, not success from failure, so a failed video reports the same
// click as a finished one.
void FinalDailyLevelDialog::Failure() { analytics::DailyLevelAddStarClickReportEvent::Send(true); }

// Common end of the coin and video paths. Before the deadline the star is booked into the settings
// and also added to the dialog's copy. After it only the copy changes, and a completed order is
// paid from here.
void FinalDailyLevelDialog::AddStar(bool isRewarded) {
  const bool hasEnded = Clock::Now() >= _dailyLevelInfo.FinishDateTime;
  if (!hasEnded) {
    // MarkCompletedDailyLevel reads the count from the settings, so it has to be stored before the
    // call. With 1 star shown, 2 is stored, and the increment below then brings the dialog to 2 as
    // well.
    Settings().StarsDailyLevelData.SetValue(_starsCount + 1);
    int booked = 0;
    MarkCompletedDailyLevel(true, booked);
  }
  ++_starsCount;
  _pizzaIndex = _dailyLevelInfo.AddStars(_starsCount);
  const bool isOpen = _dailyLevelInfo.IsAvailableNextStep();
  if (!isOpen && timerGroup->Alpha() > 0) tween::Fade(timerGroup, 0, kStarStepSeconds);
  // True only when this star finished the order after its time ran out; the gift is then given at
  // the end of the animation.
  const bool completedOverTime = hasEnded && !isOpen;

  // Holds the next button and further purchases until the star has landed and the row has played;
  // the finish callback below releases all three.
  _isBlockedNext = true;
  addStarButtonCoins->SetBlock(true);
  addStarButtonRewarded->SetBlock(true);
  // The earlier reaction and its speech are stopped first, or they would run on beside the new
  // mood.
  _reaction.Kill();
  visitors->DialogVisitorView().Stop(true);
  _nextAction = isOpen && !hasEnded ? _continueOrderAction : _toKitchenAction;
  ShowButtons();
  UpdateTitleText();

  const AnimationType mood = Mood(_pizzaIndex, _dailyLevelInfo);
  VisitorView& visitor = visitors->CurrentVisitor();
  _reaction = Timeline(this)
                  .AppendInterval(kSpeechAfterReaction)
                  .Append(visitor.PlayAnimSequence(mood))
                  .AppendCallback([this, mood] {
                    visitors->DialogVisitorView().Play(false, kSpeechAfterReaction, mood == AnimationType::Sad ? 0 : 1);
                  });
  // One star flies from the button into its slot; the stars and the row follow once it has landed.
  const auto finish = [this, completedOverTime] {
    if (completedOverTime) ApplyGiftIfNeed();
    _isBlockedNext = false;
    addStarButtonCoins->SetBlock(false);
    addStarButtonRewarded->SetBlock(false);
  };
  // Slots count from 0 and end at the last one: 2 stars give slot 1, and a count above the maximum
  // still gives the last slot.
  const int slot = std::min(_starsCount, DailyLevelInfo::kMaxStars) - 1;
  presentation::VfxManager& vfx = frame::Services().VfxManager();
  // Read even if ShowButtons has just hidden this button or the video button was pressed; the
  // layout gives both the same place.
  const Vec2 start = addStarButton->GetNode().WorldPosition();
  const float flyDuration = vfx.DurationFly(*emptyStars[slot], start, presentation::FlySettingType::AddStar, true);
  vfx.Play(presentation::VfxType::Star, 1, start, presentation::FlySettingType::AddStar, emptyStars[slot]);
  _showSequence.Kill();
  _showSequence = tween::After(this, flyDuration, [this, finish] { ShowProgressAnimations(0, finish); });
  analytics::DailyLevelAddStarGetReportEvent::Send(isRewarded);
}

// Each call draws the praise anew, with even odds between the two lists, so the title can change
// after an added star.
void FinalDailyLevelDialog::UpdateTitleText() {
  frame::Localized& texts = frame::Localized::Instance();
  std::string text;
  if (_pizzaIndex < 0) {
    text = texts.GetLanguageText("not_enough_stars");
  } else {
    text = texts.GetLanguageTextArray(Random::Shared().Chance(0.5f) ? frame::Localized::kInscriptions
                                                                    : frame::Localized::kFinalPraise);
  }
  titleText->SetText(text);
}

void FinalDailyLevelDialog::Show() {
  AudioManager::Play(_pizzaIndex < 0 ? SoundType::MvPopUpOrderTryAgain : SoundType::PopUpWin, true);
  Dialog::Show();

  const AnimationType mood = Mood(_pizzaIndex, _dailyLevelInfo);
  VisitorView& visitor = visitors->CurrentVisitor();
  _reaction.Kill();
  // The reaction and the stars run on separate timelines with the same delay, so both begin half a
  // second after the window starts to show.
  _reaction = Timeline(this)
                  .AppendInterval(kPreShowStarsDelay)
                  .Append(visitor.PlayAnimSequence(mood))
                  .AppendCallback([this, mood] {
                    visitors->DialogVisitorView().Play(false, kSpeechAfterReaction, mood == AnimationType::Sad ? 0 : 1);
                  });

  // The strip's own animation waits for the stars and the row, while ShowBottomPanels prepares the
  // strip and fits the frame at once.
  ShowProgressAnimations(kPreShowStarsDelay, [this] { _bottomPanels.Play(this, [] {}); });
  ShowBottomPanels();
}

void FinalDailyLevelDialog::ShowBottomPanels() {
  if (!bottomSlot) return;
  economy::AdsPresenter* ads = economy::Presenter();
  const dialogs::FinalPanelContext context{
      .window = dialogs::FinalPanelWindow::DailyResult,
      .currentGlobalLevel = frame::Prefs::Instance().CurrentLevel(),
      .isInterstitialShown = ads && ads->GetInterstitialHelper().IsShowedInterstitial(),
  };
  const bool shown = _bottomPanels.Prepare(context);
  bottomSlot->SetActive(shown);
  // Called before the early return, so a frame shrunk for an earlier strip gets its full size back
  // when there is none this time.
  FitAboveStrip(shown && _bottomPanels.TakesRoom());
  if (!shown) return;
  _bottomPanels.OnShowStart();
  _bottomPanels.Follow(*this);
}

// Builds one timeline: the pause, each star not yet visible, the pizza's row, then the finish
// callback. After an added star it animates the new one only: with stars 0 and 1 showing and a
// count of 3, just star 2 pops in.
void FinalDailyLevelDialog::ShowProgressAnimations(float prePause, Action finish) {
  _showSequence.Kill();
  Timeline sequence(this);
  sequence.AppendInterval(prePause);
  for (int i = 0; i < std::min(_starsCount, DailyLevelInfo::kMaxStars); ++i) {
    Node& star = stars[i]->GetNode();
    if (star.IsActive()) continue;
    sequence.AppendCallback([&star] {
      star.SetActive(true);
      star.SetScale(0);
      AudioManager::Play(SoundType::MvSfxPizzaProgressbarStar);
    });
    sequence.Append(tween::Scale(star, 1, kStarStepSeconds).SetEase(Ease::OutBack));
  }
  if (_pizzaIndex >= 0) {
    // The call itself runs now, while the timeline is being built, so the row's stars are set to
    // scale 0 at once and only their growth waits.
    sequence.Append(ordersView->Row(_pizzaIndex).UpdateWithAnimation(_dailyLevelInfo.Elements[_pizzaIndex]));
  }
  if (finish) sequence.AppendCallback(std::move(finish));
  _showSequence = sequence;
}

void FinalDailyLevelDialog::RestartTimer() {
  // Removes the countdown of an earlier opening before its handle is overwritten, since that one
  // would go on updating this window.
  frame::TimerController::Instance().RemoveTimer(_timer);
  _timer = frame::TimerController::Instance().PlayTimer(this, DailyLevelInfo::kTimerKey, _dailyLevelInfo.FinishDateTime,
                                                        [this](int64_t secondsLeft) {
                                                          timerTextView->UpdateTimer(secondsLeft);
                                                          // Zero seconds still counts as running; the order
                                                          // ends on the first negative value.
                                                          if (secondsLeft < 0) OnTimerFinished();
                                                        });
}

// From here the next button leads to the kitchen, whatever is still open. With one pizza open a
// last star may still be offered, and AddStar then pays the order itself; with none open the gift
// is given at once.
void FinalDailyLevelDialog::OnTimerFinished() {
  _timer = nullptr;
  _nextAction = _toKitchenAction;
  if (timerGroup->Alpha() > 0) tween::Fade(timerGroup, 0, kStarStepSeconds);
  const auto open =
      std::ranges::count_if(_dailyLevelInfo.Elements, [](const OrderElement& e) { return !e.IsFilled(); });
  if (open > 1) {
    // Two pizzas cannot be cooked in the time that is left: only the way back to the kitchen stays.
    HideAddStarButtons();
    nextButton->SetText(kToKitchenKey);
    nextButton->GetNode().SetPosition({0, nextButton->GetNode().Position().y});
    return;
  }
  ShowButtons();
  // ShowButtons picks the label by the state of the order, not by the clock, so it is replaced
  // here while the position it chose stays.
  nextButton->SetText(kToKitchenKey);
  if (open == 0) ApplyGiftIfNeed();
}

void FinalDailyLevelDialog::ApplyGiftIfNeed() {
  // The kitchen may have paid this order already, as it ended while the window opened.
  if (_dailyLevelInfo.IsRewardCollected()) return;
  economy::Remuneration().ApplyGift(_dailyLevelInfo.GiftsPlaceValue, analytics::ResourceType::DailyPizzaGratitude,
                                    _dailyLevelInfo.GetGift());
  // Recorded right after the gift is applied and before its window is shown.
  Settings().IsDailyOrderRewardCollected.SetValue(true);
  economy::Remuneration().Show(economy::BoxSkeletonType::YellowGift, _dailyLevelInfo.GiftsPlaceValue, {});
}

void FinalDailyLevelDialog::UpdateDialogSize() {
  // Up to three pizzas fit the default height. Five give two extra rows, so the frame grows by
  // twice the row height.
  const int extraRows = std::max(0, static_cast<int>(_dailyLevelInfo.Elements.size()) - kMinCountStartChangeHeight);
  frame->SetHeight(kDefaultHeight + OrderView::kHeight * static_cast<float>(extraRows));
}

void FinalDailyLevelDialog::OnClickNext() {
  AudioManager::Play(SoundType::BClose);
  // A press during the star's flight makes the click sound but does nothing else.
  if (_isBlockedNext) return;
  Call(_nextAction);
}

void FinalDailyLevelDialog::OnClickClose() {
  AudioManager::Play(SoundType::BClose);
  Call(_toKitchenAction);
}

// The timelines and the timer call back into this window's widgets, so they are stopped here.
// Emptying the actions releases whatever they captured, and the visitor's sound, turned on in
// ReInit, is turned off again.
void FinalDailyLevelDialog::Clear() {
  Dialog::Clear();
  _showSequence.Kill();
  _reaction.Kill();
  frame::TimerController::Instance().RemoveTimer(_timer);
  _timer = nullptr;
  _toKitchenAction = {};
  _continueOrderAction = {};
  _nextAction = {};
  visitors->DialogVisitorView().Stop(true);
  visitors->CurrentVisitor().SetStateSound(false);
}

}  // namespace morvane::meta
