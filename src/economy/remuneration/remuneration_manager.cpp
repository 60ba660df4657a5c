/*
 * Pays out gifts and drives the box that presents them. ApplyGift picks a gift, credits its free
 * part and keeps an entry under the place; Show moves that entry out of the cache into _shown and
 * hands it to the view. The view calls back when the player takes the prizes, and AfterFlight
 * releases what Show took hold of: the counters, the back key and the finish callback. A stored
 * owed gift runs beside this, so that a gift survives a restart without being credited twice.
 */
#include "economy/remuneration/remuneration_manager.h"

#include <map>
#include <set>

#include "analytics/reports/gift_reports.h"
#include "dialogs/host/dialog_controller.h"
#include "economy/boxes/apply_values_helper.h"
#include "economy/boxes/receptions_view.h"
#include "economy/remuneration/gift_value_handlers.h"
#include "economy/remuneration/owed_gift.h"
#include "economy/remuneration/prize_flight.h"
#include "economy/remuneration/remuneration_controls.h"
#include "economy/remuneration/remuneration_layout_elements.h"
#include "economy/remuneration/remuneration_view.h"
#include "frame/device/hardware_buttons_controller.h"
#include "frame/registry/manager_singletons.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/vfx/vfx_manager.h"
#include "remote/config/remote_configs_manager.h"
#include "remote/documents/gift_documents.h"

