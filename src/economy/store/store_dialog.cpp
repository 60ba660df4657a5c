/*
 * Runs the store window from opening to close. SetDialog fills the sections with pooled views
 * chosen from the settings document, Show starts the timelines that bring them in, and a tap on
 * the more-offers button swaps the temporary section for the expanded one. While the window is
 * visible, Update hides the views outside the viewport. Views are borrowed from pools, so each
 * must leave its section when it goes back, and Clear stops the timelines before returning them.
 * The registry at the end holds the item kinds that features supply.
 */
#include "economy/store/store_dialog.h"

#include "dialogs/host/dialog_controller.h"
#include "economy/boxes/receptions_view.h"
#include "economy/store/store_hooks.h"
#include "economy/store/store_reports.h"
#include "economy/store/store_rules.h"
#include "engine/rig/rig.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/scroll_view.h"
#include "frame/registry/manager_singletons.h"
#include "frame/storage/game_settings.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/vfx/vfx_manager.h"
#include "remote/config/remote_configs_manager.h"

namespace morvane::economy {
namespace {

using presentation::AudioManager;
using presentation::SoundType;

constexpr float kStagger = 0.05f;
// An interval put at the head of the default timeline. The sections are inserted at absolute times
// inside it, at 0 and 0.1, so the timeline lasts 0.2 s even when they are empty.
constexpr float kSectionsAtLeast = 0.2f;
constexpr float kTempSectionAt = 0.1f;
constexpr float kReceptionsAt = 0.4f;
constexpr float kCloseButtonAt = 0.5f;
constexpr float kCloseButtonSeconds = 0.2f;
constexpr float kReceptionsSeconds = 0.3f;

bool IsPiggyBankOpenable() {
  // With no feature registered the piggy bank counts as unavailable. One that registers must
  // supply hasOffer, since calling an empty std::function throws.
  const StoreFeatureItem* item = FindStoreItem(StoreItemType::PiggyBank);
  return item && item->hasOffer();
}

bool IsAdsOff() { return !frame::GameSettings::Instance().LocaleData.ActivityAdsData.IsActivityAds(); }

}  // namespace

void ShowStoreDialog(Action finish) { dialogs::Host().Open(&StoreDialog::SetDialog, std::move(finish)); }

bool StoreDialog::IsUnavailable(const StoreItemValues& values) {
  return store_rules::IsUnavailable(values, IsAdsOff());
}

// A section.

void StoreDialog::Section::AddItem(BaseStoreItemView& view, const StoreItemValues& values) {
  // The order of adding is the order in which a staggered Show brings the views in.
  view.ReInit(values);
  _itemsList.emplace_back(&view);
}

void StoreDialog::Section::Show(Timeline& sequence, float at, bool instant) const {
  for (size_t i = 0; i < _itemsList.size(); ++i) {
    const Ref<BaseStoreItemView>& view = _itemsList[i];
    // From 0, three staggered views come in at 0.05, 0.10 and 0.15; instant ones all come in at
    // the start time.
    const float when = at + (instant ? 0 : kStagger * static_cast<float>(i + 1));
    // The callback holds its own copy of the reference, so the section may be emptied before it
    // runs. The view is tested then, not now.
    sequence.InsertCallback(when, [view, instant] {
      if (view) view->Show(instant);
    });
  }
}

void StoreDialog::Section::Hide(Timeline& sequence, float at) {
  // All views are inserted at one time, so they leave together, without the stagger of Show.
  for (const Ref<BaseStoreItemView>& view : _itemsList) {
    if (view) sequence.Insert(at, view->Hide());
  }
  // Each hide hands its view back at its end: the section lets go of them now, so that none goes back twice.
  _itemsList.clear();
}

float StoreDialog::Section::Height() const {
  float height = 0;
  for (const Ref<BaseStoreItemView>& view : _itemsList) height += view ? view->Height() : 0;
  return height;
}

void StoreDialog::Section::Clear() {
  for (const Ref<BaseStoreItemView>& view : _itemsList) {
    if (view) view->ReturnInPool();
  }
  _itemsList.clear();
}

// The window.

void StoreDialog::SetDialog(Action finish) {
  _isVisible = true;
  // Returns what an earlier opening still holds before new views are taken from the pools.
  Clear();
  EventCloseFinish.Subscribe(this, [this] { OnClose(); });
  _finish = std::move(finish);
  GenerateItems();
  // The tweens in Show and ShowHeader name only their end values, so the hidden starting state has
  // to be set here.
  closeButtonRect->SetScale(0);
  titleRect->SetScale(0);
  headerCg->SetAlpha(0);
}

void StoreDialog::GenerateItems() {
  GenerateSection(SectionType::ConstantSection, _constantSection);
  GenerateSection(SectionType::TempSection, _tempSection);
  GenerateSection(SectionType::ExpandedSection, _expandedSection);
  // Only the constant and temporary views are tracked for hiding at first; the expanded ones join
  // when they are swapped in.
  _allActiveViews = _constantSection.GetItems();
  std::ranges::copy(_tempSection.GetItems(), std::back_inserter(_allActiveViews));
  // With nothing to expand, no more-offers button is made and _moreItemsButton stays null, which
  // the later steps test for.
  if (!_expandedSection.Any()) return;
  BaseStoreItemView& more = Pool(StoreItemType::MoreOffers).Pop();
  more.GetNode().BringToFront();
  more.GetNode().SetName("MoreOffersItem");
  _moreItemsButton = dynamic_cast<MoreItemsButton*>(&more);
  // A view of another class cannot serve as the button, so it goes straight back to its pool.
  if (!_moreItemsButton) return more.ReturnInPool();
  _moreItemsButton->ReInit(StoreItemValues{.Type = StoreItemType::MoreOffers});
  _moreItemsButton->SetOnClickAction([this] {
    ShopClickMoreReportEvent::Send();
    AudioManager::Play(SoundType::BClose, true);
    ShowExpandedSection();
  });
}

void StoreDialog::GenerateSection(SectionType type, Section& section) {
  // The shared pointer keeps the document alive while the loop uses pointers to its items. With no
  // document, a null section is passed on.
  const std::shared_ptr<const MvStoreSettingsData> document = kStoreSettings.Data();
  const store_rules::ItemChecks checks{
      .isAdsOff = IsAdsOff(),
      .isOneTimeOfferUsed = &BaseStoreItemView::IsOneTimeOfferUsed,
      .isPiggyBankAvailable = IsPiggyBankOpenable,
  };
  for (const StoreItemValues* item : store_rules::VisibleItems(document ? document->Section(type) : nullptr, checks)) {
    BaseStoreItemView& view = Pool(item->Type).Pop();
    // A pooled node may have been used before, so each is moved to the end in turn, giving the
    // siblings the order of the visible items.
    view.GetNode().BringToFront();
    // By its id, as the player's finger and the tests find it.
    view.GetNode().SetName(item->Id.empty() ? "Item" : item->Id);
    section.AddItem(view, *item);
  }
}

void StoreDialog::Show() {
  AudioManager::Play(SoundType::PopUpStore);
  ShowHeader();
  Dialog::Show();
  OpenDialogStoreReportEvent::Send();
  ShowDefaultSections();
  Timeline extras(this);
  extras.InsertCallback(kReceptionsAt, [this] {
    auto* vfx = frame::Services().Find<presentation::VfxManager>();
    if (!vfx) return;
    // The counters show what the player holds now, not what they showed when they last went, in their row where the
    // window comes to rest.
    vfx->ReceptionsView().RefreshValuesView(false);
    // The panel may still be moving, so its own offset is taken off: a row read at 700 while the
    // panel is at -200 comes to rest at 900.
    const Vec2 atRest = countersRow->WorldPosition() - Vec2(0, panel->Position().y);
    vfx->ReceptionsView().ShowInRow(atRest, countersRow->Width(), kReceptionsSeconds);
  });
  extras.Insert(kCloseButtonAt, tween::Scale(closeButtonRect, 1, kCloseButtonSeconds).SetEase(Ease::OutQuad));
  // Kept so that Clear can stop the extras if the window goes before they have run.
  _expandedSequence = extras;
}

void StoreDialog::ShowHeader() {
  _headerSequence.Kill();
  headerSkeleton->Play("show");
  // The title is timed back from the clip's end. For a 1 s clip it grows to 1.2 from 0.3 to 0.6,
  // settles to 1 by 0.9, and the idle loop starts at 1. The clamp keeps a short clip from giving
  // negative times.
  const float length = headerSkeleton->ClipLength("show");
  _headerSequence = Timeline(this)
                        .Insert(0, tween::Fade(headerCg, 1, 0.1f))
                        .Insert(std::max(0.f, length - 0.7f), tween::Scale(titleRect, 1.2f, 0.3f))
                        .Insert(std::max(0.f, length - 0.4f), tween::Scale(titleRect, 1, 0.3f))
                        .InsertCallback(length, [this] { headerSkeleton->Loop("idle_slow_moving"); });
}

void StoreDialog::ShowDefaultSections() {
  scrollRect->SetOffset(0);
  _defaultSequence.Kill();
  Timeline sections(this);
  sections.AppendInterval(kSectionsAtLeast);
  _constantSection.Show(sections, 0, true);
  _tempSection.Show(sections, kTempSectionAt, true);
  if (_moreItemsButton) {
    sections.InsertCallback(kTempSectionAt, [more = _moreItemsButton] {
      if (more) more->Show(false);
    });
  }
  _defaultSequence = sections;
}

void StoreDialog::ShowExpandedSection() {
  // Rebuilt before the temporary views start to leave, so that the per-frame hiding no longer
  // touches views on their way back to the pool.
  _allActiveViews = _constantSection.GetItems();
  std::ranges::copy(_expandedSection.GetItems(), std::back_inserter(_allActiveViews));
  _defaultSequence.Kill();
  Timeline swap(this);
  // The member is emptied before the button starts to hide, so Clear cannot return it a second
  // time.
  if (_moreItemsButton) swap.Append(std::exchange(_moreItemsButton, nullptr)->Hide());
  swap.AppendCallback([] { AudioManager::Play(SoundType::RouletteFingerFly); });
  Timeline hideTemp(this);
  _tempSection.Hide(hideTemp, 0);
  swap.Append(hideTemp);
  swap.AppendCallback([] { AudioManager::Play(SoundType::RouletteFingerFly); });
  // The expanded views are scheduled only when the swap gets here, after the button and the
  // temporary views have gone. Their timeline goes into _defaultSequence, where Clear can stop it.
  swap.AppendCallback([this] {
    Timeline show(this);
    _expandedSection.Show(show, 0, false);
    _defaultSequence = show;
  });
  _expandedSequence = swap;
}

void StoreDialog::Update() {
  if (_isVisible) HideInvisibleItems();
}

void StoreDialog::HideInvisibleItems() {
  const Rect visible = itemsContainerBounds->WorldRect();
  for (const Ref<BaseStoreItemView>& view : _allActiveViews) {
    if (!view) continue;
    // Any overlap keeps a view visible, but touching edges do not: with a viewport from 0 to 1000,
    // a view from -200 to 0 is hidden and one from -200 to 10 is not.
    const auto [lower, upper] = view->GetBoundsY();
    // Hidden rather than deactivated, so that a view still waiting for its turn to show keeps waiting.
    view->ViewRect().SetVisible(upper > visible.min.y && lower < visible.max.y);
  }
}

void StoreDialog::Clear() {
  Dialog::Clear();
  // The timelines stop first: a callback left running could show a view that is already back in
  // its pool.
  _defaultSequence.Kill();
  _expandedSequence.Kill();
  _headerSequence.Kill();
  _constantSection.Clear();
  _tempSection.Clear();
  _expandedSection.Clear();
  _allActiveViews.clear();
  // The button belongs to no section, so it has to be returned separately.
  if (_moreItemsButton) std::exchange(_moreItemsButton, nullptr)->ReturnInPool();
}

void StoreDialog::OnClose() {
  _isVisible = false;
  // The action is moved out before it runs, so a second close finds none, and one set by the
  // callback itself is not wiped.
  Call(std::exchange(_finish, {}));
}

// A type without an entry makes at throw, and the entry's optional must already hold a pool.
frame::BasePool<BaseStoreItemView>& StoreDialog::Pool(StoreItemType type) { return *storeItemPools.at(type); }

namespace {

std::map<StoreItemType, StoreFeatureItem>& FeatureItems() {
  // Built on first use, so registration does not depend on the order in which static objects are
  // set up.
  static std::map<StoreItemType, StoreFeatureItem> items;
  return items;
}

}  // namespace

// Registering a type again replaces its item.
void RegisterStoreItem(StoreItemType type, StoreFeatureItem item) { FeatureItems()[type] = std::move(item); }

const StoreFeatureItem* FindStoreItem(StoreItemType type) {
  const auto found = FeatureItems().find(type);
  // Map entries do not move, so the pointer stays good while other types are registered.
  return found == FeatureItems().end() ? nullptr : &found->second;
}

}  // namespace morvane::economy
