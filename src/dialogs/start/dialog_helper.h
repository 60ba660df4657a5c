#pragma once

#include <map>
#include <memory>
#include <string_view>

namespace morvane::remote {
enum class TypeDialogs;
class NextLevelData;
}  // namespace morvane::remote

namespace morvane::dialogs {

class DialogHelper;

// The rule of one kind of window that may open as a level starts.
class IShowIfAvailable {
 public:
  virtual ~IShowIfAvailable() = default;
  // Opens its window, or claims the turn for one that opens later, and says so.
  virtual bool ShowIfAvailable(DialogHelper& dialogHelper) = 0;
  // Readies the rule for this level start, showing nothing.
  virtual void Activate() {}
};

// Chooses the one window, if any, that opens as a level of a town starts: the rules are asked in the order of the
// remote priority list, and the first that opens something ends the turn. Those after it keep their turn for later.
class DialogHelper {
 public:
  using TypeDialogs = remote::TypeDialogs;

  bool ShowDialogStartGame();
  // Set by a rule whose window must not be followed by the level's tutorial.
  bool IsIgnoreTutorial() const { return _isIgnoreTutorial; }
  void SetIgnoreTutorial(bool ignore) { _isIgnoreTutorial = ignore; }

  void Activate();
  // The rule of this kind, made on first use; null for a kind that has none.
  IShowIfAvailable* FindHelper(TypeDialogs type);

 private:
  std::map<TypeDialogs, std::unique_ptr<IShowIfAvailable>> _helpers;
  bool _isIgnoreTutorial = false;
};

// Offers that come back at chosen levels. A level start may arm an offer; the offer is then shown, or its logic found
// false and the arming dropped, at the first level start that reaches it. In the grand tour each offer shows once ever,
// at a fixed level of its own.
namespace AvailableNextLevelLogic {

inline constexpr int kNeverInGrandTour = -1;

void ActivateDialogIfAvailable(std::string_view key, int startLevel, const remote::NextLevelData* nextLevel);
bool IsAvailable(std::string_view key, int startLevel, bool isAvailableLogic, int localLevelGrandTour,
                 int countLevelCompleteSession);

}  // namespace AvailableNextLevelLogic

// No daily-order suggestion for the rest of this run.
namespace DailyLevelSuggestDialogHelper {
// Until when a refused offer waits.
inline constexpr std::string_view KeyDailyLevelSuggestDialogCooldown = "_key_daily_level_suggest_dialog_cooldown";

void BlockCurrentSession();
bool IsBlockedByTutorSession();
// A refusal puts the next offer off for the remote number of days.
void ClearSuggestDialogCooldown();
}  // namespace DailyLevelSuggestDialogHelper

}  // namespace morvane::dialogs
