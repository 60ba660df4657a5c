/*
 * Counts the found words of a streak, hands the capped count to the skill points mechanic, and
 * from the second word on starts the effects and the praise. ReInit must run before Use, as it
 * reads the limits from the remote config. Points are passed on even while praise is switched off.
 */
#include "puzzle/combo/combo_logic_mechanic.h"

#include "analytics/reports/level_reports.h"
#include "frame/registry/manager_singletons.h"
#include "frame/storage/prefs.h"
#include "mechanics/board/opener_logic_mechanic.h"
#include "mechanics/ranks/skill_points_logic_mechanic.h"
#include "puzzle/combo/combo_vfx.h"
#include "puzzle/combo/inscriptions.h"
#include "puzzle/mechanics/mechanics_manager.h"
#include "remote/config/remote_configs_manager.h"

namespace morvane::puzzle {
namespace {

constexpr int kFirstPraisedWord = 2;
constexpr int kFirstEpicWord = 6;

}  // namespace

void ComboLogicMechanic::ReInit() {
  _maxComboValue = remote::Config().MvMaxCombo.Value();
  // Praise is off if the maximum is 0 or the current level comes before the first one with skill
  // points.
  _isActivity =
      _maxComboValue > 0 && frame::Prefs::Instance().CurrentLevel() >= remote::Config().MvSkillPointsFirstLvl.Value();
  _positionInscription = 0;
  _vfx.Stop();
}

void ComboLogicMechanic::Use(float& finishDelay) {
  ++_positionInscription;
  frame::Services().MechanicsManager().GetMechanic<mechanics::SkillPointsLogicMechanic>().Use(
      std::min(_positionInscription, _maxComboValue), finishDelay);
  if (!_isActivity || _positionInscription < kFirstPraisedWord) return;

  // The second word gives index 0, the fifth gives 3, and the sixth, the first epic one, gives 4.
  const int index = _positionInscription - kFirstPraisedWord;
  const bool isEpic = _positionInscription >= kFirstEpicWord;
  _vfx.Play(index);
  _inscriptions.ShowInscription(isEpic, index);
  analytics::GoodJobReportEvent::Send(isEpic, _positionInscription);
  if (isEpic) frame::Services().Get<mechanics::StandardLogicMechanic>().GenerateAfterInscription();
}

void ComboLogicMechanic::Stop() {
  if (!_isActivity) return;
  _vfx.Stop();
  _positionInscription = 0;
}

}  // namespace morvane::puzzle
