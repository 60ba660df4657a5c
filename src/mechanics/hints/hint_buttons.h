#pragma once

namespace morvane::puzzle {
class GameScreen;
}

namespace morvane::mechanics {

class HintLetterButtonView;
class HintLightningButtonView;
class HintPointerButtonView;
class HintTvButtonView;
class MixPlatterLettersButtonView;

struct HintButtons {
  HintLetterButtonView& letter;
  HintLightningButtonView& lightning;
  HintPointerButtonView& pointer;
  HintTvButtonView& tv;
  MixPlatterLettersButtonView& shuffle;
};

// Puts the hint buttons and the shuffle into the places that the game screen keeps for them.
HintButtons LayOutHintButtons(puzzle::GameScreen& screen);

}  // namespace morvane::mechanics
