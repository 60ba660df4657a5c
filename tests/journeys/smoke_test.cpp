/*
 * Starts the game, lets it run for five seconds and checks that it left loading and draws
 * something.
 */
#include <gtest/gtest.h>

#include "support/player.h"

namespace morvane::test {
namespace {

TEST(Smoke, TheGameStartsDrawsAndQuitsWithoutAnError) {
  Player player;
  player.SetPref("_firstLoading", false);
  player.Wait(5);
  EXPECT_NE(player.Screen(), "Loading");
  EXPECT_GT(player.Do("stats")["drawCalls"].Int(), 0);
}

}  // namespace
}  // namespace morvane::test
