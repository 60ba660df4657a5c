/*
 * Picks which way of paying for a shortcut the player is offered. The first overload filters the
 * variants by what the player can use and draws among the rest with a roll passed in; the second
 * gathers the player's present means and the shared dice and hands over to it. Nothing is charged
 * here.
 */
#include "meta/daily/button_variants.h"

#include "economy/ads/ads_presenter.h"
#include "engine/util/random.h"
#include "frame/storage/game_settings.h"

namespace morvane::meta {

std::optional<remote::SkipTimeButtonVariantParams> ChooseButtonVariant(
    const std::vector<remote::SkipTimeButtonVariantParams>& variants, PaymentMeans means, bool allowNoButton,
    const std::function<int(int total)>& roll) {
  std::vector<remote::SkipTimeButtonVariantParams> candidates;
  int total = 0;
  for (const remote::SkipTimeButtonVariantParams& variant : variants) {
    if (variant.Probability <= 0) continue;
    bool usable = false;
    // Coins equal to the price are enough. A type without a case here stays unusable.
    switch (variant.SkipType) {
      case remote::SkipType::NoButton: usable = allowNoButton; break;
      case remote::SkipType::Coins: usable = means.coins >= variant.Amount; break;
      case remote::SkipType::Rewarded: usable = means.isVideoLoaded; break;
    }
    if (!usable) continue;
    candidates.push_back(variant);
    // Only usable variants count: if weights are 50, 30 and 20 and the first is unaffordable, the
    // roll is given 50, not 100.
    total += variant.Probability;
  }
  // Checked before the roll, so `roll` always gets a total of at least 1.
  if (candidates.empty()) return std::nullopt;
  const int r = roll(total);
  int sum = 0;
  for (const remote::SkipTimeButtonVariantParams& candidate : candidates) {
    sum += candidate.Probability;
    if (sum >= r) return candidate;
  }
  return std::nullopt;
}

std::optional<remote::SkipTimeButtonVariantParams> ChooseButtonVariant(
    const std::vector<remote::SkipTimeButtonVariantParams>& variants, bool allowNoButton) {
  const PaymentMeans means{.coins = frame::GameSettings::Instance().LocaleData.CoinsData.Amount(),
                           .isVideoLoaded = economy::IsRewardedLoaded()};
  return ChooseButtonVariant(variants, means, allowNoButton,
                             [](int total) { return Random::Shared().Range(0, total); });
}

}  // namespace morvane::meta
