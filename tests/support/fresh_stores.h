#pragma once

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace morvane::test {

// A new player for a test that needs no running game: empty stores in memory, English, level 0, an empty data folder,
// a fixed seed, and the clock stopped at noon on Monday, 2 March 2026. The scene tree is emptied afterwards.
class FreshStores : public testing::Test {
 protected:
  FreshStores();
  ~FreshStores() override;

  // Runs frames, with the wall clock keeping step.
  static void RunFor(float seconds);
  // The window host, with the pools and the effects that its windows use.
  static void AddWindowHost();

  TempFolder dataFolder;
};

}  // namespace morvane::test
