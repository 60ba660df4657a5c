/*
 * Runs the player's trains at the start of a level. StartLevelLastStep spawns a wait for the board
 * to be playable, the availability rule is checked, the run is sized, and the tutorial may come
 * first; then Use lays the whole run on one timeline. Play is held from ShowTutorialIfNeed until
 * the resume callback of Use, so a path that leaves between the two must release it. Trains
 * overlap in time and share _allLetterViews, the pool of cells not yet taken, from which a
 * launched train removes its word. _ran counts the trains launched and _generation marks stale
 * waits.
 */
#include "engagement/trains/train_logic_mechanic.h"

#include <algorithm>

#include "analytics/reports/resource_type.h"
#include "analytics/reports/visitors_reports.h"
#include "dialogs/host/dialog_controller.h"
#include "economy/ads/banner_helper.h"
#include "economy/ads/type_placement.h"
#include "engine/task/waits.h"
#include "engine/tween/tweens.h"
#include "engine/util/enums.h"
#include "engine/util/random.h"
#include "frame/device/hardware_buttons_controller.h"
#include "frame/registry/manager_singletons.h"
#include "frame/startup/async_steps.h"
#include "frame/storage/game_settings.h"
#include "frame/storage/prefs.h"
#include "frame/world/town.h"
#include "mechanics/board/board_access.h"
#include "mechanics/hints/coin_logic_mechanic.h"
#include "mechanics/hints/hint_logic_mechanic.h"
#include "presentation/audio/audio_manager.h"
#include "puzzle/flow/game_controller.h"
#include "puzzle/grid/letter_view.h"
#include "puzzle/grid/salver_words.h"
#include "puzzle/levels/level_description.h"
#include "puzzle/mechanics/animation_skeleton_view.h"
#include "puzzle/mechanics/mechanics_manager.h"
#include "puzzle/state/game_state_process.h"
#include "puzzle/state/level_state.h"
#include "remote/config/remote_configs_manager.h"
#include "ui/box.h"

