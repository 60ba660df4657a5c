/*
 * Drives the three paid hint buttons from one base class and a Kind for each, which names its
 * stock, price, start level and report flows. ReInit decides for a level whether the button is
 * active, and UpdateState redraws it then and whenever stock or config changes. A tap goes from
 * OnClick to HintUseMechanicHelper; Use hands the cells to the subclass's mechanic. Charging is a
 * step of its own, DecreaseFreeOrCoins, which Use does not call itself.
 */
#include "mechanics/hints/hint_button_view.h"
#include "frame/registry/manager_singletons.h"

#include "analytics/reports/economy_reports.h"
#include "analytics/reports/hint_reports.h"
#include "dialogs/tutorials/tutorial_dialog.h"
#include "engine/tween/tweens.h"
#include "frame/storage/game_settings.h"
#include "frame/storage/prefs.h"
#include "frame/world/town.h"
#include "mechanics/hints/hint_logic_mechanic.h"
#include "mechanics/hints/hint_pointer_logic_mechanic.h"
#include "mechanics/hints/hint_use_helper.h"
#include "mechanics/hints/lightning_logic_mechanic.h"
#include "puzzle/platter/selection_mode_switcher.h"
#include "remote/config/remote_configs_manager.h"
#include "ui/box.h"

namespace morvane::mechanics {
namespace {

using analytics::ResourceType;
using frame::GameSettings;
using puzzle::Mechanic;

constexpr int kMostShown = 99;
constexpr float kClickSeconds = 0.35f;
constexpr float kClickPunch = 0.18f;
constexpr Vec2 kPriceSize{82, 34};

// Stock, cost and start level are functions, so each call reads the current settings and config. A
// number stored here would be fixed at start-up and miss later changes. The lambdas must stay
// without captures to convert to the plain function pointers of Kind.
const BaseHintButtonView::Kind kLetter{
    .mechanic = Mechanic::Hint,
    .stock = []() -> frame::AmountData& { return GameSettings::Instance().LocaleData.HintLetterData; },
    .cost = [] { return remote::Config().MvHintCost.Value(); },
    .startLevel = [] { return remote::Config().MvHintStartLvl.Value(); },
    .whenCoins = ResourceType::SinkCoinsHint,
    .whenFree = ResourceType::SinkFreeHintCoinsFreeHint,
    .useType = "Basic",
    .tutorial = "Hint",
    .icon = "prizes/hint",
};

const BaseHintButtonView::Kind kLightning{
    .mechanic = Mechanic::Lightning,
    .stock = []() -> frame::AmountData& { return GameSettings::Instance().LocaleData.HintLightningData; },
    .cost = [] { return remote::Config().MvLightningHintCost.Value(); },
    .startLevel = [] { return remote::Config().MvLightningHintStart.Value(); },
    .whenCoins = ResourceType::SinkCoinsLightning,
    .whenFree = ResourceType::SinkFreeHintCoinsFreeLightning,
    .useType = "Lightning",
    .tutorial = "Lightning",
    .icon = "prizes/lightning",
};

const BaseHintButtonView::Kind kPointer{
    .mechanic = Mechanic::HintPointer,
    .stock = []() -> frame::AmountData& { return GameSettings::Instance().LocaleData.HintPointerData; },
    .cost = [] { return remote::Config().MvPointerHintCost.Value(); },
    .startLevel = [] { return remote::Config().MvPointerHintStart.Value(); },
    .whenCoins = ResourceType::SinkCoinsPointer,
    .whenFree = ResourceType::SinkFreeHintCoinsFreePointer,
    .useType = "Pointer",
    .tutorial = "Pointer",
    .icon = "prizes/pointer",
};

}  // namespace

std::string AmountToString(int amount) { return amount > kMostShown ? "99+" : std::to_string(amount); }

// `_kind` is kept as a reference, so the Kind must outlive the button, as the file's constants do.
// A temporary would leave it dangling.
BaseHintButtonView::BaseHintButtonView(const Kind& kind) : BaseButtonView(std::string(kind.icon)), _kind(kind) {}

void BaseHintButtonView::OnCreate() {
  BaseButtonView::OnCreate();
  ui::Box face(Face());
  freeView = &face.Badge();
  ui::Box pill =
      ui::Box(this).Pill({.name = "Price", .sprite = "ui/pill_dark", .at = ui::Bottom(-14), .size = kPriceSize});
  price = &pill.GetNode();
  priceText = &pill.Label({.name = "Cost", .style = ui::Outlined(ui::Ink, 22), .at = ui::Fill({6, 2, 10, 0})});

  // Both can change in the middle of a level, so each redraws the button without waiting for
  // ReInit.
  _kind.stock().ChangeAmountEvent.Subscribe(this, [this] { UpdateState(); });
  remote::Config().SubscribeEventUpdateChangeStateValuesEvent(this, [this] {
    UpdateState();
    ApplyScale();
  });
  // Hidden until ReInit has compared the level with the start level.
  GetNode().SetActive(false);
}

void BaseHintButtonView::ApplyScale() { GetNode().SetScale(remote::Config().MvCoefficientScaleHints.Value()); }

int BaseHintButtonView::AmountFree() const { return _kind.stock().Amount(); }

void BaseHintButtonView::ReInit(frame::Town& town) {
  frame::AmountData& stock = _kind.stock();
  // With a start level of 10 and a town that begins at 8, local level 1 gives 9 and the button
  // stays away, while local level 2 gives 10 and shows it. A stock other than -1 shows it at any
  // level.
  _isHintActivity = town.MinGlobalLevel() + town.LocalCurrentLevel() >= _kind.startLevel() || stock.Amount() != -1;
  // Turns "never given" into "none left". From then on the stock test above keeps the button, even
  // in a town whose levels lie below the start level.
  if (_isHintActivity && stock.Amount() == -1) stock.SetAmount(0);
  UpdateState();
}

void BaseHintButtonView::UpdateState() {
  // In click selection mode an active button is left as it is, with no redraw. An inactive one
  // goes on and is still hidden.
  if (_isHintActivity && puzzle::SelectionModeSwitcher::ClickSelectionMode()) return;
  SetActiveState(_isHintActivity);
  if (!_isHintActivity) return;
  ShowFree(AmountFree());
  priceText->SetText(R"(<voffset=0.085em><size=72%><sprite name="coin"></size></voffset>)" + std::to_string(Cost()));
}

void BaseHintButtonView::ShowFree(int amount) {
  // The count and the price exclude each other: with 3 left the badge reads 3 and the price is
  // hidden, with 0 the badge is empty and the price is back.
  freeView->SetText(amount > 0 ? AmountToString(amount) : "");
  price->SetActive(amount <= 0);
}

void BaseHintButtonView::OnClick() {
  // A tutorial that lifted this button hears of the tap and closes; the hint is taken once it has gone.
  const bool isTutorial = OnClickAction.HasSubscribers() && dialogs::OpenTutorialDialog();
  BaseButtonView::OnClick();
  if (isTutorial) {
    UseOnceTutorialGone(kTutorialWaitTries);
  } else {
    HintUseMechanicHelper::UseIfAvailable(*this);
  }
}

void BaseHintButtonView::UseOnceTutorialGone(int tries) {
  // Each wait uses up one try, so from 10 the count reaches 0 after ten waits. The tap is then
  // passed on even if the window is still open, which keeps the wait from going on for ever.
  if (!dialogs::OpenTutorialDialog() || tries <= 0) {
    HintUseMechanicHelper::UseIfAvailable(*this);
    return;
  }
  DelayHideTutorial([this, tries] { UseOnceTutorialGone(tries - 1); });
}

void BaseHintButtonView::PlayClickAnimation() {
  // A second tap within the 0.35 seconds would start its punch from a stretched face. Ending the
  // old tween and going back to scale 1 gives each bounce the same rest size.
  tween::KillAll(Face());
  Face().SetScale(1);
  tween::PunchScale(Face(), kClickPunch, kClickSeconds, 6);
}

void BaseHintButtonView::DecreaseFreeOrCoins() {
  frame::AmountData& stock = _kind.stock();
  // Free hints go first: a stock of 2 becomes 1 and the coins stay. At 0 or -1 the price is taken
  // instead, so the stock is not counted down past either value.
  if (stock.Amount() > 0) {
    stock.SetAmount(stock.Amount() - 1);
    analytics::HintUseReportEvent::Send(_kind.useType);
    // Reports the price that the free hint stood for, although no coins leave the balance.
    analytics::ResourceFlowReportEvent::Send(_kind.whenFree, -Cost());
    return;
  }
  GameSettings::Instance().LocaleData.CoinsData.ChangeValue(_kind.whenCoins, -Cost(), {}, true);
}

void BaseHintButtonView::Use(Views cells, bool isVideo) {
  UseMechanic(std::move(cells), isVideo);
  // Any use ends the need for this kind's tutorial, also one that came from a video.
  frame::Prefs::Instance().SetActivityTutorialDialog(_kind.tutorial, false);
}

HintLetterButtonView::HintLetterButtonView() : BaseHintButtonView(kLetter) {}

void HintLetterButtonView::UseMechanic(Views cells, bool isVideo) {
  frame::Services().Get<HintLogicMechanic>().UseHint(true, GetNode().WorldPosition(), isVideo, true, std::move(cells));
}

HintLightningButtonView::HintLightningButtonView() : BaseHintButtonView(kLightning) {}

void HintLightningButtonView::UseMechanic(Views cells, bool isVideo) {
  frame::Services().Get<LightningLogicMechanic>().Use(std::move(cells), GetNode().WorldPosition(), isVideo, true);
}

HintPointerButtonView::HintPointerButtonView() : BaseHintButtonView(kPointer) {}

void HintPointerButtonView::UseMechanic(Views cells, bool /*isVideo*/) {
  frame::Services().Get<HintPointerLogicMechanic>().Use(std::move(cells));
}

}  // namespace morvane::mechanics
