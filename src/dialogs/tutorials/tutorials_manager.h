#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/tutorials/i_tutorial.h"
#include "dialogs/tutorials/tutorial_type.h"
#include "engine/core/geometry.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace morvane::frame {
class Town;
}

namespace morvane::ui {
class Button;
}

namespace morvane::dialogs {

// What the level-start rule looks at. Features that are not in the game yet leave their fact false.
struct TutorialFacts {
  bool isDailyTown = false;
  // The town's first global level plus its current one.
  int level = 0;
  // The player's own level, which the grand tour keeps counting.
  int playerLevel = 0;
  int awardsLastId = -1;
  int currentAwardShowId = -1;
  // The buttons that some tutorials lift. A tutorial is not shown pointing at nothing.
  bool hasHintButtons = false;
  bool hasShuffleButton = false;
  bool isVideoHintLoaded = false;
  bool hasKitchenButton = false;
  bool isAdDisableDue = false;
  bool isPostcardsDue = false;
};

// The one tutorial window that a level start opens, or Ignore. The first rule that holds decides.
TutorialTypeDialog ChooseLevelStartTutorial(const TutorialFacts& facts,
                                            const std::function<bool(TutorialTypeDialog)>& isPending);

// The letters of the pizza that the glow runs over for `word`, by index into `letters`: each character goes to the
// first such letter, and one that is already on the way is passed over, so the glow never turns back on itself.
std::vector<int> TraceOrder(const std::u32string& word, const std::u32string& letters);

// A glow that runs over the pizza's letters along the first word still to find, again and again.
class TutorialPizzaLetters : public Component, public ITutorial {
 public:
  static constexpr float kSecondsPerLetter = 0.45f;
  static constexpr float kRestSeconds = 3;

  // All the level's words that the board does not show complete yet, then Play.
  static void InitAndPlayTutorial();
  void SetWordsAndPositionsLetters();
  // Only the word of this cell in that direction.
  void SetWordsAndPositionsLetters(const std::u32string& word);
  void Play();
  void RemoveWord(const std::u32string& word, bool ignoreEnable);
  void PauseTutorial();
  void StopTutorial();
  bool Enable() const { return _enable; }
  void SetEnable(bool enable);
  const std::vector<std::u32string>& Words() const { return _words; }

  Node& GetRectTransform() override { return GetNode(); }

 private:
  void OnCreate() override;
  void Trace();

  Ref<Node> _plume;
  std::vector<std::u32string> _words;
  Tween _sequence;
  bool _enable = false;
};

// The glove that taps: on a found word to invite a look at its meaning, and in a loop during the guided level.
class TutorialHand : public Component {
 public:
  // Which letter of a found word the glove points at.
  static int IndexLetter(int length) { return length / 2 - (length % 2 == 0 ? 1 : 0); }

  void PlayTutorial(Vec2 worldPosition, Node& parent);
  void PlayFirstLevelTutorial(Node& parent);
  void StopAnimation();
  bool IsAvailable() const { return _isAvailable; }
  void SetAvailable(bool isAvailable) { _isAvailable = isAvailable; }

 private:
  void OnCreate() override;
  void PlayAnimation(Vec2 worldPosition, Node& parent, bool isLoop);

  Ref<Node> _hand;
  Tween _sequence;
  bool _isAvailable = true;
};

// In tap mode, after a while without a touch, the glove shows the mode button, or the check button once a word is
// being spelled, until the player has pressed each once.
class TutorialAlternateLettering : public Component {
 public:
  static bool CheckIfTutorialAvailable();
  static bool CheckIfAllTutorialsUsed();

  void PlayTimeTutorial(bool isWordExists);
  void StopTutorialTime();
  void StopTutorial();

 private:
  void OnCreate() override;
  void Play(bool isCheckButton);

  Ref<Node> _finger;
  Tween _idle;
  Tween _fade;
};

// A glove that presses one hint button after a while without a touch.
class TutorialHint : public Component {
 public:
  // The button is looked up when the glove is due, since the buttons come and go with the levels.
  void SetButton(std::function<Node*()> button) { _button = std::move(button); }
  void PlayTimeTutorial();
  void StopTutorialTime();
  void StopTutorial(bool moment);
  // Starts the idle timer again when the glove is on.
  void Reset();
  bool Enable() const { return _enable; }
  void SetEnable(bool enable) { _enable = enable; }
  // A fade that is still running jumps to its end and is forgotten.
  static void ClearSequenceCanvasGroup(Tween& sequence);

 private:
  void OnCreate() override;
  void Play();
  void ShowPressed(bool pressed);

  std::function<Node*()> _button;
  Ref<Node> _finger;
  Tween _idle;
  Tween _sequence;
  Tween _fade;
  bool _enable = false;
  bool _pressed = false;
};

// The idle glove on the cheapest hint that the player owns.
class HintTutorialsHelper : public Component {
 public:
  enum class HintType { HintLetter = 0, HintPointer = 1, HintLightning = 2 };

  // The kind whose glove shows for these stocks and costs, by kind: the cheapest one owned, the earlier on a tie.
  // None when nothing is owned.
  static std::optional<HintType> CheapestOwned(const std::array<int, 3>& stocks, const std::array<int, 3>& costs);

  void PlayTimeTutorial(bool isEnabled);
  void StopTutorials(bool moment = false);
  void StopTutorialsTime();
  TutorialHint* GetCheapestAvailableHintTutorial();

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void ResetTutorials();

  std::array<Ref<TutorialHint>, 3> tutorials;
  bool _listening = false;
};

// Owns the small guides of the game screen and picks the tutorial window of each level start.
class TutorialsManager : public Component {
 public:
  // Opens the window that this level start is due, if any, and says which.
  bool ShowTutorialDialogIfAvailable(frame::Town& town, TutorialTypeDialog& tutorialTypeDialog);
  bool CurrentTutorial(int level, TutorialTypeDialog& tutorialTypeDialog, frame::Town& town);
  // At every level start.
  void StartGame(int idCountry);

  TutorialHand& GetTutorialHand() const { return *tutorialHand; }
  TutorialPizzaLetters& GetTutorialPizzaLetters() const { return *tutorialPizzaLetters; }
  TutorialAlternateLettering& GetTutorialAlternateLettering() const { return *tutorialAlternateLettering; }
  HintTutorialsHelper& GetHintTutorialsHelper() const { return *hintTutorialsHelper; }

 private:
  void OnCreate() override;
  static void GiveFreeHints(TutorialTypeDialog type);

  Ref<TutorialHand> tutorialHand;
  Ref<TutorialPizzaLetters> tutorialPizzaLetters;
  Ref<TutorialAlternateLettering> tutorialAlternateLettering;
  Ref<HintTutorialsHelper> hintTutorialsHelper;
};

}  // namespace morvane::dialogs
