/*
 * Puts the towns drawn for the grand tour on up to three buttons and stores the one that is
 * pressed. ReInit hides a button without a town and keeps the others disabled until the dialog has
 * finished showing; a press saves the town, calls the hooks and closes. One string carries the
 * outcome to the report: it starts as "close", and a choice replaces it before the closing begins.
 */
#include "meta/travel/choice_town_dialog.h"

#include "analytics/reports/map_reports.h"
#include "dialogs/host/dialog_controller.h"
#include "frame/localization/localized.h"
#include "frame/storage/game_settings.h"
#include "frame/storage/prefs.h"
#include "frame/world/countries.h"
#include "meta/travel/travel_hooks.h"
#include "presentation/audio/audio_manager.h"
#include "puzzle/controls/flag_view.h"
#include "ui/button.h"
#include "ui/text.h"

namespace morvane::meta {
namespace {

frame::TownGrandTourData& GrandTour() { return frame::GameSettings::Instance().LocaleData.TownGrandTourData; }

// The candidate at this place, or null when the draw made fewer.
const frame::Town* Candidate(int index) {
  const auto& towns = GrandTour().Towns();
  if (index >= static_cast<int>(towns.size())) return nullptr;
  return frame::Countries::Instance().FindTown(towns[index].countryId, towns[index].townId);
}

}  // namespace

void ShowChoiceTownInGrandTourDialog(Action closeAction) {
  dialogs::Host().Open(&ChoiceTownInGrandTourDialog::ReInit, std::move(closeAction));
}

void ChoiceTownInGrandTourDialog::ReInit(Action closeAction) {
  EventCloseFinish.Subscribe(this, std::move(closeAction));
  for (int i = 0; i < kChoices; ++i) {
    const frame::Town* town = Candidate(i);
    ChoiceTownView& view = choiceTownViews[i];
    view.button->GetNode().SetActive(town != nullptr);
    // A hidden button keeps its old flag and text, as there is no town to read them from.
    if (!town) continue;
    view.flagView->ShowAndPlayIdle(town->CurrentCountry().Id());
    view.button->SetText(town->Key());
    view.button->SetInteractable(false);
  }
  ReInitTexts();
  _valueForEvent = "close";
  EventShowFinish.Subscribe(this, [this] { SetStateButtons(true); });
  EventCloseStart.Subscribe(this, [this] { analytics::GrandTourChooseCityReportEvent::Send(_valueForEvent); });
}

void ChoiceTownInGrandTourDialog::ReInitTexts() {
  // Equality holds on the cruise's first level alone, so the congratulations give way to the
  // ordinary texts from the next level on.
  const bool justBegun =
      frame::Prefs::Instance().CurrentLevel() == frame::Countries::Instance().GrandCruise().MinGlobalLevel();
  const std::string kind = justBegun ? "congratulations" : "grand_tour";
  ui::SetText(*titleText, "choice_town_in_grand_tour_dialog_title_" + kind);
  ui::SetText(*bodyText, "choice_town_in_grand_tour_dialog_body_" + kind);
}

void ChoiceTownInGrandTourDialog::OnClick(int index) {
  const frame::Town* town = Candidate(index);
  if (!town) return;
  // The tour is set before the hooks run, so a hook that reads it finds the new town.
  GrandTour().SetNewTown(town->CurrentCountry().Id(), town->Id());
  for (const auto& chosen : Travel().townChosen) chosen(*town);
  // The report gets the English name whatever the game's language, and it must be set before
  // CloseByButton, since EventCloseStart sends it.
  _valueForEvent = frame::Localized::Instance().GetLanguageText(frame::Language::En, town->Key());
  SetStateButtons(false);
  CloseByButton(presentation::SoundType::BNext);
}

void ChoiceTownInGrandTourDialog::SetStateButtons(bool enable) {
  for (const ChoiceTownView& view : choiceTownViews) view.button->SetInteractable(enable);
}

}  // namespace morvane::meta
