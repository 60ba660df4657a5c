#pragma once

#include <array>

#include "frame/screens/screen_view.h"
#include "frame/screens/transition.h"

namespace morvane::frame {

// The only way from one screen to another. Every action here may be unset.
class ScreensController : public Component {
 public:
  using ScreensState = frame::ScreensState;

  ScreensState CurrentScreenState() const { return _currentScreenState; }
  // From the moment that SetState accepts a change until the doors are open again.
  bool IsProcessing() const { return _isProcessing; }
  // Whether the banner advert may show.
  bool BannerActivity() const { return _currentScreenState == ScreensState::Game && !_isProcessing; }

  void SetScreenView(ScreensState state, ScreenView& view) { View(state) = view; }

  // Opens the first screen of the run and calls one of the two. `game` is told whether a notification that shows the
  // level's letters opened the game.
  void FirstShow(std::function<void(bool)> game, Action kitchen);

  // Changes the screen behind the doors; `middle` runs once the new one is there. While another change runs, or when
  // that screen is current already, nothing happens and nothing is called.
  void SetState(ScreensState state, Action start = {}, MiddleStep middle = {}, Action finish = {});
  // The change alone, without the doors.
  void ChangeScreen(ScreensState state, MiddleStep middle, Action actionFinish);
  // The doors alone, without a change. `middle` must be set.
  void PlayTransitionBetweenScreens(Action start, MiddleStep middle, Action finish = {});

  // What the back key does while no window is open.
  void Back();

 private:
  void OnCreate() override;

  Ref<ScreenView>& View(ScreensState state) { return _screenViews[static_cast<size_t>(state)]; }
  void ShowLoadedScreen(const MiddleStep& middle, const Action& actionFinish);

  std::array<Ref<ScreenView>, static_cast<size_t>(ScreensState::Game) + 1> _screenViews;
  Ref<TransitionScreenBetweenScreensBase> _transition;
  ScreensState _currentScreenState = ScreensState::Game;
  bool _isProcessing = false;
};

}  // namespace morvane::frame
