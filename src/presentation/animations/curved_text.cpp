#include "presentation/animations/curved_text.h"

#include <numbers>

#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "frame/localization/localized.h"

namespace morvane::presentation {
namespace {

// The curve's values are tenths of its scale, so a scale of 1 lifts the middle of an arch by a few units.
constexpr float kScaleUnits = 10;
constexpr float kTangentStep = 0.0001f;

Label::Warp Bending(const Curve& curve, float scale, const Label& label) {
  return [curve, scale, &label](Vec2 glyph) {
    // The curve spans the text itself, which a centred label keeps in its middle.
    const Rect bounds = label.GetNode().LocalRect();
    const float width = std::min(bounds.Width(), label.PreferredWidth());
    const bool centred = label.Style().align == Align::Center;
    const float minX = centred ? bounds.Center().x - width / 2 : bounds.min.x;
    const float maxX = centred ? bounds.Center().x + width / 2 : bounds.max.x;
    return BendGlyph(curve, scale * kScaleUnits, minX, maxX, glyph);
  };
}

}  // namespace

Transform BendGlyph(const Curve& curve, float scale, float minX, float maxX, Vec2 glyph) {
  const float width = maxX - minX;
  if (width <= 0) return {};
  const float x0 = (glyph.x - minX) / width;
  const float x1 = x0 + kTangentStep;
  const float y0 = curve.Evaluate(x0) * scale;
  const float y1 = curve.Evaluate(x1) * scale;
  const Vec2 tangent = glm::normalize(Vec2(x1 * width + minX - glyph.x, y1 - y0));
  const float degrees = std::atan2(tangent.y, tangent.x) * 180 / std::numbers::pi_v<float>;
  return Transform::From({0, y0}, degrees, Vec2(1));
}

void WrapTextView::Run() {
  if (std::exchange(_running, true)) return;
  // The label asks for the bend each time it lays its glyphs out, so a new text bends as well.
  _label.SetWarp(Bending(vertexCurve, curveScale, _label));
}

void WrapTextView::Stop() {
  if (!std::exchange(_running, false)) return;
  _label.SetWarp({});
}

void WarpTextExampleView::ReInit(std::string key) {
  _label.SetText(frame::Localized::Instance().GetLanguageText(key));
  const float scale = _label.PreferredWidth() * scaleWidthForWrap;
  _label.SetWarp(Bending(vertexCurve, scale / kScaleUnits, _label));
}

}  // namespace morvane::presentation
