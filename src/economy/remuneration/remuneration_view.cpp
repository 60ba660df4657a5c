/*
 * Animates a gift box from its arrival to its leaving as a run of timelines, each started by the
 * one before or by the player. RemunerationView::Show brings the box in and starts the auto-open,
 * which calls Open; Open lets the prizes out and turns input on. Hide sends the prizes off through
 * the row, and AfterFlyToFinish takes the box away and reports back. The view keeps its current
 * timeline in _sequence and turns input off while prizes or buttons move. RemunerationElements
 * times the prizes against each other, and RemunerationElement builds the tweens of a single one.
 */
#include "economy/remuneration/remuneration_view.h"

#include <algorithm>
#include <array>

#include "economy/boxes/box_product.h"
#include "economy/boxes/receptions_view.h"
#include "economy/remuneration/gift_value_handlers.h"
#include "economy/remuneration/prize_flight.h"
#include "economy/remuneration/remuneration_controls.h"
#include "economy/remuneration/remuneration_layout_elements.h"
#include "economy/remuneration/remuneration_manager.h"
#include "engine/gfx/image.h"
#include "engine/rig/rig.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "frame/registry/manager_singletons.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/vfx/vfx_manager.h"
#include "remote/config/remote_configs_manager.h"
#include "ui/text.h"

