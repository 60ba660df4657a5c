#pragma once

#include "engagement/country_pictures/picture_loader.h"
#include "puzzle/mechanics/base_mechanic_with_pool.h"

namespace morvane::engagement {

class CustomGameScreenView;

// Hides the country's six decorations on letters, one every few words from the document's level on, and flies each
// into the frame as its letter opens. What has been won of the country is stored, and starts again at the next one.
class CustomGameScreenLogicMechanic : public puzzle::BaseMechanicWithPool {
 public:
  // Won markers fly over everything in `flightLayer`.
  CustomGameScreenLogicMechanic(CustomGameScreenView& view, Node& flightLayer);

  Task<> AwakeCall(frame::BreakerHelper& breaker) override;
  void Apply() override;
  void ShowStartLevelAnimation() override;
  puzzle::BaseMechanicView* GetBaseMechanicView(puzzle::LetterView& cell) override;
  void UseCell(puzzle::LetterView& cell, puzzle::BaseMechanicView& view) override;

  // The marker wears the flag of the level's country.
  void ReInitSkin(puzzle::BaseMechanicView& view) const;
  // The document's first level of the decorations (counted from 1), and whether they are on at all.
  static bool IsActivityMechanic(int& startLevel);

  CustomGameScreenView& View() const { return *_customGameScreenView; }

 private:
  void Use(puzzle::BaseMechanicView& view);

  Ref<CustomGameScreenView> _customGameScreenView;
  Ref<Node> _forMechanicsRectTransform;
  CountryType _countryType = CountryType::Italy;
};

}  // namespace morvane::engagement
