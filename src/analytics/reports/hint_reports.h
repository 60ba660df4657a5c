#pragma once

#include <string_view>

namespace morvane::puzzle {
class LevelState;
enum class Mechanic;
}  // namespace morvane::puzzle

// The reports of the hints, the shuffle and the markers on cells.
namespace morvane::analytics {

struct ClickHintReportEvent {
  struct Click {
    // Hint, Lightning or HintPointer; any other sends nothing.
    puzzle::Mechanic mechanic;
    bool enoughCoins = false;
    bool isVideo = false;
    // Left out below 0, for a kind that was never given.
    int amountFree = -1;
    // The strategy that chose the cell; left out when empty.
    std::string_view target;
    // The lightning's way of choosing: "Popular" or "Random".
    std::string_view lightningType;
    // The pointer's outcome.
    bool isCancel = false;
  };

  static void Send(const Click& click, const puzzle::LevelState& state);
};

struct ClickShuffleReportEvent {
  static void Send(const puzzle::LevelState& state);
};

struct HintTvReportEvent {
  static void Send(std::string_view type, const puzzle::LevelState& state);
};

// Nothing is sent for no coins.
struct HintCashbackReportEvent {
  static void Send(int count);
};

struct OpenerFoundReportEvent {
  static void Send(int count, int maxCount);
};

struct StarLetterFoundReportEvent {
  static void Send(int count);
};

struct StarWordCreatedReportEvent {
  static void Send();
};

struct StarWordFoundReportEvent {
  static void Send(int coins);
};

struct StartSessionOpenLettersReportEvent {
  static void Send(int count);
};

// For the marketing partner: "Basic", "Lightning", "Pointer" or "RewardedHint".
struct HintUseReportEvent {
  static void Send(std::string_view type);
};

}  // namespace morvane::analytics
