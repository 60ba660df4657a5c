#pragma once

#include <vector>

#include "economy/boxes/box_product.h"
#include "economy/boxes/purchases_manager.h"
#include "engine/core/geometry.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace morvane {
class Image;
class Label;
class Rig;
}  // namespace morvane

namespace morvane::economy {

class ReceptionsView;
class RemunerationAutoOpen;
class RemunerationButton;

namespace box_remuneration {

// One good of a bought box.
class RemunerationElement : public Component {
 public:
  static constexpr float kSize = 132;

  void ReInit(const BoxValue& value, Vec2 startPosition);
  Tween Appearance(Vec2 start, Vec2 target, float step, float scale);
  Tween FlyToCoinsView();
  BoxValueType Type() const { return _value.Type; }

 private:
  void OnCreate() override;

  Ref<Image> icon;
  Ref<Label> amountText;
  BoxValue _value;
};

}  // namespace box_remuneration

// Shows what a bought box holds: the goods come out one by one over a dark background, and a tap (or the back key)
// sends each to its counter. The goods were credited already; this only shows them.
class BoxRemunerationManager : public Component, public IBuyFinish {
 public:
  // Seconds of a good's way out per unit of distance, and how far through it the next one sets off.
  static constexpr float stepDurationOutStartPosAnchored = 0.0016f;
  static constexpr float scaleForBiasAtStartPosition = 0.35f;
  static constexpr float showDuration = 0.3f;

  // A box without goods shows nothing, and `finish` runs at once.
  void Show(const BoxProduct& box, Action finish, bool fireworks);
  bool IsActivity() const;
  void OnClickGetBackgroundButton();

  void BuySuccess(const BoxProduct& box) override { Show(box, {}, true); }

  // The hint buttons of the game screen show their new stocks.
  static void RefreshReceptionButtons();

 private:
  void OnCreate() override;
  void Layout();
  void Open();
  bool HoldsBoosters(const ReceptionsView& boosters) const;
  void Hide();
  void AfterHide();
  Vec2 StartPoint() const;

  Ref<Node> canvas;
  Ref<Node> backgroundCanvasGroup;
  Ref<Node> remunerationElements;
  Ref<Node> startPointRectTransform;
  Ref<Node> fireworkParent;
  // The chest that the goods come out of.
  Ref<Rig> chest;
  Ref<RemunerationAutoOpen> remunerationAutoOpen;
  Ref<RemunerationButton> bottomTextButton;
  std::vector<Ref<box_remuneration::RemunerationElement>> _elements;
  // The booster counters were put away for a box without boosters.
  bool _hidCounters = false;
  Tween _sequence;
  Action _finishCallback;
  bool _readyToGetReward = false;
};

// The main scene's, once the store's services are there.
BoxRemunerationManager* BoxRemuneration();

// The store closes after a take, when it is the top window.
void CloseStoreIfOnTop();

}  // namespace morvane::economy
