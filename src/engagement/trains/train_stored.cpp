/*
 * Keeps the trains' tutorial flag, created on first use, true by default.
 */
#include "engagement/trains/train_stored.h"

namespace morvane::engagement {

frame::ValueData<bool>& TrainTutorial() {
  static frame::ValueData<bool> tutorial{"ldb_train_tutorial", true};
  return tutorial;
}

}  // namespace morvane::engagement
