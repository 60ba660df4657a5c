#pragma once

#include <string_view>

namespace morvane::frame {

// What is fixed for a build. What a publisher sets is in platform::Settings, and the tuning in the remote values.
struct Settings {
  static constexpr std::string_view kVersion = "1.0.0";
  // Grows with every release. A remote document may ask for a least one.
  static constexpr int kVersionCode = 1;
  static constexpr std::string_view kIdentifier = "com.quenfold.morvane";
  static constexpr int kTargetFrameRate = 60;
  static constexpr bool kMultiTouchEnabled = true;
  // The balance from which the many-coins achievement is earned.
  static constexpr int kAchievementManyCoins = 5000;
};

}  // namespace morvane::frame
