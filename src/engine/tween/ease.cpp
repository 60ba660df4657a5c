/*
 * Turns a share of time into an eased share, either by a named ease or by a curve through keys.
 * The enum, kFamilies and kForms share one order, and both Evaluate and EaseByName count on it, so
 * a new family needs its place in all of them.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace morvane {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kOvershoot = 1.70158f;

float Bounce(float t) {
  // A parabola with its peak, 1 - top, at x = middle. Neighbours meet at 0, at x = 1, 2 and 2.5,
  // so the highest one is the bounce in progress.
  const auto arc = [x = (1 - t) * 2.75f](float middle, float top) { return 1 - top - (x - middle) * (x - middle); };
  return std::max({arc(0, 0), arc(1.5f, 0.75f), arc(2.25f, 0.9375f), arc(2.625f, 0.984375f)});
}

// Each family is given by its "in" form; the other two are mirrored from it. In the order of Ease.
struct Family {
  std::string_view name;
  float (*in)(float);
};

constexpr Family kFamilies[] = {
    {"Sine", [](float t) { return 1 - std::cos(t * kPi / 2); }},
    {"Quad", [](float t) { return t * t; }},
    {"Cubic", [](float t) { return t * t * t; }},
    {"Quart", [](float t) { return t * t * t * t; }},
    {"Quint", [](float t) { return t * t * t * t * t; }},
    {"Expo", [](float t) { return std::exp2(10 * (t - 1)); }},
    {"Circ", [](float t) { return 1 - std::sqrt(1 - t * t); }},
    {"Back", [](float t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); }},
    {"Elastic", [](float t) { return -std::exp2(10 * (t - 1)) * std::sin((10 * t - 10.75f) * 2 * kPi / 3); }},
    {"Bounce", Bounce},
};
constexpr std::string_view kForms[] = {"In", "Out", "InOut"};

}  // namespace

float Evaluate(Ease ease, float t) {
  t = std::clamp(t, 0.f, 1.f);
  if (ease == Ease::Linear || t == 0 || t == 1) return t;
  // InOutCubic is 9, so the index is 8: family 8 / 3 = 2, Cubic, and form 8 % 3 = 2, InOut. At t =
  // 0.25 that gives 0.5 cubed, halved: 0.0625.
  const int index = static_cast<int>(ease) - 1;
  const auto in = kFamilies[index / 3].in;
  switch (index % 3) {
    case 0: return in(t);
    case 1: return 1 - in(1 - t);
    default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}

std::optional<Ease> EaseByName(std::string_view name) {
  if (name == "Linear") return Ease::Linear;
  int index = 0;
  for (const Family& family : kFamilies) {
    for (const std::string_view form : kForms) {
      ++index;
      // "InOutSine" also starts with "In", but the rest, "OutSine", is no family, so the search
      // goes on to "InOut".
      if (name.starts_with(form) && name.substr(form.size()) == family.name) return static_cast<Ease>(index);
    }
  }
  return std::nullopt;
}

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;
  // The next key lies strictly after the time, so the span is above 0 even where two keys share a
  // time.
  const Key& previous = *(next - 1);
  const float span = next->time - previous.time;
  const float t = (time - previous.time) / span;
  const float blend = t * t * (3 - 2 * t);
  return std::lerp(previous.value, next->value, blend) +
         span * t * (1 - t) * ((1 - t) * previous.outTangent - t * next->inTangent);
}

}  // namespace morvane
