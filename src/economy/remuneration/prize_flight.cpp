/*
 * Sends a prize's icons to its counter, and moves the counters above a presentation and back down.
 * The effects manager is looked up anew on each call and may be absent: a prize then only fades,
 * and the counters are left alone. LowerCounters undoes what LiftCounters did to the sorting, so
 * the two belong in pairs around a presentation.
 */
#include "economy/remuneration/prize_flight.h"

#include "dialogs/host/dialog_controller.h"
#include "economy/boxes/receptions_view.h"
#include "engine/gfx/image.h"
#include "engine/tween/tweens.h"
#include "frame/registry/manager_singletons.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/vfx/vfx_manager.h"
#include "ui/box.h"

namespace morvane::economy::remuneration {
namespace {

constexpr float kFadeSeconds = 0.3f;
// One world unit, past which a prize's way bends into an arc.
constexpr float kArcDistance = 100;
constexpr float kArcCoefficient = 0.1f;

}  // namespace

ReceptionsView* Boosters() {
  auto* vfx = frame::Services().Find<presentation::VfxManager>();
  return vfx ? &vfx->ReceptionsView() : nullptr;
}

// Only the sideways distance decides, so a long climb straight up stays straight. From (0, 0) to
// (300, 400) the distance is 500, so the middle (150, 200) rises by 50 and the way is (150, 250),
// then (300, 400). The start itself is not in the result.
std::vector<Vec2> PrizeWay(Vec2 from, Vec2 to) {
  if (std::abs(to.x - from.x) <= kArcDistance) return {to};
  const Vec2 middle = (from + to) / 2.f + Vec2(0, glm::distance(from, to) * kArcCoefficient);
  return {middle, to};
}

Tween FlyPrizeToCounter(Component& prize, Image& icon, const PrizeFlight& flight) {
  auto* vfx = frame::Services().Find<presentation::VfxManager>();
  Timeline sequence(&prize);
  if (flight.sound) sequence.AppendCallback([sound = *flight.sound] { presentation::AudioManager::Play(sound); });
  // This runs when the timeline gets here, so the icons leave from where the prize is by then, not
  // from where it was when the tween was built. The prize and icon are held by reference and must
  // still exist; the flight is copied.
  sequence.AppendCallback([&prize, &icon, vfx, flight] {
    if (!flight.keepsIcon) icon.GetNode().SetActive(false);
    ReceptionsView* boosters = Boosters();
    presentation::ICurrencyView* counter = boosters ? boosters->GetCurrencyView(flight.counter) : nullptr;
    if (vfx) vfx->Play(flight.counter, flight.icons, prize.GetNode().WorldPosition(), flight.flySetting, counter);
  });
  sequence.Append(tween::Fade(prize, 0, kFadeSeconds));
  // Appended after the fade rather than joined to it, so the whole tween lasts 0.3 s plus the
  // flight's duration, and what follows it waits for the icons to land.
  if (vfx) sequence.AppendInterval(vfx->DurationAnimation(flight.icons, flight.flySetting));
  return sequence;
}

Touchable& PresentationBackground(ui::Box& view) {
  // Darker than a window's dimmer: the prizes stand out over the window under them, whose parts do not show through.
  constexpr Color kPresentationDimmer = Color::Hex(0x2A1206, 0.9f);
  return view.Image({.name = "Background", .at = ui::Fill(), .mode = Image::Mode::Solid, .color = kPresentationDimmer})
      .GetNode()
      .Add<Touchable>();
}

void LiftCounters(const Node& presentation) {
  auto* vfx = frame::Services().Find<presentation::VfxManager>();
  if (!vfx) return;
  // One above the presentation's own order, so the counters draw over it.
  const int order = presentation.EffectiveSorting().order + 1;
  if (presentation::ICurrencyView* coins = vfx->GetCurrencyView()) coins->ReInit(SortingType::VfxOverDialog, order);
  vfx->ReceptionsView().ReInit();
  vfx->ReceptionsView().SetSortingOrder(order);
}

// Over the window that is open, if one is.
void LowerCounters() {
  auto* vfx = frame::Services().Find<presentation::VfxManager>();
  if (!vfx) return;
  presentation::ICurrencyView* coins = vfx->GetCurrencyView();
  // With a window open the coins stay on the layer over dialogs, at order 0; otherwise they return
  // to their own default.
  if (coins && dialogs::Host().ActivityDialog()) {
    coins->ReInit(SortingType::VfxOverDialog, 0);
  } else if (coins) {
    coins->SetDefaultLayerAndOrder();
  }
  // The boosters copy the order that the coins have just been given, so the coins must be settled
  // first.
  vfx->ReceptionsView().SetSortingOrder(coins ? coins->GetSortingOrder() : 0);
  vfx->ReceptionsView().RefreshValuesView(false);
  vfx->ReceptionsView().ReturnToRow();
}

}  // namespace morvane::economy::remuneration
