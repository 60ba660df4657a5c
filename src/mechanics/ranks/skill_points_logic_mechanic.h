#pragma once

#include <optional>

#include "engine/core/action.h"
#include "engine/core/event.h"
#include "engine/core/geometry.h"
#include "engine/scene/sorting.h"
#include "engine/tween/tween.h"
#include "mechanics/ranks/skill_ranks.h"
#include "puzzle/mechanics/base_mechanic.h"

namespace morvane::remote {
class SkillPoint;
}

namespace morvane::mechanics {

class SkillPointsAllGameView;
class SkillPointsGameView;

// Skill points: every word of a level played for the first time earns the points of its place in the combo, the
// level's points go into the player's total when the level is won, and the total decides the player's rank.
class SkillPointsLogicMechanic : public puzzle::BaseMechanic {
 public:
  // What a player who already had this many levels behind them when ranks came gets at once.
  struct FirstInitSetting {
    int levelCheck = 21;
    int amountSkillPoints = 150;
  };

  // The level's counter goes beside the traced word, the total over the level's end.
  SkillPointsLogicMechanic(Node& counterPlace, Node& recruitedPanel, Node& totalPlace)
      : _counterPlace(counterPlace), _recruitedPanel(recruitedPanel), _totalPlace(totalPlace) {}

  Task<> AwakeCall(frame::BreakerHelper& breaker) override;
  void OpenLevel(frame::Town& currentTown) override;

  // An accepted word earns `points`; the combo waits `delay` for them to be shown.
  void Use(int points, float& delay);
  // A won level's points move into the total, and the ranks are walked with its global level. Returns those points.
  int PreShowFinalDialog(int level);
  // The total changed from outside a level.
  void UpdateState();
  void UpdateState(int level);
  void HideSkillPointsGameViewMoment();
  // The level's points fly from its counter into the total; `finish` follows once the rank's bar has moved.
  void ShowAnimationFinalDialog(Action finish, std::optional<Vec2> rest = {});
  void HideAnimationFinalDialog();
  // The developer's entry: the total and the rank that it has reached are stored, and the total panel shows them at
  // once.
  void ApplyButton(int total, int minSkillPoints, int index);
  void SetSortingLayer(SortingType type);

  int SkillPointsAmountAdded() const { return _skillPointsAmountAdded; }
  // None while the total has reached no rank.
  const remote::SkillPoint* SkillPoint() const;
  const RankState& Ranks() const { return _ranks; }
  bool IsChangeState() const { return _ranks.isChangeState; }
  bool IsActivityMechanic() const { return _isActivityMechanic; }
  mechanics::SkillPointsAllGameView& SkillPointsAllGameView() const { return *_allGameView; }

  // At the end of every walk.
  Event<> ChangeStateAllAmount;

  FirstInitSetting firstInitSetting;

 private:
  void OnCreate() override;

  Node& _counterPlace;
  Node& _recruitedPanel;
  Node& _totalPlace;
  Ref<SkillPointsGameView> _gameView;
  Ref<mechanics::SkillPointsAllGameView> _allGameView;
  RankState _ranks;
  Tween _finalSequence;
  int _skillPointsAmountAdded = 0;
  bool _isActivityMechanic = false;
};

}  // namespace morvane::mechanics
