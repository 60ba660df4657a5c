/*
 * Creates the four hint buttons and the shuffle button, each filling its place on the game screen,
 * and returns references to them.
 */
#include "mechanics/board/mix_platter_letters_logic_mechanic.h"
#include "mechanics/hints/hint_button_view.h"
#include "mechanics/hints/hint_buttons.h"
#include "mechanics/hints/video_view.h"
#include "puzzle/screen/game_screen.h"
#include "ui/box.h"

namespace morvane::mechanics {
namespace {

template <class View>
View& AddButton(Node* place, std::string name) {
  return ui::Box(place).Add<View>({.name = std::move(name), .at = ui::Fill()});
}

}  // namespace

HintButtons LayOutHintButtons(puzzle::GameScreen& screen) {
  const auto& places = screen.places;
  // HintButtons consists of references, so the buttons must exist as it is built and none can be
  // filled in later. They are created in the order written, which has to match the order of the
  // struct's members.
  HintButtons buttons{
      .letter = AddButton<HintLetterButtonView>(places.letterHint, "HintButton"),
      .lightning = AddButton<HintLightningButtonView>(places.lightningHint, "LightningButton"),
      .pointer = AddButton<HintPointerButtonView>(places.pointerHint, "PointerButton"),
      .tv = AddButton<HintTvButtonView>(places.videoHint, "VideoButton"),
      .shuffle = AddButton<MixPlatterLettersButtonView>(places.shuffle, "ShuffleButton"),
  };
  return buttons;
}

}  // namespace morvane::mechanics
