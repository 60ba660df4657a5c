/*
 * Registers small test doubles and callbacks through the hooks that features use, then drives the
 * windows, controllers and stores that own those hooks and checks what reaches the callbacks. Many
 * of them append a phrase to a shared story, which is compared whole, so an extra, missing or
 * misplaced call fails the test. Services and windows live under the world root, and RunFor lets
 * frames pass so that openings, taps and destructions take effect before the next check. Several
 * registries belong to the process rather than to a test, which is why some tests empty them at
 * the end.
 */
#include <gmock/gmock.h>

#include "dialogs/final/final_panels.h"
#include "dialogs/host/dialog.h"
#include "dialogs/host/dialog_controller.h"
#include "dialogs/settings/settings_dialog.h"
#include "dialogs/start/start_rules.h"
#include "economy/boxes/apply_values_helper.h"
#include "economy/gifts/gift.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "frame/device/hardware_buttons_controller.h"
#include "frame/device/safe_area_controller.h"
#include "frame/localization/language_controller.h"
#include "frame/registry/manager_singletons.h"
#include "frame/screens/scene_controller.h"
#include "frame/screens/screens_controller.h"
#include "frame/startup/application_controller.h"
#include "frame/startup/async_steps.h"
#include "frame/storage/game_settings.h"
#include "frame/storage/prefs.h"
#include "frame/world/countries.h"
#include "meta/kitchen/kitchen_controller.h"
#include "meta/kitchen/kitchen_hooks.h"
#include "meta/travel/choice_town_dialog.h"
#include "meta/travel/travel_hooks.h"
#include "platform/services.h"
#include "presentation/audio/audio_loader_manager.h"
#include "presentation/audio/audio_manager.h"
#include "puzzle/grid/cell.h"
#include "puzzle/levels/level_description.h"
#include "puzzle/mechanics/mechanics_manager.h"
#include "puzzle/mechanics/puzzle_signals.h"
#include "remote/backend/backend_manager.h"
#include "remote/cloud/game_state.h"
#include "remote/cloud/state_game_controller.h"
#include "remote/config/feature_document.h"
#include "remote/config/remote_values.h"
#include "remote/documents/level_flow_documents.h"
#include "remote/notifications/notifications_manager.h"
#include "support/frames.h"
#include "support/fresh_stores.h"
#include "ui/button.h"
#include "ui/window.h"

// A feature plugs into the shared places through their hooks alone: these stand-ins are registered the way a feature
// registers its own, and the shared places lead them as they lead the game's own.
namespace morvane {
namespace {

using testing::ElementsAre;

// A type of its own, so that a dynamic_cast can tell this rule from one that the game registers.
class StandInRule : public dialogs::IShowIfAvailable {
 public:
  bool ShowIfAvailable(dialogs::DialogHelper&) override { return true; }
};

TEST(StartRules, AKindTakesTheRuleRegisteredForItAndNoOther) {
  // No feature registers these two in a test process.
  EXPECT_EQ(dialogs::MakeStartRule(remote::TypeDialogs::DailyBonus), nullptr);
  // A kind that has a rule, as a contrast to the null above: null means that nothing is registered
  // for the kind, not that the lookup failed.
  EXPECT_NE(dialogs::MakeStartRule(remote::TypeDialogs::SocialNetworkAuthorization), nullptr);

  // What is registered is a factory, not a rule, so the object is built when MakeStartRule is
  // asked and the caller owns it.
  dialogs::RegisterStartRule(remote::TypeDialogs::PromoDisableAds, [] { return std::make_unique<StandInRule>(); });
  const auto rule = dialogs::MakeStartRule(remote::TypeDialogs::PromoDisableAds);
  EXPECT_NE(dynamic_cast<StandInRule*>(rule.get()), nullptr);
}

// A panel that notes what the window asks of it, and holds its step until the test lets it go.
class StandInPanel : public Component, public dialogs::IFinalPanel {
 public:
  // The story is held by reference and must outlive the panel. The shows flag becomes the answer
  // to Prepare, and holds the answer to HoldsNext.
  StandInPanel(std::vector<std::string>& story, bool shows, bool holds) : _story(story), _shows(shows), _holds(holds) {}

