#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>

#include "engine/io/files.h"
#include "support/temp_folder.h"

// Which folder may include which, as docs/architecture.md states it: the engine knows nothing of the game, the
// interface kit and the platform know only the engine, the shared folders include no header of a feature, and no
// features include each other round a loop. `app` registers the features, so it may include anything.
namespace morvane {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::ElementsAreArray;

// The one list of the features; the table of docs/architecture.md must name the same folders.
constexpr std::array kFeatures{"economy/store",      "economy/wheel",        "economy/promo",
                               "economy/piggy_bank", "engagement/visitors",  "engagement/trains",
                               "engagement/events",  "engagement/postcards", "engagement/country_pictures",
                               "testpanel"};
constexpr std::array kShared{"engine", "platform",  "ui",      "frame",     "remote", "presentation",
                             "puzzle", "mechanics", "dialogs", "analytics", "meta",   "economy"};
// Folders that know only themselves and these.
const std::map<std::string, std::set<std::string>> kKnowsOnly{
    {"engine", {}}, {"ui", {"engine"}}, {"platform", {"engine"}}};

bool IsFeature(const std::string& folder) { return std::ranges::find(kFeatures, folder) != kFeatures.end(); }

// The folder that a path under src/ belongs to: a feature, a shared folder, "app", or "" for one in no row.
std::string FolderOf(const std::string& path) {
  for (const std::string_view feature : kFeatures) {
    if (path.starts_with(feature) && path.size() > feature.size() && path[feature.size()] == '/')
      return std::string(feature);
  }
  const std::string top = path.substr(0, path.find('/'));
  if (top == "app" || std::ranges::find(kShared, top) != kShared.end()) return top;
  return "";
}

struct Include {
  std::string file;  // under src/
  int line = 0;
  std::string header;  // under src/, as the compiler finds it
};

// A header of the game as the compiler would find it from `file`: beside the file first for a quoted name, then
// from src/. Nothing for one outside src/, such as the standard library's.
std::optional<std::string> Resolve(const fs::path& source, const std::string& file, const std::string& name,
                                   bool quoted) {
  const fs::path beside = (fs::path(file).parent_path() / name).lexically_normal();
  if (quoted && fs::exists(source / beside)) return beside.generic_string();
  const fs::path fromTop = fs::path(name).lexically_normal();
  const std::string top = fromTop.begin() == fromTop.end() ? "" : fromTop.begin()->string();
  if (fs::exists(source / fromTop) || top == "app" || top == "engagement" || FolderOf(fromTop.generic_string()) != "")
    return fromTop.generic_string();
  return std::nullopt;
}

// Every include that compiles: quoted or in angle brackets, with any blanks around the '#'.
std::vector<Include> ReadIncludes(const fs::path& source) {
  static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  std::vector<Include> includes;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(source)) {
    const std::string extension = entry.path().extension().string();
    if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
    const std::string file = fs::relative(entry.path(), source).generic_string();
    std::ifstream in(entry.path());
    std::string text;
    std::smatch match;
    for (int line = 1; std::getline(in, text); ++line) {
      if (!std::regex_search(text, match, kInclude)) continue;
      if (const auto header = Resolve(source, file, match[2], match[1] == "\"")) {
        includes.push_back({file, line, *header});
      }
    }
  }
  std::ranges::sort(includes, {}, [](const Include& include) { return std::tie(include.file, include.line); });
  return includes;
}

// The features of the feature table in the architecture document, with the line of each.
std::map<std::string, int> DocumentedFeatures(const fs::path& document) {
  std::map<std::string, int> features;
  std::ifstream in(document);
  std::string text;
  bool inTable = false;
  static const std::regex kFolder("`([a-z_/]+)`");
  for (int line = 1; std::getline(in, text); ++line) {
    if (text.starts_with("| Feature | Folder |")) {
      inTable = true;
      continue;
    }
    if (!inTable || text.starts_with("|---")) continue;
    if (!text.starts_with('|')) break;
    const size_t from = text.find('|', 1);
    const size_t to = text.find('|', from + 1);
    const std::string folders = text.substr(from + 1, to - from - 1);
    for (auto it = std::sregex_iterator(folders.begin(), folders.end(), kFolder); it != std::sregex_iterator(); ++it) {
      features.emplace((*it)[1], line);
    }
  }
  return features;
}

