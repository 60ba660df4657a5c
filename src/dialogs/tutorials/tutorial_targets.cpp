/*
 * Turns a tutorial's kind into the list of elements that its dialog lifts. FillTargets branches on
 * _type: hint buttons are found through their mechanics, kitchen views through the loaded kitchen,
 * and kinds without a branch through a registry that features fill. Candidates passed to the local
 * add must be on screen, while a few are pushed directly and skip that test. The daily kinds go on
 * to FillDailyLevelTargets, which may also start the letter trace and set the action that stops
 * it. CloseTutorialOfGameScreen asks in the other direction, whether an open dialog's elements
 * came from the game screen.
 */
#include "dialogs/tutorials/tutorial_targets.h"

#include <map>

#include "dialogs/gifts/book_video_view.h"
#include "dialogs/host/dialog_controller.h"
#include "dialogs/tutorials/daily_level_letters.h"
#include "dialogs/tutorials/tutorial_dialog.h"
#include "dialogs/tutorials/tutorials_manager.h"
#include "engine/scene/world.h"
#include "frame/registry/manager_singletons.h"
#include "frame/screens/screens_controller.h"
#include "mechanics/board/mix_platter_letters_logic_mechanic.h"
#include "mechanics/book/book_dialog.h"
#include "mechanics/hints/hint_button_view.h"
#include "mechanics/hints/hint_logic_mechanic.h"
#include "mechanics/hints/hint_pointer_logic_mechanic.h"
#include "mechanics/hints/hint_tv_logic_mechanic.h"
#include "mechanics/hints/lightning_logic_mechanic.h"
#include "mechanics/hints/video_view.h"
#include "meta/daily/daily_level_view.h"
#include "meta/daily/order_views.h"
#include "meta/kitchen/kitchen_controller.h"
#include "meta/kitchen/rewards.h"
#include "meta/kitchen/visitors_view.h"
#include "puzzle/controls/book_button_view.h"
#include "puzzle/controls/daily_level_progress.h"
#include "puzzle/controls/kitchen_button_view.h"
#include "puzzle/controls/language_game_view.h"
#include "puzzle/flow/game_controller.h"
#include "puzzle/grid/letter_view.h"
#include "puzzle/grid/salver_words.h"
#include "puzzle/platter/first_level_tutorial_view.h"
#include "puzzle/platter/platter.h"
#include "puzzle/platter/recruited_panel.h"
#include "puzzle/platter/selection_mode_switcher.h"
#include "puzzle/screen/game_screen.h"

