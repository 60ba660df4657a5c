#pragma once

#include "puzzle/mechanics/base_mechanic.h"

namespace morvane::puzzle {

class ComboVfx;
class InscriptionsManager;

// Counts the words found in a row, and from the second on praises the player ever more warmly.
class ComboLogicMechanic : public BaseMechanic {
 public:
  ComboLogicMechanic(InscriptionsManager& inscriptions, ComboVfx& vfx) : _inscriptions(inscriptions), _vfx(vfx) {}

  // A level starts.
  void ReInit();
  // A word was found. Should it end the level, `finishDelay` is raised to the time that its rewards need.
  void Use(float& finishDelay);
  // The streak is broken.
  void Stop();

 private:
  InscriptionsManager& _inscriptions;
  ComboVfx& _vfx;
  int _positionInscription = 0;
  int _maxComboValue = 0;
  bool _isActivity = false;
};

}  // namespace morvane::puzzle
