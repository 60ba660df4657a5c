/*
 * Keeps a row of pooled letter tiles in step with the word being traced. Adding or removing a tile
 * lays the whole row out again, while the per-frame update only fades the plate by whether the row
 * is empty. A refused word shakes and fades here, and its tiles then go back to the pool on their
 * own, though the list still names them until Release.
 */
#include "puzzle/platter/recruited_panel.h"

#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "engine/util/strings.h"

namespace morvane::puzzle {
namespace {

constexpr float kTileSize = 74;
constexpr float kTilePitch = 56;
constexpr float kTileY = -3.3f;
constexpr float kPlatePadding = 36;
constexpr float kPlateFadePerSecond = 8;
constexpr float kShakeSeconds = 0.3f;
constexpr float kFadeSeconds = 0.3f;

}  // namespace

void RecruitedPanel::OnCreate() {
  Layout();
  const auto makeTile = [](Node& parent) -> LetterView& {
    return parent.AddChild<LetterView>("Tile", {}, TileKind::Traced);
  };
  _pool.emplace(makeTile, GetNode());
}

std::string RecruitedPanel::GetSalverSymbolsAsString() const {
  std::string word;
  for (const LetterView* tile : _tiles) word += strings::ToUtf8(tile->Symbol);
  return word;
}

void RecruitedPanel::AddLetterRecruited(char32_t symbol, int slot) {
  LetterView& tile = _pool->Pop(GetNode());
  tile.Symbol = symbol;
  tile.IndexChoiceLetter = slot;
  tile.GetNode().SetSize(Vec2(kTileSize));
  tile.AddState(StateViewHelper::State::Success, true, true);
  _tiles.push_back(&tile);
  UpdateRecruitedPanel();
}

void RecruitedPanel::RemoveLetterRecruited() {
  // Only the last tile can go, so the strip must hold at least one.
  _tiles.back()->ReturnInPool();
  _tiles.pop_back();
  UpdateRecruitedPanel();
}

void RecruitedPanel::UpdateRecruitedPanel() {
  // Centres the row on zero: three tiles stand at -56, 0 and 56, on a plate 3 * 56 + 36 = 204
  // wide.
  for (int i = 0; i < Count(); ++i) _tiles[i]->GetNode().SetPosition({(i - (Count() - 1) / 2.f) * kTilePitch, kTileY});
  // An emptied strip keeps its last width while the plate fades out.
  if (Count() > 0) requiredBackground->SetWidth(Count() * kTilePitch + kPlatePadding);
}

void RecruitedPanel::ChangeStateInLetters(StateViewHelper::State state, float degrees) {
  const bool shakes = Count() > 1;
  // With a shake the fade starts halfway through it, at 0.15 s, and ends at 0.45 s; a lone tile
  // fades at once.
  const float fadeAt = shakes ? kShakeSeconds / 2 : 0;
  Timeline timeline(this);
  for (LetterView* tile : _tiles) {
    tile->AddState(state);
    if (shakes) timeline.Insert(0, tween::PunchRotation(tile, degrees, kShakeSeconds));
    timeline.Insert(fadeAt, tween::Fade(tile, 0, kFadeSeconds).SetEase(Ease::InOutCubic));
    timeline.InsertCallback(fadeAt + kFadeSeconds, WhileAlive(tile, [tile] { tile->ReturnInPool(); }));
  }
}

void RecruitedPanel::Update() {
  const float change = kPlateFadePerSecond * world::DeltaTime();
  requiredBackground->SetAlpha(std::clamp(requiredBackground->Alpha() + (_tiles.empty() ? -change : change), 0.f, 1.f));
}

}  // namespace morvane::puzzle