// The way from one feature to another along their includes, as "a → b → c"; empty when there is none.
std::string WayBetween(const std::map<std::string, std::set<std::string>>& edges, const std::string& from,
                       const std::string& to) {
  std::map<std::string, std::string> cameFrom{{from, ""}};
  std::vector<std::string> queue{from};
  for (size_t i = 0; i < queue.size(); ++i) {
    const auto next = edges.find(queue[i]);
    if (next == edges.end()) continue;
    for (const std::string& folder : next->second) {
      if (!cameFrom.emplace(folder, queue[i]).second) continue;
      if (folder == to) {
        std::vector<std::string> way{to};
        while (way.back() != from) way.push_back(cameFrom[way.back()]);
        std::ranges::reverse(way);
        return fmt::format("{}", fmt::join(way, " → "));
      }
      queue.push_back(folder);
    }
  }
  return "";
}

// Every breach of the rule in the tree under `repository` (its src/ and docs/architecture.md), as "file:line: why".
std::vector<std::string> Breaches(const fs::path& repository) {
  const fs::path source = repository / "src";
  std::vector<std::string> breaches;
  std::map<std::string, std::set<std::string>> betweenFeatures;
  std::vector<const Include*> featureIncludes;
  std::set<std::string> unknown;
  const std::vector<Include> includes = ReadIncludes(source);
  for (const Include& include : includes) {
    const std::string from = FolderOf(include.file);
    if (from.empty()) {
      if (unknown.insert(fs::path(include.file).parent_path().generic_string()).second)
        breaches.push_back(include.file +
                           ": the folder is in no row of the rule; name it a shared folder or a feature");
      continue;
    }
    const std::string to = FolderOf(include.header);
    if (from == to || from == "app") continue;
    if (const auto only = kKnowsOnly.find(from); only != kKnowsOnly.end()) {
      if (!only->second.contains(to)) {
        breaches.push_back(fmt::format("{}:{}: {} knows nothing of the game, yet includes {}", include.file,
                                       include.line, from, include.header));
      }
      continue;
    }
    if (!IsFeature(to)) continue;
    if (!IsFeature(from)) {
      breaches.push_back(fmt::format("{}:{}: {}, a shared folder, includes {} of the feature {}", include.file,
                                     include.line, from, include.header, to));
    } else {
      betweenFeatures[from].insert(to);
      featureIncludes.push_back(&include);
    }
  }
  // An include between features is a breach when the included one leads back, however far round.
  for (const Include* include : featureIncludes) {
    const std::string from = FolderOf(include->file);
    const std::string to = FolderOf(include->header);
    const std::string back = WayBetween(betweenFeatures, to, from);
    if (back.empty()) continue;
    breaches.push_back(fmt::format("{}:{}: {} includes {}, and {} leads back round a loop", include->file,
                                   include->line, from, include->header, back));
  }

  const fs::path document = repository / "docs/architecture.md";
  const std::map<std::string, int> documented = DocumentedFeatures(document);
  for (const std::string_view feature : kFeatures) {
    if (!documented.contains(std::string(feature))) {
      breaches.push_back(fmt::format("docs/architecture.md: the table of features lacks {}", feature));
    }
  }
  for (const auto& [feature, line] : documented) {
    if (!IsFeature(feature)) {
      breaches.push_back(fmt::format("docs/architecture.md:{}: {} is no feature of the rule", line, feature));
    }
  }
  return breaches;
}

void Write(const fs::path& file, std::string_view text) {
  fs::create_directories(file.parent_path());
  ASSERT_TRUE(files::Write(file, text)) << file;
}

TEST(FolderRule, TheGameKeepsIt) {
  const fs::path repository = files::ExecutableFolder() / "../..";
  ASSERT_TRUE(fs::exists(repository / "src/app")) << repository;
  EXPECT_THAT(Breaches(repository), ElementsAre());
}

