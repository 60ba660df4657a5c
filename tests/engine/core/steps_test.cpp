/*
 * Runs chains of callbacks that are each handed the action that starts the following one, with a
 * step that holds that action back.
 */
#include "engine/core/steps.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace morvane {
namespace {

TEST(RunInOrder, EachStepWaitsForTheOneBeforeAndTheChainEndsOnce) {
  const Object owner;
  std::string story;
  Action later;
  RunInOrder(owner,
             {[&](Action next) {
                story += "a";
                next();
              },
              [&](Action next) {
                story += "b";
                later = next;
              },
              [&](Action next) {
                story += "c";
                next();
              }},
             [&] { story += "."; });
  EXPECT_EQ(story, "ab");
  // The first call runs the third step and the end; the second must add nothing, or the story
  // would gain another letter or full stop.
  later();
  later();
  EXPECT_EQ(story, "abc.");
}

TEST(RunInOrder, NothingRunsOnceItsOwnerIsGone) {
  auto owner = std::make_unique<Object>();
  std::string story;
  Action later;
  RunInOrder(*owner, {[&](Action next) { later = next; }, [&](Action) { story += "step"; }}, [&] { story += "done"; });
  // The chain is paused here, so neither its second step nor its end may follow.
  owner.reset();
  later();
  EXPECT_EQ(story, "");
}

}  // namespace
}  // namespace morvane
