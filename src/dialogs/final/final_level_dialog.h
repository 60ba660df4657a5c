#pragma once

#include <string>

#include "dialogs/final/final_panels.h"
#include "dialogs/final/gift_final_helper.h"
#include "dialogs/final/progress_final_view.h"
#include "dialogs/host/dialog.h"

namespace morvane {
class Label;
}

namespace morvane::ui {
class Button;
}

namespace morvane::mechanics {
class PizzaView;
}

namespace morvane::dialogs {

class ChefView;
class SalverFinalView;

// What a won level of a town tells the window.
struct FinalLevelSettings {
  // The level's pizza, cooked, which the window shows until the level moves on.
  Ref<mechanics::PizzaView> pizzaView;
  // The country of the town that the level showed, whose flag and souvenir the window shows: one of the game's
  // countries, even for a level of the grand tour, which stands in a town of one of them.
  int idCountry = 0;
  std::string town;
  // The won level's place in its town, from 0, and how many the town has.
  int currentLevel = 0;
  int countLevel = 1;
  // What the next button leads to: the next level, or the flight to the next town.
  Action farther;
  // Not a replay of the town.
  bool firstGame = true;
  bool lastLevel = false;
  // The country's last town.
  bool lastTown = false;
  int currentGlobalLevel = 0;
  // The won level's number as the top bar showed it, from 0. In the grand tour it differs from `currentGlobalLevel`,
  // whose towns reuse the levels of others; the next button names the level after this one.
  int shownLevel = 0;
  int countWords = 0;
};

// What the level-complete window must make room for on the screen: its height in canvas units, the advertising
// banner's band at its foot, the piggy bank's panel above the next button, and the strip under the window.
struct FinalLevelRoom {
  float screenHeight = 1136;
  float banner = 0;
  bool aboveNext = false;
  bool strip = false;
};

// Where the window's parts stand then: the frame's height and middle, the scale of the frame and the chef (below 1
// only where the screen is too short for all), the chef's middle, the strip's middle above the screen's foot, and
// what the frame grew by for the piggy bank's panel.
struct FinalLevelFit {
  float frameHeight = 0;
  float frameY = 0;
  float scale = 1;
  float chefY = 0;
  float stripUp = 0;
  float grown = 0;
};
FinalLevelFit FitFinalLevel(const FinalLevelRoom& room);

// The window that ends every won level of a town: the praise, the cooked pizza, the town's progress and its gift, and
// the button to go on. Its gift is credited as it is prepared. Nothing but its next button closes it: neither the back
// key nor a host that closes everything, which leaves it on the stack.
class FinalLevelDialog : public Dialog {
 public:
  // When the next button becomes usable: once nothing more animates, after the last step, or already.
  enum class SkipType { Skip, LastStepSkip, Ignore };

  void SetDialog(FinalLevelSettings settings);

  // True from the opening until the next button is pressed.
  bool NextButtonActivity() const { return _nextButtonActivity; }
  // Hides the layer of flying things over the window.
  void HideVfxPanel();

 private:
  void Layout(ui::Window& window) override;
  void Initialized() override;
  void Show() override;
  bool CanClose() const override { return !_nextButtonActivity; }
  void Clear() override;
  bool IsCoinsViewOnTopValue() const override { return _isCoinsViewOnTop && isCoinsViewOnTop; }

  void SetTitle(bool firstGame, int currentGlobalLevel);
  void OnShowFinish();
  void FinishAnimation();
  // Where the level's skill-point counter rests while it counts down: the world position of its right edge's middle.
  Vec2 SkillPointsRest() const;
  void ActivateButtons();
  // Runs the skill points' flight and the town's bar at a higher speed, up to the gift or the next button.
  void Hurry();
  void StopHurry();
  void SetPanelButtonsActive(bool active) const;
  // Sizes and places the frame, the chef and the strip for the panels that show, above the advertising banner.
  void FitToScreen(bool isAboveNext, bool isBottom);
  void Father();

  Ref<Label> titleText;
  Ref<ui::Button> fatherButton;
  Ref<ProgressFinalView> progressFinalView;
  Ref<ChefView> chefView;
  Ref<SalverFinalView> salverFinalView;
  Ref<Node> vfxPanel;
  // The features' panels: above the next button, and the strip under the window. Absent without panels.
  Ref<Node> aboveNextSlot;
  Ref<Node> windowFrame;
  Ref<Node> chefNode;
  Ref<Node> salverNode;
  Ref<Node> bottomSlot;

  GiftFinalHelper _giftFinalHelper;
  FinalPanels _aboveNextPanels;
  FinalPanels _bottomPanels;
  Tween _progressSequence;
  Action _father;
  SkipType _skipType = SkipType::Skip;
  bool _lastLevel = false;
  bool _nextButtonActivity = false;
  bool _isCoinsViewOnTop = false;
  bool _canHurry = false;
  bool _hurried = false;
};

void ShowFinalLevelDialog(FinalLevelSettings settings);

}  // namespace morvane::dialogs
