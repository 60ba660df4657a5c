#pragma once

#include <optional>

#include "analytics/reports/resource_type.h"
#include "engine/core/geometry.h"
#include "mechanics/board/board_access.h"
#include "mechanics/board/marker_show.h"
#include "remote/documents/gift_documents.h"

namespace morvane::mechanics {

// Cash-back: after a hint, a few closed cells may turn into coin cells, which pay when they open. Visitors that leave
// coins on cells name their own flow in the cell's value.
class CoinLogicMechanic : public MarkerMechanic {
 public:
  CoinLogicMechanic();

  // Marks the cells; their coins are shown once a plume has brought them.
  Views Generate(remote::MvHintCashBackSettingsData::HintType hintType);
  // Both, for a hint that has just opened its cells: the coins follow its plumes.
  void GiveCashBack(remote::MvHintCashBackSettingsData::HintType hintType, std::optional<Vec2> from, float duration);
  // Brings the coin of a marked cell from the button, given in world space.
  void FlyCoin(puzzle::LetterView& cell, std::optional<Vec2> from, float duration);

  static bool IsUnavailableLetter(const puzzle::LetterView& cell);

  // Makes a closed cell a coin cell of `flow` at once, so that it is stored with the board that the caller stores in
  // the same frame, while its coin is still on the way: opened before that coin lands, the cell pays all the same.
  void Owe(puzzle::LetterView& cell, analytics::ResourceType flow);
  // The coin of a cell that Owe marked has come: true while it is still to show on the cell, false once the cell was
  // opened or given a view meanwhile.
  bool TakeOwed(puzzle::LetterView& cell);

  void OpenLevel(frame::Town& town) override;
  void UseCell(puzzle::LetterView& cell, puzzle::BaseMechanicView& view) override;
  // A cell that opens before its coin has landed still pays, once.
  void UseCellWithoutView(puzzle::LetterView& cell) override;
  // Pays a coin cell; the flow comes from its value. Returns the coins.
  static int Pay(const puzzle::Cell& cell, Vec2 from);

 private:
  bool ForgetUnshown(const puzzle::LetterView& cell);

  // Marked, and their coins still on the way.
  std::vector<Ref<puzzle::LetterView>> _unshown;
};

}  // namespace morvane::mechanics
