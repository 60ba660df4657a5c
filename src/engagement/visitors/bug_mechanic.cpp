/*
 * Moves the visitors, creatures that sit on a cell or hop about, and plays what they do. When its
 * cell is used, BugMechanic takes the view off the cell and, through RetentionLogicMechanic, flies
 * it to a button, where it sits or, for the butterflies, fades away. The ladybug adds a loop that
 * hops between platter letters for a goal word and is cut and resumed by swipes, shuffles and
 * hints. The golden butterfly adds a chest whose coins are owed and saved at once and shown
 * landing afterwards. Delayed callbacks test Ref handles, since pooled views and cells can be gone
 * by then.
 */
#include "engagement/visitors/bug_mechanic.h"

#include <algorithm>
#include <cmath>

#include "analytics/reports/resource_type.h"
#include "dialogs/host/dialog_controller.h"
#include "dialogs/tutorials/tutorial_dialog.h"
#include "dialogs/tutorials/tutorial_type.h"
#include "engagement/visitors/retention_logic_mechanic.h"
#include "engagement/visitors/retention_mechanic_view.h"
#include "engine/particles/particles.h"
#include "engine/rig/rig.h"
#include "engine/task/waits.h"
#include "engine/tween/tweens.h"
#include "engine/util/enums.h"
#include "engine/util/random.h"
#include "frame/pools/pool_manager.h"
#include "frame/registry/manager_singletons.h"
#include "frame/screens/screens_controller.h"
#include "frame/startup/async_steps.h"
#include "frame/storage/prefs.h"
#include "mechanics/board/board_access.h"
#include "mechanics/hints/coin_logic_mechanic.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/vfx/plume_view.h"
#include "puzzle/flow/game_controller.h"
#include "puzzle/grid/letter_view.h"
#include "puzzle/grid/salver_words.h"
#include "puzzle/mechanics/animation_skeleton_view.h"
#include "puzzle/mechanics/puzzle_signals.h"
#include "puzzle/platter/letter_select_view.h"
#include "puzzle/platter/platter.h"
#include "puzzle/screen/game_screen.h"
#include "puzzle/state/game_state_process.h"
#include "puzzle/state/level_state.h"

