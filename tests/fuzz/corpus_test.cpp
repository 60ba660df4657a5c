#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "fuzz/fuzz_target.h"

// The short form of the fuzzing: every saved case of every target, then a few thousand seeded mutations of them.
// A crash names the target and the seed that repeat it.
namespace morvane::fuzz {
namespace {

constexpr int kMutations = 3000;
constexpr uint32_t kSeed = 20261228;

std::vector<std::string> Cases(const std::string& target) {
  std::vector<std::string> cases;
  for (const files::Path& file : files::List(std::filesystem::path(MORVANE_FUZZ_CASES) / target)) {
    if (std::optional<std::string> bytes = files::Read(file)) cases.push_back(std::move(*bytes));
  }
  return cases;
}

// Flips, inserts, deletes and splices bytes, as libFuzzer's simplest mutations do.
std::string Mutate(std::string bytes, const std::vector<std::string>& cases, std::mt19937& random) {
  const int steps = 1 + random() % 4;
  for (int i = 0; i < steps; ++i) {
    const size_t at = bytes.empty() ? 0 : random() % bytes.size();
    switch (random() % 5) {
      case 0:
        if (!bytes.empty()) bytes[at] ^= static_cast<char>(1 << (random() % 8));
        break;
      case 1: bytes.insert(bytes.begin() + at, static_cast<char>(random())); break;
      case 2:
        if (!bytes.empty()) bytes.erase(at, 1 + random() % 8);
        break;
      case 3: {
        const std::string& other = cases[random() % cases.size()];
        if (!other.empty()) bytes.insert(at, other.substr(random() % other.size(), 1 + random() % 16));
        break;
      }
      default: bytes.insert(at, std::string(1 + random() % 4, "{}[]<>\":;,0-=%"[random() % 14]));
    }
  }
  return bytes;
}

// Bad input is expected to be logged; only a crash fails.
void Quietly(Target target, const std::string& bytes) {
  const log::Capture quiet;
  target(bytes);
}

TEST(Fuzzing, EveryTargetTakesItsCasesAndTheirMutations) {
  Prepare();
  ASSERT_FALSE(Targets().empty());
  for (const auto& [name, target] : Targets()) {
    SCOPED_TRACE(name);
    const std::vector<std::string> cases = Cases(name);
    ASSERT_FALSE(cases.empty()) << "Every target keeps at least one case.";
    for (const std::string& bytes : cases) Quietly(target, bytes);
    std::mt19937 random(kSeed);
    for (int i = 0; i < kMutations; ++i) Quietly(target, Mutate(cases[random() % cases.size()], cases, random));
  }
}

}  // namespace
}  // namespace morvane::fuzz