  bool Prepare(const dialogs::FinalPanelContext& context) override {
    _story.push_back(fmt::format("{} prepared for level {}", GetNode().Name(), context.currentGlobalLevel));
    return _shows;
  }
  // Keeps the callback instead of calling it, so the window's sequence stays open until the test
  // calls finish itself.
  void Play(Action done) override {
    _story.push_back(GetNode().Name() + " plays");
    finish = std::move(done);
  }
  bool HoldsNext() const override { return _holds; }
  void SetButtonsActive(bool active) override { _story.push_back(GetNode().Name() + (active ? " on" : " off")); }
  void OnCloseFinish() override { _story.push_back(GetNode().Name() + " closed"); }

  // Filled by Play, so it is there to call only after the panel has been played.
  Action finish;

 private:
  std::vector<std::string>& _story;
  bool _shows;
  bool _holds;
};

class Hooks : public test::FreshStores {
 protected:
  // A finger's tap on the middle of a node.
  static void TapOn(const Node& node) {
    // Down and up land on the same point, so the gesture is a tap and not a drag. The frames after
    // it let the click be delivered before the caller checks anything.
    const Vec2 at = node.WorldRect().Center();
    input::PushDown(0, at);
    input::PushUp(0, at);
    RunFor(0.1f);
  }

