#pragma once

namespace morvane::analytics {

// Which button led into a level.
enum class PlayTypeClick { PlayButton, PlayCook, PlayBackProgramKitchen, PlayBackProgramProgress, PlayProgressChoice };

struct PlayClickReportEvent {
  static void Send(PlayTypeClick type);
};

}  // namespace morvane::analytics
