/*
 * Puts together a count badge, a fill bar, a switch and a text field from nodes, images and
 * labels. OnCreate builds the parts and keeps references to those that change later, so the
 * methods that draw need it to have run. The bar, the switch and the field store their state and
 * show it through one method each: SetValue, Slide and Refresh.
 */
#include "ui/widgets.h"

#include "engine/input/input.h"
#include "engine/tween/tweens.h"
#include "engine/util/strings.h"
#include "ui/box.h"

namespace morvane::ui {
namespace {

constexpr float kBadgePadding = 24;
constexpr float kSlideSeconds = 0.16f;

}  // namespace

void Badge::OnCreate() {
  GetNode().Add<Capsule>("ui/badge");
  TextStyle style = Heading.Sized(22).Colored(kWhite);
  style.wrap = false;
  _label = Box(this).Label({.name = "Count", .style = style, .at = Fill({.bottom = 2})});
}

void Badge::SetCount(int count) { SetText(count > 0 ? std::to_string(count) : ""); }

void Badge::SetText(std::string_view text) {
  GetNode().SetActive(!text.empty());
  _label->SetText(text);
  // The width never drops below the height, so a short text keeps the capsule round: at height 40
  // a label of 10 gives 40, and one of 30 gives 54.
  GetNode().SetWidth(std::max(GetNode().Height(), _label->PreferredWidth() + kBadgePadding));
}

void Bar::OnCreate() {
  GetNode().Add<Capsule>("ui/bar_track");
  Box box(this);
  _filling = box.Pill({.name = "Filling", .sprite = std::string("ui/bar_") + _tone.name, .at = Fill()}).GetNode();
  _label =
      box.Label({.name = "Amount", .style = Light.Sized(std::max(19.f, GetNode().Height() * 0.7f)), .at = Fill(-6)});
  SetValue(0);
}

// The filling is never shorter than its own round ends.
void Bar::SetValue(float value) {
  _value = std::clamp(value, 0.f, 1.f);
  _filling->SetActive(_value > 0);
  // The anchors give the share of the track and sizeDelta adds what the round ends lack: on a
  // track of 200 by 20, a value of 0.5 gives 100 + 10 and 1 gives 200 + 0.
  _filling->SetPlacement({.anchorMin = {0, 0},
                          .anchorMax = {_value, 1},
                          .pivot = {0, 0.5f},
                          .sizeDelta = {GetNode().Height() * (1 - _value), 0}});
}

Tween Bar::AnimateTo(float value, float seconds) {
  // The old animation must stop first, or both would set the value. The new one starts from the
  // value reached so far.
  tween::KillAll(this);
  return tween::Value(this, _value, value, seconds, [this](float now) { SetValue(now); });
}

void Bar::SetText(Text text) { ui::SetText(*_label, std::move(text)); }

void Toggle::OnCreate() {
  const float height = GetNode().Height();
  GetNode().Add<Capsule>("ui/bar_track");
  // Half of what is missing goes to each side: a switch 20 below kSmallestTarget gets 10, a taller
  // one 0.
  hitMargin = Vec2(std::max(0.f, kSmallestTarget - height) / 2);
  Box lit = Box(this).Pill({.name = "Lit", .sprite = "ui/bar_basil", .at = Fill()});
  lit.Image({.name = "Tick", .sprite = "ui/icon_check", .at = Left(height * 0.6f, 1), .size = Vec2(height * 0.6f)});
  _lit = lit.GetNode();
  _knob = Box(this).Image({.name = "Knob", .sprite = "ui/round_cream", .size = Vec2(height * 1.3f)}).GetNode();
  SetOn(false);
  Click.Subscribe(this, [this] {
    Slide(!_on);
    Changed.Raise(_on);
  });
}

void Toggle::SetOn(bool on) {
  Slide(on);
  _slide.Complete();
}

void Toggle::Slide(bool on) {
  _on = on;
  // Puts the knob's middle over the middle of a round end: 100 by 40 gives 30 either way.
  const float reach = (GetNode().Width() - GetNode().Height()) / 2;
  _slide.Kill();
  _slide = Timeline(this)
               .Append(tween::MoveX(_knob, on ? reach : -reach, kSlideSeconds))
               .Join(tween::Fade(_lit, on ? 1 : 0, kSlideSeconds));
}

void TextField::OnCreate() {
  GetNode().Add<Image>("ui/inset");
  _label = Box(this).Label({.name = "Value", .at = Fill({kMargin, kGap / 2, kMargin, kGap / 2})});
  Refresh();
  // A press on the field itself keeps the keyboard, so that placing the caret ends nothing.
  input::AnyDown().Subscribe(this, [this](const Pointer& pointer) {
    if (!GetNode().WorldRect().Contains(pointer.position)) SetFocused(false);
  });
  input::Typed().Subscribe(this, [this](const std::string& typed) { Type(typed); });
  Down.Subscribe(this, [this](const Pointer&) { SetFocused(true); });
}

void TextField::SetValue(std::string value) {
  _value = std::move(value);
  Refresh();
}

void TextField::SetRed(bool red) {
  if (std::exchange(_red, red) != red) Refresh();
}

void TextField::SetFocused(bool focused) {
  // Only a real change goes on, so EditEnded comes once for each time the field had the keyboard.
  if (std::exchange(_focused, focused) == focused) return;
  Refresh();
  if (!focused) EditEnded.Raise(_value);
}

void TextField::Type(const std::string& typed) {
  if (!_focused) return;
  // Works in code points, so that a backspace never cuts a UTF-8 sequence and _maxLength does not
  // count bytes.
  std::u32string letters = strings::ToCodePoints(_value);
  bool submits = false;
  for (const char32_t letter : strings::ToCodePoints(typed)) {
    submits |= letter == U'\n';
    if (letter == U'\b' && !letters.empty()) letters.pop_back();
    if (letter >= U' ' && std::ssize(letters) < _maxLength) letters.push_back(letter);
  }
  SetValue(strings::ToUtf8(letters));
  Changed.Raise(_value);
  if (!submits) return;
  // Enter raises Changed, Submitted and EditEnded, in this order.
  Submitted.Raise(_value);
  SetFocused(false);
}

void TextField::Refresh() {
  // A focused empty field shows the bare caret instead of the placeholder.
  const bool prompts = _value.empty() && !_focused;
  _label->SetStyle(Body.Aligned(Align::Left).Colored(prompts ? MutedInk : _red ? Tomato.dark : Ink));
  SetText(*_label, prompts ? _placeholder : Literal(_focused ? _value + "|" : _value));
}

}  // namespace morvane::ui
