/*
 * Presents the contents of a box on a full-screen canvas with a chest. Show creates an element for
 * each good and fades the backdrop in, Open spreads the goods out of the chest, Hide flies them to
 * their counters and AfterHide puts the surroundings back. Each stage stores its timeline in
 * _sequence, so a new Show can stop whatever is running. The active canvas is the sign that a box
 * is up, and _readyToGetReward decides whether a tap may close it.
 */
#include "economy/store/box_remuneration.h"

#include <algorithm>
#include <array>

#include "dialogs/host/dialog_controller.h"
#include "economy/boxes/receptions_view.h"
#include "economy/remuneration/prize_flight.h"
#include "economy/remuneration/remuneration_controls.h"
#include "economy/store/store_layout_table.h"
#include "economy/store/store_look.h"
#include "engine/gfx/image.h"
#include "engine/rig/rig.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "frame/device/hardware_buttons_controller.h"
#include "frame/localization/localized.h"
#include "frame/pools/pool_manager.h"
#include "frame/registry/manager_singletons.h"
#include "frame/screens/screens_controller.h"
#include "frame/storage/prefs.h"
#include "frame/timers/timer_text_view.h"
#include "mechanics/hints/hint_logic_mechanic.h"
#include "mechanics/hints/hint_pointer_logic_mechanic.h"
#include "mechanics/hints/lightning_logic_mechanic.h"
#include "presentation/animations/skeleton_animations.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/vfx/vfx_manager.h"
#include "puzzle/flow/game_controller.h"
#include "puzzle/mechanics/mechanics_manager.h"
#include "puzzle/state/level_state.h"

