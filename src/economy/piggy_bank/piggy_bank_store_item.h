#pragma once

#include "economy/piggy_bank/piggy_bank_views.h"
#include "economy/store/store_item_views.h"

namespace morvane::economy {

class PiggyBankProgressElement;

// The piggy bank's offer as it stands: its coins, for its step's store product or else for a video. Without a step the
// offer is of its coins alone, for a video.
StoreItemProduct PiggyBankStoreProduct(const PiggyBankProgressElement* step, int coins);

// The piggy bank, offered from its threshold on: the piggy of its step in place of a picture, its coins as the goods,
// its store product or a video as the offer, and the countdown of a full one. Taking it opens the piggy bank, which
// pays its coins once and moves on to the next step.
class PiggyBankStoreItemView : public BundleStoreItemView {
 public:
  PiggyBankSkeletonView& Piggy() const { return *piggyBankSkeletonView; }

 private:
  void OnCreate() override;
  void ReinitProduct() override;
  void ReInitView() override;
  void Clear() override;
  TypePlacement VideoTypePlacement() const override { return TypePlacement::RewardedShopPiggyBank; }
  // Only a full piggy bank tells of its profit.
  bool IsShowDiscount() const override;
  void TakeRewarded(BoxProduct box) override;

  Ref<PiggyBankSkeletonView> piggyBankSkeletonView;
  Ref<Node> timer;
  Ref<frame::TimerTextView> timerTextView;
  PiggyBankCountdown _countdown;
};

// Gives the store the piggy bank's item: its view, its offer from the threshold on, and the opening that a purchase
// brings.
void RegisterPiggyBankStoreItem();

}  // namespace morvane::economy
