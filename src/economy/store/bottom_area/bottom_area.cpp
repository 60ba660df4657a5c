/*
 * Decides what stands under the final window and runs it until the window closes. Prepare stores
 * the context, resets the reused views and draws a variant from the settings document;
 * ShowBottomAreaEntity then hands it to the offer banner, the rating or the advertising banner.
 * OnShowFinish brings the rating row into view, and Hide takes everything down. An offer passes
 * its box to one of two buttons, which report, see to the crediting and pass the box on to the
 * full-screen presentation. Initialise has to come before Prepare, because the draw reads the list
 * of allowed entities set there.
 */
#include "economy/store/bottom_area/bottom_area.h"

#include "dialogs/host/dialog_controller.h"
#include "economy/ads/banner_helper.h"
#include "economy/boxes/apply_values_helper.h"
#include "economy/store/bottom_area/banner_pictures.h"
#include "economy/store/box_remuneration.h"
#include "economy/store/store_item_views.h"
#include "economy/store/store_reports.h"
#include "economy/store/store_rules.h"
#include "engine/gfx/image.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "engine/util/enums.h"
#include "engine/util/random.h"
#include "frame/localization/localized.h"
#include "frame/registry/manager_singletons.h"
#include "frame/storage/game_settings.h"
#include "frame/storage/prefs.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/vfx/reward_getting_view.h"
#include "presentation/vfx/vfx_manager.h"
#include "puzzle/flow/game_controller.h"
#include "remote/config/remote_configs_manager.h"
#include "ui/button.h"
#include "ui/text.h"

