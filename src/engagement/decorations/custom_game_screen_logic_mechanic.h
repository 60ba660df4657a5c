#pragma once

#include <optional>

#include "engagement/pictures/picture_loader.h"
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
  // A letter restored open with its decoration still on it, as when the game ended while the word's letters lit up:
  // the decoration is won all the same, and comes straight into its place.
  void UseCellWithoutView(puzzle::LetterView& cell) override;

  // The marker wears the flag of the level's country.
  void ReInitSkin(puzzle::BaseMechanicView& view) const;
  // The document's first level of the decorations (counted from 1), and whether they are on at all.
  static bool IsActivityMechanic(int& startLevel);
  // The words still to pass before the next decoration, as stored; a damaged count reads as none, with a warning.
  static int StoredWordsToPass();

  CustomGameScreenView& View() const { return *_customGameScreenView; }

 private:
  void Use(puzzle::BaseMechanicView& view);
  // Counts one more decoration won, and stores the board without it in the same frame; the place it takes, if the
  // frame has one left.
  std::optional<int> Collect();

  Ref<CustomGameScreenView> _customGameScreenView;
  Ref<Node> _forMechanicsRectTransform;
  CountryType _countryType = CountryType::Italy;
};

}  // namespace morvane::engagement