  // Handed by reference or pointer to the panels, windows and callbacks of a test. Tests with
  // several phases clear it between them, so each phase compares just its own calls.
  std::vector<std::string> story;
};

TEST_F(Hooks, TheWindowsPanelsPrepareAndPlayInTurnAndAHiddenOneHearsNothingMore) {
  Node& window = world::Root().AddChild("Window");
  // The outer lambda builds a factory for one kind of panel. The inner one copies both flags
  // because it is called long after the outer call has returned, and the slot owns the panel it
  // adds.
  const auto standIn = [this](bool shows, bool holds) {
    return [this, shows, holds](Node& slot, dialogs::FinalPanelWindow) -> dialogs::IFinalPanel& {
      return slot.AddChild<StandInPanel>(shows ? "Shown" : "Hidden", {}, story, shows, holds);
    };
  };
  // Registration order is the order of preparing: the shown panel comes first, then the hidden
  // one.
  dialogs::RegisterFinalPanel(dialogs::FinalPanelPlace::AboveNext, standIn(true, true));
  dialogs::RegisterFinalPanel(dialogs::FinalPanelPlace::AboveNext, standIn(false, false));
  ASSERT_TRUE(dialogs::HasFinalPanels(dialogs::FinalPanelPlace::AboveNext));

  dialogs::FinalPanels panels;
  panels.Make(dialogs::FinalPanelPlace::AboveNext, window.AddChild("Slot"), dialogs::FinalPanelWindow::LevelComplete);
  // One panel answers true and the other false, and a single shown panel is enough for Prepare to
  // answer true.
  EXPECT_TRUE(panels.Prepare({.currentGlobalLevel = 24}));
  EXPECT_TRUE(panels.HoldsNext());

  bool played = false;
  // The shown panel keeps its callback, so played must still be false after this call returns.
  panels.Play(window, [&] { played = true; });
  panels.SetButtonsActive(true);
  EXPECT_FALSE(played);
  // The search finds the shown panel, which was added first. Finishing it ends the sequence at
  // once, because the hidden panel is passed over and is not waited for.
  window.GetInChildren<StandInPanel>()->finish();
  EXPECT_TRUE(played);
  panels.OnCloseFinish();
  // Both panels are prepared, since that is how the hidden one gets to say that it stays out.
  // After that its name must not appear again, not even for the buttons or the closing.
  EXPECT_THAT(story, ElementsAre("Shown prepared for level 24", "Hidden prepared for level 24", "Shown plays",
                                 "Shown on", "Shown closed"));
}

TEST_F(Hooks, TheKitchensStepsRunInTurnAndEndWithTheKitchen) {
  Action later;
  // Calls done before returning, so the second step begins within the same RunKitchenSteps call
  // and no frame is needed between them.
  meta::Kitchen().steps.push_back([this](bool isSessionStart, Action done) {
    story.push_back(isSessionStart ? "first step, session start" : "first step");
    done();
  });
  // Puts its done aside in later, which leaves the run waiting. The final callback must not come
  // until later is called.
  meta::Kitchen().steps.push_back([&](bool, Action done) {
    story.push_back("second step");
    later = std::move(done);
  });
  // A bare object is enough, as the run needs an owner whose lifetime it can follow.
  auto kitchen = std::make_unique<Object>();
  meta::RunKitchenSteps(*kitchen, true, meta::Kitchen().steps, [this] { story.push_back("controls released"); });
  EXPECT_THAT(story, ElementsAre("first step, session start", "second step"));
  later();
  EXPECT_THAT(story, ElementsAre("first step, session start", "second step", "controls released"));

  story.clear();
  // The second run passes false, so the first step writes its shorter phrase, and later now holds
  // the callback of this run instead of the earlier one.
  meta::RunKitchenSteps(*kitchen, false, meta::Kitchen().steps, [this] { story.push_back("controls released"); });
  // The owner goes while the second step is still pending. Calling later must then be harmless and
  // must not add "controls released".
  kitchen.reset();
  later();
  EXPECT_THAT(story, ElementsAre("first step", "second step")) << "A kitchen that went releases nothing.";
  // The steps capture this fixture and the local later by reference. Left in the shared list, they
  // would be run by another test's kitchen after both are gone.
  meta::Kitchen().steps.clear();
}

TEST_F(Hooks, TheKitchenLeadsItsReleasedStepsByTurnAndTellsOfItsFinishScreenHiding) {
  const auto note = [this](std::string what) {
    // The phrase is copied into the callback, which is called after note has returned.
    return [this, what](meta::KitchenController&) { story.push_back(what); };
  };
  // Added with turns 2, 1, 0, 1 and led as 0, 1, 1, 2. The two callbacks that share turn 1 are
  // both kept and run in the order they were added, so "wheel" precedes "second wheel".
  meta::Kitchen().released.emplace(2, note("other"));
  meta::Kitchen().released.emplace(1, note("wheel"));
  meta::Kitchen().released.emplace(0, note("postcards"));
  meta::Kitchen().released.emplace(1, note("second wheel"));
  meta::Kitchen().finishHidden.push_back(note("finish hidden"));
  // The services are registered before the kitchen is added, so they are in place when it starts.
  frame::Services().Register(world::Root().AddChild<frame::LanguageController>("Language"));
  frame::Services().Register(world::Root().AddChild<frame::ScreensController>("Screens"));
  frame::Services().Register(world::Root().AddChild<frame::SceneController>("Scenes"));
  frame::Services().Register(world::Root().AddChild<frame::HardwareButtonsController>("Keys"));
  frame::Services().Register(world::Root().AddChild<frame::SafeAreaController>("SafeArea"));
  frame::Services().Register(world::Root().AddChild<puzzle::MechanicsManager>("Mechanics", Placement::Filling()));
  AddWindowHost();
  // The daily level's view asks for the game screen's mechanics as it starts, which this kitchen goes without.
  const log::Capture log;
  auto& kitchen = world::Root().AddChild<meta::KitchenController>("Kitchen", Placement::Filling());
  RunFor(0.1f);
  kitchen.ShowDialogsActivity();
  RunFor(5);
  EXPECT_THAT(story, ElementsAre("postcards", "wheel", "second wheel", "other"));
  story.clear();
  // No frames run between this call and the check, so the callback has to come from within
  // HideFinishScreen.
  kitchen.HideFinishScreen();
  EXPECT_THAT(story, ElementsAre("finish hidden"));
  // These callbacks hold a pointer to the fixture, so they must leave the shared registry before
  // the fixture goes.
  meta::Kitchen().released.clear();
  meta::Kitchen().finishHidden.clear();
}

// A feature's own document: what a feature defines in its folder.
class StandInDocument : public remote::BaseDataRemoteConfig {
 public:
  void Parse(const Json& json) override { level = json["level"].Int(); }
  // Starts below any level the test parses, so a document that was never filled cannot be mistaken
  // for one holding 12.
  int level = -1;
};

TEST_F(Hooks, AFeaturesDocumentJoinsEveryLaterSetOfRemoteValuesUnderItsKey) {
  // Made before the document is registered, as the baseline: registering must add one config to
  // later sets and leave this one as it was.
  const remote::RemoteValues before;
  const remote::FeatureDocument<StandInDocument> document("MvStandInDocument");
  const remote::RemoteValues values;
  ASSERT_EQ(values.ShellRemoteConfigs().size(), before.ShellRemoteConfigs().size() + 1);
  EXPECT_EQ(values.ShellRemoteConfigs().back()->NameKey(), "MvStandInDocument") << "After the game's own.";

  remote::ShellRemoteConfig& shell = document.Shell(values);
  // The text takes two calls to become readable data, TryParse and then UpdateState, and Data is
  // read after both. Here the level goes from -1 to 12.
  EXPECT_TRUE(shell.TryParse(R"({"level": 12})"));
  EXPECT_TRUE(shell.UpdateState());
  EXPECT_EQ(document.Data(values)->level, 12);
  EXPECT_THROW(document.Data(before), std::logic_error) << "Made before the document was registered.";
}

TEST_F(Hooks, AValueTypeThatAFeatureOwnsIsGeneratedOnlyWhileItsRuleHolds) {
  const economy::GiftValue pieces{.GiftValueType = economy::GiftValueType::Collection, .Amount = 2};
  EXPECT_FALSE(pieces.IsValidForGenerate()) << "No feature has said so.";
  bool met = true;
  // The rule reads met by reference and is asked again at each check, so flipping the variable
  // changes the answer without registering anything anew.
  economy::SetGiftValueMet(economy::GiftValueType::Collection, [&] { return met; });
  EXPECT_TRUE(pieces.IsValidForGenerate());
  met = false;
  EXPECT_FALSE(pieces.IsValidForGenerate());
}

TEST_F(Hooks, AFeatureHearsOfEveryBoxOnceItsGoodsAreCredited) {
  frame::CoinsData& coins = frame::GameSettings::Instance().LocaleData.CoinsData;
  // The balance is compared as a difference, so the result does not depend on how many coins the
  // store starts with.
  const int before = coins.Amount();
  // Reads the balance from inside the callback, which is what proves the order: if the callback
  // came before the crediting, the phrase would be "40 coins, 0 held".
  economy::ApplyValuesHelper::OnApplied([&](const economy::BoxProduct& box) {
    story.push_back(
        fmt::format("{} coins, {} held", box.GetValue(economy::BoxValueType::Coins).Amount, coins.Amount() - before));
  });
  economy::BoxProduct box{.Values = {{.Type = economy::BoxValueType::Coins, .Amount = 40}}};
  economy::ApplyValuesHelper::ApplyBoxProduct(box, false, false);
  EXPECT_THAT(story, ElementsAre("40 coins, 40 held"));
}

TEST_F(Hooks, TheSpinsCounterStartsFromTheAllowanceThatTheWheelTells) {
  // Made before the allowance is set and still answers by it afterwards, so Amount works the
  // number out when asked rather than when the object is built.
  const frame::AvailableAdsSpinsData spins;
  EXPECT_EQ(spins.Amount(), 0) << "Without the wheel there is none.";
  frame::AvailableAdsSpinsData::SetSpinsPerDay([] { return 3; });
  // Step 2 with an allowance of 3 leaves 2: the day's first spin does not count against the
  // allowance, and the other one takes 3 down to 2.
  frame::Prefs::Instance().SetCurrentStepWheelFortune(2);
  EXPECT_EQ(spins.Amount(), 2) << "The first spin of the day was free, and one is made.";
}

TEST_F(Hooks, AFeaturesReminderIsPlannedOnlyWhenDueAsTheRemindersAreMade) {
  using Reminders = remote::NotificationsManager;
  // The condition travels with the reminder. Both reminders are registered, and the one whose
  // condition answers false must be missing from the list.
  Reminders::AddFeatureReminder({.IndexNotification = 40, .NameEvent = "due"}, [] { return true; });
  Reminders::AddFeatureReminder({.IndexNotification = 41, .NameEvent = "not_due"}, [] { return false; });
  std::vector<std::string> names;
  for (const Reminders::NotificationItem& item : Reminders::Instance().NotificationItems()) {
    // Keeps the two indices added here and passes over reminders with lower ones.
    if (item.IndexNotification >= 40) names.push_back(item.NameEvent);
  }
  EXPECT_THAT(names, ElementsAre("due"));
  EXPECT_EQ(Reminders::Instance().NameEventOf(40), "due");
}

// A window that ends a level, as the level-complete and the daily result windows lead their strip.
class StandInResultWindow : public dialogs::Dialog {
 public:
  // Runs on each opening, so Prepare and Follow are called again for the second level. Following
  // again must not make the strip hear a closing twice.
  void Set(int level) {
    panels.Prepare({.window = dialogs::FinalPanelWindow::DailyResult, .currentGlobalLevel = level});
    panels.Follow(*this);
  }

