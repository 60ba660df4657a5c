/*
 * Picks at most one tutorial when a level starts, prepares the game for it and opens its dialog.
 * ShowTutorialDialogIfAvailable works out the level number and calls CurrentTutorial, which
 * gathers the live state into TutorialFacts, lets ChooseLevelStartTutorial decide, and then hands
 * out free hints or brings up the video offer. The choice itself reads just the facts, the remote
 * config and the isPending callback, so a new condition on the screen or the player belongs in
 * LevelStartFacts. The manager also creates the nodes for the letter trace, the hand and the other
 * helpers.
 */
#include "dialogs/tutorials/tutorials_manager.h"

#include "analytics/reports/economy_reports.h"
#include "dialogs/start/start_rules.h"
#include "dialogs/tutorials/tutorial_dialog.h"
#include "economy/ads/ads_presenter.h"
#include "economy/ads/interstitial_helper.h"
#include "frame/registry/manager_singletons.h"
#include "frame/storage/game_settings.h"
#include "frame/storage/prefs.h"
#include "frame/world/town.h"
#include "mechanics/board/mix_platter_letters_logic_mechanic.h"
#include "mechanics/hints/hint_logic_mechanic.h"
#include "mechanics/hints/hint_tv_logic_mechanic.h"
#include "mechanics/hints/video_view.h"
#include "puzzle/controls/kitchen_button_view.h"
#include "puzzle/flow/game_controller.h"
#include "puzzle/screen/game_screen.h"
#include "remote/config/remote_configs_manager.h"

