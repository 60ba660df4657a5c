#pragma once

#include "engine/scene/component.h"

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

  SalverWords* salverWords = nullptr;
  Platter* platter = nullptr;
  ComboVfx* comboVfx = nullptr;
  InscriptionsManager* inscriptionsManager = nullptr;
  CityView* cityView = nullptr;
  DailyLevelProgress* dailyLevelProgress = nullptr;
  KitchenButtonView* kitchenButtonView = nullptr;
  LanguageGameView* languageGameView = nullptr;
  BookButtonView* bookButtonView = nullptr;
  BoardWithRope* boardWithRope = nullptr;
  presentation::CoinsView* coinsView = nullptr;
  presentation::ScoreView* scoreView = nullptr;

  struct Places {
    // All of the wood, above the board and below the buttons.
    Node* table = nullptr;
    // Either side of the traced word.
    Node* leftCorner = nullptr;
    Node* rightCorner = nullptr;

    // From the top down, left and right of the pizza. There are 30 units for a price below each.
    Node* shuffle = nullptr;
    Node* videoHint = nullptr;
    Node* letterHint = nullptr;
    Node* pointerHint = nullptr;
    Node* lightningHint = nullptr;

    Node* coins = nullptr;
    // On the cream hem of the cloth.
    Node* scoreLine = nullptr;
    Node* banner = nullptr;
    // The whole screen, over everything else on it.
    Node* overlay = nullptr;
  } places;

 private:
  void OnCreate() override;
  void LayOutBackdrop(float tableHeight);
  void LayOutTable(float tableHeight);
  void LayOutTopBar();

  GameStateProcess& _play;
};

}  // namespace morvane::puzzle
