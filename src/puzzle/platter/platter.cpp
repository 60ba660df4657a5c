/*
 * Keeps the open selection and takes it from the first press to the checked word. In swipe mode
 * Update follows the finger on each frame and has the word checked once no finger is down; in tap
 * mode it stands back, and the word stays open until CheckWord or CancelClickMode. The letter
 * views report through LetterOnClick and LetterReturnOnClick. The selected letters, their
 * positions and the recruited panel must grow and shrink together, since the panel's count is used
 * as an index into the selected letters.
 */
#include "puzzle/platter/platter.h"

#include "frame/registry/manager_singletons.h"

#include "dialogs/tutorials/tutorials_manager.h"

#include "engine/input/input.h"
#include "engine/util/clock.h"
#include "engine/util/strings.h"
#include "frame/pools/pool_manager.h"
#include "frame/util/common_util.h"
#include "meta/daily/daily_level_logic_mechanic.h"
#include "presentation/audio/audio_manager.h"
#include "puzzle/flow/game_controller.h"
#include "puzzle/mechanics/mechanics_manager.h"
#include "puzzle/mechanics/puzzle_signals.h"
#include "puzzle/platter/first_level_tutorial_view.h"
#include "puzzle/platter/letter_select_view.h"
#include "puzzle/platter/path_drawer.h"
#include "puzzle/platter/platter_geometry.h"
#include "puzzle/platter/recruited_panel.h"
#include "puzzle/platter/selection_mode_switcher.h"
#include "puzzle/platter/word_check.h"
#include "puzzle/state/level_state.h"
#include "remote/config/remote_configs_manager.h"

