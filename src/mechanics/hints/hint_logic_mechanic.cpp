/*
 * Opens one letter for a hint and settles what follows from it. The first UseHint charges, finds
 * cells and reports; the second picks the cell and may add cash-back. FlyHint then changes the
 * board at once, marking the letter open and looking for finished words, while effects and the
 * check for the end of the level wait in Arrive until the plume lands. Letters opened together
 * share a Group, which remembers whether any of them finished a word and where.
 */
#include "mechanics/hints/hint_logic_mechanic.h"
#include "frame/registry/manager_singletons.h"
#include "puzzle/grid/letter_view.h"

#include "analytics/reports/hint_reports.h"
#include "dialogs/words/hint_pointer_dialog.h"
#include "engine/tween/tweens.h"
#include "engine/util/random.h"
#include "engine/util/strings.h"
#include "frame/pools/pool_manager.h"
#include "frame/storage/game_settings.h"
#include "mechanics/book/book_manager.h"
#include "mechanics/hints/coin_logic_mechanic.h"
#include "mechanics/hints/hint_button_view.h"
#include "mechanics/hints/hint_pointer_logic_mechanic.h"
#include "meta/daily/daily_level_logic_mechanic.h"
#include "presentation/audio/audio_manager.h"
#include "puzzle/grid/cell_effects.h"
#include "puzzle/grid/salver_words.h"
#include "puzzle/grid/table_panels.h"
#include "puzzle/mechanics/mechanics_manager.h"
#include "puzzle/mechanics/puzzle_signals.h"
#include "puzzle/state/game_state_process.h"
#include "puzzle/state/level_state.h"
#include "remote/config/remote_configs_manager.h"

