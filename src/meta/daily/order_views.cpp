/*
 * Draws the rows of a daily order and animates the card that holds them. ReInit sets a row to its
 * resting look without motion, while UpdateWithAnimation takes a new element and returns a
 * timeline that the caller can place inside its own. Show and Hide share one sequence field, so
 * starting either stops the other.
 */
#include "meta/daily/order_views.h"

#include <fmt/format.h>

#include "analytics/reports/kitchen_reports.h"
#include "analytics/reports/navigation_reports.h"
#include "engine/gfx/image.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "frame/localization/localized.h"
#include "frame/registry/manager_singletons.h"
#include "frame/timers/timer_text_view.h"
#include "presentation/audio/audio_manager.h"
#include "ui/button.h"

namespace morvane::meta {
namespace {

using presentation::AudioManager;
using presentation::SoundType;

constexpr std::string_view kDishNames = "kitchen_pizza";
constexpr float kStarStepSeconds = 0.1f;
constexpr float kPopSeconds = 0.3f;
constexpr float kListPopSeconds = 0.6f;
constexpr std::array<SoundType, DailyLevelInfo::kMaxStars> kStarSounds{
    SoundType::MvSfxPizzaStar1, SoundType::MvSfxPizzaStar2, SoundType::MvSfxPizzaStar3};

// Reads the list anew each time, so a language change takes effect. An index outside it gives an
// empty name.
std::string DishName(int dish) {
  const std::vector<std::string> names = frame::Localized::Instance().GetLanguageArray(kDishNames);
  return dish >= 0 && dish < static_cast<int>(names.size()) ? names[dish] : std::string();
}

}  // namespace

// Fade and scale run together towards 1 or 0. No starting value is set, so the node has to be in
// the opposite state beforehand for the full effect.
Tween PopAnimation(Node& node, float duration, bool isShow, Ease ease, bool isSound) {
  Timeline timeline(node);
  if (isSound) {
    timeline.AppendCallback(
        [isShow] { AudioManager::Play(isShow ? SoundType::MvPopUpOrderIn : SoundType::MvPopUpOrderOut); });
  }
  return timeline.Append(tween::Fade(node, isShow ? 1.f : 0.f, duration).SetEase(ease))
      .Join(tween::Scale(node, isShow ? 1.f : 0.f, duration).SetEase(ease));
}

// A row.

void OrderView::ReInit(int index, const OrderElement& element, bool isAddNumber) {
  _index = index;
  _element = element;
  _isAddNumber = isAddNumber;
  const bool filled = element.IsFilled();
  for (int i = 0; i < DailyLevelInfo::kMaxStars; ++i) {
    starBackgrounds[i]->GetNode().SetActive(i < element.starsNeeded && !filled);
    // Scales are reset because UpdateWithAnimation shrinks these backgrounds to 0 and the row may
    // be used again.
    starBackgrounds[i]->GetNode().SetScale(1);
    stars[i]->GetNode().SetActive(i < element.starsCollected);
    stars[i]->GetNode().SetScale(1);
  }
  success->GetNode().SetActive(filled);
  success->GetNode().SetScale(1);
  crossedOut->SetAlpha(filled ? 1.f : 0.f);
  UpdateLanguage();
}

void OrderView::UpdateLanguage() {
  const std::string name = DishName(_element.dish);
  bodyText->SetText(_isAddNumber ? fmt::format("{}. {}", _index + 1, name) : name);
  // The line covers the visible text plus 8 units: a 150 wide name in a 200 wide label gives 158,
  // a 260 wide one gives 208.
  crossedOut->SetWidth(std::min(BodyTextPreferredWidth(), bodyText->GetNode().Width()) + 8);
}

float OrderView::BodyTextPreferredWidth() const { return bodyText->PreferredWidth(); }

// All collected stars pop in again from zero, including ones already visible. The row keeps the
// new element for later language updates.
Tween OrderView::UpdateWithAnimation(const OrderElement& element) {
  _element = element;
  Timeline timeline(this);
  const int collected = std::min(element.starsCollected, DailyLevelInfo::kMaxStars);
  for (int i = 0; i < collected; ++i) {
    Node& star = stars[i]->GetNode();
    star.SetActive(true);
    star.SetScale(0);
    timeline.InsertCallback(kStarStepSeconds * static_cast<float>(i), [i] { AudioManager::Play(kStarSounds[i]); });
    timeline.Insert(kStarStepSeconds * static_cast<float>(i),
                    tween::Scale(star, 1, kPopSeconds).SetEase(Ease::OutBack));
  }
  if (!element.IsFilled()) return timeline;

  // With 3 stars this is 0.6 seconds. The last star starts at 0.2 and ends at 0.5, so the
  // backgrounds shrink only after it has settled.
  const float after = kStarStepSeconds * static_cast<float>(collected) + kPopSeconds;
  for (int i = 0; i < collected; ++i) {
    timeline.Insert(after, tween::Scale(starBackgrounds[i]->GetNode(), 0, kPopSeconds).SetEase(Ease::InBack));
  }
  // Scaled to zero before it is activated, so the mark does not flash at full size while the stars
  // play.
  success->GetNode().SetScale(0);
  success->GetNode().SetActive(true);
  return timeline.AppendCallback([] { AudioManager::Play(SoundType::MvSfxPizzaComplete); })
      .Append(tween::Scale(success->GetNode(), 1, kPopSeconds).SetEase(Ease::OutBack))
      .Join(tween::Fade(*crossedOut, 1, kPopSeconds));
}

// The card.

Tween OrderList::Show() {
  _isActivity = true;
  // A running Hide would otherwise pull the same alpha and scale the other way.
  _sequence.Kill();
  return _sequence = PopAnimation(GetNode(), kListPopSeconds, true, Ease::OutBack, true);
}

Tween OrderList::Hide() {
  _isActivity = false;
  _sequence.Kill();
  return _sequence = PopAnimation(GetNode(), kListPopSeconds, false, Ease::InBack, true);
}

void OrderList::OnClickCook() {
  frame::Services().PlayGame(analytics::PlayTypeClick::PlayCook);
  OnClickAction.Raise();
  analytics::CookButtonReportEvent::Send();
}

void OrderList::UpdateLanguage() {
  for (OrderView* row : _orderViews) row->UpdateLanguage();
}

}  // namespace morvane::meta