namespace morvane::economy {
namespace {

using presentation::AudioManager;
using presentation::SoundType;

// The free and the locked goods of as many values as a box can show.
RemunerationManager::Entry Split(const Gift& gift, analytics::ResourceType resourceType) {
  Gift shown = gift;
  // The tail is cut before the two boxes are made, so no value is credited that the row would not
  // draw. With a limit of 5, a gift of 7 values would pay and show the first 5.
  if (static_cast<int>(shown.GiftValues.size()) > RemunerationLayoutElements::MaxElements()) {
    shown.GiftValues.resize(RemunerationLayoutElements::MaxElements());
  }
  RemunerationManager::Entry entry{.gift = shown, .freeBox = shown.ToBox(false), .lockedBox = shown.ToBox(true)};
  entry.freeBox.ResourceType = entry.lockedBox.ResourceType = resourceType;
  return entry;
}

void BlockBackKey(Owner owner, bool block) {
  if (auto* buttons = frame::Services().Find<frame::HardwareButtonsController>()) buttons->SetBlock(owner, block);
}

// Built on first use, so a feature may register its handler during static initialisation, whatever
// the order of the source files.
std::map<GiftValueType, GiftValueHandler>& GiftValueHandlers() {
  static std::map<GiftValueType, GiftValueHandler> handlers;
  return handlers;
}

}  // namespace

// A second handler for the same type replaces the first.
void SetGiftValueHandler(GiftValueType type, GiftValueHandler handler) {
  GiftValueHandlers()[type] = std::move(handler);
}

const GiftValueHandler* FindGiftValueHandler(GiftValueType type) {
  const auto found = GiftValueHandlers().find(type);
  return found == GiftValueHandlers().end() ? nullptr : &found->second;
}

namespace {

// The features' handlers of the types in a gift, each once.
std::vector<const GiftValueHandler*> HandlersOf(const Gift& gift) {
  // The set drops repeats: a gift of Coins, Hint and Coins asks for two handlers, not three. They
  // come in the order of the enum, not of the gift.
  std::set<GiftValueType> types;
  for (const GiftValue& value : gift.GiftValues) types.insert(value.GiftValueType);
  std::vector<const GiftValueHandler*> handlers;
  for (const GiftValueType type : types) {
    if (const GiftValueHandler* handler = FindGiftValueHandler(type)) handlers.push_back(handler);
  }
  return handlers;
}

}  // namespace

RemunerationManager& Remuneration() { return frame::Services().Get<RemunerationManager>(); }

void RemunerationManager::OnCreate() {
  remunerationView = GetNode().AddChild<remuneration::RemunerationView>("GiftBox", Placement::Filling(), *this);
}

bool RemunerationManager::IsActivity() const { return remunerationView && remunerationView->IsShown(); }

// The pointer leads into the cache, so it must not be held across Show for the same place, which
// erases the entry.
const RemunerationManager::Entry* RemunerationManager::Kept(std::string_view giftsPlace) const {
  const auto found = _cache.find(giftsPlace);
  return found == _cache.end() ? nullptr : &found->second;
}

// The gift is chosen in this order: the one passed in, the one owed for this place, a new one from
// the configuration.
void RemunerationManager::ApplyGift(std::string_view giftsPlace, analytics::ResourceType resourceType,
                                    std::optional<Gift> gift) {
  std::optional<OwedGift> owed = StoredOwedGift();
  // Only the local copy is reset here; the stored record, which may belong to another place, is
  // left alone.
  if (gift || !owed || owed->place != giftsPlace) owed.reset();
  if (owed) gift = owed->gift;
  if (!gift) gift = remote::Config().MvGiftList.Data()->GetGift(giftsPlace);
  if (gift) gift = gift->GetGiftValid();
  if (!gift) {
    // Nothing valid is left of the owed gift, so its record is dropped; otherwise ShowOwed would
    // come back to it at every start.
    if (owed) StoreOwedGift(std::nullopt);
    return;
  }

  Entry& entry = _cache.insert_or_assign(std::string(giftsPlace), Split(*gift, resourceType)).first->second;
  // The entry is cached before this return, so a gift credited by an earlier run can still be
  // shown, just not paid again.
  if (owed && owed->credited) return;
  // The kept box stays as it was; crediting may take its NoAds away.
  BoxProduct freeBox = entry.freeBox;
  ApplyValuesHelper::ApplyBoxProduct(freeBox, false, true);
  if (owed) {
    // The record now holds the validated gift and the credited mark. If the game ends before Show,
    // the next start presents this gift without paying its free part a second time.
    owed->credited = true;
    owed->gift = *gift;
    StoreOwedGift(owed);
  }
}

void RemunerationManager::Owe(std::string_view giftsPlace, analytics::ResourceType resourceType,
                              BoxSkeletonType boxType) {
  // As drawn: what the player has not met yet is turned into coins as it is credited, by the progress of then.
  std::optional<Gift> gift = remote::Config().MvGiftList.Data()->GetGift(giftsPlace);
  if (!gift) return;
  StoreOwedGift(OwedGift{
      .place = std::string(giftsPlace), .resourceType = resourceType, .boxType = boxType, .gift = std::move(*gift)});
}

void RemunerationManager::ShowOwed(Action finish) {
  const std::optional<OwedGift> owed = StoredOwedGift();
  // While another box is up the debt stays stored, and `finish` is still called, so the caller is
  // not held up.
  if (!owed || _shown) return Call(finish);
  // Show reads only the cache, so the gift has to be applied first. If ApplyGift keeps nothing,
  // Show finds no entry and calls `finish` itself.
  ApplyGift(owed->place, owed->resourceType);
  Show(owed->boxType, owed->place, std::move(finish));
}

void RemunerationManager::Show(BoxSkeletonType boxType, std::string_view giftsPlace, Action finishCallback,
                               std::optional<BoxOrigin> origin, std::string_view idCollection) {
  const auto found = _cache.find(giftsPlace);
  if (found == _cache.end()) return Call(finishCallback);

  // The entry is moved out and erased, so one ApplyGift is good for one Show; a repeat for the
  // place goes straight to its callback.
  _shown = std::move(found->second);
  _cache.erase(found);
  _shownPlace = std::string(giftsPlace);
  _finishCallback = std::move(finishCallback);
  _chainsBroken = false;
  _isHiding = false;
  // Handlers prepare before the view is called, so whatever they change in the gift or its boxes
  // is what gets drawn.
  for (const GiftValueHandler* handler : HandlersOf(_shown->gift)) {
    if (handler->prepare) handler->prepare(_shownPlace, idCollection, _shown->gift, _shown->freeBox, _shown->lockedBox);
  }
  // The pieces are picked and opened above, in this frame, so nothing more is owed.
  if (const std::optional<OwedGift> owed = StoredOwedGift(); owed && owed->place == giftsPlace) {
    StoreOwedGift(std::nullopt);
  }
  // The block and the lifted counters last until AfterFlight, so each path out of a shown box has
  // to end there.
  BlockBackKey(*this, true);
  LiftCounters();
  AudioManager::Play(SoundType::RouletteStopJackpot);
  // Only the locked box goes along, for the payment button; the free one was settled in ApplyGift.
  remunerationView->Show(boxType, _shown->gift, _shown->lockedBox, origin);
}

void RemunerationManager::LiftCounters() { remuneration::LiftCounters(remunerationView->GetNode()); }

void RemunerationManager::LowerCounters() { remuneration::LowerCounters(); }

void RemunerationManager::SendShowGiftReportEvent() {
  analytics::ShowGiftReportEvent::Send(_shownPlace, remunerationView->Elements().Seen(),
                                       remunerationView->AutoOpen().IsUserClick());
}

// Leaves the box open: the prizes lose their chains, and the player still has to collect them,
// after which they fly to the counters.
void RemunerationManager::OnClickGetPaymentButton() {
  _chainsBroken = true;
  if (_shown) {
    for (const GiftValueHandler* handler : HandlersOf(_shown->gift)) {
      if (handler->unlocked) handler->unlocked(_shown->gift);
    }
  }
  remunerationView->DisableChains();
}

void RemunerationManager::Hide() {
  // Both get buttons lead here, so a second tap during the hiding is ignored. The flag stays set
  // until the next Show clears it.
  if (!_shown || std::exchange(_isHiding, true)) return;
  AudioManager::Play(SoundType::BSettingsOther);
  remunerationView->Hide(WhileAlive(this, [this] { AfterFlight(); }));
  // The view has only started its timeline by now, so the prizes still stand in the row with their
  // chains as the player left them.
  const auto seen = remunerationView->Elements().Seen();
  const bool isUserClick = remunerationView->AutoOpen().IsUserClick();
  analytics::GetGiftReportEvent::Send(_shownPlace, seen, isUserClick);
  analytics::GiftLockedElementsReportEvent::Send(_shownPlace, _shown->gift, seen);
}

void RemunerationManager::AfterFlight() {
  LowerCounters();
  BlockBackKey(*this, false);
  if (_shown) {
    for (const GiftValueHandler* handler : HandlersOf(_shown->gift)) {
      if (handler->finished) handler->finished();
    }
  }
  // Cleared before the callback, because ShowOwed refuses to start while _shown is set.
  _shown.reset();
  // The member is emptied before the call, so a callback that opens the next box can store its own
  // without losing it.
  Call(std::exchange(_finishCallback, {}));
}

}  // namespace morvane::economy