  dialogs::FinalPanels panels;
  // Filled in Layout and read in Initialized, so Layout has to run first.
  Ref<Node> slot;

 private:
  void Layout(ui::Window& window) override { slot = dialogs::AddBottomPanelSlot(window); }
  void Initialized() override {
    Dialog::Initialized();
    // The panels are made here, before Set prepares them. With no slot there is nowhere to put
    // them, and the window goes on without a strip.
    if (slot) panels.Make(dialogs::FinalPanelPlace::Bottom, *slot, dialogs::FinalPanelWindow::DailyResult);
  }
};

TEST_F(Hooks, AResultWindowsStripHearsOfEachOpeningsShowingAndClosingOnce) {
  dialogs::RegisterFinalPanel(dialogs::FinalPanelPlace::Bottom,
                              [this](Node& slot, dialogs::FinalPanelWindow) -> dialogs::IFinalPanel& {
                                return slot.AddChild<StandInPanel>("Strip", {}, story, true, false);
                              });
  AddWindowHost();
  // Two full rounds of opening and closing. A closing told twice, or carried over from the first
  // round, would show up as an extra "Strip closed".
  for (const int level : {7, 8}) {
    StandInResultWindow& window = dialogs::Host().Open(&StandInResultWindow::Set, level);
    RunFor(1);
    ASSERT_TRUE(window.slot);
    window.Close(false);
    RunFor(1);
  }
  EXPECT_THAT(story,
              ElementsAre("Strip prepared for level 7", "Strip closed", "Strip prepared for level 8", "Strip closed"));
}

// A mechanic of a feature that sits on cells of two ids, and takes its cells off a board read back unless they are
// marked to stay.
class StandInMechanic : public puzzle::BaseMechanic {
 public:
  explicit StandInMechanic(std::vector<std::string>& story) : _story(story) {}

