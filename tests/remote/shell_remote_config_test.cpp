/*
 * Runs two tables of cases through the whole-number and the decimal shell parameters. Each row
 * defines a new parameter, may offer it a remote text and then a test text, and compares Value
 * with a number worked out by hand. A remote text takes two steps, TryParse and then UpdateState,
 * and the second runs only when the first accepted the text.
 */
#include "remote/config/shell_remote_config.h"

#include <gmock/gmock.h>

#include <limits>
#include <optional>

#include "engine/core/log.h"

namespace morvane::remote {
namespace {

constexpr int kMost = std::numeric_limits<int>::max();
constexpr int kLeast = std::numeric_limits<int>::min();

// What a reader of a whole number sees: the value in force, shifted by the bias.
struct IntCase {
  const char* what;
  int defaultValue;
  IntShellRemoteConfig::Range range;
  int bias;
  // Empty means that the step is left out, not that an empty text is offered.
  std::optional<const char*> remote;
  std::optional<const char*> test;
  int seen;
};

TEST(IntShell, AddsItsBiasToTheValueInForce) {
  const IntCase cases[] = {
      {"the default, without a bias", 5, {1, 10}, 0, {}, {}, 5},
      {"a remote value, without a bias", 5, {1, 10}, 0, "7", {}, 7},
      {"the default, shifted", 5, {1, 10}, 2, {}, {}, 7},
      {"a remote value, shifted", 5, {1, 10}, 2, "7", {}, 9},
      {"a test value, shifted too", 5, {1, 10}, 2, "7", "4", 6},
      {"the range checks the text before the shift", 5, {1, 10}, 2, "10", {}, 12},
      {"a refused value leaves the shifted default", 5, {1, 10}, 2, "11", {}, 7},
      {"a bias below zero", 5, {1, 10}, -3, "4", {}, 1},
      {"past the largest int it wraps round", 0, {0, kMost}, 1, "2147483647", {}, kLeast},
  };
  for (const IntCase& c : cases) {
    // A new capture for each row, so that one row's warning cannot count for the next. The
    // ToString check below relies on it: no warning means that the remote text was accepted.
    log::Capture logged;
    IntShellRemoteConfig shell;
    shell.Define("MvShifted", c.defaultValue, c.range, c.bias);
    if (c.remote && shell.TryParse(*c.remote)) shell.UpdateState();
    // Set last, so that it must win over the remote value. With "7", then "4" and a bias of 2,
    // Value is 4 + 2 = 6 while ToString still gives "7".
    if (c.test) shell.SetTestValue(*c.test);
    EXPECT_EQ(shell.Value(), c.seen) << c.what;
    // The raw text is the parameter's own, before the shift.
    EXPECT_EQ(shell.ToString(), c.remote && logged.warnings.empty() ? *c.remote : std::to_string(c.defaultValue))
        << c.what;
  }
}

// What a reader of a number with a decimal point sees: the value in force, times the multiplier.
struct FloatCase {
  const char* what;
  float defaultValue;
  float multiply;
  std::optional<const char*> remote;
  std::optional<const char*> test;
  float seen;
};

TEST(FloatShell, MultipliesTheValueInForce) {
  const FloatCase cases[] = {
      {"the default, times one", 2.5f, 1, {}, {}, 2.5f},
      {"a remote value, times one", 2.5f, 1, "0.75", {}, 0.75f},
      {"the default, multiplied", 3, 2, {}, {}, 6},
      {"a remote value, multiplied", 3, 0.5f, "3", {}, 1.5f},
      {"a test value, multiplied too", 3, 0.5f, "3", "4", 2},
      {"a refused value leaves the multiplied default", 3, 0.5f, "three", {}, 1.5f},
  };
  for (const FloatCase& c : cases) {
    log::Capture logged;
    FloatShellRemoteConfig shell;
    shell.Define("MvScaled", c.defaultValue, c.multiply);
    if (c.remote && shell.TryParse(*c.remote)) shell.UpdateState();
    if (c.test) shell.SetTestValue(*c.test);
    EXPECT_FLOAT_EQ(shell.Value(), c.seen) << c.what;
  }
}

}  // namespace
}  // namespace morvane::remote
