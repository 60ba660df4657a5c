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

TEST(Files, EmptyingAFolderTakesLinksAsLinksAndKeepsItsFilesAndWhatIsNamed) {
  namespace fs = std::filesystem;
  const test::TempFolder folder, outside;
  files::Write(folder / "preferences.db", "kept");
  files::Write(folder / "Postcards/rome/1.png", "gone");
  files::Write(folder / "services/settings.json", "kept");
  files::Write(outside / "Music/track.ogg", "kept");
  files::Write(outside / "note.txt", "kept");
  fs::create_directory_symlink(outside / "Music", folder / "Musics");
  fs::create_symlink(outside / "note.txt", folder / "note");
  fs::create_directory_symlink(outside.Path(), folder / "Postcards/rome/up");

  EXPECT_EQ(files::DeleteSubFolders(folder.Path(), {folder / "services"}), "");
  EXPECT_THAT(files::List(folder.Path()), testing::ElementsAre(folder / "preferences.db", folder / "services"));
  EXPECT_EQ(files::Read(outside / "Music/track.ogg"), "kept");
  EXPECT_EQ(files::Read(outside / "note.txt"), "kept");
  EXPECT_EQ(files::Read(folder / "services/settings.json"), "kept");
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