namespace morvane::economy {
namespace {

using remuneration::kBoostersHideDelay;
using remuneration::kBoostersSeconds;
using remuneration::kFlightGap;

using presentation::AudioManager;
using presentation::SoundType;
using presentation::VfxType;

// How far into the chest's opening the goods set off.
constexpr float kChestOpening = 0.6f;
// The sideways bow of a good's path, as a share of its length: 50 units on a path of 500.
constexpr float kArcShare = 0.1f;

struct GoodsLook {
  SoundType sound;
  VfxType counter;
};

// By BoxValueType.
constexpr std::array kLooks{
    GoodsLook{SoundType::RouletteCoins, VfxType::Coins},      GoodsLook{SoundType::RouletteCap, VfxType::RemoveAds},
    GoodsLook{SoundType::RouletteCoins, VfxType::Hint},       GoodsLook{SoundType::RouletteFinger, VfxType::Pointer},
    GoodsLook{SoundType::RouletteEnergy, VfxType::Lightning}, GoodsLook{SoundType::RouletteCap, VfxType::Spin},
    GoodsLook{SoundType::RouletteCap, VfxType::Train},
};

// The table is indexed by the enum's value, so a new type needs its row at the same position. A
// value past the end makes at() throw instead of reading beyond the table.
const GoodsLook& LookOf(BoxValueType type) { return kLooks.at(static_cast<size_t>(type)); }

void BlockBackKey(Owner owner, bool block) {
  if (auto* buttons = frame::Services().Find<frame::HardwareButtonsController>()) buttons->SetBlock(owner, block);
}

}  // namespace

BoxRemunerationManager* BoxRemuneration() { return frame::Services().Find<BoxRemunerationManager>(); }

namespace box_remuneration {

// Leaves the good transparent, shrunk to nothing and at the starting point, where it waits for
// Appearance.
void RemunerationElement::ReInit(const BoxValue& value, Vec2 startPosition) {
  _value = value;
  Node& node = GetNode();
  node.SetAlpha(0);
  node.SetPosition(startPosition);
  node.SetScale(0);
  icon->SetSprite(Sprite(LocalStoreConfig::GetGoodsIcon(value.Type)));
  icon->GetNode().SetActive(true);
  // For goods given by time the amount is multiplied by 60, so 30 is passed on as 1800. It is
  // widened to 64 bits first, so that a large amount does not overflow.
  amountText->SetText(value.IsTime ? "∞<space=-0.2em>" + frame::LargestUnitTime(static_cast<int64_t>(value.Amount) * 60)
                                   : "x" + std::to_string(value.Amount));
}

Tween RemunerationElement::Appearance(Vec2 start, Vec2 target, float step, float scale) {
  const float seconds = glm::distance(start, target) * step;
  Node& parent = *GetNode().Parent();
  std::vector<Vec2> way{parent.ToWorld(target)};
  // A target straight above or below gets a direct line. From (0, 0) to (300, 400) the distance is
  // 500, so the middle (150, 200) moves 50 to the right and the path bends through (200, 200).
  if (std::abs(target.x - start.x) > 1) {
    // Bowed sideways, so that goods that leave one point together fan out.
    const Vec2 middle = (start + target) / 2.f + Vec2(glm::distance(start, target) * kArcShare, 0);
    way.insert(way.begin(), parent.ToWorld(middle));
  }
  return Timeline(this)
      .AppendCallback([type = _value.Type] { AudioManager::Play(LookOf(type).sound); })
      .Append(tween::Path(*this, way, seconds, tween::PathType::CatmullRom).SetEase(Ease::InOutQuad))
      .Join(tween::Scale(*this, scale, seconds).SetEase(Ease::OutQuad))
      .Join(tween::Fade(*this, 1, seconds).SetEase(Ease::OutQuad));
}

// Coins pass their amount as the number of icons; other goods fly as a single icon, whatever their
// amount.
Tween RemunerationElement::FlyToCoinsView() {
  const GoodsLook& look = LookOf(_value.Type);
  const bool coins = _value.Type == BoxValueType::Coins;
  return remuneration::FlyPrizeToCounter(*this, *icon,
                                         {.counter = look.counter,
                                          .sound = look.sound,
                                          .icons = coins ? _value.Amount : 1,
                                          .keepsIcon = coins,
                                          .flySetting = presentation::FlySettingType::Banner});
}

}  // namespace box_remuneration

void BoxRemunerationManager::OnCreate() {
  // The layout comes first, since it has to provide the canvas that the next line switches off.
  Layout();
  canvas->SetActive(false);
  if (auto* buttons = frame::Services().Find<frame::HardwareButtonsController>()) {
    // While a box is up this reports the press as handled, even when the goods are not ready and
    // the press changes nothing.
    buttons->AddHandler(this, frame::HardwareButtonsController::kFullScreenPriority, [this] {
      if (!IsActivity()) return false;
      OnClickGetBackgroundButton();
      return true;
    });
  }
  if (auto* vfx = frame::Services().Find<presentation::VfxManager>()) {
    vfx->AddBusyCheck(this, [this] { return IsActivity(); });
  }
}

// The canvas reference is tested first, so the question can be asked before the layout exists.
bool BoxRemunerationManager::IsActivity() const { return canvas && canvas->IsActive(); }

// In the goods' space, wherever the chest stands on this screen.
Vec2 BoxRemunerationManager::StartPoint() const {
  return remunerationElements->ToLocal(startPointRectTransform->WorldPosition());
}

void BoxRemunerationManager::Show(const BoxProduct& box, Action finish, bool fireworks) {
  // With nothing to present, the caller's callback runs at once and a presentation already running
  // is left alone.
  if (box.Values.empty()) return Call(finish);
  _sequence.Kill();
  _readyToGetReward = false;
  BlockBackKey(*this, true);
  remuneration::LiftCounters(*canvas);
  if (fireworks) AudioManager::Play(SoundType::RouletteStopJackpot);
  _finishCallback = std::move(finish);

  // The goods of the previous box are removed here, not when it closes. A reference may have lost
  // its node by then, hence the check.
  for (const auto& element : _elements) {
    if (element) element->GetNode().Destroy();
  }
  _elements.clear();
  // Values beyond the number that the layout table has room for get no element.
  const int count = std::min(static_cast<int>(box.Values.size()), BoughtBoxLayout::MaxElements());
  for (int i = 0; i < count; ++i) {
    auto& element = remunerationElements->AddChild<box_remuneration::RemunerationElement>(
        "Good", Placement{.anchorMin = {0.5f, 0.5f}, .anchorMax = {0.5f, 0.5f}}.Sized(
                    box_remuneration::RemunerationElement::kSize, box_remuneration::RemunerationElement::kSize));
    element.ReInit(box.Values[i], StartPoint());
    _elements.emplace_back(&element);
  }
  remunerationAutoOpen->ReInit();
  bottomTextButton->HideMoment();
  // Switched on after the goods are placed and the button is hidden, so nothing of the previous
  // box is seen.
  canvas->SetActive(true);
  chest->SetSkin("chest");
  chest->Play("show");
  chest->Queue("idle", Rig::Repeat::Loop);
  if (fireworks) frame::SharedPool<presentation::FireworkAnimation>().Pop(*fireworkParent).PlayAnimation();

  backgroundCanvasGroup->SetAlpha(0);
  _sequence = Timeline(this)
                  .Append(tween::Fade(backgroundCanvasGroup, 1, showDuration).SetEase(Ease::OutQuad))
                  .AppendCallback([this] {
                    // The booster counters come only to take in boosters; over coins alone they would hide the
                    // scene.
                    ReceptionsView* boosters = remuneration::Boosters();
                    // Kept for AfterHide, which brings the counters back if they were put away for
                    // this box.
                    _hidCounters = boosters && !HoldsBoosters(*boosters);
                    if (_hidCounters) {
                      boosters->Hide(kBoostersSeconds);
                    } else if (boosters) {
                      boosters->Show(kBoostersSeconds);
                    }
                    remunerationAutoOpen->Run([this] { Open(); }, [] {}, 0);
                  });
}

// Goes from each good's type through the look table to its counter, and asks the view whether it
// has that counter; one match is enough.
bool BoxRemunerationManager::HoldsBoosters(const ReceptionsView& boosters) const {
  return std::ranges::any_of(_elements, [&boosters](const Ref<box_remuneration::RemunerationElement>& element) {
    return element && boosters.Counts(LookOf(element->Type()).counter);
  });
}

void BoxRemunerationManager::Open() {
  Timeline open(this);
  open.AppendCallback([this] {
    AudioManager::Play(SoundType::RouletteGiftBox);
    chest->Play("opening");
    chest->Queue("opened", Rig::Repeat::Loop);
  });
  // The goods leave before the lid has finished: with a clip of 1.5 seconds they set off after
  // 0.9.
  open.AppendInterval(kChestOpening * chest->ClipLength("opening"));
  // If the table has no layout for this count, the goods stay unseen at the chest, but the button
  // still comes and the box can be closed.
  if (const GoodsLayout::Setting* layout = BoughtBoxLayout::Get(static_cast<int>(_elements.size()))) {
    Timeline goods(this);
    float at = 0;
    for (size_t i = 0; i < _elements.size(); ++i) {
      const Tween appearance =
          _elements[i]->Appearance(StartPoint(), layout->positions[i], stepDurationOutStartPosAnchored, layout->scale);
      goods.Insert(at, appearance);
      // Each good starts after a share of the one before it: if that takes 0.5 seconds and the
      // share is 0.4, the next starts 0.2 seconds later.
      at += appearance.Duration() * scaleForBiasAtStartPosition;
    }
    open.Append(goods);
  }
  // Ready as its button comes, so that a tap on the button as it appears is not lost.
  open.AppendCallback([this] { _readyToGetReward = true; });
  open.Append(bottomTextButton->Show());
  _sequence = open;
}

void BoxRemunerationManager::OnClickGetBackgroundButton() {
  // Taking the flag means that a double tap, or a tap together with the back key, starts the
  // closing once.
  if (!std::exchange(_readyToGetReward, false)) return;
  Hide();
}

// The order is button, chest, flights, backdrop. AfterHide hangs on the end of this timeline, so
// the caller's callback waits until the goods have reached their counters and the backdrop is
// gone.
void BoxRemunerationManager::Hide() {
  AudioManager::Play(SoundType::BSettingsOther);
  Timeline hide(this);
  hide.Append(bottomTextButton->Hide());
  hide.AppendCallback([this] { chest->Play("opened_hide"); });
  Timeline flights(this);
  float end = 0;
  for (const auto& element : _elements) {
    const Tween flight = element->FlyToCoinsView();
    // Timed so that the arrivals, not the departures, are spaced by the gap. If the last flight
    // ends at 1.0, the gap is 0.2 and this flight lasts 0.7, it starts at 0.5 and ends at 1.2. The
    // first starts at 0, and so does one too long to fit.
    const float start = std::max(0.f, end == 0 ? 0 : end + kFlightGap - flight.Duration());
    // Raised as it sets off, so that it passes over the goods still waiting. The reference is
    // copied and tested because the callback runs later.
    flights.InsertCallback(start, [element] {
      if (element) element->GetNode().BringToFront();
    });
    flights.Insert(start, flight);
    end = start + flight.Duration();
  }
  hide.Append(flights);
  hide.Append(tween::Fade(backgroundCanvasGroup, 0, showDuration).SetEase(Ease::InQuad));
  hide.AppendCallback([this] { AfterHide(); });
  _sequence = hide;
}

void BoxRemunerationManager::AfterHide() {
  BlockBackKey(*this, false);
  // Taken out of the field before the call, so the same callback cannot run a second time.
  Call(std::exchange(_finishCallback, {}));
  remuneration::LowerCounters();
  canvas->SetActive(false);
  auto* screens = frame::Services().Find<frame::ScreensController>();
  if (screens && screens->CurrentScreenState() == frame::ScreensState::Game) RefreshReceptionButtons();
  // With no window open, the booster counters are put away after a pause, whether or not this box
  // had hidden them.
  if (!dialogs::Host().ActivityDialog()) {
    tween::After(this, kBoostersHideDelay, [] {
      if (ReceptionsView* boosters = remuneration::Boosters()) boosters->Hide(kBoostersSeconds);
    });
  } else if (std::exchange(_hidCounters, false)) {
    // The window under the box, such as the store, shows its counters again.
    if (ReceptionsView* boosters = remuneration::Boosters()) boosters->Show(kBoostersSeconds);
  }
  // Clears the flag on the path without a window too, where nothing has consumed it.
  _hidCounters = false;
}

void BoxRemunerationManager::RefreshReceptionButtons() {
  auto* game = frame::Services().Find<puzzle::GameController>();
  // Outside a level there is no current town, and so nothing to refresh.
  if (!game || !game->LevelState().CurrentTownGame) return;
  frame::Town& town = *game->LevelState().CurrentTownGame;
  puzzle::MechanicsManager& mechanics = frame::Services().MechanicsManager();
  // The three booster mechanics go through OpenLevel again for the town in play, since the box may
  // have held boosters while a level was under way.
  mechanics.GetMechanic<mechanics::HintLogicMechanic>().OpenLevel(town);
  mechanics.GetMechanic<mechanics::HintPointerLogicMechanic>().OpenLevel(town);
  mechanics.GetMechanic<mechanics::LightningLogicMechanic>().OpenLevel(town);
}

}  // namespace morvane::economy