  void Apply() override { _story.push_back("applied"); }
  void ShowStartLevelAnimation() override { _story.push_back("board shown"); }
  // Answering true takes the cell off the board. The mark "stays" lets one cell of the same
  // mechanic be spared, so the choice is made cell by cell and not by id alone.
  bool DropsFromRestoredBoard(const puzzle::Cell& cell) const override { return cell.MechanicValue != "stays"; }

 private:
  std::vector<std::string>& _story;
};

TEST_F(Hooks, AMechanicOfSeveralIdsIsFoundByEachAndLedOnceAndDropsItsOwnCellsFromARestoredBoard) {
  using puzzle::Mechanic;
  auto& manager = world::Root().AddChild<puzzle::MechanicsManager>("Mechanics", Placement::Filling());
  StandInMechanic& mechanic = manager.Add<StandInMechanic>(Mechanic::Butterfly, story);
  // Points a second id at the same object instead of adding another mechanic, so looking up either
  // id gives the same address.
  manager.AddCellId(Mechanic::GoldenButterfly, mechanic);
  EXPECT_EQ(manager.Find(Mechanic::GoldenButterfly), &mechanic);
  EXPECT_EQ(manager.Find(Mechanic::LadyBug), nullptr);

  puzzle::LevelDescription level("", 0);
  // The level names both ids of the one mechanic. Leading it once per id would write "applied"
  // twice, so the manager has to go by mechanic and not by id.
  level.Mechanics = {Mechanic::Butterfly, Mechanic::GoldenButterfly};
  manager.MechanicsApplyCurrentLevel(level);
  manager.ShowStartLevelAnimation();
  EXPECT_THAT(story, ElementsAre("applied", "board shown"));

  std::vector<puzzle::Cell> cells(4);
  cells[0].IndexTypeMechanic = Mechanic::Butterfly;
  cells[1].IndexTypeMechanic = Mechanic::GoldenButterfly;
  cells[1].MechanicValue = "stays";
  cells[2].IndexTypeMechanic = Mechanic::LadyBug;  // no mechanic has it
  cells[3].IndexTypeMechanic = Mechanic::GoldenButterfly;
  // Cells 0 and 3 belong to the mechanic and are unmarked, so they turn to None. Cell 1 is marked
  // to stay, and cell 2 has no mechanic to ask, so both keep their ids.
  manager.DropFromRestoredBoard(cells);
  std::vector<Mechanic> left;
  for (const puzzle::Cell& cell : cells) left.push_back(cell.IndexTypeMechanic);
  EXPECT_THAT(left, ElementsAre(Mechanic::None, Mechanic::GoldenButterfly, Mechanic::LadyBug, Mechanic::None));
  EXPECT_TRUE(cells[0].MechanicValue.empty());
}

TEST_F(Hooks, APuzzleSignalIsHeardUntilItsFollowerGoes) {
  // Owns both subscriptions. Destroying it is the way they end, with no unsubscribe call.
  auto follower = std::make_unique<Object>();
  puzzle::Signals().LetterSelected.Subscribe(*follower,
                                             [this](int count) { story.push_back(fmt::format("{} taken", count)); });
  puzzle::Signals().Shuffled.Subscribe(*follower, [this] { story.push_back("shuffled"); });
  puzzle::Signals().LetterSelected.Raise(1);
  puzzle::Signals().Shuffled.Raise();
  follower.reset();
  // Raised with nobody left to hear it. A subscription that outlived its owner would add "2
  // taken".
  puzzle::Signals().LetterSelected.Raise(2);
  EXPECT_THAT(story, ElementsAre("1 taken", "shuffled"));
}

TEST_F(Hooks, AStartRuleAsksAnotherFeatureWhetherItIsActive) {
  using dialogs::FeatureActivity;
  EXPECT_FALSE(dialogs::IsFeatureActive(FeatureActivity::StartWindowInsteadOfTutorial)) << "No feature said so.";
  bool due = true;
  bool other = false;
  // Several features may answer for one activity, and a single yes is enough. The answers run yes
  // and no, then no and no, then no and yes, which give true, false, true.
  dialogs::AddFeatureActivity(FeatureActivity::StartWindowInsteadOfTutorial, [&] { return due; });
  dialogs::AddFeatureActivity(FeatureActivity::StartWindowInsteadOfTutorial, [&] { return other; });
  EXPECT_TRUE(dialogs::IsFeatureActive(FeatureActivity::StartWindowInsteadOfTutorial));
  // Answers are kept apart by activity, so a yes for one says nothing about another.
  EXPECT_FALSE(dialogs::IsFeatureActive(FeatureActivity::HoldsDailyOffer));
  due = false;
  EXPECT_FALSE(dialogs::IsFeatureActive(FeatureActivity::StartWindowInsteadOfTutorial));
  other = true;
  EXPECT_TRUE(dialogs::IsFeatureActive(FeatureActivity::StartWindowInsteadOfTutorial))
      << "Either feature's word holds.";
}

TEST_F(Hooks, AFeaturesSectionOfTheCloudSnapshotIsSavedWithItAndTakenBackFromIt) {
  using remote::GameState;
  using Value = GameState::TypeValue;
  std::string applied;
  // A section names the values it adds, gives their local text when a snapshot is made, and
  // receives the other snapshot when one is applied. It is added before the snapshots below are
  // built, so they include it.
  GameState::AddSection(
      {.values = {Value::AmountPicturesFromCollections, Value::PicturesFromCollectionsData},
       .local = [](Value value) { return value == Value::AmountPicturesFromCollections ? "3" : "rome,paris"; },
       .apply =
           [&](const GameState& other) {
             applied = fmt::format("{} {}", other.AmountPicturesFromCollections(), other.PicturesFromCollectionsData());
           }});
  GameState local;
  EXPECT_EQ(local.AmountPicturesFromCollections(), 3);
  // Builds the second snapshot from the text of the first. The value "rome,paris" has a comma
  // inside, so this also checks that the text format keeps it whole.
  const GameState cloud(local.GetParametersString());
  ASSERT_TRUE(cloud.IsValid());
  EXPECT_EQ(cloud.PicturesFromCollectionsData(), "rome,paris");
  // The section's apply gets the cloud snapshot, and reads its values through the same accessors
  // as any other snapshot.
  local.UpdateCurrentGame(cloud);
  EXPECT_EQ(applied, "3 rome,paris");
}

class BackKey : public test::FreshStores {
 protected:
  // The key member is initialized before this body runs, so the buttons controller is registered
  // first and the dialog and screens controllers follow.
  BackKey() {
    Add<dialogs::DialogController>();
    Add<frame::ScreensController>();
  }