// Which elements of the screens each tutorial lifts, in order: the first carries the text and the glove.
namespace morvane::dialogs {
namespace {

using enum TutorialTypeDialog;

puzzle::GameScreen& Screen() { return frame::Services().GameController().Screen(); }

// The button of a mechanic that this game screen has, or null.
template <typename Mechanic, typename Pick>
ITutorial* Find(Pick pick) {
  // A mechanic that isn't there gives null, which add drops, so the tutorial simply has one target
  // fewer.
  Mechanic* mechanic = frame::Services().Find<Mechanic>();
  return mechanic ? static_cast<ITutorial*>(pick(*mechanic)) : nullptr;
}

// What the game screen holds can be lifted only while that screen is the current one: a tutorial that comes in after
// the kitchen took its place would hold out a button that nothing answers.
bool IsShown(ITutorial& target) {
  const Node& node = target.GetRectTransform();
  if (!node.IsActiveInTree()) return false;
  // Scrolled out of sight, as a souvenir is while the kitchen shows its order, it could be lifted but not tapped.
  const Rect rect = node.WorldRect();
  // An empty rectangle skips this test: it has no area to intersect the root with, so a node
  // without a size would otherwise be turned away.
  if (!rect.IsEmpty() && rect.Intersection(world::Root().WorldRect()).IsEmpty()) return false;
  const bool gameCurrent = frame::Services().ScreensController().CurrentScreenState() == frame::ScreensState::Game;
  // An element outside the game screen, such as one in the kitchen or in a dialog, passes
  // whichever screen is current.
  return gameCurrent || !node.IsInside(Screen().GetNode());
}

std::map<TutorialTypeDialog, TutorialTargetsFill>& RegisteredTargets() {
  // Built on first use, so a registration made while another source file is still initialising its
  // statics already finds a constructed map.
  static std::map<TutorialTypeDialog, TutorialTargetsFill> targets;
  return targets;
}

}  // namespace

void RegisterTutorialTargets(TutorialTypeDialog type, TutorialTargetsFill fill) {
  // One fill per kind: registering the same kind again replaces the earlier fill.
  RegisteredTargets()[type] = std::move(fill);
}

bool FillRegisteredTutorialTargets(TutorialTypeDialog type, std::vector<ITutorial*>& targets) {
  const auto found = RegisteredTargets().find(type);
  if (found == RegisteredTargets().end()) return false;
  found->second(targets);
  // True means that a fill was registered and ran; it may still have added nothing.
  return true;
}

// Does nothing when no tutorial is open, when it is already closing, or when its targets come from
// elsewhere, so a kitchen tutorial survives the game screen going away.
void CloseTutorialOfGameScreen() {
  TutorialDialog* dialog = OpenTutorialDialog();
  if (!dialog || dialog->GetPhase() == Dialog::Phase::Closing) return;
  if (dialog->HoldsTargetsOf(Screen().GetNode())) dialog->CloseWhenIdle();
}

bool TutorialDialog::HoldsTargetsOf(const Node& root) const {
  // A lifted target stands in this window now; where it came from tells.
  const auto from = [&](const Lifted& lifted) {
    // A direct child of root has root itself as its parent, hence the comparison beside IsInside.
    // A lifted element whose old parent is gone doesn't count.
    return lifted.parent && (lifted.parent.Get() == &root || lifted.parent->IsInside(root));
  };
  // Before anything is lifted the targets still stand in their own screens, so their present place
  // can be asked directly. With no targets either, the answer is false.
  if (!_lifted.empty()) return std::ranges::any_of(_lifted, from);
  return std::ranges::any_of(_targets, [&](ITutorial* target) { return target->GetRectTransform().IsInside(root); });
}

void TutorialDialog::FillTargets() {
  // The list is built afresh on each call, so a second call doesn't repeat the targets of the
  // first.
  _targets.clear();
  puzzle::GameScreen& screen = Screen();
  const auto add = [this](ITutorial* target) {
    if (target && IsShown(*target)) _targets.push_back(target);
  };
  switch (_type) {
    case Lvl1: {
      puzzle::Platter& platter = *screen.platter;
      // When the language view is missing or hidden, the first level's tutorial view moves up to
      // be the first target. That view, the mode buttons and the letter trace are pushed without
      // the visibility test, so they are in the list even while inactive.
      add(screen.languageGameView);
      _targets.push_back(&platter.FirstLevelTutorialView());
      _targets.push_back(&platter.SelectionModeSwitcher().Buttons());
      add(&platter.RecruitedPanel());
      _targets.push_back(&frame::Services().TutorialsManager().GetTutorialPizzaLetters());
      break;
    }
    case Hint: add(Find<mechanics::HintLogicMechanic>([](auto& m) { return &m.HintLetterButton(); })); break;
    case Pointer: add(Find<mechanics::HintPointerLogicMechanic>([](auto& m) { return &m.HintPointerButton(); })); break;
    case Lightning:
      add(Find<mechanics::LightningLogicMechanic>([](auto& m) { return &m.HintLightningButton(); }));
      break;
    case Shuffle: add(Find<mechanics::MixPlatterLettersLogicMechanic>([](auto& m) { return &m.Button(); })); break;
    case TvRewarded: add(Find<mechanics::HintTvLogicMechanic>([](auto& m) { return &m.HintTvButton(); })); break;
    case Dictionary: add(screen.bookButtonView); break;
    case DictionaryDoubleReward:
      // The book has to be open as a dialog and report itself active; otherwise this tutorial gets
      // no target.
      if (auto* book = Host().Find<mechanics::BookDialog>(); book && book->ActivityDialog()) add(&book->VideoView());
      break;
    case KitchenVisitorGameScreenButton:
    case KitchenRewardGameScreenButton:
    case PostcardsAvailableInKitchen: add(screen.kitchenButtonView); break;
    case KitchenGetReward:
      // Loaded() can be null while there is no kitchen, and the list then stays empty.
      if (meta::KitchenController* kitchen = meta::KitchenController::Loaded())
        add(&kitchen->GetRewards().GetRewardForTutorial());
      break;
    case KitchenDailyLevelFirstGenerateTasks:
      if (meta::KitchenController* kitchen = meta::KitchenController::Loaded()) {
        meta::DailyLevelView& order = kitchen->DailyLevelView();
        // The order of these three counts: the task list carries the text, and since this kind's
        // settings row sets isSetAsFirstSiblingStart, they are stacked in reverse of it.
        add(&order.DailyLevelTasksView());
        add(&order.VisitorsView().DialogVisitorView());
        add(&order.VisitorsView());
      }
      break;
    case DailyLevelFirstStartExplanation:
    case DailyLevelSecondStartExplanation:
    case DailyLevelHelp: FillDailyLevelTargets(); break;
    case LadyBug: add(screen.platter); break;
    default: {
      // The features' own: the store's coin counter for AdDisable, the wheel's button, the postcards, the event.
      std::vector<ITutorial*> registered;
      // The fill writes to a separate list so that its targets pass through add like the others.
      // The result can be ignored, because a kind without a registration leaves the list empty.
      FillRegisteredTutorialTargets(_type, registered);
      for (ITutorial* target : registered) add(target);
      break;
    }
  }
}

// Lifts the chosen letters of the grid, then the daily progress, so the first visible letter
// carries the text. If no letter is visible, the progress view does.
void TutorialDialog::FillDailyLevelTargets() {
  puzzle::GameScreen& screen = Screen();
  std::vector<puzzle::LetterView*> views;
  if (screen.salverWords) views = screen.salverWords->LetterViews();
  // Must keep the order and length of views: the indexes chosen from cells are used on views
  // below. Without a salver both are empty.
  const std::vector<const puzzle::Cell*> cells(views.begin(), views.end());
  const DailyLevelLetters letters = ChooseDailyLevelLetters(cells, _type == DailyLevelHelp);
  const auto add = [this](ITutorial* target) {
    if (target && IsShown(*target)) _targets.push_back(target);
  };
  for (const int index : letters.cells) add(views[index]);
  add(screen.dailyLevelProgress);
  // The second explanation traces the word on the pizza and names it; without a hidden pizza it only speaks.
  if (_type != DailyLevelSecondStartExplanation || !letters.tracedWord) return;
  add(screen.platter);
  TutorialPizzaLetters& trace = frame::Services().TutorialsManager().GetTutorialPizzaLetters();
  // The word has to be queued before Play, which returns at once on an empty queue.
  trace.SetWordsAndPositionsLetters(letters.tracedWord->Letters);
  trace.Play();
  _targets.push_back(&trace);
  // The trace loops until it is killed, so it needs this to end with the tutorial. StopTutorial
  // also clears the queue, so the word isn't traced again by a later tutorial.
  _viewCloseAction = [] { frame::Services().TutorialsManager().GetTutorialPizzaLetters().StopTutorial(); };
  // Letters drives the trace above, while Value is the form of the word that goes into the text.
  _ownBodyText =
      ui::Text("tutorial_daily_second_word",
               fmt::format("<color=#FCEC38><uppercase>\"{}\"</uppercase></color>", letters.tracedWord->Value));
}

}  // namespace morvane::dialogs
