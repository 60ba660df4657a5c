#pragma once

#include "engine/core/geometry.h"
#include "engine/tween/tween.h"
#include "engine/util/date_time.h"
#include "frame/pools/base_pool.h"

namespace morvane {
class Label;
class Touchable;
}  // namespace morvane

namespace morvane::puzzle {

class Platter;

// A letter on the pizza. It turns the finger's comings and goings into selections of its platter.
class LetterSelectView : public frame::BaseObject<LetterSelectView> {
 public:
  // The radius of its disc at scale 1.
  static constexpr float kRadiusVisibleArea = 50;

  // Readies it for a level, invisible until it is shown.
  void ReInit(Platter& platter, char32_t character, float defaultScale);
  // At a slightly random slant, as if laid by hand.
  static float RandomTilt();

  char32_t Character() const { return _character; }
  // Its slot on the circle.
  int Index() const { return _index; }
  void SetIndex(int index) { _index = index; }

  // True while it can be selected: false once it is, and between words.
  bool Activity = false;

  void Show();
  void ShowMoment();
  // Eases back to the resting look.
  void Down();
  void PunchRotation(float degrees);
  // Sizes what catches the finger, as a share of the usual size.
  void SetHitArea(float scale, bool isCircle);
  // What catches the finger, as SetHitArea sized it.
  Node& HitArea() const;

 private:
  void OnCreate() override;
  void Initialized() override;
  void Clear() override;

  void OnPointerDown();
  void OnPointerEnter();
  void OnPointerExit();
  void OnPointerClick();
  void TryToSelect();
  void Up();
  void EaseTo(float scale, float strokeAlpha);
  // Whether the guided level refuses it as the word's next letter; if so it shakes.
  bool IsFailureFirstLevelTutorialView();

  Ref<Label> glyph;
  Ref<Label> selectedGlyph;
  Ref<Node> stroke;
  Ref<Touchable> letterSelectPointerHandler;

  Ref<Platter> _platter;
  char32_t _character = 0;
  int _index = 0;
  float _defaultScale = 1;
  bool _blockClickSelection = true;
  DateTime _blockSelectionTime;
  bool _isFailureFirstLevelTutorialView = false;
  Tween _show;
  Tween _look;
  Tween _doPunchRotation;
};

}  // namespace morvane::puzzle
