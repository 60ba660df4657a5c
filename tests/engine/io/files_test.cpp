#include "engine/io/files.h"

#include "engine/core/log.h"
#include "engine/io/resources.h"
#include "support/temp_folder.h"

namespace morvane {
namespace {

TEST(Files, OnlyAPlainNameBecomesAPath) {
  for (const std::string name : {"", ".", "..", "../a", "/etc", "a/b", "a\\b", "a\nb"}) {
    EXPECT_FALSE(files::Child("data", name)) << name;
  }
  EXPECT_FALSE(files::Child("data", std::string_view("..\0a", 4)));
  EXPECT_EQ(files::Child("data", "été 1..png"), "data/été 1..png");
}

TEST(Files, AWriteReplacesTheFileOrLeavesNoTrace) {
  const test::TempFolder folder;
  ASSERT_TRUE(files::Write(folder / "a/b", "first"));
  ASSERT_TRUE(files::Write(folder / "a/b", "new"));
  EXPECT_EQ(files::Read(folder / "a/b"), "new");
  EXPECT_FALSE(files::Read(folder / "a/b", 2));

  const log::Capture log;
  EXPECT_FALSE(files::Write(folder / "a", "a folder is in the way"));
  EXPECT_EQ(log.warnings.size(), 1u);
  EXPECT_THAT(files::List(folder.Path()), testing::ElementsAre(folder / "a"));
}

TEST(Resources, NamesAreRoutedToFilesAndLinesInsideTheRoot) {
  const test::TempFolder folder;
  files::Write(folder / "assets/levels/usual/En.jsonl", "zero\none\ntwo\n");
  files::Write(folder / "assets/config/Key.json", "{}");
  files::Write(folder / "secret.json", "{}");
  const files::Path packaged = resources::Root();
  resources::SetRoot(folder / "assets");

  EXPECT_EQ(resources::Read("Levels/UsualLevels/En/2"), "two");
  EXPECT_EQ(resources::Read("Levels/UsualLevels/En/0"), "zero");
  EXPECT_EQ(resources::Read("RemoteConfigs\\Key"), "{}");
  EXPECT_EQ(resources::Read("config/Key.json"), "{}");
  for (const char* missing : {"Levels/UsualLevels/En/3", "Levels/UsualLevels/En/-1", "Levels/UsualLevels/En",
                              "Levels/UsualLevels/De/1", "../secret.json", "RemoteConfigs/../../secret"}) {
    EXPECT_FALSE(resources::Read(missing)) << missing;
  }
  resources::SetRoot(packaged);
}

}  // namespace
}  // namespace morvane
