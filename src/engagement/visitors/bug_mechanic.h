#pragma once

#include <deque>
#include <optional>

#include "engagement/visitors/visitor_rules.h"
#include "engine/core/action.h"
#include "engine/tween/tween.h"
#include "presentation/audio/sound_handle.h"
#include "puzzle/mechanics/base_mechanic_with_pool.h"

namespace morvane::presentation {
class PlumeView;
}

namespace morvane::puzzle {
class AnimationSkeletonView;
class LetterSelectView;
}  // namespace morvane::puzzle

namespace morvane::engagement {

class RetentionMechanicView;

// A visitor of one kind: the pool of its views, and its flight from its cell to the side button.
class BugMechanic : public puzzle::BaseMechanicWithPool {
 public:
  // The visitor flies over everything in `flightLayer`.
  BugMechanic(puzzle::Mechanic mechanic, Node& flightLayer, bool isWingedCreature = true);

  puzzle::BaseMechanicView* GetBaseMechanicView(puzzle::LetterView& cell) override;
  // The visitor's cell was opened: it is the visitor mechanic's to fly away.
  void UseCell(puzzle::LetterView& cell, puzzle::BaseMechanicView& view) override;
  // A visitor's cell is kept on a restored board only where this run placed it.
  bool DropsFromRestoredBoard(const puzzle::Cell& cell) const override;

  // Flies the view from `startPosition` onto the button's seat; `finishFlyCallback` runs as it lands.
  void Use(puzzle::BaseMechanicView& view, RetentionMechanicView& button, Action finishFlyCallback);

  puzzle::Mechanic Id() const { return _mechanic; }
  const visitor_rules::Visitor& Visitor() const { return *visitor_rules::Find(_mechanic); }
  Node& FlightLayer() const { return *_flightLayer; }

  // Turns a visitor to face left or right. The rigs are drawn facing right, and mirror to face left.
  static void Face(puzzle::BaseMechanicView& view, bool toLeft);
  // The rig rests, now and then doing its action, never twice running.
  static void PlayIdle(puzzle::AnimationSkeletonView& skeleton, const visitor_rules::AnimationSetting& setting,
                       bool isLastAction = false);
  // Loops the flying clip, beating the wing sound on its "wings" cues.
  static void PlayFly(puzzle::AnimationSkeletonView& skeleton, const visitor_rules::AnimationSetting& setting);
  // The flight's sound, fading out over its last 0.3 s.
  static void PlaySoundForLadyBug(Object& owner, float duration, presentation::SoundType sound);
  // How long a flight of this many world units lasts at this pace.
  static float FlightSeconds(puzzle::AnimationSkeletonView& skeleton, std::string_view flyKey, float distance,
                             float stepDuration);

 protected:
  puzzle::Mechanic _mechanic;
  Ref<Node> _flightLayer;
  bool _isWingedCreature;
};

// While her countdown runs, the ladybug hops on the pizza from the first to the second letter of a word still to find.
class LadyBugLogicMechanic : public BugMechanic {
 public:
  explicit LadyBugLogicMechanic(Node& flightLayer);

  Task<> AwakeCall(frame::BreakerHelper& breaker) override;
  void CloseLevel(float delay, bool isCompleteGame) override;

  // Starts the hops, once in a run, or tells them that the countdown has ended.
  void Run(bool isActivity);
  // Stops a hop under way; with `isRunTask` the hops go on, else they wait for the next letting go.
  void Restart(bool isRunTask);
  void RestartIfEqualsChoose(const puzzle::LetterView& cell);
  // Her tutorial, the first time, and then `callback`.
  void ShowTutorial(Action callback);

 private:
  Task<> HopTask();
  void Hop(puzzle::LetterSelectView& start, puzzle::LetterSelectView& finish);
  void ReturnPlume();

  std::optional<visitor_rules::LadybugGoal> _goal;
  Ref<puzzle::BaseMechanicView> _ladyBugView;
  Ref<presentation::PlumeView> _plume;
  Tween _sequence;
  presentation::SoundHandle _hopSound;
  bool _isRunTask = false;
  // The last hop was stopped before its end; the pause follows the swipes until the next hop starts.
  bool _isHopStopped = false;
  bool _isActivity = false;
  bool _isTutorialDialogOpen = false;
  bool _isPause = true;
};

class ButterflyLogicMechanic : public BugMechanic {
 public:
  explicit ButterflyLogicMechanic(Node& flightLayer) : BugMechanic(puzzle::Mechanic::Butterfly, flightLayer) {}
};

// The golden butterfly's chest drops coins onto the free cells.
class GoldenButterflyLogicMechanic : public BugMechanic {
 public:
  static constexpr size_t MaxSoundsCoins = 5;

  // The chest opens in `chestLayer`, over the board.
  GoldenButterflyLogicMechanic(Node& flightLayer, Node& chestLayer);

  // The cells that a coin could land on.
  static int Amount();
  // Opens the chest and drops up to `maxCoins` coins; `callback` runs once it has closed. The coins are on their cells
  // and stored from the tap on, so that the game may end at any frame of the show.
  void Use(Action callback, int maxCoins);
  using BugMechanic::Use;

 private:
  void PlayThroughQueue(std::deque<presentation::SoundHandle>& queue, presentation::SoundType sound);
  void DropCoin(puzzle::LetterView& cell, bool isLast);

  Ref<Node> _chestLayer;
  Ref<Node> _chest;
  std::deque<presentation::SoundHandle> _queueMvSfxButterflyChestCoins;
  std::deque<presentation::SoundHandle> _queueSfxCoinsMoneyBox;
};

class TrainRetentionMechanic : public BugMechanic {
 public:
  explicit TrainRetentionMechanic(Node& flightLayer) : BugMechanic(puzzle::Mechanic::Train, flightLayer, false) {}
};

}  // namespace morvane::engagement
