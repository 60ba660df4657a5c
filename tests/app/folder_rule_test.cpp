#include <fmt/format.h>
#include <gmock/gmock.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "engine/io/files.h"
#include "support/temp_folder.h"

// Which folder may include which, as docs/architecture.md states it: the shared folders include no header of a
// feature, and no two features include each other both ways. `app` registers the features, so it may include anything.
namespace morvane {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

constexpr std::array kFeatures{"economy/store",      "economy/wheel", "economy/promo",
                               "economy/piggy_bank", "engagement",    "testpanel"};
constexpr std::array kShared{"engine", "platform",  "ui",      "frame",     "remote", "presentation",
                             "puzzle", "mechanics", "dialogs", "analytics", "meta",   "economy"};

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

bool IsFeature(const std::string& folder) { return std::ranges::find(kFeatures, folder) != kFeatures.end(); }

struct Include {
  std::string file;  // under src/
  int line = 0;
  std::string header;
};

std::vector<Include> ReadIncludes(const fs::path& source) {
  std::vector<Include> includes;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(source)) {
    const std::string extension = entry.path().extension().string();
    if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
    std::ifstream in(entry.path());
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
      const size_t start = text.find_first_not_of(" \t");
      if (start == std::string::npos || text.compare(start, 8, "#include") != 0) continue;
      const size_t open = text.find('"', start);
      const size_t close = open == std::string::npos ? open : text.find('"', open + 1);
      if (close == std::string::npos) continue;
      includes.push_back(
          {fs::relative(entry.path(), source).generic_string(), line, text.substr(open + 1, close - open - 1)});
    }
  }
  std::ranges::sort(includes, {}, [](const Include& include) { return std::tie(include.file, include.line); });
  return includes;
}

// Every breach of the rule in the tree under `source`, as "file:line: why".
std::vector<std::string> Breaches(const fs::path& source) {
  std::vector<std::string> breaches;
  std::map<std::pair<std::string, std::string>, std::vector<const Include*>> betweenFeatures;
  std::set<std::string> unknown;
  const std::vector<Include> includes = ReadIncludes(source);
  for (const Include& include : includes) {
    const std::string from = FolderOf(include.file);
    if (from.empty()) {
      if (unknown.insert(include.file.substr(0, include.file.find('/'))).second)
        breaches.push_back(include.file +
                           ": the folder is in no row of the rule; name it a shared folder or a feature");
      continue;
    }
    const std::string to = FolderOf(include.header);
    if (from == to || from == "app" || !IsFeature(to)) continue;
    if (!IsFeature(from)) {
      breaches.push_back(fmt::format("{}:{}: {}, a shared folder, includes {} of the feature {}", include.file,
                                     include.line, from, include.header, to));
    } else {
      betweenFeatures[{from, to}].push_back(&include);
    }
  }
  for (const auto& [pair, lines] : betweenFeatures) {
    if (!betweenFeatures.contains({pair.second, pair.first})) continue;
    for (const Include* include : lines) {
      breaches.push_back(fmt::format("{}:{}: {} includes {}, and {} includes {} too", include->file, include->line,
                                     pair.first, include->header, pair.second, pair.first));
    }
  }
  return breaches;
}

void Write(const fs::path& file, std::string_view text) {
  fs::create_directories(file.parent_path());
  ASSERT_TRUE(files::Write(file, text)) << file;
}

TEST(FolderRule, TheGameKeepsIt) {
  const fs::path source = files::ExecutableFolder() / "../../src";
  ASSERT_TRUE(fs::exists(source / "app")) << source;
  EXPECT_THAT(Breaches(source), ElementsAre());
}

TEST(FolderRule, EachBreachIsNamedByFileAndLine) {
  const test::TempFolder source;
  Write(source / "frame/counters.cpp", "#include \"frame/counters.h\"\n\n  #include \"economy/wheel/wheel.h\"\n");
  Write(source / "economy/gifts/gift.cpp", "#include \"economy/boxes/box.h\"\n#include \"testpanel/panel.h\"\n");
  // One way between features is allowed, both ways is not.
  Write(source / "economy/wheel/wheel.cpp", "#include \"economy/store/store_hooks.h\"\n#include <vector>\n");
  Write(source / "economy/store/store.cpp", "#include \"economy/store/store.h\"\n");
  Write(source / "engagement/visitor.cpp", "#include \"economy/promo/promo.h\"\n");
  Write(source / "economy/promo/promo.cpp", "#include \"frame/timers.h\"\n#include \"engagement/visitor.h\"\n");
  Write(source / "app/features.cpp", "#include \"economy/wheel/wheel.h\"\n#include \"engagement/visitor.h\"\n");
  Write(source / "economy/piggy_bank/notes.txt", "#include \"economy/store/store.h\"\n");
  Write(source / "cheats/cheats.cpp", "#include \"frame/counters.h\"\n#include \"frame/timers.h\"\n");

  EXPECT_THAT(
      Breaches(source.Path()),
      ElementsAre("cheats/cheats.cpp: the folder is in no row of the rule; name it a shared folder or a feature",
                  "economy/gifts/gift.cpp:2: economy, a shared folder, includes testpanel/panel.h of the feature "
                  "testpanel",
                  "frame/counters.cpp:3: frame, a shared folder, includes economy/wheel/wheel.h of the feature "
                  "economy/wheel",
                  "economy/promo/promo.cpp:2: economy/promo includes engagement/visitor.h, and engagement includes "
                  "economy/promo too",
                  "engagement/visitor.cpp:1: engagement includes economy/promo/promo.h, and economy/promo includes "
                  "engagement too"));
}

}  // namespace
}  // namespace morvane
