#pragma once

#include <string>

namespace morvane::frame {
class Town;
}

namespace morvane::engagement {

// A country's tablecloth was put under the board, or changed: `tablecloth` is the picture now shown.
struct DecorTableclothReplaceAttempt {
  static void Send(const frame::Town& town, const std::string& tablecloth, const std::string& country, int level);
};

// The player won a country's decoration, the `index`th of the country, from 0.
struct DecorElementsGetFlagReportEvent {
  static void Send(const std::string& country, const frame::Town& town, int index);
};

// A country's welcome screen, as it shows, as its hand shows, and as it is tapped away.
struct WelcomeCountryDialogShowReportEvent {
  static void Send();
};
struct WelcomeCountryDialogShowTutorReportEvent {
  static void Send();
};
struct WelcomeCountryDialogClickPlayReportEvent {
  static void Send();
};

}  // namespace morvane::engagement