namespace morvane::mechanics {
namespace {

using puzzle::Direction;
using puzzle::LetterView;
using State = puzzle::StateViewHelper::State;

constexpr float kLetterHintSeconds = 0.6f;
constexpr float kPopScale = 1.1f;
constexpr float kPopSeconds = 0.2f;
// The bursts are drawn for a cell this wide.
constexpr float kBurstCellWidth = 120;
constexpr float kActivationBurstSeconds = 0.7f;

CoinLogicMechanic& Coins() { return frame::Services().Get<CoinLogicMechanic>(); }

// A cell 60 wide gets its burst at scale 0.5.
float BurstScale(const LetterView& cell) { return cell.GetNode().Width() / kBurstCellWidth; }

}  // namespace

void HintLogicMechanic::OpenLevel(frame::Town& town) { _button.ReInit(town); }

void HintLogicMechanic::UseHint(bool isBaseHintLogic, std::optional<Vec2> from, bool isVideo,
                                bool isDecreaseAmountOrCoins, std::optional<Views> cells) {
  // Read before the charge, since the report tells what the player had at the tap. With 100 coins
  // and a price of 100, a balance read afterwards would be 0 and the report would say that the
  // coins were not enough.
  const int balance = frame::GameSettings::Instance().LocaleData.CoinsData.Amount();
  const int price = _button.Cost();
  const int amountFree = _button.AmountFree();
  // A hint earned by a video takes neither a free hint nor coins.
  if (isDecreaseAmountOrCoins && !isVideo) _button.DecreaseFreeOrCoins();
  if (!cells) cells = ClosedCells();
  if (cells->empty()) return;

  const std::string target =
      UseHint(isBaseHintLogic, std::move(*cells), from, kLetterHintSeconds, isVideo, HintType::Hint);
  analytics::ClickHintReportEvent::Send({.mechanic = puzzle::Mechanic::Hint,
                                         .enoughCoins = balance - price >= 0,
                                         .isVideo = isVideo,
                                         .amountFree = amountFree,
                                         .target = target},
                                        Level());
}

std::string HintLogicMechanic::UseHint(bool isBaseHintLogic, Views cells, std::optional<Vec2> from, float duration,
                                       bool isVideo, HintType hintType) {
  // Play stops before the choice is made. The exits below that open no letter must switch it on
  // again, or the board would stay locked.
  Play().SetGameActivity(false);
  if (cells.empty()) {
    Play().SetGameActivity(true);
    return {};
  }
  const bool isPointer = hintType == HintType::Pointer;
  HintRules::Choice choice;
  if (isBaseHintLogic) {
    const auto strategies = remote::Config().MvBaseHintLogic.Data()->LogicTypes();
    choice = HintRules::Choose(strategies, AsCells(cells), *Level().LevelDescription, Random::Shared());
  } else {
    choice.cell = HintRules::EarliestLetter(AsCells(cells), *Level().LevelDescription);
  }
  if (!choice.cell) {
    Play().SetGameActivity(true);
    return {};
  }

  // The choice was made among `cells`, which holds LetterViews, so the cast down is valid.
  auto& cell = static_cast<LetterView&>(*choice.cell);
  if (isPointer) {
    // With a pointer there is no button to fly from, so no start point and no flight time are
    // given.
    Fly(cell, std::nullopt, 0);
  } else {
    Fly(cell, from, duration);
  }
  // Comes after Fly, which has already marked the letter open, so the coins are dealt on the board
  // as it now stands.
  if (choice.isCashBack() && !isVideo) Coins().GiveCashBack(hintType, from, duration);
  // EarliestLetter draws no strategy, so there is no name to report.
  if (!isBaseHintLogic) return {};
  return std::string(remote::MvBaseHintLogicData::Values().Name(choice.strategy));
}

void HintLogicMechanic::ShowDialog(Views cells) {
  // The window's text and buttons go at the height of the table's lower right corner.
  const Rect table = Grid().TablePanels().CurrentLettersPanelRectTransform().WorldRect();
  // The window may answer after the mechanic has gone; the Ref then drops the answer.
  const Ref<HintPointerLogicMechanic> pointer = frame::Services().Get<HintPointerLogicMechanic>();
  dialogs::ShowHintPointerDialog(std::move(cells), {table.max.x, table.min.y},
                                 [pointer](LetterView* cell, bool isCancel) {
                                   if (pointer) pointer->Use(cell, isCancel);
                                 });
}

void HintLogicMechanic::Fly(LetterView& cell, std::optional<Vec2> from, float duration) {
  FlyHint(std::make_shared<Group>(), cell, from, duration, true, true);
}

void HintLogicMechanic::FlyHint(std::shared_ptr<Group> group, LetterView& cell, std::optional<Vec2> from,
                                float duration, bool playTutorialInfoWord, bool isLast, Action onComplete) {
  // Set before CheckWords, which needs this letter to count as open; otherwise the word it
  // finishes would still look incomplete. It also happens before the flight, so the board is
  // already right while the plume is on its way.
  cell.IsSuccessLetter = true;
  Completion completion = CheckWords(cell);
  const bool isSuccessWord = !completion.cells.empty();
  // The first letter that finishes a word settles the group. If the second of three does, the
  // third cannot set the flag back or move the position.
  if (!group->isAnySuccessWord) {
    group->isAnySuccessWord = isSuccessWord;
    if (completion.middle) group->positionForHint = *completion.middle;
  }
  Grid().PreCheckSuccessGame(isSuccessWord);

  const Ref<LetterView> ref = cell;
  // The cells are moved into the callback here, so `isSuccessWord` had to be worked out above.
  FlyPlume(*this, from, cell, duration,
           [this, ref, group, completed = std::move(completion.cells), playTutorialInfoWord, isLast] {
             if (ref) Arrive(group, *ref, completed, playTutorialInfoWord, isLast);
           });
  // Does not wait for the landing: it follows as soon as FlyPlume returns.
  Call(onComplete);
}

HintLogicMechanic::Completion HintLogicMechanic::CheckWords(LetterView& cell) const {
  Completion completion;
  // A cell can belong to a word across and a word down; a negative index means that there is none
  // in that direction.
  for (const Direction direction : {Direction::Right, Direction::Bottom}) {
    const int indexWord = cell.DirectionConjunctionWithWord[direction];
    if (indexWord < 0) continue;
    const Views word = Grid().GetLetterViews(indexWord);
    if (!std::ranges::all_of(word, [](const LetterView* other) { return other->IsSuccessLetter; })) continue;
    // The middle of 5 letters is index 2, and of 4 letters index 1. Right is tried first, so when
    // both words are finished the one across gives the position.
    if (!completion.middle) completion.middle = word[(word.size() - 1) / 2]->GetNode().WorldPosition();
    BookManager::Instance().AddWord(Grid().Spelling(indexWord), false);
    // When both words are finished, their shared cell is listed twice: words of 4 and 5 letters
    // give 9 entries for 8 cells. PlayWordAnimation copes with the repeat.
    std::ranges::copy(word, std::back_inserter(completion.cells));
  }
  return completion;
}

void HintLogicMechanic::Arrive(std::shared_ptr<Group> group, LetterView& cell, Views completed,
                               bool playTutorialInfoWord, bool isLast) {
  presentation::AudioManager::Play(presentation::SoundType::SfxHint);
  float delay = 0;
  if (completed.empty()) {
    cell.AddState(State::Hint);
    PlayActivationBurst(cell);
  } else {
    delay = PlayWordAnimation(completed);
  }
  // Uses the group's result and not this letter's, so a word finished by an earlier letter counts
  // too. The delay is 0 for a lone letter and 0.4 seconds after a word.
  if (isLast) Grid().CheckSuccessGame(group->isAnySuccessWord, group->positionForHint, delay, playTutorialInfoWord);
}

float HintLogicMechanic::PlayWordAnimation(const Views& cells) {
  // A hint moves the daily pizza along its word, as a found word does.
  frame::Services().MechanicsManager().GetMechanic<meta::DailyLevelLogicMechanic>().BiasMechanic();
  Timeline timeline(this);
  bool isFirst = true;
  for (LetterView* cell : cells) {
    // Raised before the test below, so a cell that is already moving is signalled as well.
    puzzle::Signals().HintUsed.Raise(*cell);
    // Skips a cell still in motion, such as the shared cell of two words, so that two tweens do
    // not fight over its scale. Clearing `isFirst` here also means that the word sound plays only
    // if the first cell in the list was at rest.
    if (cell->IsDuringAnimation) {
      isFirst = false;
      continue;
    }
    cell->IsDuringAnimation = true;
    cell->AddState(State::Right);
    auto& stars = frame::SharedPool<puzzle::SuccessEffectParticleSystem>().Pop();
    stars.SetParentAndDefaultPosition(cell->GetNode(), BurstScale(*cell));
    stars.Play();
    const Ref<LetterView> ref = *cell;
    const Ref<puzzle::SuccessEffectParticleSystem> burst = stars;
    // The cells start together at 0: each grows to 1.1 by 0.2 seconds, turns to Success there and
    // is back at 1 by 0.4 seconds, when it may be animated again and its stars return to the pool.
    timeline.Insert(0, tween::Scale(*cell, kPopScale, kPopSeconds))
        .InsertCallback(kPopSeconds,
                        [ref] {
                          if (ref) ref->AddState(State::Success);
                        })
        .Insert(kPopSeconds, tween::Scale(*cell, 1, kPopSeconds).SetEase(Ease::InQuad))
        .InsertCallback(2 * kPopSeconds, [ref, burst] {
          if (ref) ref->IsDuringAnimation = false;
          if (burst) burst->ReturnInPool();
        });
    if (std::exchange(isFirst, false)) {
      timeline.InsertCallback(0, [] { presentation::AudioManager::Play(presentation::SoundType::SfxWordCell); });
    }
  }
  // The same 0.4 seconds for a word of any length, since the cells move at the same time and not
  // one after another.
  return 2 * kPopSeconds;
}

void HintLogicMechanic::PlayActivationBurst(LetterView& cell) {
  auto& burst = frame::SharedPool<puzzle::ActivateParticleSystem>().Pop();
  burst.SetParentAndDefaultPosition(cell.GetNode(), BurstScale(cell));
  burst.Play();
  const Ref<puzzle::ActivateParticleSystem> ref = burst;
  // The pool gets the burst back only after its 0.7 seconds; the Ref covers a burst that has gone
  // before then.
  tween::After(this, kActivationBurstSeconds, [ref] {
    if (ref) ref->ReturnInPool();
  });
}

}  // namespace morvane::mechanics
