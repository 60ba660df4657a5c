#pragma once

#include <array>
#include <vector>

#include "dialogs/tutorials/i_tutorial.h"
#include "engine/core/action.h"
#include "engine/core/event.h"
#include "engine/core/geometry.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "meta/daily/daily_level_info.h"

namespace morvane {
class Image;
class Label;
}  // namespace morvane

namespace morvane::frame {
class TimerTextView;
}

namespace morvane::ui {
class Button;
}

namespace morvane::meta {

// One pizza of an order: its number, the dish's name and its stars; a filled one is ticked and crossed out.
class OrderView : public Component {
 public:
  static constexpr float kHeight = 46;
  static constexpr float StarSize = 30;

  void ReInit(int index, const OrderElement& element, bool isAddNumber);
  void UpdateLanguage();
  // The stars pop in one by one, and a filled pizza gets its tick.
  Tween UpdateWithAnimation(const OrderElement& element);
  float BodyTextPreferredWidth() const;

 private:
  void OnCreate() override;

  Ref<Label> bodyText;
  std::array<Image*, DailyLevelInfo::kMaxStars> starBackgrounds{};
  std::array<Image*, DailyLevelInfo::kMaxStars> stars{};
  Ref<Image> success;
  Ref<Node> crossedOut;

  int _index = 0;
  OrderElement _element;
  bool _isAddNumber = false;
};

// The card of an order's pizzas, with the rows, a countdown and, in the kitchen, the cook button. A tutorial may lift
// it, and then hears of the cook button.
class OrderList : public Component, public dialogs::ITutorial {
 public:
  explicit OrderList(bool hasCookButton) : _hasCookButton(hasCookButton) {}

  void ReInit(bool isActivity, const DailyLevelInfo& info);
  void UpdateLanguage();
  OrderView& Row(int index) const { return *_orderViews.at(index); }
  frame::TimerTextView& Timer() const { return *timerTextView; }
  Tween Show();
  Tween Hide();
  bool IsActivity() const { return _isActivity; }

  Node& GetRectTransform() override { return GetNode(); }
  void AddOnClick(Owner owner, Action onClick) override { OnClickAction.Subscribe(owner, std::move(onClick)); }
  void RemoveOnClick(Owner owner) override { OnClickAction.Unsubscribe(owner); }

  // Raised by the cook button.
  Event<> OnClickAction;

 private:
  void OnCreate() override;
  void OnClickCook();

  Ref<Node> card;
  Ref<Node> rows;
  Ref<frame::TimerTextView> timerTextView;
  Ref<ui::Button> cookButton;
  std::vector<OrderView*> _orderViews;
  bool _hasCookButton;
  bool _isActivity = false;
  Tween _sequence;
};

// Shows itself with a pop and a sound, or goes; the order's cards share it.
Tween PopAnimation(Node& node, float duration, bool isShow, Ease ease, bool isSound);

}  // namespace morvane::meta
