#pragma once

#include <string_view>

#include "analytics/reports/resource_type.h"
#include "mechanics/board/board_access.h"
#include "puzzle/controls/base_button_view.h"
#include "puzzle/levels/descriptions_helper.h"

namespace morvane {
class Label;
}

namespace morvane::frame {
class AmountData;
}

namespace morvane::ui {
class Badge;
}

namespace morvane::mechanics {

// A paid hint on the game screen: it appears from its kind's level on, shows the free hints of that kind or else its
// price, and charges one use. Once a kind was given, its button stays in every town.
class BaseHintButtonView : public puzzle::BaseButtonView {
 public:
  struct Kind {
    puzzle::Mechanic mechanic;
    frame::AmountData& (*stock)();
    int (*cost)();
    int (*startLevel)();
    analytics::ResourceType whenCoins;
    analytics::ResourceType whenFree;
    // What the marketing partner hears of a free use, and the tutorial that a use makes unnecessary.
    std::string_view useType;
    std::string_view tutorial;
    std::string_view icon;
  };

  explicit BaseHintButtonView(const Kind& kind);

  void ReInit(frame::Town& town) override;
  void OnClick() override;

  puzzle::Mechanic Mechanic() const { return _kind.mechanic; }
  // -1 while the kind was never given.
  int AmountFree() const;
  int Cost() const { return _kind.cost(); }

  void UpdateState();
  // A free hint when there is one, else the price.
  void DecreaseFreeOrCoins();
  // The bounce of a tap that is taken.
  void PlayClickAnimation();
  // Opens cells; the caller has checked that play is on and that the player can pay.
  void Use(Views cells, bool isVideo);

 protected:
  virtual void UseMechanic(Views cells, bool isVideo) = 0;

 private:
  // A tutorial window closes a little after the tap that it waited for, and until then a window is open.
  static constexpr int kTutorialWaitTries = 10;

  void OnCreate() override;
  void UseOnceTutorialGone(int tries);
  void ShowFree(int amount);
  void ApplyScale();

  const Kind& _kind;
  Ref<Node> price;
  Ref<Label> priceText;
  Ref<ui::Badge> freeView;
  bool _isHintActivity = false;
};

class HintLetterButtonView : public BaseHintButtonView {
 public:
  HintLetterButtonView();

 private:
  void UseMechanic(Views cells, bool isVideo) override;
};

class HintLightningButtonView : public BaseHintButtonView {
 public:
  HintLightningButtonView();

 private:
  void UseMechanic(Views cells, bool isVideo) override;
};

class HintPointerButtonView : public BaseHintButtonView {
 public:
  HintPointerButtonView();

 private:
  void UseMechanic(Views cells, bool isVideo) override;
};

// "99+" from a hundred up.
std::string AmountToString(int amount);

}  // namespace morvane::mechanics
