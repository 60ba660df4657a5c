#pragma once

#include <memory>

#include "dialogs/start/dialog_helper.h"
#include "engine/core/action.h"
#include "frame/startup/store_entry.h"

namespace morvane::economy {

// A tap on a coin counter while a sale runs, or may start now, opens the sale's offer in place of the store.
bool InterceptStore(frame::StoreOpenFrom from, Action& closed);
// The store itself, after the offer was turned down.
void OpenStoreWithoutOffer(frame::StoreOpenFrom from, Action closed);

// The start-of-level rule of the sale: at the levels that the remote plan arms, never in the grand tour.
class PromoHelper : public dialogs::IShowIfAvailable {
 public:
  static constexpr std::string_view Key = "PromoHelper";

  void Activate() override;
  bool ShowIfAvailable(dialogs::DialogHelper& dialogHelper) override;
};

}  // namespace morvane::economy