  template <class T>
  static T& Add() {
    // Makes the component and registers it as a service in one step. It is static, so the
    // initializer of key can use it before the fixture is fully built.
    return frame::Services().Register(world::Root().AddChild<T>("Service", Placement::Filling()));
  }

  void PressBack() {
    input::PushBack();
    RunFor(0.05f);
  }

  frame::HardwareButtonsController& key = Add<frame::HardwareButtonsController>();
  std::vector<std::string> story;
};

TEST_F(BackKey, HandlersTakeItFromTheHighestPriorityDownAndGoWithTheirOwners) {
  Node& presentation = world::Root().AddChild("Presentation");
  Node& other = world::Root().AddChild("Other");
  // Added first but with the lower priority, so the expected order cannot come from the order of
  // adding. Returning true takes the press, and handlers below are not asked.
  key.AddHandler(other, 1, [this] {
    story.push_back("other");
    return true;
  });
  key.AddHandler(presentation, frame::HardwareButtonsController::kFullScreenPriority, [this] {
    story.push_back("presentation");
    return true;
  });
  // This block stays on through both presses and the handlers still get them, so a block does not
  // keep a press from a registered handler.
  key.SetBlock(other, true);
  PressBack();
  presentation.Destroy();
  // Lets the destruction take effect, so the second press passes the gone owner's handler by and
  // reaches the lower one.
  RunFor(0.05f);
  PressBack();
  EXPECT_THAT(story, ElementsAre("presentation", "other"));
}

TEST_F(BackKey, EachOwnerBlocksItForItselfAndItsBlockGoesWithIt) {
  Node& doors = world::Root().AddChild("Doors");
  Node& box = world::Root().AddChild("Box");
  key.SetBlock(doors, true);
  key.SetBlock(box, true);
  key.SetBlock(box, false);
  EXPECT_TRUE(key.Block()) << "The box let go of its own block only.";
  key.SetBlock(box, true);
  // The box is blocking at this point, so Block stays true. Once the box lets go as well, false
  // shows that the block of the doors went with their node.
  doors.Destroy();
  RunFor(0.05f);
  EXPECT_TRUE(key.Block());
  key.SetBlock(box, false);
  EXPECT_FALSE(key.Block());
}

// A window of a feature, which tells of its closing.
class StandInWindow : public dialogs::Dialog {
 public:
  void Set(std::vector<std::string>* story) {
    // The lambda copies the pointer because it runs at the closing, long after Set has returned.
    // The story must therefore outlive the window.
    EventCloseFinish.Subscribe(this, [story] { story->push_back("closed"); });
  }

