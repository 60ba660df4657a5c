#pragma once

#include <string_view>

#include <optional>
#include <string>

#include "engagement/visitors/retention_documents.h"
#include "engagement/visitors/visitor_rules.h"
#include "engine/tween/tween.h"
#include "puzzle/mechanics/base_mechanic.h"

namespace morvane::engagement {

class BugMechanic;
class RetentionMechanicView;

// Brings at most one visitor a run: from the document's level on and after its delay, one drawn by weight flies in
// onto a free cell; opening that cell sends it to its side button, which keeps it until its countdowns are over.
class RetentionLogicMechanic : public puzzle::BaseMechanic {
 public:
  // The name under which a visitor that is about holds the board.
  static constexpr std::string_view kBoardHolder = "visitors";

  // The visitors come in from `startRight` or `startLeft`, over everything in `flightLayer`.
  RetentionLogicMechanic(RetentionMechanicView& button, Node& startRight, Node& startLeft);

  Task<> AwakeCall(frame::BreakerHelper& breaker) override;
  void OpenLevel(frame::Town& town) override;
  void StartLevelLastStep() override;
  void CloseLevel(float delay, bool isCompleteGame) override;

  // Where this run's visitor was placed; empty before that.
  const std::string& GenerateInfo() const { return _generateInfo; }
  // The placement text that a cell of the level in play would have.
  static std::string InfoOf(const puzzle::Cell& cell);

  bool IsActivityRetentionMechanic() const { return _retentionMechanic != nullptr; }
  bool IsActivityTimerProcessing() const { return _isActivityTimerProcessing; }

  // The visitor's cell opened: false leaves its view to be given back, as the level is over and the flight waits.
  bool Use(puzzle::BaseMechanicView& view, puzzle::Mechanic mechanic, Vec2 startPosition);
  // The button is done with the visitor.
  void FlyAway(Action callback, puzzle::Mechanic mechanic);

 private:
  Task<> DelayActivateMechanic(float delayActivate);
  void FirstStepFly();
  Task<> FlyToOpen();
  void FlyBaseMechanicView(puzzle::BaseMechanicView& view, puzzle::Mechanic mechanic, Vec2 startPosition,
                           Action callback);
  void Arrive(Action callback);
  BugMechanic* BugOf(puzzle::Mechanic mechanic) const;
  Node& StartPoint() const;

  Ref<RetentionMechanicView> _retentionMechanicView;
  Ref<Node> _startPositionForMechanic[2];
  // A copy of the document's entry, which the next fetch may replace.
  std::optional<RetentionMechanic> _entry;
  const RetentionMechanic* _retentionMechanic = nullptr;
  Ref<puzzle::BaseMechanicView> _baseMechanicView;
  Tween _sequenceFirstFly;
  std::string _generateInfo;
  Vec2 _startPointPosition{};
  bool _isFlyToOpen = false;
  bool _isFirstStepFly = false;
  bool _isFirstLoading = false;
  bool _isActivityTimerProcessing = false;
  // One activation wait at a time, so that one run never brings two visitors.
  bool _isActivationPending = false;
};

}  // namespace morvane::engagement
