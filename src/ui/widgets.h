#pragma once

#include "engine/input/touchable.h"
#include "engine/tween/tween.h"
#include "ui/text.h"
#include "ui/theme.h"

namespace morvane::ui {

// The red count on a button's corner. It grows with its text.
class Badge : public Component {
 public:
  // Hidden at 0.
  void SetCount(int count);
  // Hidden when empty.
  void SetText(std::string_view text);

 private:
  void OnCreate() override;

  Ref<Label> _label;
};

// A groove that fills from the left, with room for a text in its middle.
class Bar : public Component {
 public:
  explicit Bar(const Tone& tone) : _tone(tone) {}

  // From 0 to 1.
  float Value() const { return _value; }
  void SetValue(float value);
  Tween AnimateTo(float value, float seconds);
  void SetText(Text text);

 private:
  void OnCreate() override;

  Tone _tone;
  Ref<Node> _filling;
  Ref<Label> _label;
  float _value = 0;
};

// A switch. Its state shows in the knob's side and a tick as well as in its colour.
class Toggle : public Touchable {
 public:
  bool IsOn() const { return _on; }
  // Without raising Changed.
  void SetOn(bool on);

  // When the player flips it.
  Event<bool> Changed;

 private:
  void OnCreate() override;
  void Slide(bool on);

  Ref<Node> _lit;
  Ref<Node> _knob;
  Tween _slide;
  bool _on = false;
};

// A box to type in. It takes the keyboard when it is tapped and gives it up at a press elsewhere.
class TextField : public Touchable {
 public:
  TextField(Text placeholder, int maxLength) : _placeholder(std::move(placeholder)), _maxLength(maxLength) {}

  const std::string& Value() const { return _value; }
  // Without raising anything.
  void SetValue(std::string value);
  // Red text says that what was typed was refused and nothing was kept.
  bool IsRed() const { return _red; }
  void SetRed(bool red);

  Event<const std::string&> Changed;
  Event<const std::string&> Submitted;
  // The player is done with it: Enter, a press elsewhere, or the field going away while it had the keyboard.
  Event<const std::string&> EditEnded;

 private:
  void OnCreate() override;
  void OnDisable() override { SetFocused(false); }
  void SetFocused(bool focused);
  void Type(const std::string& typed);
  void Refresh();

  Text _placeholder;
  int _maxLength;
  std::string _value;
  Ref<Label> _label;
  bool _focused = false;
  bool _red = false;
};

}  // namespace morvane::ui