namespace morvane::puzzle {
namespace {

dialogs::TutorialsManager& Tutorials() { return frame::Services().TutorialsManager(); }

using presentation::AudioManager;
using presentation::SoundType;

constexpr float kSecondsPerLetter = 0.1f;
constexpr SoundType kNotes[] = {SoundType::SfxLetterEnter01, SoundType::SfxLetterEnter02, SoundType::SfxLetterEnter03,
                                SoundType::SfxLetterEnter04, SoundType::SfxLetterEnter05, SoundType::SfxLetterEnter06,
                                SoundType::SfxLetterEnter07};

bool IsTapMode() { return SelectionModeSwitcher::ClickSelectionMode(); }

// Both times are cut to whole seconds before subtracting, so 10.9 to 11.1 gives 1 while 10.1 to
// 10.9 gives 0.
int WholeSecondsBetween(DateTime from, DateTime to) {
  return static_cast<int>(to.Ticks() / TimeSpan::kTicksPerSecond - from.Ticks() / TimeSpan::kTicksPerSecond);
}

}  // namespace

bool Platter::GameActivity() { return frame::Services().GameController().GameStateProcess().GameActivity(); }

LevelState& Platter::Level() { return frame::Services().GameController().LevelState(); }

void Platter::OnCreate() {
  Layout();
  // A release and the next press may fall into one frame; the first word must not run on into the second.
  input::AnyDown().Subscribe(this, [this](const Pointer&) {
    // A single pointer means that the new press is the only finger down; a second finger laid
    // beside a swiping one does not end the word.
    if (input::Pointers().size() == 1 && _activity && IsSwipeModeLive()) CheckWord(false);
  });
}

void Platter::ReInit() {
  ReInitLastAcceptOrExtraDateTime();
  // Read once here, so that one rule holds for all words until the next ReInit.
  _mvExactWordPosition = remote::Config().MvExactWordPosition.Value();
  Tutorials().GetTutorialAlternateLettering().StopTutorial();
  CancelClickMode();
}

void Platter::ReInitLastAcceptOrExtraDateTime() { _lastAcceptOrExtraDateTime = Clock::Now(); }

float Platter::FillCommonLetters(std::u32string& characters) {
  ClearCommonLetters();
  _letters = strings::ToUtf8(characters);
  frame::Logic::SortRandom(characters, true);

  const float scale = remote::Config().MvCoefficientScaleLetter.Value();
  // At scale 1.2 a letter reaches 10 units further out than at 1. With the holder 272 high, the
  // circle's radius is then 126 times the distance coefficient, and 40 is returned.
  const float growth = (scale - 1) * LetterSelectView::kRadiusVisibleArea;
  const float radius = (letters->Height() / 2 - growth) * remote::Config().MvCoefficientDistanceLetter.Value();
  CommonLettersVectors = SlotsOnCircle(static_cast<int>(characters.size()), radius);
  for (int slot = 0; slot < std::ssize(characters); ++slot) {
    LetterSelectView& letter = frame::SharedPool<LetterSelectView>().Pop(*letters);
    letter.ReInit(*this, characters[slot], scale);
    letter.SetIndex(slot);
    letter.GetNode().SetPosition(CommonLettersVectors[slot]);
    LettersViews.push_back(&letter);
  }
  // Waits until all letters are in the list, since their number decides whether neighbours shrink.
  SizeHitAreas(nullptr);
  return growth * 4;
}

void Platter::ShowLetters(Action finish) {
  // Each letter takes 0.1 seconds, its sound 0.05 ahead of its entrance. With six letters `finish`
  // runs at 0.6 seconds, while the last ones are still fading in.
  Timeline show(this);
  for (LetterSelectView* letter : LettersViews) {
    show.AppendCallback([] { AudioManager::Play(SoundType::SfxLetterIn); })
        .AppendInterval(kSecondsPerLetter / 2)
        .AppendCallback([letter] { letter->Show(); })
        .AppendInterval(kSecondsPerLetter / 2);
  }
  _show = show.AppendCallback(std::move(finish));
}

void Platter::ShowLettersMoment() {
  for (LetterSelectView* letter : LettersViews) letter->ShowMoment();
}

void Platter::ClearCommonLetters() {
  // The show and the selection both point at letters, so they are ended before the letters go back
  // to the pool.
  _show.Kill();
  ReturnSelectedLetters();
  for (LetterSelectView* letter : std::exchange(LettersViews, {})) letter->ReturnInPool();
  CommonLettersVectors.clear();
  _activity = BlockMix = false;
}

bool Platter::IsSwipeModeLive() const { return !LettersViews.empty() && GameActivity() && !IsTapMode(); }

void Platter::Update() {
  // Without a finger CheckWord runs on every frame and returns at once if no selection is open. A
  // finger that lies beside the letters opens one too, so that it can slide onto the first letter.
  if (IsSwipeModeLive()) input::Pointers().empty() ? CheckWord(false) : Down();
}

// Needs at least one finger down, as it reads the first pointer.
void Platter::Down() { UpdatePath(input::Pointers().front().position); }

void Platter::UpdatePath(Vec2 pointer) {
  // Letters become selectable only as the selection opens; doing this on later calls would free
  // the ones already picked.
  if (!std::exchange(_activity, true)) {
    for (LetterSelectView* letter : LettersViews) letter->Activity = true;
  }
  pathDrawer->UpdatePath(_lettersPositions, pointer);
}

void Platter::LetterOnClick(LetterSelectView& letter) {
  letter.Activity = false;
  _selected.push_back(&letter);
  _lettersPositions.push_back(letter.GetNode().WorldPosition());
  SizeHitAreas(&letter);
  // The panel takes the letter before its count picks the note: the third letter plays the third
  // note. The tutorial check below reads the panel too.
  recruitedPanel->AddLetterRecruited(letter.Character(), letter.Index());
  PlaySound(recruitedPanel->Count());
  ShowTutorialIfNecessary();
  Tutorials().GetTutorialPizzaLetters().PauseTutorial();
  EventSelect.Raise();
  Signals().LetterSelected.Raise(static_cast<int>(_selected.size()));
}

void Platter::LetterReturnOnClick(const LetterSelectView& letter) {
  const int count = recruitedPanel->Count();
  // The first letter cannot be taken back here, so one is left to size the hit areas around. With
  // three selected, only the second takes the third back, or in tap mode the third itself.
  if (count < 2) return;
  LetterSelectView& last = *_selected.back();
  if (&letter != _selected[count - 2] && !(IsTapMode() && &letter == &last)) return;

  _selected.pop_back();
  _lettersPositions.pop_back();
  SizeHitAreas(_selected.back());
  last.Activity = true;
  last.Down();
  // Taking back the third of three letters plays note 3 in tap mode and note 2 in a swipe.
  PlaySound(IsTapMode() ? count : count - 1);
  recruitedPanel->RemoveLetterRecruited();
  ShowTutorialIfNecessary();
  // Drawn without the finger; in a swipe the next Update adds it again.
  pathDrawer->UpdatePath(_lettersPositions);
  PlayFirstLevelTutorial(&last, false);
}

void Platter::ReturnSelectedLetters() {
  for (LetterSelectView* letter : std::exchange(_selected, {})) {
    recruitedPanel->RemoveLetterRecruited();
    letter->Activity = true;
    letter->Down();
  }
  _lettersPositions.clear();
  pathDrawer->ClearPath();
}

void Platter::CancelClickMode() {
  if (!IsTapMode()) return;
  // The selection itself stays open; once swipe mode is live, the next frame without a finger
  // closes it through CheckWord, which finds no letters and reports nothing.
  ReturnSelectedLetters();
  selectionModeSwitcher->SetClickSelectionMode(false);
  analytics::AlternateLetteringCompleteReportEvent::Send(false);
  Signals().LettersReleased.Raise();
  Tutorials().GetTutorialPizzaLetters().Play();
  StopFirstLevelTutorial();
}

void Platter::CheckWord(bool alternateLettering) {
  // The selection is closed even if it is empty, so a second call for the same word does nothing.
  if (!std::exchange(_activity, false) || _selected.empty()) return;

  WordCheck check(*this, _mvExactWordPosition);
  check.Play();
  // Sent before the time of the last find is renewed, so that the seconds count from the find
  // before this one.
  analytics::SelectWordReportEvent::Send(
      {.letters = _letters,
       .word = check.Word(),
       .alternateLettering = alternateLettering,
       .stateWord = check.State(),
       .order = check.Finding().orderFinding,
       .foundAfterAnyHint = check.Finding().foundAfterAnyHint,
       .secondsAfterLastFinding = WholeSecondsBetween(_lastAcceptOrExtraDateTime, Clock::Now())},
      Level());
  if (check.State() == WordCheck::StateWord::Accepted || check.State() == WordCheck::StateWord::Extra) {
    ReInitLastAcceptOrExtraDateTime();
    frame::Services().MechanicsManager().GetMechanic<meta::DailyLevelLogicMechanic>().BiasMechanic();
  }
  CloseSelection(check.Shake());
  Signals().LettersReleased.Raise();

  if (!IsTapMode()) return;
  selectionModeSwitcher->SetClickSelectionMode(false);
  analytics::AlternateLetteringCompleteReportEvent::Send(true);
  StopFirstLevelTutorial();
}

void Platter::CloseSelection(float shakeDegrees) {
  for (LetterSelectView* letter : _selected) {
    // A lone letter is not shaken, nor is any when the check gives 0 degrees.
    if (_selected.size() > 1 && shakeDegrees != 0) letter->PunchRotation(shakeDegrees);
    letter->Down();
  }
  for (LetterSelectView* letter : LettersViews) letter->Activity = false;
  _selected.clear();
  _lettersPositions.clear();
  SizeHitAreas(nullptr);
  pathDrawer->ClearPath();
  recruitedPanel->Release();
}

void Platter::SizeHitAreas(const LetterSelectView* current) {
  const auto& config = remote::Config();
  const int count = static_cast<int>(LettersViews.size());
  // Null restores the default size everywhere, and tap mode does not shrink at all. If eight
  // letters meet the configured minimum, standing on slot 0 shrinks slots 1 and 7.
  const bool shrinks = current && !IsTapMode() && count >= config.MvDecreaseNeighborLetterMinPattern.Value();
  for (LetterSelectView* letter : LettersViews) {
    const bool isShrunk = shrinks && AreNeighbours(letter->Index(), current->Index(), count);
    letter->SetHitArea(
        (isShrunk ? config.MvNeighborLetterColliderPercent : config.MvDefaultLetterColliderPercent).Value(),
        config.MvColliderWordSpellsLogic.Value());
  }
  Signals().HitAreasSized.Raise(LettersViews);
}

void Platter::PlaySound(int position) {
  // Positions outside 1 to 7 fall back to the first note, so 0 and 8 sound like 1.
  AudioManager::Play(position >= 1 && position <= std::ssize(kNotes) ? kNotes[position - 1] : kNotes[0]);
}

void Platter::ShowTutorialIfNecessary() const {
  const std::string strip = recruitedPanel->GetSalverSymbolsAsString();
  const auto& words = Level().LevelDescription->Words;
  // The whole strip has to equal a word of the level; the beginning of one does not count.
  const bool isWord = std::ranges::any_of(words, [&](const Word& word) { return word.Value == strip; });
  Tutorials().GetTutorialAlternateLettering().PlayTimeTutorial(isWord);
}

void Platter::PlayFirstLevelTutorial(LetterSelectView* letter, bool isUseNext) {
  if (!firstLevelTutorialView->IsActivity() || !IsTapMode()) return;
  StopFirstLevelTutorial();
  if (isUseNext) letter = firstLevelTutorialView->GetNextLetter(letter);
  // No next letter means the word is complete, so the hand goes to the check button.
  Node* target = letter ? &letter->GetNode() : selectionModeSwitcher->Buttons().checkButton.Get();
  if (target) Tutorials().GetTutorialHand().PlayFirstLevelTutorial(*target);
}

void Platter::StopFirstLevelTutorial() {
  // Outside the guided level the hand is left alone, as it may be showing something else.
  if (firstLevelTutorialView->IsActivity()) Tutorials().GetTutorialHand().StopAnimation();
}

}  // namespace morvane::puzzle
