/*
 * Turns the events of the country pictures into named analytics reports. Each Send builds its
 * fields and makes one report, keeping nothing between calls. Towns are reported by the name of
 * their type, under "type" for the tablecloth and "type_level" for a decoration.
 */
#include "engagement/country_pictures/decor_reports.h"

#include "analytics/core/report.h"
#include "engine/util/enums.h"
#include "frame/storage/prefs.h"
#include "frame/world/town.h"

namespace morvane::engagement {

using analytics::Report;

void DecorTableclothReplaceAttempt::Send(const frame::Town& town, const std::string& tablecloth,
                                         const std::string& country, int level) {
  Report("decor_tablecloth_replace_attempt", {{"type", std::string(EnumName(town.TownTypeValue()))},
                                              {"name_tablecloth", tablecloth},
                                              {"country", country},
                                              {"level", level}});
}

// The level is read from the preferences at the moment of sending, unlike the tablecloth's report,
// whose caller passes it in; send this before the current level moves on.
void DecorElementsGetFlagReportEvent::Send(const std::string& country, const frame::Town& town, int index) {
  Report("decor_elements_get_flag", {{"level", frame::Prefs::Instance().CurrentLevel()},
                                     {"country", country},
                                     {"type_level", std::string(EnumName(town.TownTypeValue()))},
                                     {"index_element", index}});
}

void WelcomeCountryDialogShowReportEvent::Send() { Report("welcome_country_dialog_show"); }
void WelcomeCountryDialogShowTutorReportEvent::Send() { Report("welcome_country_dialog_show_tutor"); }
void WelcomeCountryDialogClickPlayReportEvent::Send() { Report("welcome_country_dialog_click_play"); }

}  // namespace morvane::engagement
