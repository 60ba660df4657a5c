/*
 * Keeps colour stops in rising order and finds a colour by mixing the two stops on either side of
 * a share.
 */
#include "engine/core/gradient.h"

namespace morvane {

Gradient::Gradient(std::initializer_list<Color> colors) {
  // Three colours land at 0, 0.5 and 1; a single one stays at 0.
  const float step = colors.size() > 1 ? 1.f / static_cast<float>(colors.size() - 1) : 0;
  for (const Color& color : colors) _stops.push_back({step * static_cast<float>(_stops.size()), color});
}

Gradient Gradient::FromStops(std::vector<Stop> stops) {
  Gradient gradient;
  gradient._stops = std::move(stops);
  return gradient;
}

Gradient Gradient::Fade(float inShare, float outShare) {
  constexpr Color kFaded = kWhite.WithAlpha(0);
  return FromStops({{0, kFaded}, {inShare, kWhite}, {1 - outShare, kWhite}, {1, kFaded}});
}

Color Gradient::At(float share) const {
  if (_stops.empty()) return kWhite;
  // The first stop beyond the share, so the divisor below is above zero even where stops coincide.
  // Fade(0.25, 0.25) at 0.125 is halfway to the stop at 0.25, which gives alpha 0.5.
  const auto next = std::ranges::upper_bound(_stops, share, {}, &Stop::at);
  if (next == _stops.begin()) return next->color;
  const Stop& last = *(next - 1);
  return next == _stops.end() ? last.color : Mix(last.color, next->color, (share - last.at) / (next->at - last.at));
}

}  // namespace morvane
