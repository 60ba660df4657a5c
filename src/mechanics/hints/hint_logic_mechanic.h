#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/geometry.h"
#include "mechanics/board/board_access.h"
#include "puzzle/mechanics/base_mechanic.h"
#include "remote/documents/gift_documents.h"

namespace morvane::mechanics {

class HintLetterButtonView;

// The letter hint, and the opening of cells that every hint, gift and opener goes through. A cell is open in the
// model from the moment it is chosen, so that nothing chooses it twice, and it shows open when its plume lands.
class HintLogicMechanic : public puzzle::BaseMechanic {
 public:
  using HintType = remote::MvHintCashBackSettingsData::HintType;

  // Shared by the cells of one lightning: whether one of them finished a word, and where the first such word lies.
  struct Group {
    bool isAnySuccessWord = false;
    Vec2 positionForHint{};
  };

  explicit HintLogicMechanic(HintLetterButtonView& button) : _button(button) {}

  void OpenLevel(frame::Town& town) override;

  // The letter hint of the button or of a video: charges unless told not to, and reports. Without cells it takes all
  // the closed ones. `from` is where the plume starts, in world space.
  void UseHint(bool isBaseHintLogic, std::optional<Vec2> from, bool isVideo, bool isDecreaseAmountOrCoins,
               std::optional<Views> cells = std::nullopt);
  // Chooses one of the cells and opens it, leaving cash-back coins where the hint allows. Returns the name of the
  // strategy that chose it, empty without the strategies.
  std::string UseHint(bool isBaseHintLogic, Views cells, std::optional<Vec2> from, float duration, bool isVideo,
                      HintType hintType);
  // Opens one cell. The level is checked when the cell `isLast` of its group lands; `onComplete` runs at once.
  void FlyHint(std::shared_ptr<Group> group, puzzle::LetterView& cell, std::optional<Vec2> from, float duration,
               bool playTutorialInfoWord, bool isLast, Action onComplete = {});
  // One cell on its own.
  void Fly(puzzle::LetterView& cell, std::optional<Vec2> from, float duration);
  // The pointer's window, in which the player picks one of the cells; its close goes to the pointer.
  void ShowDialog(Views cells);

  HintLetterButtonView& HintLetterButton() const { return _button; }

 private:
  struct Completion {
    Views cells;
    std::optional<Vec2> middle;
  };

  Completion CheckWords(puzzle::LetterView& cell) const;
  void Arrive(std::shared_ptr<Group> group, puzzle::LetterView& cell, Views completed, bool playTutorialInfoWord,
              bool isLast);
  float PlayWordAnimation(const Views& cells);
  void PlayActivationBurst(puzzle::LetterView& cell);

  HintLetterButtonView& _button;
};

}  // namespace morvane::mechanics