 private:
  void Layout(ui::Window&) override {}
};

TEST_F(Hooks, TheHostDestroysAWindowClosingItFirstAndMakesItAfreshOnItsNextUse) {
  AddWindowHost();
  // Destroying a window that the host does not have must do nothing, and the rest of the test
  // would show a leftover from it.
  dialogs::Host().Destroy<StandInWindow>();  // never made
  const Ref<StandInWindow> first = &dialogs::Host().Open(&StandInWindow::Set, &story);
  RunFor(1);
  // The closing is told, and the host forgets the window, before any frame runs. The object itself
  // goes a little later, so the reference is checked after the next frames.
  dialogs::Host().Destroy<StandInWindow>();
  EXPECT_THAT(story, ElementsAre("closed"));
  EXPECT_FALSE(dialogs::Host().ActivityDialog());
  EXPECT_EQ(dialogs::Host().Find<StandInWindow>(), nullptr);
  RunFor(0.05f);
  EXPECT_FALSE(first);
  EXPECT_NE(&dialogs::Host().Get<StandInWindow>(), nullptr);
}

TEST_F(Hooks, TheBackendsStartTakesAFeaturesStepOnce) {
  // The services are opened on a folder of the test's own before the backend starts.
  const test::TempFolder services;
  platform::OpenServices(services.Path());
  int steps = 0;
  remote::BackendManager::AddStartStep([&] { ++steps; });
  remote::BackendManager::Instance().Start();
  // A second start must not run the step again, so the count stays at one.
  remote::BackendManager::Instance().Start();
  EXPECT_EQ(steps, 1);
}

TEST_F(Hooks, AFeaturesFirstLoadStepsRunInOrderOnceTheFirstRunIsNotedAndNeverAfter) {
  // The steps stay registered for every later start in this process, so what they write outlives the test.
  const auto steps = std::make_shared<std::vector<std::string>>();
  // The phrase tells which came first. A plain "first step" means the preferences had already
  // noted the first run when the step was called.
  frame::ApplicationController::AddFirstLoadStep(
      [steps] { steps->push_back(frame::Prefs::Instance().FirstLoading() ? "first step, not noted" : "first step"); });
  frame::ApplicationController::AddFirstLoadStep([steps] { steps->push_back("second step"); });
  frame::BreakerHelper breaker{10};
  // Two starts over the same preferences: the first is the first run and leads both steps, the
  // second is not and must add nothing to the list.
  for (const bool firstRun : {true, false}) {
    const Ref<frame::ApplicationController> start = world::Root().AddChild<frame::ApplicationController>("Start");
    Spawn(start, start->AwakeCall(breaker));
    RunFor(0.1f);
    // The controller remembers what kind of start it was, so it still answers true on the first
    // run although the preferences have been updated by then.
    EXPECT_EQ(start->FirstLoading(), firstRun);
    start->GetNode().Destroy();
    RunFor(0.05f);
  }
  EXPECT_THAT(*steps, ElementsAre("first step", "second step"));
}

TEST_F(Hooks, AFeaturesSettingsButtonShowsInTheWindowAndItsTapReachesTheFeature) {
  frame::Services().Register(world::Root().AddChild<frame::LanguageController>("Language"));
  frame::Services().Register(world::Root().AddChild<remote::StateGameController>("Cloud"));
  AddWindowHost();
  // Destroys the window before showing it, so that it is laid out again and takes up the current
  // registration. A reference from an earlier call goes empty when that window is destroyed.
  const auto reopen = [] {
    dialogs::Host().Destroy<dialogs::SettingsDialog>();
    RunFor(0.05f);
    dialogs::ShowSettingsDialog(false);
    RunFor(1);
    return Ref<Node>(world::Root().Find("FeatureButton"));
  };
  EXPECT_FALSE(reopen()) << "No feature registered one.";

  bool shown = true;
  dialogs::RegisterSettingsButton({.make =
                                       [this](Node& slot) {
                                         auto& button = slot.AddChild<ui::Button>("Cheats", Placement::Filling());
                                         button.Click.Subscribe(&button, [this] { story.push_back("tapped"); });
                                       },
                                   .isShown = [&] { return shown; }});
  const Ref<Node> slot = reopen();
  ASSERT_TRUE(slot);
  EXPECT_TRUE(slot->IsActiveInTree());
  // The button fills its slot, so a tap on the middle of the slot lands on the button.
  TapOn(*slot);
  EXPECT_THAT(story, ElementsAre("tapped"));
  shown = false;
  // The slot is still found when the feature hides its button, but it is inactive, unlike the
  // first case where there is no slot at all.
  EXPECT_FALSE(reopen()->IsActiveInTree()) << "Hidden while the feature says so.";
  // Replaces the registration with an empty one, since its lambdas refer to the local shown and to
  // this fixture.
  dialogs::RegisterSettingsButton({});
}

TEST_F(Hooks, AFeatureHearsOfTheTownThatTheGrandTourChose) {
  meta::Travel().townChosen.push_back([this](const frame::Town& town) { story.push_back(town.Key()); });
  frame::TownGrandTourData& tour = frame::GameSettings::Instance().LocaleData.TownGrandTourData;
  tour.NewGenerateTown(0);
  // Copied before the dialog opens, so the expected town does not depend on what the choice does
  // to the list. Index 1 matches the button named "Town1" below.
  const frame::TownGrandTourData::Place second = tour.Towns().at(1);
  AddWindowHost();
  meta::ShowChoiceTownInGrandTourDialog({});
  RunFor(1);
  const Node* button = world::Root().Find("Town1");
  ASSERT_NE(button, nullptr);
  TapOn(*button);
  // The callback gets a town, while the tour keeps a pair of ids, so the pair is looked up to
  // compare keys.
  EXPECT_THAT(story, ElementsAre(frame::Countries::Instance().FindTown(second.countryId, second.townId)->Key()));
  EXPECT_EQ(tour.TownId(), second.townId);
  meta::Travel().townChosen.clear();
}

TEST_F(Hooks, TheChosenTownsMusicIsFetchedAhead) {
  using presentation::AudioLoaderManager;
  // Called with nothing to keep, so that the folder listed at the end holds just what this test
  // fetches.
  AudioLoaderManager::Instance().UnloadNotUseMusic({});
  const frame::Town& town = *frame::Countries::Instance().CountriesGame().at(2)->Towns().front();
  const std::string place = presentation::AudioManager::PlaceGameMusic(town);
  presentation::AudioManager::PreLoadTownMusic(town);
  // The fetch needs worker threads as well as frames, and the folder is listed once they have had
  // time to finish.
  test::RunFramesWithWorkers(60);
  std::vector<std::string> names;
  for (const auto& file : files::List(AudioLoaderManager::ParentDirectory())) names.push_back(file.filename());
  EXPECT_THAT(names, ElementsAre(place + ".ogg"));
}

}  // namespace
}  // namespace morvane
