#pragma once

#include <string>
#include <vector>

#include "dialogs/tutorials/i_tutorial.h"
#include "frame/pools/base_pool.h"
#include "puzzle/grid/letter_view.h"

namespace morvane::puzzle {

// The strip above the pizza that spells the word being traced, a tile to a letter, on a plate that fades in and out.
class RecruitedPanel : public Component, public dialogs::ITutorial {
 public:
  const std::vector<LetterView*>& LettersForSalver() const { return _tiles; }
  int Count() const { return static_cast<int>(_tiles.size()); }
  std::string GetSalverSymbolsAsString() const;

  // `slot` is that of the pizza letter which it came from.
  void AddLetterRecruited(char32_t symbol, int slot);
  void RemoveLetterRecruited();
  // Forgets the tiles: whoever was handed them returns them to their pool.
  void Release() { _tiles.clear(); }
  // Gives the tiles a look, shakes them and fades them out.
  void ChangeStateInLetters(StateViewHelper::State state, float degrees);

  Node& GetRectTransform() override { return GetNode(); }

 private:
  void OnCreate() override;
  void Layout();
  void Update() override;
  void UpdateRecruitedPanel();

  Ref<Node> requiredBackground;

  std::optional<frame::BasePool<LetterView>> _pool;
  std::vector<LetterView*> _tiles;
};

}  // namespace morvane::puzzle
