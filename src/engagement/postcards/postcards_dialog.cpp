/*
 * Fills and runs a scrolling book of picture packages with a once-a-day coin reward.
 * PostcardsDialog::ReInit reads the collections model, hands the number of finished pictures to
 * the counter and the reward buttons, and hands the packages to the list. The list spreads them
 * over a small ring of reused rows, whose cells ask a sprite cache shared through the dialog for
 * their pictures. Taking the reward saves the time of the take, pays the coins and swaps the
 * buttons for a countdown, which brings them back when it runs out. Raw package and element
 * pointers pass through rows and cells, so both let go of them when closing ends.
 */
#include "engagement/postcards/postcards_dialog.h"

#include "analytics/reports/collection_reports.h"
#include "analytics/reports/resource_type.h"
#include "dialogs/host/dialog_controller.h"
#include "dialogs/tutorials/tutorial_dialog.h"
#include "engagement/postcards/collections.h"
#include "engagement/postcards/postcard_view.h"
#include "engine/core/log.h"
#include "engine/gfx/image.h"
#include "engine/rig/rig.h"
#include "engine/task/waits.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "engine/util/clock.h"
#include "engine/widgets/scroll_view.h"
#include "frame/loading/loading_progress.h"
#include "frame/registry/manager_singletons.h"
#include "frame/storage/game_settings.h"
#include "frame/storage/prefs.h"
#include "frame/storage/storage.h"
#include "frame/timers/timer_text_view.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/vfx/vfx_manager.h"
#include "remote/config/remote_configs_manager.h"
#include "ui/button.h"
#include "ui/text.h"