namespace morvane::dialogs {
namespace {

using enum TutorialTypeDialog;

bool IsShown(const Node* node) { return node && node->IsActiveInTree(); }

// The video hint's offer, while its button is on the screen.
mechanics::VideoView* VideoHintView() {
  // Null when the mechanic is missing or its button is hidden. The button's visibility is what
  // counts here, not that of the offer on it.
  auto* tv = frame::Services().Find<mechanics::HintTvLogicMechanic>();
  return tv && IsShown(&tv->HintTvButton().GetNode()) ? tv->HintTvButton().videoView : nullptr;
}

bool IsRewardedLoaded() {
  // There may be no presenter at all, which counts as nothing loaded.
  const economy::AdsPresenter* ads = economy::Presenter();
  return ads && ads->IsLoaded();
}

// Enough interstitials seen, one of them in this run, and advertisements still on.
bool IsAdDisableDue() {
  // The null test has to stay in front of the other conditions, since the last one goes through
  // ads.
  economy::AdsPresenter* ads = economy::Presenter();
  const frame::GameSettings& settings = frame::GameSettings::Instance();
  return ads &&
         settings.LocaleDataBase.CountInterstitialData.Value() >= remote::Config().MvAdCountForTutorial.Value() &&
         settings.LocaleData.ActivityAdsData.IsActivityAds() && ads->GetInterstitialHelper().IsShowedInterstitial();
}

// Takes level from the caller but playerLevel from the prefs, and the two can differ. The bad word
// rule goes by playerLevel, the hint, shuffle and video rules by level.
TutorialFacts LevelStartFacts(int level, const frame::Town& town) {
  const frame::Prefs& prefs = frame::Prefs::Instance();
  const puzzle::GameScreen& screen = frame::Services().GameController().Screen();
  return {
      .isDailyTown = town.TownTypeValue() == frame::Town::TownType::DailyLevel,
      .level = level,
      .playerLevel = prefs.CurrentLevel(),
      .awardsLastId = prefs.AdwardsLastId(),
      .currentAwardShowId = prefs.CurrentAdwardShowId(),
      .hasHintButtons = frame::Services().Find<mechanics::HintLogicMechanic>() != nullptr,
      .hasShuffleButton = frame::Services().Find<mechanics::MixPlatterLettersLogicMechanic>() != nullptr,
      // The offer itself is hidden at every level start, so ask the advertisements whether it could show.
      .isVideoHintLoaded = VideoHintView() && IsRewardedLoaded(),
      .hasKitchenButton = screen.kitchenButtonView && IsShown(&screen.kitchenButtonView->GetNode()),
      .isAdDisableDue = IsAdDisableDue(),
      .isPostcardsDue = IsFeatureActive(FeatureActivity::KitchenButtonTutorialDue),
  };
}

}  // namespace

TutorialTypeDialog ChooseLevelStartTutorial(const TutorialFacts& facts,
                                            const std::function<bool(TutorialTypeDialog)>& isPending) {
  const auto& config = remote::Config();
  // A daily town never reaches the rules below: once its explanation has been shown, the answer is
  // Ignore.
  if (facts.isDailyTown) return isPending(DailyLevelFirstStartExplanation) ? DailyLevelFirstStartExplanation : Ignore;
  // Returned without asking isPending, so level 0 is guided each time it starts.
  if (facts.level == 0) return Lvl1;

  // The flag is looked up only for a rule whose condition holds.
  const auto due = [&](TutorialTypeDialog type, bool holds) { return holds && isPending(type); };
  // The order is the priority, and the first rule that is due wins. If Hint and Shuffle are both
  // set to level 5, level 5 shows Hint, and Shuffle gets its turn only if that level starts again
  // with Hint no longer pending. Rules with == match a single level, while those with >= stay due:
  // a threshold of 10 still holds at 11 and 12, until the flag is written.
  const std::pair<TutorialTypeDialog, bool> rules[] = {
      {Hint, facts.hasHintButtons && facts.level == config.MvHintStartLvl.Value()},
      {Lightning, facts.hasHintButtons && facts.level == config.MvLightningHintStart.Value()},
      {Pointer, facts.hasHintButtons && facts.level == config.MvPointerHintStart.Value()},
      {Shuffle, facts.hasShuffleButton && facts.level == config.MvShuffleTutorialLvl.Value()},
      {TvRewarded, facts.isVideoHintLoaded && facts.level == config.MvRewardedHintTutorialLvl.Value()},
      {KitchenRewardGameScreenButton,
       facts.hasKitchenButton && facts.awardsLastId == 0 && facts.currentAwardShowId < facts.awardsLastId},
      {KitchenVisitorGameScreenButton, facts.hasKitchenButton && facts.level >= config.MvDailyOrderStartLvl.Value()},
      {AdDisable, facts.isAdDisableDue},
      {BadWord, facts.playerLevel >= config.MvBadWordMessageTutorial.Value()},
      {PostcardsAvailableInKitchen, facts.isPostcardsDue},
  };
  for (const auto& [type, holds] : rules) {
    if (due(type, holds)) return type;
  }
  return Ignore;
}

// Gives the positions in letters to visit, in the order of the word. For "pizza" over "azpi" that
// is 2, 3, 1, 0: the second z finds position 1 again and is skipped.
std::vector<int> TraceOrder(const std::u32string& word, const std::u32string& letters) {
  std::vector<int> order;
  for (const char32_t character : word) {
    const size_t index = letters.find(character);
    // Characters that aren't among the letters are left out, so the result can be shorter than the
    // word, or empty.
    if (index == std::u32string::npos || std::ranges::find(order, static_cast<int>(index)) != order.end()) continue;
    order.push_back(static_cast<int>(index));
  }
  return order;
}

void TutorialsManager::OnCreate() {
  // Over the game screen, under every window.
  GetNode().SetSorting(SortingType::VfxUnderDialog);
  // StartGame and the users of the letter trace go through these members, so they can be called
  // only after this has run.
  tutorialPizzaLetters = GetNode().AddChild<TutorialPizzaLetters>("PizzaLetters", Placement::Filling());
  tutorialHand = GetNode().AddChild<TutorialHand>("Hand", Placement::Filling());
  tutorialAlternateLettering = GetNode().AddChild<TutorialAlternateLettering>("AlternateLettering");
  hintTutorialsHelper = GetNode().AddChild<HintTutorialsHelper>("HintTutorials");
}

bool TutorialsManager::ShowTutorialDialogIfAvailable(frame::Town& town, TutorialTypeDialog& tutorialTypeDialog) {
  // The config's levels are compared with this sum: a town that starts at 20 with local level 3 is
  // judged as level 23. Only a sum of 0 brings up the first level's tutorial.
  const int level = town.MinGlobalLevel() + town.LocalCurrentLevel();
  if (!CurrentTutorial(level, tutorialTypeDialog, town)) return false;
  ShowTutorialDialog(tutorialTypeDialog);
  return true;
}

// More than a query: each call that chooses a hint tutorial adds the free uses again, so call it
// once per level start. The out parameter is written even when the result is false, and is then
// Ignore.
bool TutorialsManager::CurrentTutorial(int level, TutorialTypeDialog& tutorialTypeDialog, frame::Town& town) {
  tutorialTypeDialog = ChooseLevelStartTutorial(LevelStartFacts(level, town), IsPending);
  GiveFreeHints(tutorialTypeDialog);
  // The offer shows at once, so the tutorial has something to point at.
  if (tutorialTypeDialog == TvRewarded) {
    if (mechanics::VideoView* video = VideoHintView()) {
      video->PlayStrap(0);
      video->UpdateState();
    }
  }
  return tutorialTypeDialog != Ignore;
}

// Only the three hint kinds get free uses; other kinds, Ignore among them, pass through unchanged.
void TutorialsManager::GiveFreeHints(TutorialTypeDialog type) {
  using analytics::ResourceType;
  frame::LocaleData& owned = frame::GameSettings::Instance().LocaleData;
  const auto& config = remote::Config();
  const auto give = [&](frame::AmountData& stock, ResourceType flow, int cost) {
    // A negative stock counts as zero, so the player gets the full gift: with 2 free uses, -1
    // becomes 2 and 5 becomes 7.
    stock.SetAmount(std::max(stock.Amount(), 0) + config.MvAnyHintFreeUses.Value());
    // Sends the whole new stock times the cost, not just the gift: 7 uses at a cost of 50 are sent
    // as 350.
    analytics::ResourceFlowReportEvent::Send(flow, stock.Amount() * cost);
  };
  if (type == Hint) give(owned.HintLetterData, ResourceType::DefaultDefaultHint, config.MvHintCost.Value());
  if (type == Lightning) {
    give(owned.HintLightningData, ResourceType::DefaultDefaultLightning, config.MvLightningHintCost.Value());
  }
  if (type == Pointer)
    give(owned.HintPointerData, ResourceType::DefaultDefaultPointer, config.MvPointerHintCost.Value());
}

// The helper is passed true for ids from 1 up, and false for 0.
void TutorialsManager::StartGame(int idCountry) { hintTutorialsHelper->PlayTimeTutorial(idCountry > 0); }

}  // namespace morvane::dialogs
