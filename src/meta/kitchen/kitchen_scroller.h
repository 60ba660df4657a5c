#pragma once

#include "engine/core/action.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace morvane {
class ScrollView;
}

namespace morvane::ui {
class Button;
}

namespace morvane::meta {

// Moves the kitchen sideways: by a finger, by holding one of the two arrows, or by the kitchen itself to show a
// souvenir or a visitor.
class KitchenScroller : public Component {
 public:
  // Normalised units per second while an arrow is held.
  static constexpr float kStepMove = 0.45f;
  // Inside this normalised distance from an end, that end's arrow hides.
  static constexpr float kDistanceHideArrow = 0.02f;
  // Seconds of an automatic move across the whole kitchen.
  static constexpr float kTimeMovingLeftToRight = 1.4f;

  KitchenScroller(ScrollView& scrollView, ui::Button& left, ui::Button& right);

  // The kitchen is a row of this many views, each as wide as the screen; a finger, an arrow or the kitchen itself
  // brings one of them whole into sight. One page, or none set: it rests anywhere.
  void SetPages(int count);
  // The view that the kitchen opens on and comes back to after showing something elsewhere.
  void SetHomePage(int page) { _homePage = page; }
  // Centres the content's x, or brings in the page that holds it, then calls `finish`. `finish` always comes: at
  // once where the kitchen fits the screen, and early where a finger or another move stops this one.
  void MoveHorizontal(float position, Action finish = {});
  // Back to the home page; `finish` as for MoveHorizontal.
  void MoveHome(Action finish = {});
  // Where a move to the content's x would end, from 0 to 1.
  float NormalizedGoal(float position) const;
  // The home page's normalised position.
  float HomePosition() const;
  ScrollView& GetScrollView() const { return _scrollView; }

 private:
  void OnCreate() override;
  void LateUpdate() override;

  struct Arrow {
    ui::Button& button;
    bool isHeld = false;
    bool isShown = true;
  };
  void HookUp(Arrow& arrow);
  static void UpdateState(Arrow& arrow, bool isShown);
  // A released arrow lets the kitchen glide on to the next whole view in its direction.
  void Release(Arrow& arrow, float direction);
  void MoveTo(float goal, Action finish);
  // Stops the move under way, if any, and calls what waited for it.
  void StopMove();

  ScrollView& _scrollView;
  Arrow _left;
  Arrow _right;
  Tween _move;
  Action _moveFinish;
  // A finger is down and has not dragged yet.
  bool _isSend = false;
  int _homePage = 0;
};

}  // namespace morvane::meta
