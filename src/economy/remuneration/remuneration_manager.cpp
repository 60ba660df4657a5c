#include "economy/remuneration/remuneration_manager.h"

#include "economy/boxes/apply_values_helper.h"
#include "frame/registry/manager_singletons.h"
#include "remote/config/remote_configs_manager.h"
#include "remote/documents/gift_documents.h"

namespace morvane::economy {

RemunerationManager& Remuneration() { return frame::Services().Get<RemunerationManager>(); }

void RemunerationManager::ApplyGift(std::string_view giftsPlace, analytics::ResourceType resourceType,
                                    std::optional<Gift> gift) {
  if (!gift) gift = remote::Config().MvGiftList.Data()->GetGift(giftsPlace);
  if (gift) gift = gift->GetGiftValid();
  if (!gift) return;

  _cache.insert_or_assign(std::string(giftsPlace), *gift);
  BoxProduct freeBox = gift->ToBox(false);
  freeBox.ResourceType = resourceType;
  ApplyValuesHelper::ApplyBoxProduct(freeBox, false, true);
}

void RemunerationManager::Show(BoxSkeletonType, std::string_view, Action finishCallback, std::optional<BoxOrigin>) {
  // TODO(gifts): present the box.
  Call(finishCallback);
}

}  // namespace morvane::economy
