/*
 * Builds a tile in layers: the state overlays in a panel of their own, the letter over them, and
 * the LastWord overlay on the tile itself. The looks come from a table indexed by state. A grid
 * tile also gets a touch area, and a traced one does not.
 */
#include "puzzle/grid/arrangement_letters.h"
#include "puzzle/grid/letter_view.h"
#include "ui/box.h"

namespace morvane::puzzle {
namespace {

using State = StateViewHelper::State;

struct Look {
  const char* sprite;
  TextStyle letter;
};

constexpr float kLetterSize = 62;
// The face of a tile lies above its middle, because of the lip below it.
constexpr float kFaceLift = 0.027f;
// From the middle of a cell to the middle of the gap around its tile.
constexpr float kReachOfATap = 0.38f;

constexpr TextStyle White(Color shadow) {
  return {.font = Font::Black, .size = kLetterSize, .shadowOffset = {0, -3}, .shadowColor = shadow, .wrap = false};
}

constexpr TextStyle kInk{.font = Font::Black, .size = kLetterSize, .color = Color::Hex(0x7A4A1E), .wrap = false};

// In the order of the states.
constexpr Look kLooks[] = {
    {"game/tile_empty", kInk},
    {"game/tile_solved", White(ui::Tomato.lip)},
    {"game/tile_error", White(ui::Ink)},
    {"game/tile_right", White(ui::Cheese.lip)},
    {"game/tile_duplicate", White(ui::Sky.lip)},
    {"game/tile_hint", kInk},
    {"game/tile_bonus", White(Color::Hex(0x5E2A96))},
    {"game/tile_last_word", kInk},
};
// Catches a missing look, but not two in the wrong order.
static_assert(std::size(kLooks) == StateViewHelper::kStateCount);

constexpr Look kTraced{"game/tile_traced", White(ui::Basil.lip)};

// A traced tile differs from a grid tile only in Success.
const Look& LookOf(State state, TileKind kind) {
  return kind == TileKind::Traced && state == State::Success ? kTraced : kLooks[static_cast<size_t>(state)];
}

}  // namespace

void LetterView::Layout() {
  ui::Box tile(this);
  panelForState = &tile.Group({.name = "States", .at = ui::Fill()}).GetNode();
  letter = &tile.Label(
      {.name = "Letter", .at = ui::At({0.5f, 0.5f + kFaceLift}, {}), .size = Vec2(ArrangementLetters::kDefaultSize)});
  letter->GetNode().SetActive(false);
  // OnCreate then finds no touchable and leaves the tile without a tap handler.
  if (_kind == TileKind::Traced) return;

  GetNode().Add<Touchable>().hitFilter = [this](Vec2 point) {
    // A square around the centre: in a cell of 120 it reaches 45.6, half the pitch of 91.2, so the
    // areas of neighbours in a row meet without overlapping.
    return std::max(std::abs(point.x), std::abs(point.y)) <= GetNode().Width() * kReachOfATap;
  };
}

Node& LetterView::MakeOverlay(State state) {
  ui::Box parent(state == State::LastWord ? &GetNode() : panelForState.Get());
  return parent.Image({.name = "State", .sprite = LookOf(state, _kind).sprite, .at = ui::Fill()}).GetNode();
}

void LetterView::DressLetter(State state) { letter->SetStyle(LookOf(state, _kind).letter); }

}  // namespace morvane::puzzle
