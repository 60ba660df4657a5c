/*
 * Passes views between a pool, the shelf node where idle ones wait switched off, and the parent a
 * caller pops them to. The tests watch a view's parent, its active flag and its count of clears to
 * see which view was reused.
 */
#include "engine/scene/world.h"
#include "frame/pools/base_pool.h"
#include "support/fresh_stores.h"

namespace morvane::frame {
namespace {

struct Crumb : BaseObject<Crumb> {
  void Clear() override { ++timesCleared; }

  int timesCleared = 0;
};

class Pools : public test::FreshStores {
 protected:
  Node& shelf = world::Root().AddChild("Shelf");
  Node& screen = world::Root().AddChild("Screen");
  BasePool<Crumb> pool{[](Node& parent) -> Crumb& { return parent.AddChild<Crumb>("Crumb"); }, shelf, 1};
};

TEST_F(Pools, AViewThatCameBackTwiceIsHandedOutOnce) {
  Crumb& crumb = pool.Pop(screen);
  EXPECT_EQ(shelf.ChildCount(), 0);
  crumb.timesCleared = 0;
  // The first return clears the view; the second must neither clear it again nor queue it twice,
  // or two later pops would share one view.
  crumb.ReturnInPool();
  crumb.ReturnInPool();
  EXPECT_EQ(crumb.timesCleared, 1);
  EXPECT_EQ(crumb.GetNode().Parent(), &shelf);
  EXPECT_FALSE(crumb.GetNode().IsActive());

  EXPECT_EQ(&pool.Pop(), &crumb);
  EXPECT_TRUE(crumb.GetNode().IsActive());
  EXPECT_NE(&pool.Pop(), &crumb);
}

TEST_F(Pools, ViewsDestroyedWhileIdleAreForgottenAndOneWithoutAPoolIsDestroyed) {
  // Made straight under the screen and not by the pool, so it has no pool to go back to.
  const Ref<Crumb> stray = screen.AddChild<Crumb>("Stray");
  stray->ReturnInPool();
  shelf.DestroyChildren();
  RunFor(0.05f);
  EXPECT_FALSE(stray);
  EXPECT_EQ(pool.Pop().GetNode().Parent(), &shelf);
  EXPECT_EQ(shelf.ChildCount(), 1);
}

}  // namespace
}  // namespace morvane::frame
