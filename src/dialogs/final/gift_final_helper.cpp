/*
 * Decides whether a won level earns the town's gift, the country's or none, and hands the choice
 * to the remuneration service. `ReInit` comes first; after it, held country data means the
 * country's place and violet box, and no data the town's place and yellow box. `Show` reads the
 * place that `ApplyGift` stored and doesn't check availability itself, so it belongs after an
 * `ApplyGift` that had a gift.
 */
#include "dialogs/final/gift_final_helper.h"

#include "economy/gifts/gifts_place.h"
#include "economy/remuneration/remuneration_manager.h"
#include "remote/config/remote_configs_manager.h"
#include "remote/config/remote_values.h"
#include "remote/documents/gift_documents.h"

namespace morvane::dialogs {

void GiftFinalHelper::ReInit(bool lastLevel, bool lastTown, int currentGlobalLevel) {
  // Data left from an earlier country's end would turn a town's gift into the country's.
  _mvCountryGiftData.reset();
  _isAvailableGift = lastLevel && !lastTown;
  if (!lastLevel || !lastTown) return;
  _mvCountryGiftData = remote::Config().MvCountryGiftData.Data();
  // With `SkipItaly` on, level index 9 earns nothing and 10 does.
  _isAvailableGift = _mvCountryGiftData && _mvCountryGiftData->CountryGift &&
                     (!_mvCountryGiftData->SkipItaly || currentGlobalLevel > kItalyLevelIndex);
}

void GiftFinalHelper::Owe() const {
  if (!_isAvailableGift) return;
  economy::Remuneration().Owe(
      Place(), analytics::ResourceType::CityGift,
      _mvCountryGiftData ? economy::BoxSkeletonType::VioletGift : economy::BoxSkeletonType::YellowGift);
}

void GiftFinalHelper::ApplyGift() {
  if (!_isAvailableGift) return;
  _giftsPlace = Place();
  economy::Remuneration().ApplyGift(_giftsPlace, analytics::ResourceType::CityGift);
}

std::string GiftFinalHelper::Place() const {
  return _mvCountryGiftData ? _mvCountryGiftData->GiftType : std::string(economy::GiftsPlace::CityFinalDialog);
}

void GiftFinalHelper::Show(Vec2 giftPosition, float giftWidth, Action finishAnimation) {
  if (_mvCountryGiftData) {
    economy::Remuneration().Show(economy::BoxSkeletonType::VioletGift, _giftsPlace, std::move(finishAnimation));
  } else {
    economy::Remuneration().Show(economy::BoxSkeletonType::YellowGift, _giftsPlace, std::move(finishAnimation),
                                 economy::BoxOrigin{.position = giftPosition, .width = giftWidth});
  }
}

}  // namespace morvane::dialogs
