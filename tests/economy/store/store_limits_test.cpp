#include <gmock/gmock.h>

#include "economy/store/store_buttons.h"
#include "engine/scene/world.h"
#include "engine/util/clock.h"
#include "frame/storage/storage.h"
#include "support/fresh_stores.h"

namespace morvane::economy {
namespace {

// An object, as every button is, so that a view can tell when it has gone.
struct LimitedButton : Object, ILimitedStoreItemButton {
  void SetBlock(bool isBlocked) override { blocked = isBlocked; }
  void ResetProgress() override { ++refills; }

  bool blocked = false;
  int refills = 0;
};

// Two views of one item count down to the same refill, as the store's views and another window's may.
class StoreLimits : public test::FreshStores {
 protected:
  StoreLimits() {
    frame::Storage::SetInt("_key_video_times_left", 0);
    frame::Storage::SetDateTime("_key_video_last_get", Clock::Now().AddHours(-1));
    for (auto* view : {&first, &second}) view->ReInit("video", 1, view == &first ? firstButton : secondButton);
    first.ChangeVisible();
    second.ChangeVisible();
  }

  LimitedButton firstButton, secondButton;
  LimitedStoreItemTimerView& first = world::Root().AddChild<LimitedStoreItemTimerView>("First");
  LimitedStoreItemTimerView& second = world::Root().AddChild<LimitedStoreItemTimerView>("Second");
};

TEST_F(StoreLimits, AViewThatGoesStopsOnlyItsOwnCountdownAndTheOtherRefillsAtTheChangeHour) {
  EXPECT_TRUE(firstButton.blocked && secondButton.blocked);
  first.ClearTimer();
  // Taken at 11:00, the limit refills at 04:00 of the next day.
  Clock::Advance(TimeSpan::FromHours(16) - TimeSpan::FromSeconds(5));
  RunFor(1);
  EXPECT_EQ(secondButton.refills, 0);
  Clock::Advance(TimeSpan::FromSeconds(10));
  RunFor(1);
  EXPECT_EQ(secondButton.refills, 1);
  EXPECT_EQ(second.TimesLeft(), 1);
  EXPECT_EQ(firstButton.refills, 0) << "Its countdown went with it.";
  EXPECT_FALSE(frame::Storage::HasKey("_key_video_times_left"));
}

}  // namespace
}  // namespace morvane::economy