namespace morvane::engagement {
namespace {

using presentation::AudioManager;
using presentation::SoundType;
using puzzle::Direction;
using puzzle::LetterView;
using puzzle::Mechanic;

constexpr float kStartPause = 0.5f;
constexpr float kBetweenTrains = 0.1f;
constexpr float kFullCell = 120;
constexpr float kTrainScale = 0.45f;
constexpr float kVerticalRotation = -90;
constexpr Vec2 kTrainOffsetAcross{0, 6};
constexpr Vec2 kTrainOffsetDown{6, 0};

frame::AvailableTrainsData& Trains() { return frame::GameSettings::Instance().LocaleData.AvailableTrainsData; }

bool IsDailyLevel() {
  auto* game = frame::Services().Find<puzzle::GameController>();
  return game && game->LevelState().CurrentTownGame &&
         game->LevelState().CurrentTownGame->TownTypeValue() == frame::Town::TownType::DailyLevel;
}

// Also false while no game controller is registered, which keeps WaitAndRun waiting instead of
// touching a board that is not there.
bool IsNotBlock() {
  auto* game = frame::Services().Find<puzzle::GameController>();
  return game && game->IsNotBlockWithNotProcessingScreen() && !frame::Services().HardwareButtonsController().Block() &&
         game->GameStateProcess().GameActivity();
}

std::vector<const puzzle::Cell*> AsCells(const std::vector<LetterView*>& views) { return {views.begin(), views.end()}; }

}  // namespace

void TrainMechanicTutorial::OnStartShow() {
  if (economy::BannerHelper* banner = economy::Banner()) banner->HideBanner(true);
}

void TrainMechanicTutorial::OnFinishHide() {
  if (economy::BannerHelper* banner = economy::Banner()) {
    banner->ShowBanner(economy::BannerPlacement::BannerOnGameScreen, true);
  }
}

TrainLogicMechanic::TrainLogicMechanic(EasyStartMechanicsBoardView& board, Node& trainsLayer, Node& tutorialLayer)
    : BaseMechanicWithPool({.rig = "train"}),
      boardView(board),
      _trainsLayer(trainsLayer),
      _tutorialLayer(tutorialLayer) {}

Task<> TrainLogicMechanic::AwakeCall(frame::BreakerHelper& breaker) {
  co_await BaseMechanicWithPool::AwakeCall(breaker);
  remote::Config().SubscribeEventUpdateChangeStateValuesEvent(this, [this] { RefreshParams(); });
  RefreshParams();
  co_await breaker.Await();
}

void TrainLogicMechanic::RefreshParams() {
  _params = *kTrainSettings.Data();
  // The list is taken once, from the first settings that have one; later updates change the other
  // parameters but leave it as it is.
  if (_mechanicsBlackList.empty()) _mechanicsBlackList = _params.MechanicsBlackList;
}

bool TrainLogicMechanic::IsUnlimited() const {
  const frame::AvailableTrainsData& trains = Trains();
  return trains.IsActiveInfinity() || trains.IsActiveRetentionMechanic();
}

void TrainLogicMechanic::OpenLevel(frame::Town& /*town*/) { boardView->OpenLevel(); }

// A new number makes a wait still pending from an earlier start stale, so that one ends without
// running trains.
void TrainLogicMechanic::StartLevelLastStep() { Spawn(this, WaitAndRun(++_generation)); }

void TrainLogicMechanic::ActivateByRetentionMechanic() {
  tween::After(this, 1, [this] { StartLevelLastStep(); }).SetUnscaled();
}

Task<> TrainLogicMechanic::WaitAndRun(int generation) {
  auto* self = this;
  co_await Until([self, generation] { return generation != self->_generation || IsNotBlock(); });
  // The wait ends for either reason, so the number is compared again: a wait begun as 1 that finds
  // 2 leaves here. Availability is judged only now, on the board as it stands after the wait.
  if (generation != self->_generation || self->UnavailableCurrentLevel()) co_return;
  self->ShowTutorialIfNeed();
}

bool TrainLogicMechanic::UnavailableCurrentLevel() const {
  const std::vector<LetterView*>& cells = mechanics::Grid().LetterViews();
  const int solved =
      static_cast<int>(std::ranges::count_if(cells, [](const LetterView* cell) { return cell->IsSuccessLetter; }));
  // CurrentLevel counts from 0 and the rule from 1, so a stored 44 is level 45, the first that
  // meets a FreeTrainsStartLevel of 45.
  return !train_rules::IsAvailable({.isDailyLevel = IsDailyLevel(),
                                    .isUseInDailyLevel = _params.IsUseInDailyLevel,
                                    .maxTrainsPerLevel = _params.MaxTrainsPerLevel,
                                    .levelNumber = frame::Prefs::Instance().CurrentLevel() + 1,
                                    .freeTrainsStartLevel = _params.FreeTrainsStartLevel,
                                    .owned = Trains().Amount(),
                                    .unlimited = IsUnlimited(),
                                    .solvedCells = solved});
}

// Both early returns come before free trains are given or play is held, so a level that cannot
// take a train is left untouched and the tutorial stays due for another one.
void TrainLogicMechanic::ShowTutorialIfNeed() {
  frame::ValueData<bool>& tutorialFlag = frame::GameSettings::Instance().LocaleDataBase.TrainTutorial;
  const bool first = tutorialFlag.Value();
  const train_rules::Run run =
      train_rules::SizeRun(first, IsUnlimited(), Trains().Amount(), _params.FreeTrainsAmount, _params.MaxTrainsPerLevel,
                           mechanics::Level().LevelDescription->CountWords());
  if (run.trains <= 0) return;
  _allLetterViews = mechanics::Grid().LetterViews();
  // A trial pick: its word is thrown away, as TrainStep picks again at launch, and just its being
  // empty matters.
  if (train_rules::ChooseWord(AsCells(_allLetterViews), mechanics::Level().LevelDescription->CountWords(),
                              _mechanicsBlackList, Random::Shared())
          .empty()) {
    return;
  }
  if (run.grantsFreeTrains) {
    Trains().AddAmount(_params.FreeTrainsAmount);
  }
  // Held until the resume callback in Use sets both back; the tutorial, too, runs with play held.
  mechanics::Play().SetGameActivity(false);
  frame::Services().MechanicsManager().IsActivityBlockingMechanic = true;
  boardView->ReInitView(Trains());
  const Tween show = boardView->Show();
  const int trains = run.trains;
  if (!first) return Use(trains);
  tween::After(this, show.Duration(), [this, trains] {
    Node& overlay = _tutorialLayer->AddChild("TrainTutorial", Placement::Filling());
    ui::Box box(overlay);
    Touchable& tap = box.Dim();
    tap.GetNode().SetPrimary(true);
    box.Card({.name = "Bubble", .at = ui::Top(330), .size = {540, 170}})
        .Label({.name = "Text", .text = "train_tutorial", .at = ui::Fill(24)});
    TrainMechanicTutorial& tutorial = overlay.Add<TrainMechanicTutorial>();
    _tutorial = tutorial;
    const auto finish = WhileAlive(this, [this, trains] {
      if (TrainMechanicTutorial* shown = _tutorial.Get()) shown->HideAndDestroy();
      _tutorial = {};
      analytics::TrainsMechanicTutorialReportEvent::Send(false, IsDailyLevel());
      Use(trains);
    });
    tap.Click.Subscribe(this, [&tutorial] { tutorial.OnClick(); });
    Spawn(&tutorial, tutorial.Show({boardView->GetNode()}, finish));
    analytics::TrainsMechanicTutorialReportEvent::Send(true, IsDailyLevel());
    // Cleared as the tutorial shows, not as it closes, so one broken off midway is not shown
    // again.
    frame::GameSettings::Instance().LocaleDataBase.TrainTutorial.SetValue(false);
  });
}

// Lays out the run on a single timeline: launches first, then callbacks placed at times worked out
// from the number of trains and the longest word. Needs trains above zero and _allLetterViews
// filled.
void TrainLogicMechanic::Use(int trains) {
  const int words = mechanics::Level().LevelDescription->CountWords();
  size_t longest = 0;
  const auto chosen = train_rules::ChooseWord(AsCells(_allLetterViews), words, _mechanicsBlackList, Random::Shared());
  longest = chosen.size();
  // The words are picked at launch, so their lengths are not known yet: the hold is sized by the
  // longest of one trial pick and the words with no open letter.
  for (int index = 0; index < words; ++index) {
    const std::vector<LetterView*> cells = mechanics::Grid().GetLetterViews(index);
    if (std::ranges::none_of(cells, &puzzle::Cell::IsSuccessLetter)) longest = std::max(longest, cells.size());
  }
  _ran = 0;
  AudioManager::Play(SoundType::SfxGpTrainStart);
  Timeline sequence(this);
  sequence.AppendInterval(kStartPause);
  // Train i starts 0.5 + 0.1 * (i + 1) s in: the first at 0.6, the third at 0.8. A crossing lasts
  // longer than the gap, so several trains are on the board together.
  for (int i = 0; i < trains; ++i) {
    sequence.AppendInterval(kBetweenTrains);
    sequence.AppendCallback([this, i] { TrainStep(i == 0); });
  }
  sequence.AppendCallback([this] { boardView->Hide(); });
  // The end of a longest crossing by the last train: three trains and five cells give 0.3 + 2.3 +
  // 0.5 = 3.1 s, that is 2.3 s after the third launch at 0.8.
  const float resume =
      kBetweenTrains * static_cast<float>(trains) + train_rules::CrossingSeconds(longest) + kStartPause;
  // The board leaves after the last train: it stays 0.7 s and slides out in 0.3 s.
  const float length = std::max(resume, kStartPause + kBetweenTrains * static_cast<float>(trains) + 1.0f);
  // Gives back the play that ShowTutorialIfNeed held, then saves the level as the trains have left
  // it.
  sequence.InsertCallback(resume, [] {
    frame::Services().MechanicsManager().IsActivityBlockingMechanic = false;
    mechanics::Play().SetGameActivity(true);
    mechanics::Level().Save();
  });
  sequence.InsertCallback(length - 0.6f, [this] { _moveSound.Stop(0.2f); });
  // Skipped when no train found a word. One train makes length at least 1.6 s, so this time and
  // the one above stay positive.
  sequence.InsertCallback(length - 1.2f, [this] {
    if (_ran > 0) AudioManager::Play(SoundType::SfxGpTrainFinish);
  });
  sequence.InsertCallback(length, [this] {
    analytics::TrainMechanicActivateReportEvent::Send(_ran, Trains().GetAvailableMinutesAtMoment(), IsDailyLevel());
  });
}

void TrainLogicMechanic::TrainStep(bool isFirst) {
  const int words = mechanics::Level().LevelDescription->CountWords();
  const auto chosen = train_rules::ChooseWord(AsCells(_allLetterViews), words, _mechanicsBlackList, Random::Shared());
  // No word is left for this train: it is neither counted nor charged, as the charge comes with
  // the letter in OpenCell.
  if (chosen.empty()) return;
  std::vector<LetterView*> word;
  for (const puzzle::Cell* cell : chosen) {
    auto* view = static_cast<LetterView*>(const_cast<puzzle::Cell*>(cell));
    word.push_back(view);
    // Taken cells leave the pool at launch, before their letters open, so a train started 0.1 s
    // later cannot claim them. A crossing word of five then counts as its four cells left.
    std::erase(_allLetterViews, view);
  }
  boardView->ShowMechanicVfxOneShot(*word.front());
  ++_ran;
  GoByWord(word, isFirst);
}

void TrainLogicMechanic::GoByWord(const std::vector<LetterView*>& word, bool isFirst) {
  LaunchTrain(word);
  // One loop serves the whole run, so the first train alone starts it; Use stops it through
  // _moveSound.
  if (isFirst) {
    tween::After(this, 0.3f, [this] { _moveSound = AudioManager::PlaySound(SoundType::SfxGpTrainLoop, true); });
  }
  std::vector<Ref<LetterView>> cells(word.begin(), word.end());
  std::vector<Ref<LetterView>> coins;
  const std::vector<train_rules::Step> steps = train_rules::StepsAlong(AsCells(word), _params.CoinsPerWord);
  // Gathered before anything is scheduled, because the opening step has to know all the coins
  // ahead of it. Four closed cells and a budget of 2 open at 0.65 s and drop coins at 1.05 and
  // 1.45.
  for (const train_rules::Step& step : steps) {
    if (!step.opens) coins.push_back(cells[step.cell]);
  }
  for (const train_rules::Step& step : steps) {
    tween::After(this, step.time, [this, cell = cells[step.cell], opens = step.opens, coins] {
      if (opens) {
        OpenCell(cell, coins);
      } else if (cell) {
        ShowCoin(*cell);
      }
    });
  }
}

void TrainLogicMechanic::OpenCell(const Ref<LetterView>& cell, const std::vector<Ref<LetterView>>& coins) {
  // A letter opened by other means in the meantime costs no train.
  if (cell && !cell->IsSuccessLetter) {
    frame::Services().Get<mechanics::HintLogicMechanic>().UseHint(true, {cell.Get()}, std::nullopt, 0, true,
                                                                  mechanics::HintLogicMechanic::HintType::Hint);
    if (!IsUnlimited()) Trains().AddAmount(-1);
  }
  // The train is paid for with the letter it opens, and the coins that it drops further along are the player's from
  // then on: all are stored together, and the train only shows the coins as it passes.
  for (const Ref<LetterView>& coin : coins) {
    if (coin) OweCoin(*coin);
  }
  mechanics::Level().Save();
}

void TrainLogicMechanic::OweCoin(LetterView& cell) {
  // A cell turned away here has still used up its share of the budget in StepsAlong, so no other
  // cell gets the coin instead.
  if (cell.IsSuccessLetter || cell.IndexTypeMechanic == Mechanic::DailyLevel) return;
  cell.ReturnMechanicPool(true);
  frame::Services().Get<mechanics::CoinLogicMechanic>().Owe(cell, analytics::ResourceType::MechanicsTrain);
}

void TrainLogicMechanic::ShowCoin(LetterView& cell) {
  if (!frame::Services().Get<mechanics::CoinLogicMechanic>().TakeOwed(cell)) return;
  AudioManager::Play(SoundType::SfxCoinFall);
  cell.ReInitMechanicView(true);
}

void TrainLogicMechanic::LaunchTrain(const std::vector<LetterView*>& word) {
  const LetterView& first = *word.front();
  const LetterView& last = *word.back();
  const bool across = word.size() < 2 || first.Position.y == last.Position.y;
  puzzle::BaseMechanicView& train = Pool().Pop();
  Node& node = train.GetNode();
  node.SetParent(*_trainsLayer, Keep::LocalPlace);
  // For a cell 60 wide the factor is 0.5: the node is 60 across, the rig's state 0.225 and the run
  // past the last cell 0.625 of a world unit.
  const float percent = first.GetNode().Width() / kFullCell;
  node.SetPlacement(
      Placement{.anchorMin = {0.5f, 0.5f}, .anchorMax = {0.5f, 0.5f}, .sizeDelta = Vec2(kFullCell * percent)});
  node.SetAlpha(0);
  node.BringToFront();
  node.SetRotation(across ? 0 : kVerticalRotation);
  train.SetMechanicSpecialState(percent * kTrainScale);
  if (auto* skeleton = train.AnimationSkeletonView()) {
    skeleton->GetNode().SetPosition((across ? kTrainOffsetAcross : kTrainOffsetDown) * percent);
    skeleton->PlayAnimation("drive", true);
  }
  node.SetWorldPosition(first.GetNode().WorldPosition());
  const Vec2 end = last.GetNode().WorldPosition() +
                   (across ? Vec2{1.25f * kWorldUnit * percent, 0} : Vec2{0, -1.25f * kWorldUnit * percent});
  const float duration = train_rules::CrossingSeconds(word.size());
  const Ref<puzzle::BaseMechanicView> ref = train;
  // For five cells (2.3 s) the train moves from 0.25 to 2.55 s, fades in from 0.3, fades out from
  // 2.2 to 2.7 and returns to the pool at 2.8, once it can no longer be seen.
  Timeline(this)
      .Insert(0.3f, tween::Fade(node, 1, 0.3f))
      .Insert(0.25f, tween::Move(node, end, duration, tween::Space::World).SetEase(Ease::Linear))
      .Insert(duration - 0.1f, tween::Fade(node, 0, 0.5f))
      .InsertCallback(duration + 0.5f, [ref] {
        if (ref) ref->ReturnInPool();
      });
}

}  // namespace morvane::engagement
