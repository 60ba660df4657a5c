/*
 * Connects the store to the rest of the game through callbacks that RegisterStore hands over and
 * that run later. They open the store window, build the strip under a result window, offer the
 * coin counter as a tutorial target, and report purchases that began at a result window's banner.
 * The small target class adapts the coin counter to what a tutorial expects.
 */
#include "economy/store/store_feature.h"

#include "dialogs/final/final_panels.h"
#include "dialogs/tutorials/i_tutorial.h"
#include "dialogs/tutorials/tutorial_targets.h"
#include "economy/boxes/purchases_manager.h"
#include "economy/store/bottom_area/bottom_area.h"
#include "economy/store/store_dialog.h"
#include "economy/store/store_reports.h"
#include "frame/registry/manager_singletons.h"
#include "frame/startup/store_entry.h"
#include "presentation/widgets/coins_view.h"
#include "puzzle/flow/game_controller.h"
#include "puzzle/screen/game_screen.h"
#include "ui/box.h"

namespace morvane::economy {
namespace {

// The game screen's coin counter, lifted by the tutorial that tells of the store's removal of advertising: a tap on it
// opens the store.
class CoinsTutorialTarget final : public dialogs::ITutorial {
 public:
  explicit CoinsTutorialTarget(presentation::CoinsView& coins) : _coins(&coins) {}

  Node& GetRectTransform() override { return _coins->GetNode(); }
  void AddOnClick(Owner owner, Action onClick) override {
    // The tutorial's own action runs first, then the store opens through the opener set in
    // RegisterStore. The action is tied to the owner's life.
    _coins->SetTutorialAction(WhileAlive(owner, [onClick = std::move(onClick)] {
      onClick();
      frame::OpenStore(frame::StoreOpenFrom::GameScreen);
    }));
  }
  // Clears the counter's tutorial action whichever owner asks.
  void RemoveOnClick(Owner /*owner*/) override { _coins->SetTutorialAction({}); }

 private:
  Ref<presentation::CoinsView> _coins;
};

const std::vector<BottomAreaEntityType> kEveryEntity{BottomAreaEntityType::Empty, BottomAreaEntityType::NativeBanner,
                                                     BottomAreaEntityType::AdBanner, BottomAreaEntityType::RateLvl};
// A daily level is not rated: its strip is a banner or the advertisement.
const std::vector<BottomAreaEntityType> kDailyEntities{BottomAreaEntityType::NativeBanner,
                                                       BottomAreaEntityType::AdBanner};

}  // namespace

void RegisterStore() {
  // The store opens the same way from everywhere, so the origin is dropped. The closed action
  // becomes the dialog's finish and runs once the window has closed.
  frame::SetStoreOpener([](frame::StoreOpenFrom, Action closed) { ShowStoreDialog(std::move(closed)); });

  dialogs::RegisterFinalPanel(
      dialogs::FinalPanelPlace::Bottom, [](Node& slot, dialogs::FinalPanelWindow window) -> dialogs::IFinalPanel& {
        auto& strip = ui::Box(slot).Add<BottomAreaManager>({.name = "Strip", .at = ui::Fill()});
        // The daily result gets the shorter list and its own banner placement; any other window
        // gets the full list and FinalDialog.
        const bool isDaily = window == dialogs::FinalPanelWindow::DailyResult;
        strip.Initialise(isDaily ? kDailyEntities : kEveryEntity,
                         isDaily ? NativeBannerPlacement::FinalDailyDialog : NativeBannerPlacement::FinalDialog, true);
        return strip;
      });

  dialogs::RegisterTutorialTargets(dialogs::TutorialTypeDialog::AdDisable,
                                   [](std::vector<dialogs::ITutorial*>& targets) {
                                     auto* game = frame::Services().Find<puzzle::GameController>();
                                     // Without a running game or a coin counter the list is left
                                     // as it was, with no target added.
                                     if (!game || !game->Screen().coinsView) return;
                                     // The list takes a raw pointer, so the target must outlive
                                     // this call. Each request rebuilds it in place around the
                                     // current counter, which ends the target made before.
                                     static std::optional<CoinsTutorialTarget> target;
                                     target.emplace(*game->Screen().coinsView);
                                     targets.push_back(&*target);
                                   });

  PurchasesManager::AddBoughtListener([](const BoxProduct& box) {
    const std::string bannerId = box.GetAdditionalValue(AdditionalValueType::BannerId);
    // Both conditions must hold: a box that carries a banner id but was bought from somewhere
    // other than the result window's banner sends no report.
    if (bannerId.empty() || box.TypeCoinsBuyStart != analytics::TypeCoinsBuyStart::FinalDialogBanner) return;
    GetRewardFinalDialogNativeBannerReportEvent::Send(bannerId, "IAP", FinalDialogBannerPlace::Current());
  });
}

}  // namespace morvane::economy
