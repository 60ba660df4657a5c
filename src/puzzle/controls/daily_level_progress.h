#pragma once

#include <array>

#include "dialogs/tutorials/i_tutorial.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace morvane {
class Label;
}

namespace morvane::ui {
class Bar;
}

namespace morvane::puzzle {

// The bar of a daily level, which fills with the pizzas collected and lights a star at each of three marks. The count
// is stored, so it survives leaving the level.
class DailyLevelProgress : public Component, public dialogs::ITutorial {
 public:
  // It is shown for daily levels only.
  void ReInit(bool isDailyLevel, int countWords);

  void ResetProgress();
  bool IsNextStepAvailable() const;
  // Counts one more, unless all were collected. The bar follows with UpdateProgressAnimation.
  bool IncrementProgress();
  Tween UpdateProgressAnimation();
  int AmountStars() const;

  // Where collected pizzas fly.
  Node& PizzaRectTransform() const { return *pizza; }
  Node& GetRectTransform() override { return GetNode(); }

 private:
  static constexpr size_t kStars = 3;
  // How full the bar is at each star.
  static constexpr std::array<float, kStars> kProgressPositions{0.36f, 0.64f, 0.92f};

  void OnCreate() override;
  float GetCurrentPositionProgress() const;
  void UpdateProgress();
  void UpdateStars(bool isAnimated);

  Ref<Node> pizza;
  Ref<Label> allAmountText;
  Ref<ui::Bar> bar;
  std::array<Node*, kStars> stars{};
  std::array<Label*, kStars> amountPizzasTexts{};

  std::array<float, kStars> _mvDailyLevelStarProgress{};
  int _countWords = 0;
};

}  // namespace morvane::puzzle
