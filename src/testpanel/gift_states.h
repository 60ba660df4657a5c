#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The tester's own gift: which kinds of value every gift box holds, how many of each, and whether each is locked.
namespace morvane::testpanel {

struct TestGiftItemState {
  std::string Name = "Coins";
  int Amount = 10;
  bool IsEnabled = false;
  bool IsLocked = false;
};

// The states by kind, in the order in which they were first added.
class TestGiftItemStates {
 public:
  bool ContainsKey(const std::string& name) const;
  // Adds only a kind that is missing.
  void AddState(const TestGiftItemState& state);
  // Adds or replaces.
  void UpdateState(const TestGiftItemState& state);
  // The stored state, or a fresh one of that kind.
  TestGiftItemState GetState(const std::string& name) const;
  const std::vector<TestGiftItemState>& States() const { return _states; }

  // The override that the gift reader takes in place of a gift's own values.
  std::string OverrideText() const;
  std::string Serialize() const;
  // Throws for a text that is no such set.
  static TestGiftItemStates Deserialize(const std::string& text);

 private:
  std::vector<TestGiftItemState> _states;
};

// The kinds of value, as the gift documents name them: the panel's rows.
const std::vector<std::string>& GiftValueTypeNames();
// A set of one: ten coins, on.
TestGiftItemStates DefaultGiftStates();

// The file that keeps the set across runs, directly in the data folder.
std::filesystem::path GiftStatesFile();
// The default when there is no file, or when it cannot be read, which is then deleted.
TestGiftItemStates LoadGiftStates();
void SaveGiftStates(const TestGiftItemStates& states);
void ResetGiftStates();

}  // namespace morvane::testpanel
