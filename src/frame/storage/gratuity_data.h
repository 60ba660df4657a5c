#pragma once

#include "frame/storage/stored_property.h"

namespace morvane::frame {

// The tip that a level earns for the piggy bank. It grows with each level and starts over every day.
class GratuityData {
 public:
  struct Rules {
    std::string firstLevelCoins;  // A number, or "Words" for a coin per word.
    int increment = 0;
    int maximum = 0;
  };

  STORED_PROPERTY(int, Value, "GratuityData", 0)
  // When the tip next starts over.
  STORED_PROPERTY(DateTime, GratuityDateTime, "GratuityDataReset", {})

  // Starts the tip over if its time has come.
  void RecountGratuity();
  // At the end of a level with this many words.
  void RefreshTip(int countWords, const Rules& rules);
};

}  // namespace morvane::frame
