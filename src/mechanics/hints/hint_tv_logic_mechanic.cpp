/*
 * Trades a rewarded video for letter hints, a lightning or coins. TvReward::Parse turns the remote
 * text into a reward, and UpdateOffer puts its label on the button whenever the configuration
 * changes. A tap stores the text in _pending and turns play off. OnVideoEnd turns play back on
 * when there is no reward, or else calls Grant after a short delay, which parses the stored text
 * again. A configuration that changes during the video therefore leaves the kind and amount of the
 * reward as they were at the tap.
 */
#include "mechanics/hints/hint_tv_logic_mechanic.h"
#include "frame/registry/manager_singletons.h"

#include <charconv>

#include "analytics/reports/economy_reports.h"
#include "analytics/reports/hint_reports.h"
#include "economy/ads/ads_presenter.h"
#include "economy/ads/type_placement.h"
#include "engine/tween/tweens.h"
#include "frame/storage/game_settings.h"
#include "frame/storage/prefs.h"
#include "mechanics/board/board_access.h"
#include "mechanics/hints/hint_logic_mechanic.h"
#include "mechanics/hints/lightning_logic_mechanic.h"
#include "mechanics/hints/video_view.h"
#include "presentation/vfx/vfx_manager.h"
#include "puzzle/state/game_state_process.h"
#include "remote/config/remote_configs_manager.h"

namespace morvane::mechanics {
namespace {

using analytics::ResourceType;

constexpr float kGrantDelay = 0.4f;
constexpr std::string_view kCoinSprite = R"(<voffset=0.085em><size=72%><sprite name="coin"></size></voffset>)";

// The whole text has to be a number above zero: "50" gives 50, while "50x", "-5", "0" or a value
// too big for an int gives 0, which Parse takes to mean that this is no coin reward.
int PositiveNumber(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && value > 0 ? value : 0;
}

}  // namespace

TvReward TvReward::Parse(std::string_view text, int hintCost, int lightningCost) {
  constexpr std::string_view kHintSprite = R"(<sprite name="hint">)";
  if (text == "double_hint" || text == "triple_hint") {
    const int count = text == "double_hint" ? 2 : 3;
    return {Kind::Hints, count, count * hintCost, std::string(kHintSprite) + "x" + std::to_string(count)};
  }
  if (text == "lightning") return {Kind::Lightning, 1, lightningCost, R"(+<sprite name="lightning">)"};
  if (const int coins = PositiveNumber(text); coins > 0) {
    return {Kind::Coins, coins, coins, "+" + std::to_string(coins) + std::string(kCoinSprite)};
  }
  // A text that matches nothing above still gives one letter hint, so Parse has no failure result.
  return {Kind::Hints, 1, hintCost, "+" + std::string(kHintSprite)};
}

Task<> HintTvLogicMechanic::AwakeCall(frame::BreakerHelper& /*breaker*/) {
  remote::Config().SubscribeEventUpdateChangeStateValuesEvent(this, [this] { UpdateOffer(); });
  UpdateOffer();
  _button.videoView->OnClickVideoEvent.Subscribe(this, [this] { Use(); });
  co_return;
}

void HintTvLogicMechanic::UpdateOffer() {
  _offer = TvReward::Parse(remote::Config().MvRewardedHintGratuity.Value(), remote::Config().MvHintCost.Value(),
                           remote::Config().MvLightningHintCost.Value());
  _button.SetOffer(_offer.label);
}

void HintTvLogicMechanic::OpenLevel(frame::Town& town) { _button.ReInit(town); }

Vec2 HintTvLogicMechanic::VideoButton() const { return _button.GetNode().WorldPosition(); }

void HintTvLogicMechanic::Use() {
  _pending = remote::Config().MvRewardedHintGratuity.Value();
  analytics::HintTvReportEvent::Send(_pending, Level());
  Play().SetGameActivity(false);
  economy::AdsPresenter* ads = economy::Presenter();
  // One callback serves both ways out, so the path without a presenter also goes through
  // OnVideoEnd and turns play back on.
  const auto finish = WhileAlive(this, [this](bool isRewarded) { OnVideoEnd(isRewarded); });
  if (!ads) return finish(false);
  ads->Show(finish, economy::RewardedHelper::RewardedGameScreenHint(), _offer.amountCoins);
}

void HintTvLogicMechanic::OnVideoEnd(bool isRewarded) {
  _button.videoView->PlayStrap(-1);
  if (!isRewarded) {
    Play().SetGameActivity(true);
    return;
  }
  analytics::HintUseReportEvent::Send("RewardedHint");
  // The text is copied into the callback, so the grant does not depend on what _pending holds when
  // the delay ends. Play stays off in the meantime.
  tween::After(this, kGrantDelay, [this, text = _pending] { Grant(text); });
}

void HintTvLogicMechanic::Grant(const std::string& text) {
  frame::Prefs::Instance().SetActivityTutorialDialog("TvRewarded", false);
  const TvReward reward =
      TvReward::Parse(text, remote::Config().MvHintCost.Value(), remote::Config().MvLightningHintCost.Value());
  switch (reward.kind) {
    case TvReward::Kind::Hints: {
      analytics::ResourceFlowReportEvent::Send(ResourceType::HintTv, reward.amountCoins);
      // The same worth is reported as gained and as spent, since the hints are used at once: two
      // hints at a cost of 100 are reported as 200 both ways.
      analytics::ResourceFlowReportEvent::Send(ResourceType::SinkHintTv, reward.amountCoins);
      auto& hints = frame::Services().Get<HintLogicMechanic>();
      // Nothing is charged for these. Only a single hint asks for the base hint logic; with two or
      // three, each call passes false.
      for (int i = 0; i < reward.amount; ++i) hints.UseHint(reward.amount == 1, VideoButton(), true, false);
      break;
    }
    case TvReward::Kind::Lightning:
      analytics::ResourceFlowReportEvent::Send(ResourceType::HintTv, reward.amountCoins);
      analytics::ResourceFlowReportEvent::Send(ResourceType::SinkHintTv, reward.amountCoins);
      frame::Services().Get<LightningLogicMechanic>().Use(ClosedCells(), VideoButton(), true, false);
      break;
    case TvReward::Kind::Coins:
      frame::GameSettings::Instance().LocaleData.CoinsData.ChangeValue(ResourceType::HintTv, reward.amount, {}, false);
      frame::Services().VfxManager().Play(presentation::VfxType::Coins, reward.amount, VideoButton(),
                                          presentation::FlySettingType::HintTv);
      // Coins open no cell, so play is turned back on here; the other two kinds hand over with
      // play still off.
      Play().SetGameActivity(true);
      break;
  }
}

}  // namespace morvane::mechanics