namespace morvane::economy {

using GiftSkeletonType = RemunerationBoxSkeleton::GiftSkeletonType;
using presentation::AudioManager;
using presentation::SoundType;

namespace {

using remuneration::kBoostersHideDelay;
using remuneration::kBoostersSeconds;
using remuneration::kFlightGap;

// Least time for the box to arrive, however near its origin is.
constexpr float kMinShowSeconds = 0.3f;
// Wait between the last flight and the first feature that takes over its prizes.
constexpr float kKeptPrizesPause = 0.3f;
// Part of the opening clip that plays before the first prize leaves. For a clip of 1 s the prizes
// start at 0.6 s, while the box is still opening.
constexpr float kOpeningShare = 0.6f;

// What a prize type uses on its way: `exit` sounds as it leaves the box, `fly` as it leaves the
// row, and `counter` is where it lands.
struct TypeLook {
  GiftValueType type;
  presentation::VfxType counter;
  SoundType exit;
  SoundType fly;
};

using presentation::VfxType;

// Searched by type, so the rows may stand in any order, but a type that can be in a gift needs
// one. Collection shares the coins' counter and sounds.
constexpr std::array kLooks{
    TypeLook{GiftValueType::Coins, VfxType::Coins, SoundType::RouletteCoins, SoundType::SfxCoinsFly},
    TypeLook{GiftValueType::Hint, VfxType::Hint, SoundType::RouletteCap, SoundType::RouletteCapFly},
    TypeLook{GiftValueType::Pointer, VfxType::Pointer, SoundType::RouletteFinger, SoundType::RouletteFingerFly},
    TypeLook{GiftValueType::Lightning, VfxType::Lightning, SoundType::RouletteEnergy, SoundType::RouletteEnergyFly},
    TypeLook{GiftValueType::Collection, VfxType::Coins, SoundType::RouletteCoins, SoundType::SfxCoinsFly},
    TypeLook{GiftValueType::Spin, VfxType::Spin, SoundType::RouletteCap, SoundType::RouletteChangingFly},
    TypeLook{GiftValueType::Train, VfxType::Train, SoundType::RouletteCap, SoundType::RouletteCapFly},
};

// Indexed by the number of GiftValueType, unlike kLooks, so the order must follow the enum. A type
// past the end makes at() throw.
constexpr std::array kIcons{"prizes/coins",    "prizes/hint", "prizes/pointer", "prizes/lightning",
                            "postcards/prize", "prizes/spin", "prizes/train"};

// The type must have a row in kLooks; the result of the search is dereferenced as it is.
const TypeLook& LookOf(GiftValueType type) { return *std::ranges::find(kLooks, type, &TypeLook::type); }

}  // namespace

std::string_view RemunerationBoxSkeleton::Animation(GiftSkeletonType type) {
  // In the order of GiftSkeletonType: Opening is 2 and gives "opening". A new enumerator needs its
  // name at the same index.
  static constexpr std::array kNames{"idle", "opened",      "opening", "idle_closed_for_click",
                                     "show", "opened_hide", "closing", "closed_hide"};
  return kNames.at(static_cast<size_t>(type));
}

bool RemunerationBoxSkeleton::Loops(GiftSkeletonType type) {
  return type == GiftSkeletonType::Idle || type == GiftSkeletonType::Opened ||
         type == GiftSkeletonType::IdleClosedForClick;
}

std::string_view RemunerationBoxSkeleton::Skin(BoxSkeletonType box) {
  switch (box) {
    case BoxSkeletonType::YellowGift: return "yellow";
    case BoxSkeletonType::VioletGift: return "violet";
    case BoxSkeletonType::Chest: return "chest";
  }
  // Reached only by a value outside the enumerators, which gets the yellow box.
  return "yellow";
}

namespace remuneration {

// One prize.

void RemunerationElement::ReInit(const GiftValue& giftValue, Vec2 startPosition) {
  // The element keeps its own copy, so DecreaseAmount changes what is shown here and not the
  // manager's gift.
  _giftValue = giftValue;
  Node& node = GetNode();
  // Unseen and of no size at the box's mouth until OutOfBox fades and scales it in.
  node.SetAlpha(0);
  node.SetPosition(startPosition);
  node.SetScale(0);
  icon->SetSprite(kIcons.at(static_cast<size_t>(giftValue.GiftValueType)));
  UpdateAmount();
  remunerationChainView->ReInit(giftValue.Locked);
}

void RemunerationElement::UpdateAmount() {
  if (_giftValue.AmountIsTime) {
    // A throwaway box with one Train value, made only to borrow its time format; nothing is
    // credited by it.
    const std::string time =
        BoxProduct{.Values = {{BoxValueType::Train, _giftValue.Amount, true}}}.GetValueToString(BoxValueType::Train);
    amountText->SetText(fmt::format("∞ {}", time));
  } else {
    amountText->SetText(fmt::format("x{}", _giftValue.Amount));
  }
}

void RemunerationElement::DecreaseAmount(int by) {
  // Stops at zero: taking 5 from 3 shows x0.
  _giftValue.Amount = std::max(0, _giftValue.Amount - by);
  UpdateAmount();
}

// How many icons fly to the counter, not the amount won: 50 coins give 50, while 3 hints give 1.
int RemunerationElement::GetAmount() const {
  return _giftValue.GiftValueType == GiftValueType::Coins ? _giftValue.Amount : 1;
}

bool RemunerationElement::IsChained() const { return remunerationChainView->IsActivity(); }

Tween RemunerationElement::OutOfBox(Vec2 start, Vec2 finish, float step) {
  // Time grows with distance, so all prizes move at the same average speed: 300 units at 0.0016
  // take 0.48 s.
  const float seconds = glm::distance(start, finish) * step;
  // The number of prizes is read from the row's children, so any other node added to the row would
  // change the scale.
  const float scale =
      RemunerationLayoutElements::GetScale(static_cast<int>(GetNode().Parent() ? GetNode().Parent()->ChildCount() : 1));
  // The layout gives points in the row's space, while the path is built from world points.
  const Vec2 worldStart = GetNode().Parent()->ToWorld(start);
  const Vec2 worldFinish = GetNode().Parent()->ToWorld(finish);
  return Timeline(this)
      .AppendCallback([type = _giftValue.GiftValueType] { AudioManager::Play(LookOf(type).exit); })
      .Append(tween::Path(*this, PrizeWay(worldStart, worldFinish), seconds, tween::PathType::CatmullRom)
                  .SetEase(Ease::InOutQuad))
      .Join(tween::Scale(*this, scale, seconds).SetEase(Ease::OutQuad))
      .Join(tween::Fade(*this, 1, seconds).SetEase(Ease::OutQuad));
}

Tween RemunerationElement::FlyToCoinsViewOrBox(Vec2 boxPoint, float step) {
  // Read as the flight is built, not as it starts, so the prize must already be at rest in the
  // row.
  const Vec2 from = GetNode().WorldPosition();
  Timeline flight(this);
  flight.AppendCallback([type = _giftValue.GiftValueType] { AudioManager::Play(LookOf(type).fly); });
  // Still locked: the prize shrinks and fades on its way back to the box and touches no counter.
  if (IsChained()) {
    const float seconds = glm::distance(from, boxPoint) * step;
    return flight
        .Append(
            tween::Path(*this, PrizeWay(from, boxPoint), seconds, tween::PathType::CatmullRom).SetEase(Ease::InOutQuad))
        .Join(tween::Scale(*this, 0, seconds).SetEase(Ease::InQuad))
        .Join(tween::Fade(*this, 0, seconds).SetEase(Ease::InQuad));
  }
  const TypeLook& look = LookOf(_giftValue.GiftValueType);
  return flight.Append(FlyPrizeToCounter(*this, *icon,
                                         {.counter = look.counter,
                                          .icons = GetAmount(),
                                          .keepsIcon = _giftValue.GiftValueType == GiftValueType::Coins,
                                          .flySetting = presentation::FlySettingType::Gift}));
}

// The row.

void RemunerationElements::ReInit(const Gift& gift, Vec2 startPoint) {
  // Elements of the previous gift go first. Pointers handed out by Seen lead into them and end
  // here.
  for (const Ref<RemunerationElement>& element : _elements) {
    if (element) element->GetNode().Destroy();
  }
  _elements.clear();
  _isAnyChain = false;
  // The same limit as the manager applies, so a gift passed in uncut still cannot outgrow the
  // layout.
  const int count = std::min<int>(static_cast<int>(gift.GiftValues.size()), RemunerationLayoutElements::MaxElements());
  for (int i = 0; i < count; ++i) {
    const GiftValue& value = gift.GiftValues[i];
    auto& element = GetNode().AddChild<RemunerationElement>(
        "Prize", Placement{.anchorMin = {0.5f, 0.5f}, .anchorMax = {0.5f, 0.5f}}.Sized(RemunerationElement::kSize,
                                                                                       RemunerationElement::kSize));
    element.ReInit(value, startPoint);
    _elements.emplace_back(&element);
    _isAnyChain = _isAnyChain || value.Locked;
  }
}

std::optional<Tween> RemunerationElements::OutOfBox(Vec2 startPoint) {
  const std::vector<Vec2>* positions = RemunerationLayoutElements::GetPositions(static_cast<int>(_elements.size()));
  // Without a setting for this count the row has no way out; Open then goes straight on to the
  // buttons.
  if (!positions) return std::nullopt;
  Timeline out(this);
  float at = 0;
  for (size_t i = 0; i < _elements.size(); ++i) {
    const Tween exit = _elements[i]->OutOfBox(startPoint, (*positions)[i], stepDurationOutBoxAnchored);
    out.Insert(at, exit);
    // Exits overlap: each starts when 35% of the one before has passed. With exits of 0.4 s and
    // 0.5 s, the second starts at 0.14 s and a third at 0.315 s.
    at += exit.Duration() * scaleForBiasAtPositionOutOfBox;
  }
  return out;
}

// Splits the row in two: prizes that fly now, and free ones whose feature wants them where they
// stand. The callback runs once both are through.
void RemunerationElements::FlyToCoinsView(Action finishCallback, Vec2 boxPoint) {
  Timeline flights(this);
  float firstEnd = -1;
  int flying = 0;
  // The prizes that a feature takes on from where they stand, by their handler.
  std::vector<std::pair<const GiftValueHandler*, std::vector<Ref<RemunerationElement>>>> kept;
  for (const Ref<RemunerationElement>& element : _elements) {
    const GiftValueHandler* handler = FindGiftValueHandler(element->Value().GiftValueType);
    // A chained prize is never left to afterFlights, as the player has not received it.
    if (handler && handler->afterFlights && !element->IsChained()) {
      // Prizes with the same handler are gathered in one list, so the feature is called once with
      // all of them, in row order.
      const auto same = std::ranges::find(kept, handler, &decltype(kept)::value_type::first);
      (same == kept.end() ? kept.emplace_back(handler, std::vector<Ref<RemunerationElement>>()).second : same->second)
          .push_back(element);
      continue;
    }
    const Tween flight = handler && handler->flight
                             ? handler->flight(*element, boxPoint)
                             : element->FlyToCoinsViewOrBox(boxPoint, stepDurationFlyToCoinsWorld);
    // The first flight sets the base time, and each later one is timed to land kFlightGap after
    // the one before. With a gap of 0.1 s, a first flight of 0.8 s and a second of 0.5 s, the
    // second lands at 0.9 s and so starts at 0.4 s. A flight longer than its landing time starts
    // at 0 and lands late.
    if (firstEnd < 0) firstEnd = flight.Duration();
    const float end = firstEnd + kFlightGap * static_cast<float>(flying++);
    // Raised as it sets off, so a prize in flight passes over those still standing. The element
    // may be gone by then, hence the check.
    flights.InsertCallback(std::max(0.f, end - flight.Duration()), [element] {
      if (element) element->GetNode().BringToFront();
    });
    flights.Insert(std::max(0.f, end - flight.Duration()), flight);
  }
  if (kept.empty()) {
    flights.AppendCallback(std::move(finishCallback));
    return;
  }
  // Each feature in turn, a moment after the last flight.
  flights.AppendInterval(kKeptPrizesPause);
  flights.AppendCallback([kept = std::move(kept), finishCallback = std::move(finishCallback)]() mutable {
    Action done = std::move(finishCallback);
    // The chain is built from its end. For features A and B, `done` is first the finish, then B
    // followed by the finish, then A followed by both, so A runs first.
    for (auto turn = kept.rbegin(); turn != kept.rend(); ++turn) {
      done = [handler = turn->first, prizes = std::move(turn->second), next = std::move(done)]() mutable {
        // The handler has to call the `next` it is given; if it does not, the later features and
        // the finish callback never run, and the box stays.
        handler->afterFlights(std::move(prizes), std::move(next));
      };
    }
    Call(done);
  });
}

Tween RemunerationElements::DisableChains() {
  // Cleared as the breaking starts, not when the last chain is off.
  _isAnyChain = false;
  Timeline breaks(this);
  for (const Ref<RemunerationElement>& element : _elements) {
    // Appended, so the chains break one after another.
    if (element->IsChained()) breaks.Append(element->Chain().DisableChain());
  }
  return breaks;
}

void RemunerationElements::StopGlow() {
  for (const Ref<RemunerationElement>& element : _elements) element->Chain().StopGlow();
}

// Holds pointers to the elements' own values, so use the result at once and do not store it. The
// chain state is that of the moment: after a payment the same prize may be reported as free.
std::vector<analytics::GiftElementSeen> RemunerationElements::Seen() const {
  std::vector<analytics::GiftElementSeen> seen;
  for (const Ref<RemunerationElement>& element : _elements) seen.push_back({&element->Value(), element->IsChained()});
  return seen;
}

// The view.

void RemunerationView::OnCreate() {
  // Has to come first, as the subscription below needs the box to exist.
  Layout();
  // Clips that play once lead into a looping one: the opening into the open box, the nudge for a
  // tap back into the idle one.
  box->Completed.Subscribe(this, [this](std::string_view clip) {
    if (clip == RemunerationBoxSkeleton::Animation(GiftSkeletonType::Opening)) PlayBox(GiftSkeletonType::Opened);
    if (clip == RemunerationBoxSkeleton::Animation(GiftSkeletonType::IdleClosedForClick)) {
      PlayBox(GiftSkeletonType::Idle);
    }
  });
  // IsShown reads this flag, so the view counts as hidden until the first Show.
  GetNode().SetActive(false);
}

// Loops also counts IdleClosedForClick, but here it plays once; looped, it might never complete
// and hand back to Idle.
void RemunerationView::PlayBox(GiftSkeletonType type) {
  box->Play(RemunerationBoxSkeleton::Animation(type),
            RemunerationBoxSkeleton::Loops(type) && type != GiftSkeletonType::IdleClosedForClick ? Rig::Repeat::Loop
                                                                                                 : Rig::Repeat::Once);
}

float RemunerationView::BoxDuration(GiftSkeletonType type) const {
  const std::string_view clip = RemunerationBoxSkeleton::Animation(type);
  // A skin's rig without the clip gives 0, so timelines built on it go on without a wait.
  return box->HasClip(clip) ? box->ClipLength(clip) : 0;
}

void RemunerationView::SetRaycastTargetImages(bool on) {
  backgroundCanvasGroup->SetTakesInput(on);
  // A button takes input only if it is shown at the time of this call, so turn input on after the
  // buttons have come in, not before.
  getPaymentButton->GetNode().SetTakesInput(on && getPaymentButton->IsShown());
  GetBottomButton().GetNode().SetTakesInput(on && GetBottomButton().IsShown());
}

// Depends on where the box is now and how large, so it is worked out again in Open, after the box
// has flown to the middle.
Vec2 RemunerationView::StartPointOutOfBox() const {
  const Node& row = remunerationElements->GetNode();
  return row.ToLocal(boxHolder->ToWorld({0, 40}));
}

void RemunerationView::Show(BoxSkeletonType boxType, const Gift& gift, const BoxProduct& lockedBox,
                            std::optional<BoxOrigin> origin) {
  // Ends whatever is left of the last gift's timeline, so that none of its steps can act on the
  // new one.
  _sequence.Kill();
  box->SetSkin(RemunerationBoxSkeleton::Skin(boxType));
  SetRaycastTargetImages(false);
  getPaymentButton->HideMoment();
  // Both bottom buttons are hidden, because the setting read below may choose the other one this
  // time.
  getButton->HideMoment();
  bottomTextButton->HideMoment();
  GetNode().SetActive(true);

  _isReturnToStartPosition = origin && origin->isReturnToStartPosition;
  _isGetGiftButton = remote::Config().MvGetGiftButtonBoolean.Value();
  _durationShow = kMinShowSeconds;
  // Back to rest before measuring, as the last gift may have left the holder at its origin. The
  // world position read below is then the end of the flight.
  boxHolder->SetPosition({});
  boxHolder->SetScale(1);
  if (origin) {
    const Vec2 rest = boxHolder->WorldPosition();
    // Makes the box as wide as the thing it comes from: an origin 90 wide and a holder 300 wide
    // give 0.3.
    _startBoxScale = origin->width / boxHolder->Width();
    boxHolder->SetWorldPosition(origin->position);
    boxHolder->SetScale(_startBoxScale);
    // Read back in the parent's space, which the tween home in AfterFlyToFinish uses.
    _startBoxPosition = boxHolder->Position();
    // 600 units take 0.54 s; 200 would take 0.18 s and are held at 0.3 s. The leaving uses the
    // same time.
    _durationShow = std::max(kMinShowSeconds, glm::distance(origin->position, rest) * stepAnchoredBox);
    PlayBox(GiftSkeletonType::Idle);
  } else {
    PlayBox(GiftSkeletonType::Show);
  }
  // The row comes before the payment button, which asks it whether anything is chained.
  remunerationElements->ReInit(gift, StartPointOutOfBox());
  remunerationPaymentButton->ReInit(lockedBox, remunerationElements->IsAnyChain());
  remunerationAutoOpen->ReInit();

  backgroundCanvasGroup->SetAlpha(0);
  Timeline show(this);
  show.Append(tween::Fade(backgroundCanvasGroup, 1, _durationShow).SetEase(Ease::OutQuad));
  if (origin) {
    show.Join(tween::Move(boxHolder, {}, _durationShow).SetEase(Ease::OutQuad))
        .Join(tween::Scale(boxHolder, 1, _durationShow).SetEase(Ease::Linear));
  }
  // The auto-open starts only once the box has arrived, so the prizes cannot leave a box that is
  // still moving.
  show.AppendCallback([this] {
    if (ReceptionsView* boosters = Boosters()) boosters->Show(kBoostersSeconds);
    remunerationAutoOpen->Run([this] { Open(); }, [this] { PlayBox(GiftSkeletonType::IdleClosedForClick); },
                              BoxDuration(GiftSkeletonType::IdleClosedForClick));
  });
  _sequence = show;
}

void RemunerationView::Open() {
  // Sent before anything moves, with the row as ReInit made it: locked prizes are reported with
  // their chains on.
  remunerationManager->SendShowGiftReportEvent();
  Timeline open(this);
  open.AppendCallback([this] {
    AudioManager::Play(SoundType::MvSfxGiftBoxOpen);
    PlayBox(GiftSkeletonType::Opening);
  });
  open.AppendInterval(kOpeningShare * BoxDuration(GiftSkeletonType::Opening));
  if (const auto out = remunerationElements->OutOfBox(StartPointOutOfBox())) open.Append(*out);
  // The offer to unlock is shown only if something is locked; the bottom button comes after it in
  // either case.
  if (remunerationElements->IsAnyChain()) open.Append(getPaymentButton->Show());
  open.Append(GetBottomButton().Show());
  // Last, since input is given only to buttons already shown.
  open.AppendCallback([this] { SetRaycastTargetImages(true); });
  _sequence = open;
}

void RemunerationView::DisableChains() {
  SetRaycastTargetImages(false);
  // The payment button is hidden by the time input returns, so only the background and the bottom
  // button answer, and the locked part cannot be bought twice.
  _sequence = Timeline(this)
                  .Append(getPaymentButton->Hide())
                  .Append(remunerationElements->DisableChains())
                  .AppendCallback([this] { SetRaycastTargetImages(true); });
}

void RemunerationView::Hide(Action afterToFlyFinishCallback) {
  SetRaycastTargetImages(false);
  Timeline hide(this);
  hide.Append(GetBottomButton().Hide());
  // Already gone if nothing was locked or the chains were paid for.
  if (getPaymentButton->IsShown()) hide.Append(getPaymentButton->Hide());
  // The flights are built inside the callback, after the buttons have left, because they read the
  // prizes' positions as they are built.
  hide.AppendCallback([this, after = std::move(afterToFlyFinishCallback)] {
    remunerationElements->FlyToCoinsView([this, after] { AfterFlyToFinish(after); }, boxHolder->ToWorld(Vec2(0, 40)));
  });
  _sequence = hide;
}

// Runs after the last flight and after any feature that kept prizes. The box either goes back to
// where it came from or, without a return, plays its own leaving clip.
void RemunerationView::AfterFlyToFinish(Action afterToFlyFinishCallback) {
  Timeline leave(this);
  leave.Append(tween::Fade(backgroundCanvasGroup, 0, _durationShow).SetEase(Ease::InQuad));
  if (_isReturnToStartPosition) {
    leave.Join(tween::Move(boxHolder, _startBoxPosition, _durationShow).SetEase(Ease::InQuad))
        .Join(tween::Scale(boxHolder, _startBoxScale, _durationShow).SetEase(Ease::Linear));
  } else {
    PlayBox(GiftSkeletonType::OpenedHide);
  }
  // The view is switched off before the callback, so IsActivity is already false there, and a
  // callback that shows the next box is not undone by this step.
  leave.AppendCallback([this, after = std::move(afterToFlyFinishCallback)] {
    remunerationElements->StopGlow();
    GetNode().SetActive(false);
    Call(after);
    // The counters have shown what arrived; left over a window, they would stand on its title and picture.
    tween::After(this, kBoostersHideDelay, [] {
      if (ReceptionsView* boosters = Boosters()) boosters->Hide(kBoostersSeconds);
    });
  });
  _sequence = leave;
}

}  // namespace remuneration
}  // namespace morvane::economy
