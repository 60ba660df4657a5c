/*
 * Lets the player choose between the cloud's progress and this device's. Set turns both snapshots
 * into text with Describe, then measures the two labels and sizes the cards and the window to fit.
 * Save passes the choice on to the StateGameController, reports it and closes the window. Set
 * relies on the labels, cards, buttons and frame that Layout has stored.
 */
#include "dialogs/account/game_state_dialog.h"

#include <fmt/format.h>

#include <algorithm>

#include "analytics/reports/settings_tutorial_reports.h"
#include "dialogs/host/dialog_controller.h"
#include "engine/text/label.h"
#include "engine/util/date_time.h"
#include "frame/localization/localized.h"
#include "frame/registry/manager_singletons.h"
#include "frame/storage/prefs.h"
#include "mechanics/ranks/skill_ranks.h"
#include "remote/cloud/game_state.h"
#include "remote/cloud/state_game_controller.h"
#include "remote/config/remote_configs_manager.h"
#include "remote/documents/skill_points_ranges_data.h"
#include "ui/button.h"
#include "ui/text.h"

namespace morvane::dialogs {
namespace {

using frame::Language;

constexpr int kCloud = 0;
constexpr int kDevice = 1;
constexpr float kMaxTextHeight = 520;

// Each language writes a day in its own short way.
std::string ShortDate(const DateTime& date, Language language) {
  // The fifth of March 2026 reads 3/5/2026 in English, 05.03.2026 in German and Russian, and
  // 05/03/2026 in the other languages.
  switch (language) {
    case Language::En: return fmt::format("{}/{}/{}", date.Month(), date.Day(), date.Year());
    case Language::De:
    case Language::Ru: return fmt::format("{:02}.{:02}.{}", date.Day(), date.Month(), date.Year());
    default: return fmt::format("{:02}/{:02}/{}", date.Day(), date.Month(), date.Year());
  }
}

}  // namespace

void ShowGameStateDialog(const remote::GameState& currentGameState, const remote::GameState& cloudGameState) {
  Host().Open(&GameStateDialog::Set, currentGameState, cloudGameState);
}

// The date and the coins are always listed, even at 0 coins; the other lines appear only when
// there is something to show. The sprite tags are markup for the label, which draws an icon in
// front of each number.
std::string GameStateDialog::Describe(const remote::GameState& state, Language current) {
  std::string text = ShortDate(DateTime(state.Ticks()), current);
  text += fmt::format("\n<sprite name=\"coin\"><space=0.2em>{}", state.Coins());
  const std::pair<std::string_view, int> hints[] = {
      {"hint", state.AmountHint()}, {"lightning", state.AmountHintLightning()}, {"pointer", state.AmountHintPointer()}};
  for (const auto& [sprite, count] : hints) {
    if (count > 0) text += fmt::format("\n<sprite name=\"{}\"><space=0.3em>{}", sprite, count);
  }
  // The ranks below are a reference obtained through this document, so it is held in a local for
  // as long as they are used.
  const auto document = remote::Config().MvSkillPointsRanges.Data();
  const std::vector<remote::SkillPoint>& ranks = document->SkillPoints();
  // The empty check also protects the clamp below, whose upper bound would be -1, under its lower
  // bound of 0.
  if (state.AmountSkillPoint() > 0 && !ranks.empty()) {
    // The stored index may not fit the ranks now configured. With five ranks, 7 becomes 4 and -1
    // becomes 0, so the lookup stays in range.
    const int rank = std::clamp(state.CurrentIndexSkillPoints(), 0, static_cast<int>(ranks.size()) - 1);
    text += fmt::format("\n<sprite name=\"{}\"><space=0.3em>{}",
                        mechanics::RankSprite(ranks[static_cast<size_t>(rank)].Index()), state.AmountSkillPoint());
  }
  if (state.Spins() > 0) text += fmt::format("\n<sprite name=\"prizes/spin\"><space=0.3em>{}", state.Spins());
  if (state.Trains() > 0) text += fmt::format("\n<sprite name=\"prizes/train\"><space=0.3em>{}", state.Trains());
  if (state.AmountPicturesFromCollections() > 0) {
    text += fmt::format("\n<sprite name=\"postcards/prize\"><space=0.3em>{}", state.AmountPicturesFromCollections());
  }
  // Resolved to plain text here, because Set shows the whole description as a literal and nothing
  // would look up the key later.
  if (state.BonusWords() > 0) text += "\n" + ui::Text("game_state_bonus_words", state.BonusWords()).Resolve();

  // The language in play first, then the rest in their usual order.
  std::vector<Language> languages(frame::kLanguages.begin(), frame::kLanguages.end());
  std::swap(languages[0], languages[static_cast<size_t>(current)]);
  for (const Language language : languages) {
    const int level = state.GetLevelLanguage(language);
    if (level == 0) continue;
    // Levels are counted from 0 inside and from 1 on screen: a stored 12 reads as 13. A stored 0
    // has already been skipped, so the lowest number shown is 2.
    text += fmt::format(
        "\n{} - {}", frame::Localized::Instance().GetLanguageText("language_" + frame::ToString(language)), level + 1);
  }
  return text;
}

void GameStateDialog::Set(const remote::GameState& currentGameState, const remote::GameState& cloudGameState) {
  SetReactionPlayer(true);
  // Save switches both buttons off, so they have to be switched on again whenever the dialog is
  // filled.
  for (const Ref<ui::Button>& button : buttons) button->SetInteractable(true);
  const Language language = frame::Prefs::Instance().CurrentLanguage();
  ui::SetText(*textStateGames[kCloud], ui::Literal(Describe(cloudGameState, language)));
  ui::SetText(*textStateGames[kDevice], ui::Literal(Describe(currentGameState, language)));
  // Both sides as tall as the longer description, and the window as tall as they need, up to what the screen holds.
  float tallest = 0;
  // Has to follow both SetText calls, since the preferred height depends on the text.
  for (const Ref<Label>& text : textStateGames) tallest = std::max(tallest, text->PreferredHeight());
  tallest = std::min(tallest, kMaxTextHeight);
  // With a tallest text of 300 the cards become 300 + 70 + 14 = 384 high and the window 490 + 300
  // = 790. At the limit of 520 they stop at 604 and 1010.
  for (const Ref<Node>& side : sides) side->SetHeight(tallest + kHeadingRoom + kCardFoot);
  panelFrame->SetHeight(defaultHeight + tallest);
  analytics::OpenDialogGameStateReportEvent::Send();
}

void GameStateDialog::Save(bool isCurrentGame) {
  // Off before anything else, so that a second tap while the window is closing cannot make the
  // opposite choice.
  for (const Ref<ui::Button>& button : buttons) button->SetInteractable(false);
  remote::StateGameController& cloud = frame::Services().StateController();
  // True keeps this device's progress, false takes the cloud's; the layout's buttons pass these
  // values.
  if (isCurrentGame) {
    cloud.ChooseLocal();
  } else {
    cloud.ChooseCloud();
  }
  analytics::GameStateSelectionReportEvent::Send(isCurrentGame);
  // The choice is made, so the window must go even if another one is still moving.
  CloseWhenIdle();
}

}  // namespace morvane::dialogs