namespace morvane::engagement {
namespace {

using presentation::AudioManager;
using presentation::SoundType;
using puzzle::Mechanic;
using visitor_rules::AnimationSetting;

// The visitor's size while it flies, and on its button.
constexpr Vec2 kFlyingSize{120, 120};
constexpr float kOnButtonScale = 0.75f;
// The rigs are drawn larger than a cell's tile, of 85 units.
constexpr float kOnCellScale = 0.5f;
// The train is drawn longer than the bugs are wide.
constexpr float kTrainOnCellScale = 0.36f;
constexpr float kFade = 0.3f;
constexpr float kSoundFade = 0.3f;
constexpr Vec2 kLadyBugSize{90, 90};
constexpr float kHopSeconds = 1;
constexpr float kCoinStep = 0.05f;
constexpr float kCoinSecondsPerUnit = 0.25f;
constexpr float kChestRise = 40;
constexpr Vec2 kCoinOffset{0, 30};

float WorldDistance(Vec2 from, Vec2 to) { return glm::length(to - from) / kWorldUnit; }

std::vector<Vec2> PathPoints(Vec2 start, Vec2 finish, bool isSemicircleLeft, float distance) {
  const auto points = visitor_rules::FlightPath(start, finish, isSemicircleLeft, distance);
  return {points[1], points[2]};
}

bool IsButterfly(Mechanic mechanic) { return mechanic == Mechanic::Butterfly || mechanic == Mechanic::GoldenButterfly; }

RetentionLogicMechanic& Visitors() { return frame::Services().Get<RetentionLogicMechanic>(); }

bool PlayActive() {
  auto* game = frame::Services().Find<puzzle::GameController>();
  return game && game->GameStateProcess().GameActivity();
}

void PlaySound(SoundType sound) {
  if (sound != SoundType::Ignore) AudioManager::Play(sound);
}

}  // namespace

// The rig is named after the mechanic's entry in visitor_rules, so a new visitor needs its entry
// there before it is built.
BugMechanic::BugMechanic(Mechanic mechanic, Node& flightLayer, bool isWingedCreature)
    : BaseMechanicWithPool({.rig = std::string(visitor_rules::Find(mechanic)->name),
                            .rigScale = mechanic == Mechanic::Train ? kTrainOnCellScale : kOnCellScale}),
      _mechanic(mechanic),
      _flightLayer(flightLayer),
      _isWingedCreature(isWingedCreature) {}

puzzle::BaseMechanicView* BugMechanic::GetBaseMechanicView(puzzle::LetterView& /*cell*/) {
  puzzle::BaseMechanicView& view = Pool().Pop();
  if (auto* skeleton = view.AnimationSkeletonView()) PlayIdle(*skeleton, Visitor().animation);
  return &view;
}

void BugMechanic::UseCell(puzzle::LetterView& cell, puzzle::BaseMechanicView& view) {
  // Read while the view still sits on the cell, as the flight starts from here.
  const Vec2 from = view.GetNode().WorldPosition();
  cell.ClearMechanic();
  // A false answer means that nobody took the view over, so it goes back to the pool here;
  // otherwise the flight owns it.
  if (!Visitors().Use(view, _mechanic, from)) view.ReturnInPool();
}

bool BugMechanic::DropsFromRestoredBoard(const puzzle::Cell& cell) const {
  const std::string& placed = Visitors().GenerateInfo();
  // Keeps a restored visitor just where the recorded placement matches the cell; with nothing
  // recorded it is dropped.
  return placed.empty() || placed != RetentionLogicMechanic::InfoOf(cell);
}

void BugMechanic::Face(puzzle::BaseMechanicView& view, bool toLeft) {
  Node& node = view.GetNode();
  const Vec2 scale = node.Scale();
  node.SetScale({toLeft ? -std::abs(scale.x) : std::abs(scale.x), scale.y});
}

// Keeps itself going: the end of one clip starts the next. After an action the next clip is always
// the idle one; after an idle it is either with equal chance. setting is held by reference through
// the chain, so it must outlive the view.
void BugMechanic::PlayIdle(puzzle::AnimationSkeletonView& skeleton, const AnimationSetting& setting,
                           bool isLastAction) {
  // Ends the chain for a view that is hidden; PlayIdle has to be called again once it shows.
  if (!skeleton.GetNode().IsActiveInTree()) return;
  const bool action = !isLastAction && Random::Shared().Value() < 0.5f;
  const std::string_view key = action ? setting.ActionKey : setting.IdleKey;
  const Ref<puzzle::AnimationSkeletonView> ref = skeleton;
  skeleton.PlayAnimation(key, false, [ref, &setting, action] {
    if (ref) PlayIdle(*ref, setting, action);
  });
}

void BugMechanic::PlayFly(puzzle::AnimationSkeletonView& skeleton, const AnimationSetting& setting) {
  // The loop has no end callback; the flap sound comes from the clip's own wings event, in step
  // with the picture.
  skeleton.PlayAnimation(setting.FlyKey, true, {}, [&setting](std::string_view name) {
    if (name == "wings") PlaySound(setting.FlyKeySoundType);
  });
}

// The loop is stopped kSoundFade before the end: a flight of 2 s fades from 1.7 s on. One shorter
// than the fade starts fading at once. The callback shares the handle, which would otherwise go
// with this function.
void BugMechanic::PlaySoundForLadyBug(Object& owner, float duration, SoundType sound) {
  auto handle = std::make_shared<presentation::SoundHandle>(AudioManager::PlaySound(sound, true));
  tween::After(owner, std::max(duration - kSoundFade, 0.f), [handle] { handle->Stop(kSoundFade); });
}

float BugMechanic::FlightSeconds(puzzle::AnimationSkeletonView& skeleton, std::string_view flyKey, float distance,
                                 float stepDuration) {
  // Distance in world units times seconds per unit: 6 units at 0.2 s ask for 1.2 s, which
  // WholeLoops then fits to the fly clip's length.
  return visitor_rules::WholeLoops(skeleton.Duration(flyKey), distance * stepDuration);
}

void BugMechanic::Use(puzzle::BaseMechanicView& view, RetentionMechanicView& button, Action finishFlyCallback) {
  const AnimationSetting& setting = Visitor().animation;
  Node& buttonNode = button.GetNode();
  // Invisible before it is made active, so it does not flash up ahead of its fade in.
  buttonNode.SetAlpha(0);
  buttonNode.SetActive(true);
  // It takes taps once the visitor has landed on it.
  buttonNode.SetTakesInput(false);

  Node& node = view.GetNode();
  const Vec2 start = node.WorldPosition();
  node.SetParent(*_flightLayer, Keep::WorldPlace);
  node.SetPlacement(Placement{.anchorMin = {0.5f, 0.5f}, .anchorMax = {0.5f, 0.5f}, .sizeDelta = kFlyingSize});
  node.SetWorldPosition(start);
  node.SetScale(1);
  node.BringToFront();

  Node& seat = button.PointRectTransform();
  const Vec2 finish = seat.WorldPosition();
  const float distance = WorldDistance(start, finish);
  puzzle::AnimationSkeletonView* skeleton = view.AnimationSkeletonView();
  const float duration = skeleton ? FlightSeconds(*skeleton, setting.FlyKey, distance, setting.StepDuration) : 0;
  // The train runs forwards only.
  if (_mechanic != Mechanic::Train) Face(view, finish.x < start.x);

  const Ref<puzzle::BaseMechanicView> ref = view;
  const Ref<puzzle::AnimationSkeletonView> rig = skeleton;
  const bool winged = _isWingedCreature && _mechanic != Mechanic::Train;
  // Read after Face, so that the scaling below keeps the side it looks to: flying left it goes to
  // -0.75, not 0.75.
  const float faceSign = node.Scale().x < 0 ? -1.f : 1.f;
  Timeline flight(this);
  flight.AppendCallback([rig, &setting] {
    if (!rig) return;
    PlaySound(setting.ToFlyKeySoundType);
    const Ref<puzzle::AnimationSkeletonView> again = rig;
    rig->PlayAnimation(setting.ToFlyKey, false, [again, &setting] {
      if (again) PlayFly(*again, setting);
    });
  });
  // A winged visitor finishes its take-off clip before it moves; the others set off while theirs
  // plays.
  if (winged && rig) flight.AppendInterval(rig->Duration(setting.ToFlyKey));
  if (_mechanic == Mechanic::LadyBug) {
    flight.AppendCallback(
        [this, duration, &setting] { PlaySoundForLadyBug(*this, duration, setting.FlyKeySoundType); });
  }
  flight.Append(
      tween::Path(node, PathPoints(start, finish, start.x < finish.x, distance), duration, tween::PathType::CatmullRom)
          .SetEase(Ease::InOutQuad));
  flight.Join(tween::Scale(node, Vec2(faceSign * kOnButtonScale, kOnButtonScale), duration).SetEase(Ease::InOutQuad));
  // The rig leaves its cell at the cell's size and settles to its own on the way.
  if (skeleton) flight.Join(skeleton->ToDefaultAnimation(duration));
  const Mechanic mechanic = _mechanic;
  flight.AppendCallback([ref, rig, &setting, finishFlyCallback, mechanic, &seat] {
    // Called ahead of the check on the view, so the button's owner hears of the landing even if
    // the view is gone.
    Call(finishFlyCallback);
    if (!ref) return;
    ref->GetNode().SetParent(seat, Keep::WorldPlace);
    // The button is still at alpha 0 here and fades in later; without this the visitor would
    // vanish as it sat down.
    ref->GetNode().SetIgnoresParentAlpha(true);
    // On its button it looks into the screen, towards the pizza.
    Face(*ref, false);
    if (mechanic == Mechanic::LadyBug) PlaySound(setting.ToIdleKeySoundType);
    if (!rig) return;
    const Ref<puzzle::AnimationSkeletonView> again = rig;
    rig->PlayAnimation(setting.ToIdleKey, false, [again, &setting] {
      if (again) PlayIdle(*again, setting);
    });
  });
  if (winged && rig) flight.AppendInterval(rig->Duration(setting.ToIdleKey));
  // The butterflies sound after the interval above, while the ladybug sounds as she lands.
  if (IsButterfly(_mechanic)) flight.AppendCallback([&setting] { PlaySound(setting.ToIdleKeySoundType); });
  flight.Append(tween::Fade(buttonNode, 1, kFade).SetEase(Ease::OutQuad));
  if (IsButterfly(_mechanic)) {
    // A butterfly does not stay: it shrinks away as the button appears and goes back to the pool,
    // while other visitors remain on the seat.
    flight.Join(tween::Fade(node, 0, kFade).SetEase(Ease::InQuad));
    flight.Join(tween::Scale(node, 0, kFade).SetEase(Ease::InBack));
    flight.AppendCallback([ref] {
      if (ref) ref->ReturnInPool();
    });
  }
}

// The ladybug.

LadyBugLogicMechanic::LadyBugLogicMechanic(Node& flightLayer) : BugMechanic(Mechanic::LadyBug, flightLayer) {}

Task<> LadyBugLogicMechanic::AwakeCall(frame::BreakerHelper& breaker) {
  co_await BugMechanic::AwakeCall(breaker);
  puzzle::PuzzleSignals& signals = puzzle::Signals();
  signals.LetterSelected.Subscribe(this, [this](int taken) {
    // The first letter of a swipe pauses her; further letters change nothing, and letting go, a
    // shuffle or a hint in her word lets her go on.
    if (taken == 1) Restart(false);
  });
  signals.LettersReleased.Subscribe(this, [this] { Restart(true); });
  signals.Shuffled.Subscribe(this, [this] { Restart(true); });
  signals.HintUsed.Subscribe(this, [this](puzzle::LetterView& cell) { RestartIfEqualsChoose(cell); });
}

// Forgets the word, which belongs to the board being closed.
void LadyBugLogicMechanic::CloseLevel(float /*delay*/, bool /*isCompleteGame*/) { _goal.reset(); }

void LadyBugLogicMechanic::Run(bool isActivity) {
  _isActivity = isActivity;
  // One task at a time: a further call changes just _isActivity, which the running task reads
  // before and after its wait.
  if (_isRunTask) return;
  _isRunTask = true;
  _isPause = false;
  Spawn(this, HopTask());
}

// Cuts the present hop at any point and returns what it had taken from the pools, since its own
// closing callback will not run after the kill. With false she stays paused, with true HopTask may
// start the next hop.
void LadyBugLogicMechanic::Restart(bool isRunTask) {
  _sequence.Kill();
  _sequence = {};
  _hopSound.StopMoment();
  ReturnPlume();
  // A hop that was cut short still counts as hers until the next one starts: the swipe that cut it pauses her, and
  // its letting go must find her again to let her go on.
  if (!_ladyBugView && !_isHopStopped) return;
  if (_ladyBugView) _ladyBugView->ReturnInPool();
  _ladyBugView = nullptr;
  _isHopStopped = true;
  _isPause = !isRunTask;
}

void LadyBugLogicMechanic::ReturnPlume() {
  if (presentation::PlumeView* plume = _plume.Get()) plume->ReturnInPool();
  _plume = nullptr;
}

void LadyBugLogicMechanic::RestartIfEqualsChoose(const puzzle::LetterView& cell) {
  if (!_goal) return;
  const puzzle::Direction direction = _goal->isWordRight ? puzzle::Direction::Right : puzzle::Direction::Bottom;
  // Compared in the goal's own direction, since a cell can belong to one word across and another
  // down.
  if (cell.DirectionConjunctionWithWord[direction] == _goal->word) Restart(true);
}

// Waits, chooses a word, asks HopLetters for two platter letters and hops, until nothing is left
// to choose. Hop returns at once after starting its timeline, and the active _sequence then holds
// the wait until she is done, which keeps the hops one at a time.
Task<> LadyBugLogicMechanic::HopTask() {
  auto* self = this;
  while (true) {
    if (!self->_isActivity) co_return;
    co_await Until([self] {
      auto* game = frame::Services().Find<puzzle::GameController>();
      // Her tutorial holds play, and she hops on the pizza that it shows.
      if (!game || self->_isPause || self->_sequence.IsActive()) return false;
      if (!PlayActive() && !self->_isTutorialDialogOpen) return false;
      const bool free = !dialogs::Host().IsBusy() || self->_isTutorialDialogOpen;
      return free && !game->Screen().platter->BlockMix;
    });
    if (!self->_isActivity) co_return;
    const std::vector<puzzle::LetterView*>& views = mechanics::Grid().LetterViews();
    const std::vector<const puzzle::Cell*> cells(views.begin(), views.end());
    self->_goal = visitor_rules::ChooseLadybugGoal(cells, self->_goal, Random::Shared());
    if (!self->_goal) co_return;
    puzzle::Platter& platter = *frame::Services().GameController().Screen().platter;
    std::vector<char32_t> letters;
    // Kept in the order of LettersViews, because the pair that HopLetters gives back indexes both.
    for (const puzzle::LetterSelectView* letter : platter.LettersViews) letters.push_back(letter->Character());
    const auto hop = visitor_rules::HopLetters(letters, *self->_goal);
    if (!hop) co_return;
    self->Hop(*platter.LettersViews[hop->first], *platter.LettersViews[hop->second]);
  }
}

void LadyBugLogicMechanic::Hop(puzzle::LetterSelectView& start, puzzle::LetterSelectView& finish) {
  const AnimationSetting& setting = Visitor().animation;
  start.GetNode().BringToFront();
  puzzle::BaseMechanicView& view = Pool().Pop();
  _ladyBugView = view;
  _isHopStopped = false;
  Node& node = view.GetNode();
  // Her tutorial lifts the pizza over its dim, and she hops on it there.
  Node& platter = start.GetNode().Parent() ? *start.GetNode().Parent() : *_flightLayer;
  node.SetParent(_isTutorialDialogOpen ? platter : *_flightLayer, Keep::LocalPlace);
  node.SetPlacement(Placement{.anchorMin = {0.5f, 0.5f}, .anchorMax = {0.5f, 0.5f}, .sizeDelta = kLadyBugSize});
  node.SetWorldPosition(start.GetNode().WorldPosition());
  node.SetAlpha(0);
  node.BringToFront();
  view.SetMechanicSpecialState(kLadyBugSize.x / kFlyingSize.x);
  const Vec2 to = finish.GetNode().WorldPosition();
  Face(view, to.x < start.GetNode().WorldPosition().x);

  // A trail of sparks behind her, drawn with her and under her.
  presentation::PlumeView& plume = frame::SharedPool<presentation::PlumeView>().Pop(node);
  plume.GetNode().SetPosition({});
  plume.GetNode().SetSiblingIndex(0);
  // Read only after she has her parent, which decides the layer that the sparks are drawn on.
  const Sorting sorting = node.EffectiveSorting();
  plume.ReInitLayout(sorting.layer, sorting.order);
  plume.Play(presentation::PlumeView::PlumeType::Default);
  _plume = plume;

  const Ref<puzzle::AnimationSkeletonView> rig = view.AnimationSkeletonView();
  const Ref<puzzle::BaseMechanicView> ref = view;
  // One hop is a fade in of 0.3 s, the take-off clip, 1 s of flight, the landing clip, a fade out
  // of 0.3 s and 1 s of rest. The rest belongs to the timeline, so it also delays the next hop.
  Timeline hop(this);
  hop.Append(tween::Fade(node, 1, kFade).SetEase(Ease::OutQuad));
  hop.AppendCallback([rig, &setting] {
    if (!rig) return;
    const Ref<puzzle::AnimationSkeletonView> again = rig;
    rig->PlayAnimation(setting.ToFlyKey, false, [again, &setting] {
      if (again) again->PlayAnimation(setting.FlyKey, true);
    });
  });
  hop.AppendInterval(rig ? rig->Duration(setting.ToFlyKey) : 0);
  hop.AppendCallback([this] {
    _hopSound = AudioManager::PlaySound(SoundType::MvSfxLadyBagFlyLoop, true);
    _hopSound.SetVolume(0);
    _hopSound.FadeTo(1, 0.1f);
    // The stop begins at 0.9 s and takes 0.2 s, so the sound ends just after the 1 s flight.
    tween::After(this, 0.9f, [this] { _hopSound.Stop(0.2f); });
  });
  hop.Append(tween::Move(node, to, kHopSeconds, tween::Space::World).SetEase(Ease::InOutQuad));
  hop.AppendCallback([this, rig, &setting] {
    // She has landed: the trail fades behind her.
    if (_plume) _plume->ParticleSystem().Stop();
    if (!rig) return;
    const Ref<puzzle::AnimationSkeletonView> again = rig;
    rig->PlayAnimation(setting.ToIdleKey, false, [again, &setting] {
      if (again) again->PlayAnimation(setting.IdleKey, true);
    });
  });
  hop.AppendInterval(rig ? rig->Duration(setting.ToIdleKey) : 0);
  hop.Append(tween::Fade(node, 0, kFade).SetEase(Ease::InQuad));
  hop.AppendInterval(1);
  hop.AppendCallback([this, ref] {
    ReturnPlume();
    if (ref) ref->ReturnInPool();
    _ladyBugView = nullptr;
    // An empty _sequence is what lets HopTask go on to the next hop.
    _sequence = {};
  });
  _sequence = hop;
}

void LadyBugLogicMechanic::ShowTutorial(Action callback) {
  // self and done are parameters because a coroutine copies those into its frame; captures would
  // go with the lambda object, which dies at the end of this statement.
  Spawn(this, [](LadyBugLogicMechanic* self, Action done) -> Task<> {
    co_await Until([] { return PlayActive() && !dialogs::Host().IsBusy(); });
    const std::string_view type = dialogs::ToString(dialogs::TutorialTypeDialog::LadyBug);
    if (!frame::Prefs::Instance().IsActivityTutorialDialog(type) ||
        frame::Services().ScreensController().IsProcessing()) {
      // done is called on this path too, so the caller may wait for it whether or not the tutorial
      // shows.
      Call(done);
      co_return;
    }
    dialogs::ShowTutorialDialog(dialogs::TutorialTypeDialog::LadyBug,
                                WhileAlive(self,
                                           [self, done] {
                                             // The flag is what let her hop while play was held,
                                             // so it falls before the caller goes on.
                                             self->_isTutorialDialogOpen = false;
                                             Call(done);
                                           }),
                                {}, WhileAlive(self, [self] { self->_isTutorialDialogOpen = true; }));
  }(this, std::move(callback)));
}

// The golden butterfly.

GoldenButterflyLogicMechanic::GoldenButterflyLogicMechanic(Node& flightLayer, Node& chestLayer)
    : BugMechanic(Mechanic::GoldenButterfly, flightLayer), _chestLayer(chestLayer) {}

int GoldenButterflyLogicMechanic::Amount() {
  const std::vector<puzzle::LetterView*>& views = mechanics::Grid().LetterViews();
  return static_cast<int>(visitor_rules::FreeCells({views.begin(), views.end()}).size());
}

void GoldenButterflyLogicMechanic::PlayThroughQueue(std::deque<presentation::SoundHandle>& queue, SoundType sound) {
  // The newest handle goes to the back and the oldest leave the front, so at most MaxSoundsCoins
  // are kept.
  queue.push_back(AudioManager::PlaySound(sound, false));
  while (queue.size() > MaxSoundsCoins) queue.pop_front();
}

void GoldenButterflyLogicMechanic::Use(Action callback, int maxCoins) {
  if (!_chest) {
    Rig& chest = _chestLayer->AddChild<Rig>(
        "GoldenChest", Placement{.anchorMin = {0.5f, 0.5f}, .anchorMax = {0.5f, 0.5f}, .sizeDelta = {200, 230}},
        "gift_box");
    chest.SetSkin("chest");
    _chest = chest.GetNode();
  }
  Node& chestNode = *_chest;
  Rig& chest = *chestNode.Get<Rig>();
  chestNode.SetActive(true);
  chestNode.BringToFront();
  // Over the middle of the board, where the coins are to land.
  chestNode.SetWorldPosition(mechanics::Grid().GetNode().WorldRect().Center());
  chestNode.SetAlpha(1);
  AudioManager::Play(SoundType::MvSfxButterflyChestOpen);
  chest.Play("opening");
  const float t0 = chest.ClipLength("opening");
  // Taken after the chest is placed, as the rise and the return are measured from it.
  const float y0 = chestNode.Position().y;

  const std::vector<puzzle::LetterView*>& views = mechanics::Grid().LetterViews();
  const std::vector<size_t> chosen =
      visitor_rules::CoinCells(visitor_rules::FreeCells({views.begin(), views.end()}), maxCoins, Random::Shared());
  // The coins are the player's from the tap, stored with the board in this frame; the chest only shows them landing.
  mechanics::CoinLogicMechanic& coins = frame::Services().Get<mechanics::CoinLogicMechanic>();
  std::vector<Ref<puzzle::LetterView>> cells;
  for (const size_t index : chosen) {
    coins.Owe(*views[index], analytics::ResourceType::GoldenButterflyCoins);
    cells.emplace_back(*views[index]);
  }

  Timeline timeline(this);
  timeline.Insert(0, tween::MoveY(chestNode, y0 + kChestRise, kFade).SetEase(Ease::OutQuad));
  timeline.InsertCallback(t0, [] { AudioManager::Play(SoundType::MvSfxButterflyChestCoinsMain); });
  _queueMvSfxButterflyChestCoins.clear();
  _queueSfxCoinsMoneyBox.clear();
  for (size_t i = 0; i < cells.size(); ++i) {
    const bool isLast = i + 1 == cells.size();
    // Coins leave 0.05 s apart once the lid is open: of ten, the last leaves at t0 + 0.45.
    timeline.InsertCallback(t0 + kCoinStep * static_cast<float>(i), [this, cell = cells[i], isLast] {
      if (cell) DropCoin(*cell, isLast);
    });
  }
  // With no free cell this is t0 - 0.05, and the chest still closes and calls back.
  const float tLast = t0 + kCoinStep * (static_cast<float>(cells.size()) - 1);
  const float tClose = tLast + chest.ClipLength("closing");
  timeline.InsertCallback(tLast, [this] {
    AudioManager::Play(SoundType::MvSfxButterflyChestClose);
    if (_chest) _chest->Get<Rig>()->Play("closing");
  });
  timeline.Insert(tClose - kFade, tween::MoveY(chestNode, y0, kFade).SetEase(Ease::InQuad));
  timeline.InsertCallback(tClose, [this, callback = std::move(callback)] {
    if (_chest) _chest->SetActive(false);
    _queueMvSfxButterflyChestCoins.clear();
    Call(callback);
  });
  mechanics::Level().Save();
}

void GoldenButterflyLogicMechanic::DropCoin(puzzle::LetterView& cell, bool isLast) {
  const std::vector<puzzle::LetterView*>& board = mechanics::Grid().LetterViews();
  // The level may have changed since the tap, so the cell must be on the present board and still
  // be owed its coin.
  const bool onBoard = std::ranges::find(board, &cell) != board.end();
  if (onBoard && frame::Services().Get<mechanics::CoinLogicMechanic>().TakeOwed(cell)) {
    cell.ReInitMechanicView(false);
    if (puzzle::BaseMechanicView* coin = cell.BaseMechanicView.Get()) {
      Node& node = coin->GetNode();
      // The coin stands in its cell at this point; place and size are noted as the goal before it
      // is moved to the chest.
      const Vec2 end = node.WorldPosition();
      const Vec2 endScale = node.Scale();
      const Vec2 from = _chest->WorldPosition() + kCoinOffset;
      node.SetParent(*_chestLayer, Keep::WorldPlace);
      node.SetSiblingIndex(0);
      node.SetWorldPosition(from);
      node.SetScale(endScale * 0.3f);
      PlayThroughQueue(_queueMvSfxButterflyChestCoins, SoundType::MvSfxButterflyChestCoins);
      // The time grows with the distance: 4 units take 1 s.
      const float seconds = WorldDistance(from, end) * kCoinSecondsPerUnit;
      const Ref<puzzle::LetterView> ref = cell;
      const Ref<puzzle::BaseMechanicView> coinRef = *coin;
      Timeline(this)
          .Append(tween::Move(node, end, seconds, tween::Space::World).SetEase(Ease::InOutQuad))
          .Join(tween::Scale(node, endScale, seconds).SetEase(Ease::OutQuad))
          .AppendCallback([this, ref, coinRef, isLast] {
            PlayThroughQueue(_queueSfxCoinsMoneyBox, SoundType::SfxCoinsMoneyBox);
            // During the flight the letter may have opened or its mechanic changed; the coin joins
            // the cell only if the cell still holds this very view.
            if (ref && coinRef && ref->BaseMechanicView.Get() == coinRef.Get()) {
              coinRef->GetNode().SetParent(ref->GetNode(), Keep::LocalPlace);
              coinRef->GetNode().SetPosition({});
            }
            if (isLast && !_queueSfxCoinsMoneyBox.empty()) {
              // The handles are kept until the last sound has played out, then dropped together.
              tween::After(this, _queueSfxCoinsMoneyBox.back().Length(), [this] {
                _queueSfxCoinsMoneyBox.clear();
              }).SetUnscaled();
            }
          });
    }
  }
}

}  // namespace morvane::engagement
