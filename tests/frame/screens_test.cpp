/*
 * Plays changes of screen and compares what happened with a list of short notes. NotingScreen
 * registers itself with ScreensController when it is created and adds a line to the shared story
 * whenever it is asked, shown or hidden. Game is created at the root with the fixture, while the
 * Map screen is added by the function registered for its scene. StoryOf lets time pass and then
 * empties the story, so each expectation covers only its own stretch.
 */
#include <gmock/gmock.h>

#include "dialogs/host/dialog_controller.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "frame/device/hardware_buttons_controller.h"
#include "frame/loading/loading_progress.h"
#include "frame/loading/visual_cap.h"
#include "frame/registry/manager_singletons.h"
#include "frame/screens/scene_controller.h"
#include "frame/screens/screens_controller.h"
#include "support/fresh_stores.h"

namespace morvane::frame {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Story = std::vector<std::string>;

// A screen that notes what it is told.
class NotingScreen : public Component, public IScreen {
 public:
  NotingScreen(ScreensState state, Story& story) : _state(state), _story(story) {}

  // The comma notes the question first and then answers false, so the screen refuses to be left by
  // the back key.
  bool LetHide() override { return Note("asked"), false; }
  void ShowFinishScreen() override { Note("shown"); }
  void HideFinishScreen() override { Note("hidden"); }
  void ShowDialogsActivity() override { Note("dialogs"); }

 private:
  void OnCreate() override {
    auto& view = GetNode().Add<ScreenView>();
    view.SetInterface(this);
    Services().ScreensController().SetScreenView(_state, view);
    // Game sits at the root and not in a scene of its own, so it is not made the scene's
    // controller; the tests expect none once Map is unloaded.
    if (_state != ScreensState::Game) Services().SceneController().SetControllerScene(*this);
  }

  void Note(std::string_view what) { _story.push_back(fmt::format("{} {}", GetNode().Name(), what)); }

  ScreensState _state;
  Story& _story;
};

class Screens : public test::FreshStores {
 protected:
  Screens() {
    Add<SceneController>();
    Add<dialogs::DialogController>();
    Add<HardwareButtonsController>();
    world::Root().AddChild<NotingScreen>("Game", {}, ScreensState::Game, story);
    scenes::Register("Map", [this](Node& scene) { scene.Add<NotingScreen>(ScreensState::Map, story); });
  }

  template <class T>
  static T& Add() {
    return Services().Register(world::Root().AddChild<T>("Service", Placement::Filling()));
  }

  Action Note(std::string what) {
    return [this, what] { story.push_back(what); };
  }

  Story StoryOf(float seconds) {
    RunFor(seconds);
    return std::exchange(story, {});
  }

  Story StoryOfBackKey() {
    // The key is only pushed here; the short run that follows gives it frames to be handled in.
    input::PushBack();
    return StoryOf(0.05f);
  }

  Story story;
  // Member initializers run before the constructor's body, so this service is registered by the
  // time the Game screen is created there and asks for it.
  ScreensController& screens = Add<ScreensController>();
};

TEST_F(Screens, ChangeBehindTheDoorsWhichStayShutUntilTheWorkIsDone) {
  Action done;
  // The work keeps its continuation instead of calling it, so the change stays open, with Map
  // already shown, until the test calls done().
  screens.SetState(ScreensState::Map, Note("start"), [&](Action continuation) { done = continuation; }, Note("finish"));
  EXPECT_THAT(StoryOf(0.45f), ElementsAre("start"));
  EXPECT_THAT(StoryOf(5), ElementsAre("Game hidden", "Map shown"));
  EXPECT_NE(input::HitTest({0, 0}), nullptr);

  done();
  // Pins the moment the doors have opened: nothing is heard 0.85 seconds after done(), and the
  // finish comes within the next 0.1.
  EXPECT_THAT(StoryOf(0.85f), IsEmpty());
  EXPECT_TRUE(screens.IsProcessing());
  EXPECT_THAT(StoryOf(0.1f), ElementsAre("finish", "Map dialogs"));
  EXPECT_FALSE(screens.IsProcessing());
  EXPECT_EQ(input::HitTest({0, 0}), nullptr);
}

TEST_F(Screens, LeavingOneUnloadsItAndNeedlessOrOverlappingChangesAreDropped) {
  // Game is the current screen already, so the request is dropped together with its callback, and
  // "already there" is missing from the story below.
  screens.SetState(ScreensState::Game, Note("already there"));
  screens.ChangeScreen(ScreensState::Map, {}, Note("no doors"));
  EXPECT_THAT(StoryOf(0.1f), ElementsAre("Game hidden", "Map shown", "no doors"));
  EXPECT_NE(Services().SceneController().Controller<NotingScreen>(), nullptr);

  screens.SetState(ScreensState::Game);
  // The change to Game is still under way, so this one is not queued for later but lost, callback
  // included.
  screens.SetState(ScreensState::Kitchen, Note("overlapping"));
  EXPECT_THAT(StoryOf(2), ElementsAre("Map hidden", "Game shown", "Game dialogs"));
  EXPECT_FALSE(scenes::IsLoaded("Map"));
  EXPECT_EQ(Services().SceneController().Controller<NotingScreen>(), nullptr);
  EXPECT_TRUE(screens.BannerActivity());
}

TEST_F(Screens, TheBackKeyIsIgnoredUnderTheCoverAndTheDoorsAndAScreenMayRefuseIt) {
  VisualCap& cover = Add<VisualCap>();
  cover.Show();
  EXPECT_THAT(StoryOfBackKey(), IsEmpty());
  cover.Hide();
  EXPECT_THAT(StoryOfBackKey(), ElementsAre("Game asked"));

  // The doors have only begun to move: 0.05 seconds is too soon for "Game hidden", and the key
  // must not add "Game asked".
  screens.SetState(ScreensState::Map);
  EXPECT_THAT(StoryOfBackKey(), IsEmpty());
  StoryOf(2);
  EXPECT_THAT(StoryOfBackKey(), ElementsAre("Map asked"));
  EXPECT_FALSE(screens.IsProcessing());
}

TEST_F(Screens, TheIndicatorStopsASecondLateUnlessItIsStartedAgain) {
  auto& indicator = world::Root().AddChild<LoadingProgress>("Indicator");
  // Stopping an indicator that is not running does not call the callback, then or in the seconds
  // that follow.
  indicator.StopLoadingProgress(Note("never started"), true);
  indicator.StartLoadingProgress();
  indicator.StopLoadingProgress(Note("called off"), false);
  // Starting again before the delay is over cancels the pending stop, so "called off" is never
  // noted.
  indicator.StartLoadingProgress();
  EXPECT_THAT(StoryOf(3), IsEmpty());

  indicator.StopLoadingProgress(Note("stopped"), false);
  // The callback is due more than 1.2 and no more than about 1.4 seconds after the stop.
  EXPECT_THAT(StoryOf(1.2f), IsEmpty());
  EXPECT_THAT(StoryOf(0.2f), ElementsAre("stopped"));
  EXPECT_FALSE(indicator.GetNode().IsActive());
}

}  // namespace
}  // namespace morvane::frame
