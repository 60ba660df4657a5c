#pragma once

#include <array>
#include <vector>

#include "remote/documents/base_data_remote_config.h"

namespace morvane::remote {

// How many pizzas an order asks for, both ends included.
class MvDailyOrderPizzaCountData : public BaseDataRemoteConfig {
 public:
  static constexpr int MaxCount = 7;

  void Parse(const Json& json) override;

  int Min() const { return _min; }
  int Max() const { return _max; }

 private:
  int _min = 0;
  int _max = 0;
};

// A share for each of the three stars: the weights of an order's pizzas, or the part of a level that earns each star.
class MvDailyOrderComplWeightData : public BaseDataRemoteConfig {
 public:
  void Parse(const Json& json) override;

  const std::array<float, 3>& Values() const { return _values; }
  // Draws 1, 2 or 3 by weight; 3 when there are no weights.
  int GenerateAmountStars() const;

 private:
  std::array<float, 3> _values{};
};

class MvDailyOrderRefreshTimeMarksData : public BaseDataRemoteConfig {
 public:
  static constexpr int MaxTime = 24 * 60;

  void Parse(const Json& json) override;

  // The minutes after midnight at which a new order comes. Never empty, and in the document's order.
  const std::vector<int>& Values() const { return _values; }

 private:
  std::vector<int> _values;
};

enum class SkipType { NoButton, Coins, Rewarded };

// One way to pay for a shortcut, drawn by weight.
struct SkipTimeButtonVariantParams {
  static std::vector<SkipTimeButtonVariantParams> ParseAll(const Json& variants);

  remote::SkipType SkipType = remote::SkipType::NoButton;
  int Probability = 0;
  int Amount = 0;
};

// The button that skips the wait for the next order.
class MvDailyOrderSkipTimeData : public BaseDataRemoteConfig {
 public:
  void Parse(const Json& json) override;

  // Whether the player has come far enough. There may still be no variants.
  bool IsAvailable() const;
  bool HasAgreeDialogForCoins() const { return _hasAgreeDialogForCoins; }
  const std::vector<SkipTimeButtonVariantParams>& SkipButtonsParams() const { return _variants; }

 private:
  int _minLevel = 0;
  bool _hasAgreeDialogForCoins = false;
  std::vector<SkipTimeButtonVariantParams> _variants;
};

}  // namespace morvane::remote
