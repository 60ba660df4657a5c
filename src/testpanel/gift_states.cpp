/*
 * Holds the tester's gift as a list of states by kind, and turns it into two texts: the override
 * for the gift reader and the JSON kept on disk. Loading goes through Deserialize and falls back
 * to the default set when the file is missing or bad. AddState and UpdateState both look for the
 * name before they append, which keeps each kind in the list once.
 */
#include "testpanel/gift_states.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/json.h"

namespace morvane::testpanel {
namespace {

constexpr std::string_view kFileName = "TestGiftItemStates.dat";

}  // namespace

bool TestGiftItemStates::ContainsKey(const std::string& name) const {
  return std::ranges::any_of(_states, [&](const TestGiftItemState& state) { return state.Name == name; });
}

void TestGiftItemStates::AddState(const TestGiftItemState& state) {
  if (!ContainsKey(state.Name)) _states.push_back(state);
}

void TestGiftItemStates::UpdateState(const TestGiftItemState& state) {
  const auto found = std::ranges::find(_states, state.Name, &TestGiftItemState::Name);
  // A new kind goes to the end, while a known one is replaced in its place, so the order does not
  // change with edits.
  if (found == _states.end()) return _states.push_back(state);
  *found = state;
}

TestGiftItemState TestGiftItemStates::GetState(const std::string& name) const {
  const auto found = std::ranges::find(_states, name, &TestGiftItemState::Name);
  // The fresh state has the struct's defaults, an amount of 10, off and unlocked, and is not added
  // to the set.
  return found == _states.end() ? TestGiftItemState{.Name = name} : *found;
}

// Each element is followed by a comma, the last one too, which the gift reader takes.
std::string TestGiftItemStates::OverrideText() const {
  std::string values;
  for (const TestGiftItemState& state : _states) {
    // Kinds that are off are left out here, whereas Serialize keeps them with their amounts.
    if (!state.IsEnabled) continue;
    // Amount and lock are written as quoted text. Ten unlocked coins alone give
    // {"values":[{"type":"Coins","amount":"10","locked":"False"},]}.
    values += fmt::format(R"({{"type":"{}","amount":"{}","locked":"{}"}},)", state.Name, state.Amount,
                          state.IsLocked ? "True" : "False");
  }
  return "{\"values\":[" + values + "]}";
}

std::string TestGiftItemStates::Serialize() const {
  std::vector<Json> items;
  for (const TestGiftItemState& state : _states) {
    items.push_back(Json::Object(
        {{"name", state.Name}, {"amount", state.Amount}, {"enabled", state.IsEnabled}, {"locked", state.IsLocked}}));
  }
  return Json::Object({{"states", Json::Array(items)}}).Dump();
}

TestGiftItemStates TestGiftItemStates::Deserialize(const std::string& text) {
  const Json json = Json::Parse(text);
  // The throw is how LoadGiftStates learns that the file is of no use.
  if (!json["states"].IsArray()) throw std::runtime_error("no states");
  TestGiftItemStates states;
  for (const Json& item : json["states"]) {
    if (!item["name"].IsText() || !item["amount"].IsNumber()) throw std::runtime_error("a state without its kind");
    // Going through UpdateState means that a name repeated in the text keeps its first place and
    // takes its last values. An amount below zero, such as -5, becomes 0.
    states.UpdateState({.Name = item["name"].Text(),
                        .Amount = std::max(0, item["amount"].Int()),
                        .IsEnabled = item["enabled"].Bool(),
                        .IsLocked = item["locked"].Bool()});
  }
  return states;
}

const std::vector<std::string>& GiftValueTypeNames() {
  static const std::vector<std::string> names{"Coins", "Hint", "Pointer", "Lightning", "Collection", "Spin", "Train"};
  return names;
}

TestGiftItemStates DefaultGiftStates() {
  TestGiftItemStates states;
  // Takes the first name of the list, so reordering GiftValueTypeNames would change the default
  // gift.
  states.AddState({.Name = GiftValueTypeNames().front(), .Amount = 10, .IsEnabled = true});
  return states;
}

std::filesystem::path GiftStatesFile() { return files::DataFolder() / kFileName; }

TestGiftItemStates LoadGiftStates() {
  const std::optional<std::string> text = files::Read(GiftStatesFile());
  if (!text) return DefaultGiftStates();
  try {
    return TestGiftItemStates::Deserialize(*text);
  } catch (const std::exception& error) {
    log::Warning("The test gift file could not be read, and goes: {}", error.what());
    // With the bad file gone, the next load finds none and gives the default without another
    // warning.
    ResetGiftStates();
    return DefaultGiftStates();
  }
}

void SaveGiftStates(const TestGiftItemStates& states) { files::Write(GiftStatesFile(), states.Serialize()); }

void ResetGiftStates() {
  if (files::Exists(GiftStatesFile())) files::Delete(GiftStatesFile());
}

}  // namespace morvane::testpanel