TEST(FolderRule, EachWayRoundItIsNamedByFileAndLine) {
  const test::TempFolder repository;
  const fs::path src = repository / "src";
  // Every spelling of an include that compiles.
  Write(src / "frame/counters.cpp",
        "#include \"frame/counters.h\"\n\n  #include \"economy/wheel/wheel.h\"\n# include <testpanel/panel.h>\n"
        "#\tinclude \"../engagement/trains/train.h\"\n#include <vector>\n");
  Write(src / "frame/counters.h", "");
  Write(src / "engagement/trains/train.h", "");
  Write(src / "economy/gifts/gift.cpp", "#include \"economy/boxes/box.h\"\n");
  // One way between features is allowed.
  Write(src / "economy/wheel/wheel.cpp", "#include \"economy/store/store_hooks.h\"\n");
  // A loop of three.
  Write(src / "engagement/visitors/visitor.cpp", "#include \"engagement/events/event.h\"\n");
  Write(src / "engagement/events/event.cpp", "#include \"engagement/postcards/postcard.h\"\n");
  Write(src / "engagement/postcards/postcard.cpp", "#include <engagement/visitors/visitor.h>\n");
  // The engine and the kit know nothing of the game.
  Write(src / "engine/core/log.cpp", "#include \"engine/core/log.h\"\n#include \"frame/storage/prefs.h\"\n");
  Write(src / "ui/box.cpp", "#include \"engine/core/log.h\"\n#include \"dialogs/host/host.h\"\n");
  Write(src / "app/features.cpp", "#include \"economy/wheel/wheel.h\"\n#include \"engagement/visitors/visitor.h\"\n");
  Write(src / "economy/piggy_bank/notes.txt", "#include \"economy/store/store.h\"\n");
  Write(src / "cheats/cheats.cpp", "#include \"frame/counters.h\"\n");
  Write(src / "engagement/loose.cpp", "#include \"frame/counters.h\"\n");
  // The document names one feature too many and lacks the others.
  Write(
      repository / "docs/architecture.md",
      "Text.\n\n| Feature | Folder | Registers with |\n|---|---|---|\n"
      "| the store | `economy/store` | a line |\n| the wheel | `economy/wheel`, `economy/spin` | a line |\n\nMore.\n");

  EXPECT_THAT(
      Breaches(repository.Path()),
      ElementsAreArray(std::vector<std::string>{
          "cheats/cheats.cpp: the folder is in no row of the rule; name it a shared folder or a feature",
          "engagement/loose.cpp: the folder is in no row of the rule; name it a shared folder or a feature",
          "engine/core/log.cpp:2: engine knows nothing of the game, yet includes frame/storage/prefs.h",
          "frame/counters.cpp:3: frame, a shared folder, includes economy/wheel/wheel.h of the feature economy/wheel",
          "frame/counters.cpp:4: frame, a shared folder, includes testpanel/panel.h of the feature testpanel",
          "frame/counters.cpp:5: frame, a shared folder, includes engagement/trains/train.h of the feature "
          "engagement/trains",
          "ui/box.cpp:2: ui knows nothing of the game, yet includes dialogs/host/host.h",
          "engagement/events/event.cpp:1: engagement/events includes engagement/postcards/postcard.h, and "
          "engagement/postcards → engagement/visitors → engagement/events leads back round a loop",
          "engagement/postcards/postcard.cpp:1: engagement/postcards includes engagement/visitors/visitor.h, and "
          "engagement/visitors → engagement/events → engagement/postcards leads back round a loop",
          "engagement/visitors/visitor.cpp:1: engagement/visitors includes engagement/events/event.h, and "
          "engagement/events → engagement/postcards → engagement/visitors leads back round a loop",
          "docs/architecture.md: the table of features lacks economy/promo",
          "docs/architecture.md: the table of features lacks economy/piggy_bank",
          "docs/architecture.md: the table of features lacks engagement/visitors",
          "docs/architecture.md: the table of features lacks engagement/trains",
          "docs/architecture.md: the table of features lacks engagement/events",
          "docs/architecture.md: the table of features lacks engagement/postcards",
          "docs/architecture.md: the table of features lacks engagement/country_pictures",
          "docs/architecture.md: the table of features lacks testpanel",
          "docs/architecture.md:6: economy/spin is no feature of the rule",
      }));
}

}  // namespace
}  // namespace morvane
