/*
 * Turns the button that led into a level into an event name, and sends that name without
 * parameters.
 */
#include "analytics/reports/navigation_reports.h"

#include "analytics/core/report.h"
#include "engine/util/enums.h"

namespace morvane::analytics {

void PlayClickReportEvent::Send(PlayTypeClick type) {
  using enum PlayTypeClick;
  // Built once, on the first call. A new PlayTypeClick value needs its own row here.
  static const EnumNames<PlayTypeClick> names{
      {PlayButton, "play_button_click"},
      {PlayCook, "play_cook"},
      {PlayBackProgramKitchen, "play_back_program_kitchen"},
      {PlayBackProgramProgress, "play_back_program_progress"},
      {PlayProgressChoice, "play_progress_choice"},
  };
  Report(std::string(names.Name(type)));
}

}  // namespace morvane::analytics