namespace morvane::economy {
namespace {

using presentation::AudioManager;
using presentation::SoundType;

// A rewarded banner that names no coins still pays these for its video.
constexpr int kDefaultRewardedCoins = 25;
constexpr float kShowDelay = 0.4f;
constexpr float kLoopStep = 2;
constexpr float kLoopScale = 1.03f;
constexpr float kRowSeconds = 0.3f;
constexpr float kRowRise = 120;
constexpr float kProfitNumberSize = 170;

bool IsAdsDisabled() { return !frame::GameSettings::Instance().LocaleData.ActivityAdsData.IsActivityAds(); }

std::string Translate(std::string_view key) { return frame::Localized::Instance().GetLanguageText(key); }

// A type without an entry starts at level 0.
int StartLevel(const MvFinalDialogBannerSettingsData& document, BottomAreaEntityType type) {
  const auto found = document.StartLevels().find(type);
  return found == document.StartLevels().end() ? 0 : found->second;
}

// One function shared by all strips. Being a local static, it is built on first use, so setting it
// early in the start-up works too.
std::function<std::optional<int>()>& RateWeight() {
  static std::function<std::optional<int>()> weight;
  return weight;
}

}  // namespace

// Reports.

void NativeBannerAnalyticsProvider::SendOnShowEvent() const {
  ShowFinalDialogBannerReportEvent::Send(BannerId, EnumName(productType), FinalDialogBannerPlace::Current());
}

void NativeBannerAnalyticsProvider::SendOnClickEvent() const {
  ClickFinalDialogBannerReportEvent::Send(BannerId, EnumName(productType), FinalDialogBannerPlace::Current());
}

void NativeBannerAnalyticsProvider::SendGetRewardEvent() const {
  GetRewardFinalDialogNativeBannerReportEvent::Send(BannerId, EnumName(productType), FinalDialogBannerPlace::Current());
}

analytics::ResourceType NativeBannerAnalyticsProvider::GetResourceType() const {
  return productType == GiftProductType::IAP ? analytics::ResourceType::FinalDialogBannerIap
                                             : analytics::ResourceType::FinalDialogBannerRewarded;
}

// The product button.

void BannerIapButton::UpdateView(const NativeBannerItemPayment& payment, std::string bannerId, bool isActiveView) {
  _bannerId = std::move(bannerId);
  button->GetNode().SetActive(isActiveView);
  // The price of the linked product wins; the payment's own price is the fallback when there is no
  // product.
  button->SetText(ui::Literal(payment.ItemProduct ? payment.ItemProduct->Price : payment.Price));
  // The sticker is a sibling of the button's own node, so hiding the button does not hide it and
  // the active flag has to be tested here as well.
  const bool discount = isActiveView && payment.ProfitPercent > 0;
  discountSticker->SetActive(discount);
  if (discount) {
    discountSticker->SetText(strings::Format(Translate("first_buy_stiker"),
                                             store_rules::ProfitPercentText(payment.ProfitPercent, kProfitNumberSize)));
  }
}

void BannerIapButton::SetBoxProduct(const BoxProduct& box, Action onSuccessBuy) {
  _box = box;
  _onSuccessBuy = std::move(onSuccessBuy);
}

// Completes the stored box with what the reports need and starts the purchase. Passing *this as
// the listener is what leads the result back to BuySuccess. The click is reported before the
// product is checked, so a tap counts even when the box has no product and nothing is bought.
void BannerIapButton::BuyItem() {
  _provider.SendOnClickEvent();
  _box.TypeCoinsBuyStart = _provider.GetTypeCoinsBuyStart();
  _box.ResourceType = _provider.GetResourceType();
  _box.AdditionalValues[AdditionalValueType::BannerId] = _bannerId;
  if (_box.ItemProduct) PurchasesManager::BuyBoxProduct(_box, *this);
}

void BannerIapButton::BuySuccess(const BoxProduct& box) {
  // The callback hides the banner first, so the presentation opens over a strip without the offer.
  // The last argument of Show asks for fireworks, which a bought box gets and a video box does
  // not.
  Call(_onSuccessBuy);
  if (BoxRemunerationManager* presentation = BoxRemuneration()) presentation->Show(box, {}, true);
}

// The video button.

void NativeBannerRewardedButton::ReInit(const BoxProduct& box, bool isActiveView, Action onShowedRewardedAd) {
  _box = box;
  _onShowedRewardedAd = std::move(onShowedRewardedAd);
  // The button is given the box's coin amount, so the box needs a coins entry by now; RefreshView
  // adds one when the variant has none.
  rewardedButtonView->ReInit(TypePlacement::RewardedFinalDialogBanner, _box.GetValue(BoxValueType::Coins).Amount,
                             *this);
  rewardedButtonView->GetNode().SetActive(isActiveView);
}

void NativeBannerRewardedButton::Success() {
  // For a video the click is reported here, on success, and not at the tap: an abandoned video
  // leaves no click event from this class.
  _provider.SendOnClickEvent();
  Call(_onShowedRewardedAd);
  // The whole box is credited, as its goods are shown flying to their counters.
  BoxProduct box = _box;
  // Set on the copy, so the stored box stays as ReInit received it.
  box.ResourceType = analytics::ResourceType::FinalDialogBannerRewarded;
  ApplyValuesHelper::ApplyBoxProduct(box, false, true);
  if (BoxRemunerationManager* presentation = BoxRemuneration()) presentation->Show(box, {}, false);
}

// The banner.

void BottomAreaNativeBannerView::ReInit(std::string bannerId, const NativeBannerValues& values,
                                        NativeBannerPlacement placement) {
  // Stores the variant without showing anything. CheckIfAvailable and Show work on these fields,
  // so this call has to come before both.
  _bannerId = std::move(bannerId);
  _values = values;
  // Built anew for each variant, so the default coins that RefreshView may have added to an
  // earlier box do not carry over.
  _box = BoxProduct{.ItemProduct = values.Payment.ItemProduct, .Values = values.Content};
  // A banner with the id "spring" looks for the text "banner_spring". Without such a text the
  // title is emptied, which also clears the title of the variant shown before.
  const std::string titleKey = "banner_" + _bannerId;
  bannerTitle->SetText(frame::Localized::Instance().HasText(titleKey) ? Translate(titleKey) : std::string());
  _provider = {.BannerId = _bannerId,
               .productType = values.Payment.ProductType,
               .isDaily = placement == NativeBannerPlacement::FinalDailyDialog};
}

// More than a test: on success the picture is already set on the banner, and Show relies on that.
// On a miss GetSprite has started the download, so the same variant may be available at a later
// showing.
bool BottomAreaNativeBannerView::CheckIfAvailable() {
  const auto url = _values.BannerLocalizedViewUrls.find(frame::Prefs::Instance().CurrentLanguage());
  if (url == _values.BannerLocalizedViewUrls.end()) return false;
  const std::optional<Sprite> picture =
      SpriteLoader::GetLoader(SpriteLoader::BannersFolder::FinalDialogBanners).GetSprite(url->second);
  if (!picture) return false;
  bannerBg->SetSprite(*picture);
  return true;
}

// The level is tested first, so below the start level the picture is not even looked up and no
// download starts from here.
bool BottomAreaNativeBannerView::CheckIfAvailable(int startLevel) {
  return frame::Prefs::Instance().CurrentLevel() >= startLevel && CheckIfAvailable();
}

bool BottomAreaNativeBannerView::Show() {
  RefreshView();
  view->SetActive(true);
  // The banner starts one strip height below its resting place at 0, from where the timeline lifts
  // it.
  bannerTransform->SetY(-GetNode().Height());
  _showSequence.Kill();
  _loop.Kill();
  // After 0.4 seconds the sound plays and the banner rises. Then a swelling to 1.03 and back
  // begins, 2 seconds each way, and repeats without end. That loop is a tween of its own in _loop,
  // so stopping the banner means killing both.
  _showSequence = Timeline(this)
                      .AppendInterval(kShowDelay)
                      .AppendCallback([] { AudioManager::Play(SoundType::PopUpPlateIn); })
                      .Append(tween::MoveY(bannerTransform, 0, dialogs::DialogController::kShowDuration)
                                  .SetEase(dialogs::DialogController::ShowAnimationCurve()))
                      .AppendCallback([this] {
                        _loop = Timeline(this)
                                    .Append(tween::Scale(bannerTransform, kLoopScale, kLoopStep).SetEase(Ease::OutSine))
                                    .Append(tween::Scale(bannerTransform, 1, kLoopStep).SetEase(Ease::OutSine))
                                    .SetLoops(-1);
                      });
  // Sent at once, before the delay has passed, so a window closed early still counts as a showing.
  _provider.SendOnShowEvent();
  return true;
}

// Fills one of the two buttons and switches the other off. The provider is handed over before the
// button can be tapped, as the button's reports read their banner id and product type from it.
void BottomAreaNativeBannerView::RefreshView() {
  const bool isProduct = _values.Payment.ProductType == GiftProductType::IAP;
  iapButton->GetNode().SetActive(isProduct);
  rewardedButton->GetNode().SetActive(!isProduct);
  if (isProduct) {
    iapButton->SetAnalyticsProvider(_provider);
    iapButton->UpdateView(_values.Payment, _bannerId, _values.IsDisplayButton);
    iapButton->SetBoxProduct(_box, WhileAlive(this, [this] { Hide(); }));
    return;
  }
  // Added to _box before the button copies it, so the amount on the button, the credit and the
  // goods shown agree. A variant that names its own coins keeps them.
  if (!_box.HasValue(BoxValueType::Coins)) _box.AddIntoValue({BoxValueType::Coins, kDefaultRewardedCoins, false});
  rewardedButton->SetAnalyticsProvider(_provider);
  // Runs before the button credits the box: the banner goes first, then the reward event is sent.
  rewardedButton->ReInit(_box, _values.IsDisplayButton, WhileAlive(this, [this] {
                           Hide();
                           _provider.SendGetRewardEvent();
                         }));
}

// Serves as a reset as well as an ending: Prepare calls it before anything has been shown. The
// loop can be killed halfway, so the scale is put back to 1, or the next showing would start
// enlarged.
void BottomAreaNativeBannerView::Hide() {
  view->SetActive(false);
  _showSequence.Kill();
  _loop.Kill();
  bannerTransform->SetScale(1);
  bannerTransform->SetY(-GetNode().Height());
}

// The rating.

void LevelRateViewFinalDialog::ReInit() {
  // -1 means no answer yet; no icon has that index, so RefreshIcons paints them all cream.
  _index = -1;
  RefreshIcons();
  ui::SetText(*title, "please_rate_level");
}

void LevelRateViewFinalDialog::RefreshIcons() {
  for (int i = 0; i < static_cast<int>(rateFrames.size()); ++i) {
    rateFrames[i]->SetSprite(Sprite(i == _index ? "ui/round_basil" : "ui/round_cream"));
  }
}

bool LevelRateViewFinalDialog::CheckIfAvailable(int startLevel) {
  // Remembered for EventShowFinish, which has to know later whether there is a row to bring in.
  _isShow = frame::Prefs::Instance().CurrentLevel() >= startLevel;
  return _isShow;
}

// The row is made active but fully transparent here; EventShowFinish makes it visible once the
// window has finished opening. The report without arguments marks the question as asked, and the
// answer follows from Hide.
bool LevelRateViewFinalDialog::Show() {
  ReInit();
  GetNode().SetActive(true);
  GetNode().SetAlpha(0);
  LevelRateReportEvent::Send();
  return true;
}

void LevelRateViewFinalDialog::EventShowFinish() {
  // Taking the flag makes the entrance run once for each successful check, and the event passes
  // without effect when no rating was prepared.
  if (!std::exchange(_isShow, false)) return;
  AudioManager::Play(SoundType::PopUpPlateIn);
  Node& row = GetNode();
  row.SetY(-kRowRise);
  row.SetAlpha(0);
  row.SetActive(true);
  _sequence.Kill();
  // Rise and fade run together over 0.3 seconds, from 120 units below and from full transparency.
  _sequence = Timeline(this)
                  .Append(tween::MoveY(row, 0, kRowSeconds).SetEase(Ease::OutBack))
                  .Join(tween::Fade(row, 1, kRowSeconds).SetEase(Ease::InQuad));
}

// An answer can be changed while the row is up: the other icon takes over the mark, but the coins
// and the thanks belong to the first tap. A repeated tap on the marked icon does nothing.
void LevelRateViewFinalDialog::Rate(int index) {
  if (index == _index) return;
  // Has to be read before _index is overwritten on the next line.
  const bool first = _index < 0;
  _index = index;
  AudioManager::Play(SoundType::BLanguage);
  RefreshIcons();
  if (!first) return;
  // Without a reward the thanks still appear. With one, the coins are credited before the flight
  // starts, so they do not depend on the effects manager being present.
  if (_reward > 0) {
    frame::GameSettings::Instance().LocaleData.CoinsData.ChangeValue(analytics::ResourceType::LevelRateOnFinalDialog,
                                                                     _reward, {}, false);
    if (dialogs::Dialog* top = dialogs::Host().StackDialogPeek()) top->ChangeLayoutCurrencyView(true);
    if (auto* vfx = frame::Services().Find<presentation::VfxManager>()) {
      vfx->RewardGettingView().PlayAnimation(0, {presentation::VfxType::Coins, _reward}, {},
                                             pointGenerateCoins->WorldPosition(), {0, 0}, false,
                                             presentation::FlySettingType::RateLevel);
    }
  }
  ui::SetText(*title, "gratitude_for_the_help");
}

// The row fades out before it is switched off. The answer is reported here and not in Rate, so a
// changed mind sends one report with the final choice; index 0 is reported as the good answer.
void LevelRateViewFinalDialog::Hide() {
  _sequence.Kill();
  if (GetNode().IsActive()) {
    _sequence =
        Timeline(this).Append(tween::Fade(GetNode(), 0, kRowSeconds).SetEase(Ease::OutQuad)).AppendCallback([this] {
          GetNode().SetActive(false);
        });
  }
  if (_index < 0) return;
  auto* game = frame::Services().Find<puzzle::GameController>();
  LevelRateReportEvent::Send(_index == 0, game ? &game->LevelState() : nullptr);
  // Clearing the answer keeps a second Hide from reporting it again.
  _index = -1;
}

// The strip.

void BottomAreaManager::Initialise(std::vector<BottomAreaEntityType> availableEntities, NativeBannerPlacement placement,
                                   bool isCheckLevel) {
  _availableEntities = std::move(availableEntities);
  _nativeBannerPlacement = placement;
  _isCheckLevel = isCheckLevel;
}

bool BottomAreaManager::Prepare(const dialogs::FinalPanelContext& context) {
  _isInterstitialShown = context.isInterstitialShown;
  // Switched off directly, because its Hide would start a fade and could report an answer.
  levelRateView->GetNode().SetActive(false);
  bottomAreaNativeBannerView->Hide();
  // The town's last level leads on to the map, where an offer would be out of place.
  _lastLevel = context.lastLevel;
  return Show();
}

void BottomAreaManager::SetRateWeight(std::function<std::optional<int>()> weight) { RateWeight() = std::move(weight); }

bool BottomAreaManager::Show() {
  _isShownBanner = false;
  const std::shared_ptr<const MvFinalDialogBannerSettingsData> document = kFinalDialogBannerSettings.Data();
  if (!document) return false;
  // Comes before the draw, so the pictures are fetched even when this draw picks something else,
  // and are more likely to be there next time.
  LoadBannersIfAvailable(document);
  // The weight function is asked anew for each draw, so a changed value takes effect at the next
  // window.
  const store_rules::BannerDraw draw{.allowed = &_availableEntities,
                                     .currentLevel = frame::Prefs::Instance().CurrentLevel(),
                                     .isAdsOff = IsAdsDisabled(),
                                     .isInterstitialShown = _isInterstitialShown,
                                     .rateLvlWeight = RateWeight() ? RateWeight()() : std::nullopt};
  const auto* picked = store_rules::PickVariant(*document, draw, [] { return Random::Shared().Value(); });
  if (!picked) return false;
  return ShowBottomAreaEntity(*document, picked->second, picked->first);
}

// Returns whether something was put up. The references point into the document, which Show keeps
// alive for the length of this call.
bool BottomAreaManager::ShowBottomAreaEntity(const MvFinalDialogBannerSettingsData& document,
                                             const NativeBannerValues& values, const std::string& bannerId) {
  switch (values.Type) {
    case BottomAreaEntityType::NativeBanner: {
      bottomAreaNativeBannerView->ReInit(bannerId, values, _nativeBannerPlacement);
      // The last level is tested first, so no picture is looked up there. Without the level check,
      // the start level plays no part and the picture alone decides.
      const bool available = !_lastLevel && (_isCheckLevel ? bottomAreaNativeBannerView->CheckIfAvailable(StartLevel(
                                                                 document, BottomAreaEntityType::NativeBanner))
                                                           : bottomAreaNativeBannerView->CheckIfAvailable());
      if (available) return bottomAreaNativeBannerView->Show();
      break;  // Without its picture the advertising banner stands in.
    }
    case BottomAreaEntityType::RateLvl:
      if (!levelRateView->CheckIfAvailable(StartLevel(document, BottomAreaEntityType::RateLvl))) return false;
      levelRateView->SetReward(document.RateLvlGratitudeCoins());
      return levelRateView->Show();
    case BottomAreaEntityType::AdBanner: break;
    case BottomAreaEntityType::Empty: return false;
  }
  // Reached by an advertising entry and by an offer that could not be shown. With advertising
  // switched off, both leave the strip empty.
  if (IsAdsDisabled()) return false;
  if (BannerHelper* banner = Banner()) banner->ShowBanner(BannerPlacement::BannerOnFinalScreen, true);
  // TakesRoom reads this flag, and Hide uses it to take down the banner that was requested here.
  _isShownBanner = true;
  return true;
}

void BottomAreaManager::OnShowFinish() { levelRateView->EventShowFinish(); }

// Hides all three without asking which was drawn; the two views cope with not having been shown.
// The banner is hidden only if this strip asked for it, as the flag records.
void BottomAreaManager::Hide() {
  levelRateView->Hide();
  bottomAreaNativeBannerView->Hide();
  if (std::exchange(_isShownBanner, false)) {
    if (BannerHelper* banner = Banner()) banner->HideBanner(true);
  }
}

}  // namespace morvane::economy
