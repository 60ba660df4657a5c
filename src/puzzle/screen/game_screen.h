#pragma once

#include "engine/scene/component.h"

namespace morvane {
class Image;
}

namespace morvane::presentation {
class CoinsView;
class ScoreView;
}  // namespace morvane::presentation

namespace morvane::puzzle {

class BoardWithRope;
class BookButtonView;
class CityView;
class ComboVfx;
class DailyLevelProgress;
class GameStateProcess;
class InscriptionsManager;
class KitchenButtonView;
class LanguageGameView;
class Platter;
class SalverWords;

// The picture of the game screen: a tablecloth with the board on it, and below it the table with the pizza. It holds
// the puzzle's own views, and empty places of the right size in which other features lay theirs out.
class GameScreen : public Component {
 public:
  explicit GameScreen(GameStateProcess& play) : _play(play) {}

  // Starts reading the atlas pages that a level's first frame draws, each on a thread of its own, so that the frame
  // waits for none of them: the pizza's page, the largest, takes longer to read than the level to be set up.
  static void ReadAhead();

  Ref<SalverWords> salverWords;
  Ref<Platter> platter;
  Ref<ComboVfx> comboVfx;
  Ref<InscriptionsManager> inscriptionsManager;
  Ref<CityView> cityView;
  Ref<DailyLevelProgress> dailyLevelProgress;
  Ref<KitchenButtonView> kitchenButtonView;
  Ref<LanguageGameView> languageGameView;
  Ref<BookButtonView> bookButtonView;
  Ref<BoardWithRope> boardWithRope;
  Ref<presentation::CoinsView> coinsView;
  Ref<presentation::ScoreView> scoreView;
  // The cloth under the board.
  Ref<Image> tablecloth;

  struct Places {
    // All of the wood, above the board and below the buttons.
    Ref<Node> table;
    // Either side of the traced word.
    Ref<Node> leftCorner;
    Ref<Node> rightCorner;

    // From the top down, left and right of the pizza. There are 30 units for a price below each.
    Ref<Node> shuffle;
    Ref<Node> videoHint;
    Ref<Node> letterHint;
    Ref<Node> pointerHint;
    Ref<Node> lightningHint;

    Ref<Node> coins;
    // On the cream hem of the cloth.
    Ref<Node> scoreLine;
    Ref<Node> banner;
    // The cloth between the top bar and the table, for what lies on it beside the board.
    Ref<Node> onCloth;
    // A row along the cloth's lower edge, over the foot of the board.
    Ref<Node> onClothEdge;
    // The whole screen, over everything else on it.
    Ref<Node> overlay;
  } places;

 private:
  void OnCreate() override;
  void LayOutBackdrop(float tableHeight);
  void LayOutTable(float tableHeight);
  void LayOutTopBar();

  GameStateProcess& _play;
};

}  // namespace morvane::puzzle
