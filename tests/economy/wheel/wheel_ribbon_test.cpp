#include <gmock/gmock.h>

#include "engine/rig/rig.h"
#include "engine/scene/world.h"
#include "support/draw_recorder.h"
#include "support/fresh_stores.h"

namespace morvane::economy {
namespace {

// The sprites' pictures leave this much clear at the band's ends and the tails' inner ends, and a tail is tucked this
// far under the band, so that no gap shows between them.
constexpr float kClearAtTheEnds = 19;
constexpr float kTucked = 10;

class WheelRibbon : public test::FreshStores {
 protected:
  Rig& ribbon = world::Root().AddChild("Ribbon", Placement{}.Sized(560, 150)).Add<Rig>("wheel_ribbon");
};

// The ribbon's tails hang from under the ends of its band, both at rest and once the band has unrolled.
TEST_F(WheelRibbon, ItsTailsStayTuckedUnderItsBand) {
  for (const char* clip : {"", "action"}) {
    SCOPED_TRACE(clip);
    if (*clip) {
      ribbon.Play(clip);
      RunFor(ribbon.ClipLength(clip) + 0.1f);
    }
    const auto sprites = test::DrawRecorder(ribbon).sprites;
    ASSERT_EQ(sprites.size(), 3u);
    // The tails are drawn first, under the band.
    const Rect left = sprites[0].bounds, right = sprites[1].bounds, band = sprites[2].bounds;
    EXPECT_GE(left.max.x - band.min.x, kClearAtTheEnds + kTucked);
    EXPECT_GE(band.max.x - right.min.x, kClearAtTheEnds + kTucked);
  }
}

}  // namespace
}  // namespace morvane::economy
