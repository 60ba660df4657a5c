#pragma once

#include <set>
#include <vector>

#include "dialogs/tutorials/base_custom_tutorial.h"
#include "engagement/trains/train_rules.h"
#include "engagement/trains/train_settings_data.h"
#include "presentation/audio/sound_handle.h"
#include "puzzle/mechanics/base_mechanic_with_pool.h"

namespace morvane {
class Image;
class Label;
}  // namespace morvane

namespace morvane::frame {
struct AvailableTrainsData;
}

namespace morvane::engagement {

// The board that slides in from the side of the cloth as trains run: the trains left, or unlimited ones.
class EasyStartMechanicsBoardView : public Component {
 public:
  void ReInitView(frame::AvailableTrainsData& trains);
  Tween Show();
  Tween Hide();
  void OpenLevel();
  // A plume from the board's icon to the cell.
  void ShowMechanicVfxOneShot(puzzle::LetterView& cell);

 private:
  void OnCreate() override;
  void Layout();

  Ref<Node> mechanicIconRectTransform;
  Ref<Node> infinityIconRectTransform;
  Ref<Label> amountText;
  Ref<Label> timerText;
  Ref<Node> plume;
  float shownPositionX = 0;
  float hidePositionX = 0;
  Tween _showSequence;
  Tween _hideSequence;
};

// The first time, the trains are explained over a dim screen, their board held up, until a tap.
class TrainMechanicTutorial : public dialogs::BaseCustomTutorial {
 protected:
  void OnStartShow() override;
  void OnFinishHide() override;
};

// At the start of a level with nothing open, the player's trains run one after another along words still to find,
// each opening its word's first closed letter and leaving coins on the next ones.
class TrainLogicMechanic : public puzzle::BaseMechanicWithPool {
 public:
  // The trains run over everything in `trainsLayer`; the tutorial covers `tutorialLayer`.
  TrainLogicMechanic(EasyStartMechanicsBoardView& board, Node& trainsLayer, Node& tutorialLayer);

  Task<> AwakeCall(frame::BreakerHelper& breaker) override;
  void OpenLevel(frame::Town& town) override;
  void StartLevelLastStep() override;
  // The train visitor landed on its button as a level opened: its trains run on this one.
  void ActivateByRetentionMechanic();

 private:
  Task<> WaitAndRun(int generation);
  bool UnavailableCurrentLevel() const;
  void ShowTutorialIfNeed();
  void Use(int trains);
  void TrainStep(bool isFirst);
  void GoByWord(const std::vector<puzzle::LetterView*>& word, bool isFirst);
  void LaunchTrain(const std::vector<puzzle::LetterView*>& word);
  // The train's letter, with the coins that it leaves on `coins`.
  void OpenCell(const Ref<puzzle::LetterView>& cell, const std::vector<Ref<puzzle::LetterView>>& coins);
  void OweCoin(puzzle::LetterView& cell);
  void ShowCoin(puzzle::LetterView& cell);
  void RefreshParams();
  bool IsUnlimited() const;

  Ref<EasyStartMechanicsBoardView> boardView;
  Ref<Node> _trainsLayer;
  Ref<Node> _tutorialLayer;
  Ref<TrainMechanicTutorial> _tutorial;
  engagement::MvTrainSettingsData _params;
  std::vector<puzzle::LetterView*> _allLetterViews;
  std::set<puzzle::Mechanic> _mechanicsBlackList;
  presentation::SoundHandle _moveSound;
  int _generation = 0;
  int _ran = 0;
};

}  // namespace morvane::engagement
