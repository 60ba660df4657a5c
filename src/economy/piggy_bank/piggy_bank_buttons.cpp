/*
 * Runs the two buttons that open a full piggy bank, one by watching a video and one by a store
 * purchase. SetStateButtons shows the one that the current step calls for, or neither while the
 * bank is short of coins. The video button polls whether an ad is loaded and pays through the
 * callback given to SetVideoClickEvent. The store button offers the bank's coins as a box and
 * hears of the purchase in BuySuccess. Both read the shared PiggyBank() when clicked.
 */
#include "economy/piggy_bank/piggy_bank_buttons.h"

#include "economy/ads/ads_presenter.h"
#include "economy/boxes/item_products.h"
#include "economy/piggy_bank/piggy_bank_logic_mechanic.h"
#include "economy/piggy_bank/piggy_bank_reports.h"
#include "engine/task/waits.h"
#include "engine/tween/tweens.h"
#include "mechanics/hints/video_view.h"
#include "presentation/audio/audio_manager.h"
#include "ui/box.h"

namespace morvane::economy {
namespace {

constexpr float kCheckSeconds = 0.5f;
// Indexed by the step's PiggyType, so the order must follow that enum.
constexpr std::array<std::string_view, 5> kPiggyIcons = {"piggy_bank/icon_pink", "piggy_bank/icon_bronze",
                                                         "piggy_bank/icon_silver", "piggy_bank/icon_gold",
                                                         "piggy_bank/icon_crystal"};

// Null both when there is no current step and when the step is opened by a video rather than a
// product.
const ItemProduct* StoreProduct(const PiggyBankLogicMechanic& mechanic) {
  const PiggyBankProgressElement* step = mechanic.PiggyBankProgressElement();
  return step ? step->Product.ItemProduct() : nullptr;
}

}  // namespace

void VideoFinalButtonView::OnCreate() {
  ui::Box box(GetNode());
  videoButton = &box.Button({.name = "Video", .text = _text, .icon = "ui/icon_video", .at = ui::Fill()});
  videoButton->Click.Subscribe(this, [this] { OnClickEvent.Raise(); });
  videoAnimationView = &mechanics::VideoAnimationView::OnButton(*videoButton);
}

bool VideoFinalButtonView::IsLoadRewardedVideo() { return IsRewardedLoaded(); }

void VideoFinalButtonView::ReInit(bool isVideoButtonActivity) {
  GetNode().SetActive(isVideoButtonActivity);
  videoButton->SetInteractable(isVideoButtonActivity);
  // Cancelled before a new one is spawned, so that repeated calls leave a single loop running.
  _check.Cancel();
  _isCheck = isVideoButtonActivity;
  // Started also while its window is still hidden, so that it shows the right look as the window comes in.
  if (isVideoButtonActivity) _check = Spawn(this, Check());
}

// Unlike ReInit(false), this leaves the button visible, only dead to clicks.
void VideoFinalButtonView::Stop() {
  _check.Cancel();
  _isCheck = false;
  videoButton->SetInteractable(false);
}

void VideoFinalButtonView::ShowLoaded(bool loaded, bool /*animated*/) {
  videoButton->SetGrey(!loaded);
  videoAnimationView->PlayAnimation(loaded);
}

Task<> VideoFinalButtonView::Check() {
  bool loaded = IsLoadRewardedVideo();
  ShowLoaded(loaded, false);
  // Has no end of its own; it runs until _check is cancelled.
  while (true) {
    co_await Delay(kCheckSeconds);
    // While _isCheck is false the loop only waits and keeps its last answer, so a change in the
    // meantime shows at the first check after it is true again. Redrawing only on a change keeps
    // the animation from restarting every half second.
    if (!_isCheck || IsLoadRewardedVideo() == loaded) continue;
    loaded = !loaded;
    ShowLoaded(loaded, true);
  }
}

void SetVideoClickEvent(VideoFinalButtonView& videoButtonView, Action callback, Action onClick) {
  const Ref<VideoFinalButtonView> view = videoButtonView;
  videoButtonView.OnClickEvent.Subscribe(&videoButtonView, [view, callback, onClick] {
    if (!view) return;
    if (onClick) onClick();
    presentation::AudioManager::Play(presentation::SoundType::Ads, true);
    AdsPresenter* presenter = Presenter();
    const auto finish = [view, callback](bool earned) {
      // The ad may end after the window is gone, and then nothing is paid here.
      if (!view) return;
      if (!earned) return view->Play();
      // Stopped before the callback, so the button takes no more clicks once the reward is earned.
      view->Stop();
      // Paid at once, so that no moment is left in which the video was watched and the coins not yet stored.
      if (callback) callback();
    };
    const bool started = presenter && presenter->Show(finish, view->CurrentPlacement(), PiggyBank().Coins());
    if (started) view->Pause();
    // With no presenter nobody else would call finish, so it runs here as not earned and the view
    // gets its Play.
    if (!presenter) finish(false);
  });
}

void StoreFinalButton::OnCreate() {
  ui::Box box(GetNode());
  button = &box.Button({.name = "Buy",
                        .text = ui::Literal(""),
                        .icon = _withPiggy ? Sprite(kPiggyIcons[0]) : Sprite(),
                        .tone = ui::Basil,
                        .at = ui::Fill()});
  button->Click.Subscribe(this, [this] { BuyOnClick(); });
}

void StoreFinalButton::SetActionSuccess(std::function<void(const BoxProduct&)> successAction,
                                        OpenPiggyBankPlacement placement) {
  _successAction = std::move(successAction);
  _openPiggyBankPlacement = placement;
}

void StoreFinalButton::ReInit(bool isStoreButtonActivity) {
  GetNode().SetActive(isStoreButtonActivity);
  const ItemProduct* product = StoreProduct(PiggyBank());
  // Without a product the text and the icon stay as they were.
  if (!isStoreButtonActivity || !product) return;
  button->SetText({bodyKey, product->Price});
  button->SetInteractable(true);
  if (_withPiggy && button->icon) {
    // The step is not null here, as the product above was read from it.
    button->icon->SetSprite(kPiggyIcons.at(static_cast<size_t>(PiggyBank().PiggyBankProgressElement()->PiggyType)));
  }
}

void StoreFinalButton::BuyOnClick() {
  if (_onClick) _onClick();
  // Read after _onClick, so a change that it makes to the bank is taken into account.
  const ItemProduct* product = StoreProduct(PiggyBank());
  if (!product) return;
  // Blocks a second purchase from a repeated click; ReInit(true) allows clicks again if there is
  // still a product.
  button->SetInteractable(false);
  BoxProduct box{.ItemProduct = product,
                 .Values = {{.Type = BoxValueType::Coins, .Amount = PiggyBank().Coins()}},
                 .ResourceType = analytics::ResourceType::AdPiggyBankPurchase,
                 .TypeCoinsBuyStart = analytics::TypeCoinsBuyStart::PiggyBank};
  // BuySuccess runs inside this call, so the success action must be set before the click.
  PurchasesManager::BuyBoxProduct(std::move(box), *this);
}

void StoreFinalButton::BuySuccess(const BoxProduct& box) {
  if (_openPiggyBankPlacement == OpenPiggyBankPlacement::PiggyBankDialog) {
    // Sent before the success action, so that the report holds the bank's state from before
    // anything the action does to it.
    PiggyBankKitchenDialogClickOpenReportEvent::Send(OpenPiggyBankReportType::IapSuccess, PiggyBank().ReportState());
  }
  if (_successAction) _successAction(box);
}

void SetStateButtons(const PiggyBankLogicMechanic& mechanic, VideoFinalButtonView& video, StoreFinalButton& store) {
  const PiggyBankProgressElement* step = mechanic.PiggyBankProgressElement();
  // Reaching the amount exactly is enough: with 500 needed, 499 hides both buttons and 500 shows
  // one.
  if (!step || mechanic.Coins() < step->PiggyBankOpenCoins()) {
    video.ReInit(false);
    store.ReInit(false);
    return;
  }
  const bool isStore = step->Product.ItemProduct() != nullptr;
  // The store button reads PiggyBank() for itself, so the mechanic passed in has to be that same
  // one for the price and the choice to agree.
  store.ReInit(isStore);
  video.ReInit(!isStore);
}

}  // namespace morvane::economy