namespace morvane::engagement::postcards {
namespace {

using dialogs::TutorialTypeDialog;
using presentation::AudioManager;
using presentation::SoundType;

constexpr float kFade = 0.3f;
// Names the timer for PlayTimer and is separate from KeyDelayEveryDayReward, under which the time
// of the last take is stored.
constexpr std::string_view kTimerKey = "delay_every_day_reward";

}  // namespace

void ShowPostcardsDialog() { dialogs::Host().Open(&PostcardsDialog::ReInit); }

// A picture cell.

void ElementPostCardView::Initialized(PostcardsDialogCacheSprites& cache) { _cache = &cache; }

// Undoes whatever GetSprite started for the current element, whether the picture is still awaited
// or already shown. It needs the old _element for the name, so callers run it before they change
// that pointer. A second call after PreReturnInPool finds both members empty and does nothing.
void ElementPostCardView::CancelGetSprite() {
  if (_element && _cache) _cache->CancelGetSprite(_element->Name());
  if (_elementCache) _elementCache->Block = false;
  _elementCache.reset();
}

void ElementPostCardView::ReInit(Element* element, bool isFirstInit) {
  // Scrolling calls this again and again with the same element, so an unchanged cell keeps its
  // picture. The first pass after the list's ReInit goes on regardless, to pick up pieces opened
  // since.
  if (element == _element && !isFirstInit) return;
  CancelGetSprite();
  _element = element;
  const bool started = element && element->IsPartOpened();
  masksGroup->SetActive(started);
  picture->GetNode().SetActive(started);
  button->SetInteractable(started);
  closedIcon->SetActive(!started);
  // Clears the picture of the previous element, which would otherwise stay in the reused cell
  // until the new sprite arrives.
  picture->SetSprite(Sprite());
  if (!started) return;
  for (int i = 0; i < 4; ++i) masks[i]->ReInit(element->Piece(i));
  if (!_cache) return;
  // WhileAlive covers a cell destroyed before the answer; a cell given another element is covered
  // by the CancelGetSprite above.
  _cache->GetSprite(WhileAlive(this,
                               [this](const PostcardsDialogCacheSprites::Entry& entry) {
                                 _elementCache = entry;
                                 // Block stays raised while this cell holds the entry, and
                                 // CancelGetSprite lowers it, so the two must stay paired.
                                 entry->Block = true;
                                 picture->SetSprite(entry->GetSprite());
                               }),
                    element->Name());
}

void ElementPostCardView::PreReturnInPool() {
  CancelGetSprite();
  _element = nullptr;
}

void ElementPostCardView::OnClick() {
  if (!_element) return;
  // A tap does nothing when no PostcardView is registered or when one is already active.
  if (auto* view = frame::Services().Find<PostcardView>(); view && !view->IsActivity()) {
    view->Show(*_element, CollectionsModel::Current());
  }
}

// A row.

void PackagePostCardView::ReInit(Package* package, bool isFirstInit) {
  // A null package means that the row lies past the end of the list: it is hidden, and its cells
  // are left as they were.
  if (package != _package || isFirstInit) GetNode().SetActive(package != nullptr);
  _package = package;
  if (!package) return;
  title->ReInitFromScroll(*package);
  // Elements() must hold at least four entries, as the index isn't checked. Each cell decides for
  // itself whether its element has changed.
  for (int i = 0; i < 4; ++i) cells[i]->ReInit(&package->Elements()[i], isFirstInit);
}

void PackagePostCardView::PreReturnInPool() {
  for (const Ref<ElementPostCardView>& cell : cells) cell->PreReturnInPool();
  _package = nullptr;
  GetNode().SetActive(false);
}

// The list.

void PackagesPostCardsView::ReInit(std::vector<Package*> packages, const Package* last,
                                   PostcardsDialogCacheSprites& cache) {
  _packages = std::move(packages);
  while (static_cast<int>(_rows.size()) < kRowViews) {
    PackagePostCardView& row = MakeRow();
    for (const Ref<ElementPostCardView>& cell : row.cells) cell->Initialized(cache);
    _rows.emplace_back(&row);
  }
  // PreReturnInPool hid the rows at the last close; UpdateState then hides again those that get no
  // package.
  for (const Ref<PackagePostCardView>& row : _rows) row->GetNode().SetActive(true);
  scrollRect->Content().SetHeight(geometry.ContentHeight(static_cast<int>(_packages.size())));
  _isFirstInit = true;
  scrollRect->GetNode().SetTakesInput(true);
  const auto found = std::ranges::find(_packages, last);
  // A null package, or one that isn't listed, gives -1, which is left to StartOffset to handle.
  const int index = found == _packages.end() ? -1 : static_cast<int>(found - _packages.begin());
  scrollRect->SetOffset(std::min(geometry.StartOffset(index), scrollRect->MaxOffset()));
  UpdateState();
}

// Lays the rows over the part of the list in view. It runs on each scroll, on ReInit and once
// during the show animation, and does nothing before the rows exist.
void PackagesPostCardsView::UpdateState() {
  if (_rows.empty()) return;
  const int first = geometry.FirstRow(scrollRect->Offset());
  const int count = static_cast<int>(_rows.size());
  for (int k = 0; k < count; ++k) {
    const int index = first + k;
    // The remainder ties each list index to a fixed row. With five rows and first = 3, indexes 3
    // to 7 use rows 3, 4, 0, 1, 2; at first = 4 only row 3 changes, jumping from index 3 to 8,
    // while the others keep their packages.
    PackagePostCardView& row = *_rows[index % count];
    row.ReInit(index < static_cast<int>(_packages.size()) ? _packages[index] : nullptr, _isFirstInit);
    // Y grows upwards and the row's pivot is its top edge, so a greater index gives a lower, more
    // negative position.
    row.GetNode().SetY(-(geometry.top + geometry.Step() * static_cast<float>(index)));
  }
  _isFirstInit = false;
}

void PackagesPostCardsView::EventCloseStart() { scrollRect->GetNode().SetTakesInput(false); }

// The rows stay in _rows for the next ReInit, but drop their sprites and their pointers to
// packages.
void PackagesPostCardsView::EventCloseFinish() {
  for (const Ref<PackagePostCardView>& row : _rows) row->PreReturnInPool();
  _packages.clear();
}

// The counter.

void AmountFinishedView::ReInit(int amount) {
  ui::SetText(*bodyText, "book_postcards_amount_finished");
  ui::SetText(*amountText, ui::Literal(amount));
  // Both keep to the counter's width, shrinking together when the text is long.
  const float width = GetNode().Width();
  constexpr float gap = 12;
  const float bodyWidth = bodyText->PreferredWidth();
  // The pill is 28 wider than its number and at least 72, so a single digit doesn't make it too
  // narrow.
  const float amountWidth = std::max(amountText->PreferredWidth() + 28, 72.f);
  const float scale = std::min(1.f, (width - gap) / std::max(bodyWidth + amountWidth, 1.f));
  const float bw = bodyWidth * scale;
  const float aw = amountWidth * scale;
  // Centres text, gap and pill as one group. With a width of 480, a body of 300 and a pill of 72,
  // the scale is 1 and left is -192, so the text sits at -42 and the pill at 156. A body of 600
  // gives 468 / 672, about 0.7, and the group then fills the 480 exactly.
  const float left = -(bw + aw + gap) / 2;
  bodyText->GetNode().SetWidth(bw);
  bodyText->GetNode().SetX(left + bw / 2);
  amountBackground->SetWidth(aw);
  amountBackground->SetX(left + bw + gap + aw / 2);
}

// The reward's caption.

void EveryDayRewardView::ReInit(bool isLock) {
  ui::SetText(*bodyText, "book_postcards_everyday_reward");
  lockIcon->SetActive(isLock);
  constexpr float widthLock = 34;
  constexpr float spacing = 8;
  const float room = GetNode().Width() - (isLock ? widthLock + spacing : 0);
  const float width = std::min(bodyText->PreferredWidth(), room);
  bodyText->GetNode().SetWidth(width);
  if (!isLock) {
    bodyText->GetNode().SetX(0);
    return;
  }
  // Centres text and lock together. A text 200 wide gives half = 121, so the lock sits at 104 and
  // the text at -21, with the spacing of 8 between their edges.
  const float half = (width + spacing + widthLock) / 2;
  lockIcon->SetX(half - widthLock / 2);
  bodyText->GetNode().SetX(width / 2 - half);
}

// The countdown.

DateTime DelayEveryDayRewardView::GetNextEveryDateTime() {
  const DateTime stored = frame::Storage::Read<DateTime>(KeyDelayEveryDayReward, DateTime());
  const DateTime lastTake = KnownLastTake(stored, Clock::Now());
  if (lastTake != stored) {
    log::Warning("[Postcards]: the daily reward was stored as taken in the year {}; it counts as taken now",
                 stored.Year());
    frame::Storage::SetLong(KeyDelayEveryDayReward, lastTake.Ticks());
  }
  return NextRewardTime(lastTake, remote::Config().MvChangeDayHour.Value());
}

// The comparison is strict, so at the exact moment of the next reward it is not yet available;
// Tick likewise still waits at zero seconds.
bool DelayEveryDayRewardView::IsAvailable() { return Clock::Now() > GetNextEveryDateTime(); }

void DelayEveryDayRewardView::TakeReward() { frame::Storage::SetLong(KeyDelayEveryDayReward, Clock::Now().Ticks()); }

void DelayEveryDayRewardView::ClearTimer() {
  if (_timer) frame::TimerController::Instance().RemoveTimer(_timer.Get());
  _timer = {};
}

void DelayEveryDayRewardView::ReInit(Node& buttons, Node& caption, bool isAnimation, Action callback) {
  const bool available = IsAvailable();
  // These are the opacities to end at. An animated call starts from the opposite ones: after a
  // take, the countdown goes from 0 to 1 and the caption from 1 to 0.
  const float countdown = available ? 0 : 1;
  const float shown = available ? 1 : 0;
  buttons.SetActive(available);
  if (isAnimation) {
    GetNode().SetAlpha(1 - countdown);
    buttons.SetAlpha(1 - shown);
    caption.SetAlpha(1 - shown);
    tween::Fade(*this, countdown, kFade).SetEase(Ease::OutQuad);
    tween::Fade(buttons, shown, kFade).SetEase(Ease::OutQuad);
    tween::Fade(caption, shown, kFade).SetEase(Ease::OutQuad);
  } else {
    GetNode().SetAlpha(countdown);
    buttons.SetAlpha(shown);
    caption.SetAlpha(shown);
  }
  if (available) return Call(callback);
  ui::SetText(*labelText, "book_postcards_next_reward");
  // Drops the countdown of an earlier ReInit, so that two timers don't drive the same label.
  ClearTimer();
  _timer = frame::TimerController::Instance().PlayTimer(
      this, kTimerKey, GetNextEveryDateTime(),
      [this, buttons = Ref<Node>(&buttons), caption = Ref<Node>(&caption), callback](int64_t seconds) {
        Tick(seconds, buttons, caption, callback);
      });
}

// Runs for each report of the timer. The displayed time is held at zero, and the switch to the
// buttons waits for a negative value. It also needs both nodes still to exist, as the timer's
// callback holds them only through Ref.
void DelayEveryDayRewardView::Tick(int64_t seconds, Ref<Node> buttons, Ref<Node> caption, Action callback) {
  timerTextView->UpdateTimer(std::max<int64_t>(seconds, 0));
  if (seconds >= 0 || !buttons || !caption) return;
  _timer = {};
  buttons->SetActive(true);
  Timeline(this)
      .Append(tween::Fade(*this, 0, kFade).SetEase(Ease::OutQuad))
      .Join(tween::Fade(buttons, 1, kFade).SetEase(Ease::InQuad))
      .Join(tween::Fade(caption, 1, kFade).SetEase(Ease::InQuad))
      .AppendCallback(std::move(callback));
}

// The reward's buttons.

void ButtonsPostCardsView::SetTouch(bool on) {
  takeButton->SetInteractable(on);
  rewardedButtonView->Button().SetInteractable(on);
}

void ButtonsPostCardsView::ReInit(int amountFinishedElements, bool isLock, PostcardsDialog& dialog) {
  buttons->SetActive(!isLock);
  everyDayRewardView->ReInit(isLock);
  _dialog = &dialog;
  if (isLock) {
    delayEveryDayRewardView->GetNode().SetAlpha(0);
    // A countdown left from an earlier, unlocked ReInit would switch the buttons back on from
    // Tick.
    delayEveryDayRewardView->ClearTimer();
    // An earlier countdown may have faded the caption out, and the locked state needs it in view.
    everyDayRewardView->GetNode().SetAlpha(1);
    return;
  }
  SetTouch(true);
  _isAdReward = false;
  const DailyRewardAmounts amounts = RewardFor(amountFinishedElements, *kCollections.Data());
  _amount = amounts.plain;
  _amountAfterShowedVideo = amounts.video;
  ui::SetText(*takeText, ui::Literal(fmt::format("{} {}", _amount, CoinsViewRichText)));
  // The remote switch chooses between the multiplier, such as x3, and the full amount of coins for
  // the video; the sum paid is _amountAfterShowedVideo in both cases.
  const std::string video =
      remote::Config().MvRewardedMultiplierSign.Value()
          ? fmt::format("<size=23><voffset=0.07em><sprite name=\"coin\"></size><space=0.1em><voffset=-0.06em>x{}",
                        amounts.multiplier)
          : fmt::format("{} {}", _amountAfterShowedVideo, CoinsViewRichText);
  ui::SetText(*videoText, ui::Literal(video));
  rewardedButtonView->ReInit(economy::TypePlacement::RewardedDailyCollection, _amountAfterShowedVideo, *this);
  delayEveryDayRewardView->ReInit(*buttons, everyDayRewardView->GetNode(), false, {});
}

// Comes back from the rewarded button, which got this view as its result handler, and joins the
// path of the plain button with the flag set.
void ButtonsPostCardsView::Success() {
  _isAdReward = true;
  TakeOnClick();
}

void ButtonsPostCardsView::TakeOnClick() {
  // Checked again at the moment of taking, so that a late tap or video result can't pay twice in
  // one period.
  if (!DelayEveryDayRewardView::IsAvailable()) return;
  SetTouch(false);
  // Must come before the countdown's ReInit below, which calls IsAvailable again and would
  // otherwise show the buttons once more.
  DelayEveryDayRewardView::TakeReward();
  // Reads the flag and clears it in one step, so that the next plain take pays _amount.
  const bool isAd = std::exchange(_isAdReward, false);
  const int amount = isAd ? _amountAfterShowedVideo : _amount;
  frame::GameSettings::Instance().LocaleData.CoinsData.ChangeValue(
      isAd ? analytics::ResourceType::CollectionDailyAdReward : analytics::ResourceType::CollectionDailyUsualReward,
      amount);
  analytics::CollectionDailyRewardReportEvent::Send(amount, isAd);
  if (_dialog) {
    _dialog->ChangeLayoutCurrencyView(true);
    frame::Services().VfxManager().Play(presentation::VfxType::Coins, amount, _dialog->Panel().WorldPosition(),
                                        presentation::FlySettingType::Dialog);
  }
  // The buttons stay untouchable until this callback runs, which is when the reward is available
  // again.
  delayEveryDayRewardView->ReInit(*buttons, everyDayRewardView->GetNode(), true,
                                  WhileAlive(this, [this] { SetTouch(true); }));
  OnClickEvent.Raise();
}

// The book.

PostcardsDialogCacheSprites& PostcardsDialog::CacheSprites() {
  // Built on first use and handed to the cells by the list. Five rows of four cells hold at most
  // 20 entries at once, under the 24 passed here.
  if (!_cache) _cache = std::make_unique<PostcardsDialogCacheSprites>(kMaxCache);
  return *_cache;
}

void PostcardsDialog::OnDestroy() {
  // The object itself is kept, because cells hold a plain pointer to it and call it from their own
  // OnDestroy.
  if (_cache) _cache->Destroy();
}

void PostcardsDialog::ReInit() {
  // Kept as a member because the rows and cells hold plain pointers to packages and elements
  // reached through the model.
  _model = CollectionsModel::Current();
  const int amount = FinishedPictures();
  buttonsPostCardsView->ReInit(amount, amount == 0, *this);
  amountFinishedView->ReInit(amount);
  Collection* travel = _model->GetCollections().Travel();
  std::vector<Package*> listed;
  if (travel) {
    ui::SetText(*titleText, fmt::format("collection_{}", travel->Id()));
    listed = ListedPackages(*travel, CollectionsModel::CurrentIdCountry());
    packagesPostCardsView->ReInit(listed, travel->LastPuzzleOpenedPackage(), CacheSprites());
    EventCloseFinish.Subscribe(this, [this] {
      packagesPostCardsView->EventCloseFinish();
      buttonsPostCardsView->delayEveryDayRewardView->ClearTimer();
    });
    EventCloseStart.Subscribe(this, [this] {
      packagesPostCardsView->EventCloseStart();
      touchBlocker->SetActive(true);
    });
    EventShowFinish.Subscribe(this, [this] { ShowTutorials(); });
  } else {
    packagesPostCardsView->ReInit({}, nullptr, CacheSprites());
  }
  const bool empty = listed.empty();
  // With packages listed, the blocker holds touches until ShowTutorials lifts it once the dialog
  // is shown. An empty list leaves it off and shows the loading sign instead.
  touchBlocker->SetActive(!empty);
  auto* loading = loadingProgress->Get<frame::LoadingProgress>();
  loadingProgress->SetActive(empty);
  if (empty && loading) {
    loading->StartLoadingProgress();
    EventCloseFinish.Subscribe(this, [loading = Ref<frame::LoadingProgress>(loading)] {
      if (loading) loading->StopLoadingProgress({}, true);
    });
  }
}

void PostcardsDialog::PreShow(bool /*omitDialogue*/) {
  // Hides the contents in advance, so that ShowAnimation can fade them in after the book has begun
  // to open.
  elementsCanvasGroup->SetAlpha(0);
  Dialog::PreShow(false);
}

void PostcardsDialog::Show() {
  analytics::CollectionBookOpenReportEvent::Send();
  AudioManager::Play(SoundType::PopUpCollectionBookOpen);
  Dialog::Show();
}

Tween PostcardsDialog::ShowAnimation() {
  book->Play("show");
  book->Queue("opened", Rig::Repeat::Loop);
  return Timeline(this)
      .Append(tween::Fade(background, 1, kFade).SetEase(Ease::OutQuad))
      .Join(tween::Fade(panel, 1, kFade).SetEase(Ease::OutQuad))
      .Insert(atPositionShow, tween::Fade(elementsCanvasGroup, 1, kFade).SetEase(Ease::OutQuad))
      .InsertCallback(atPositionShow, [this] { packagesPostCardsView->UpdateState(); });
}

Tween PostcardsDialog::CloseAnimation() {
  // Background and panel wait for the book to close. If the clip lasts 0.5, the contents are gone
  // at 0.3 and the rest fades from 0.5 to 0.8; without the clip everything fades together.
  const float length = book->HasClip("hide") ? book->ClipLength("hide") : 0;
  book->Play("hide");
  AudioManager::Play(SoundType::PopUpCollectionBookClose);
  return Timeline(this)
      .Insert(atPositionHide, tween::Fade(elementsCanvasGroup, 0, kFade).SetEase(Ease::OutQuad))
      .Insert(length, tween::Fade(background, 0, kFade).SetEase(Ease::OutQuad))
      .Insert(length, tween::Fade(panel, 0, kFade).SetEase(Ease::OutQuad));
}

void PostcardsDialog::ShowTutorials() {
  touchBlocker->SetActive(false);
  if (frame::Prefs::Instance().IsActivityTutorialDialog(dialogs::ToString(TutorialTypeDialog::PostcardsDialog))) {
    // The second tutorial waits until the first has quite gone, since both are the one tutorial window.
    dialogs::ShowTutorialDialog(TutorialTypeDialog::PostcardsDialog, WhileAlive(this, [this] {
                                  // The dialog goes in as a parameter, not a capture: the
                                  // coroutine keeps its own copy of a parameter, while the lambda
                                  // object is gone after this statement.
                                  Spawn(this, [](PostcardsDialog* book) -> Task<> {
                                    co_await Until([] { return !dialogs::Host().IsProcessing(); });
                                    book->ShowDialogTutorialEveryDayReward();
                                  }(this));
                                }));
    return;
  }
  ShowDialogTutorialEveryDayReward();
}

void PostcardsDialog::ShowDialogTutorialEveryDayReward() {
  // The buttons are inactive while the reward is locked or counting down, and then there is
  // nothing for this tutorial to point at.
  if (!buttonsPostCardsView->buttons->IsActive() || !ActivityDialog()) return;
  if (!frame::Prefs::Instance().IsActivityTutorialDialog(
          dialogs::ToString(TutorialTypeDialog::PostcardsDialogEverydayReward))) {
    return;
  }
  dialogs::ShowTutorialDialog(TutorialTypeDialog::PostcardsDialogEverydayReward,
                              WhileAlive(this, [this] { ChangeLayoutCurrencyView(true); }));
}

}  // namespace morvane::engagement::postcards
