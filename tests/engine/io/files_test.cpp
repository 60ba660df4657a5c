/*
 * Checks the file calls and the resource lookup against real temporary folders. The main rule
 * under test is about links: once SetDataFolder has named a folder, calls on paths below it refuse
 * to pass through a link there and log a warning, while a link elsewhere is followed. The data
 * folder and the resource root are global state, so a test that changes one puts it back.
 */
#include "engine/io/files.h"

#include <map>

#include "engine/core/log.h"
#include "engine/io/resources.h"
#include "support/temp_folder.h"

namespace morvane {
namespace {

TEST(Files, OnlyAPlainNameBecomesAPath) {
  for (const std::string name : {"", ".", "..", "../a", "/etc", "a/b", "a\\b", "a\nb"}) {
    EXPECT_FALSE(files::Child("data", name)) << name;
  }
  // The length is given because the name holds a zero byte; as a C string it would end after the
  // two dots.
  EXPECT_FALSE(files::Child("data", std::string_view("..\0a", 4)));
  EXPECT_EQ(files::Child("data", "été 1..png"), "data/été 1..png");
}

TEST(Files, AWriteReplacesTheFileOrLeavesNoTrace) {
  const test::TempFolder folder;
  ASSERT_TRUE(files::Write(folder / "a/b", "first"));
  ASSERT_TRUE(files::Write(folder / "a/b", "new"));
  EXPECT_EQ(files::Read(folder / "a/b"), "new");
  // The file holds 3 bytes, over the limit of 2, and the read gives nothing rather than a part.
  EXPECT_FALSE(files::Read(folder / "a/b", 2));

  const log::Capture log;
  EXPECT_FALSE(files::Write(folder / "a", "a folder is in the way"));
  EXPECT_EQ(log.warnings.size(), 1u);
  // The failed write may leave no half-made file beside the folder.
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
  // This link leads from deep inside a doomed folder back to the whole outside folder, so a
  // deletion that walked through links would empty it.
  fs::create_directory_symlink(outside.Path(), folder / "Postcards/rome/up");

  EXPECT_EQ(files::DeleteSubFolders(folder.Path(), {folder / "services"}), "");
  EXPECT_THAT(files::List(folder.Path()), testing::ElementsAre(folder / "preferences.db", folder / "services"));
  EXPECT_EQ(files::Read(outside / "Music/track.ogg"), "kept");
  EXPECT_EQ(files::Read(outside / "note.txt"), "kept");
  EXPECT_EQ(files::Read(folder / "services/settings.json"), "kept");
}

// A data folder where links were planted at the caches: one at a whole folder, one at a folder inside one, and one in
// place of a file.
struct PlantedLinks {
  PlantedLinks() {
    namespace fs = std::filesystem;
    files::Write(outside / "events/old.png", "outside");
    files::Write(outside / "secret.txt", "outside");
    files::Write(data / "Postcards/kept.jpg", "inside");
    fs::create_directory_symlink(outside / "events", data / "Events");
    fs::create_directory_symlink(outside / "events", data / "Postcards/rome");
    fs::create_symlink(outside / "secret.txt", data / "Postcards/paris.jpg");
    // Comes last, so that the tree above is built before the rule on links applies to it.
    files::SetDataFolder(data.Path());
  }
  // Runs before the temporary folders are removed, as members are destroyed after this body.
  ~PlantedLinks() { files::SetDataFolder({}); }

  // Every file outside, with what it holds.
  std::map<files::Path, std::string> Outside() const {
    std::map<files::Path, std::string> found;
    // The iterator lists links to folders but does not enter them. Folders are kept with an empty
    // text, so one that appears or vanishes also changes the map.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(outside.Path())) {
      found[entry.path()] = entry.is_regular_file() ? std::string(*files::Read(entry.path())) : "";
    }
    return found;
  }

  const test::TempFolder data, outside;
};

TEST(Files, NothingIsFollowedThroughALinkInsideTheDataFolder) {
  enum Call { Write, Append, Read, List, Delete };
  // Brings the five calls to one yes or no, so that one table can hold them; a list counts as done
  // when it is not empty.
  const auto run = [](Call call, const files::Path& path) {
    switch (call) {
      case Write: return files::Write(path, "new");
      case Append: return files::Append(path, "new");
      case Read: return files::Read(path).has_value();
      case List: return !files::List(path).empty();
      case Delete: return files::Delete(path);
    }
    return false;
  };
  const struct {
    Call call;
    const char* path;
    bool done;
    size_t refusals;
  } cases[] = {
      {Write, "Events/1/a.png", false, 1},
      {Write, "Postcards/rome/a.png", false, 1},
      {Write, "Postcards/paris.jpg", true, 0},  // the link is replaced, not written through
      {Append, "Postcards/paris.jpg", false, 1},
      {Read, "Postcards/paris.jpg", false, 1},
      {Read, "Events/old.png", false, 1},
      {List, "Events", false, 1},
      {List, "Postcards/rome", false, 1},
      {Delete, "Events/old.png", false, 1},
      {Delete, "Events", true, 0},
      {Delete, "Postcards/paris.jpg", true, 0},
      {Delete, "Postcards", true, 0},
      {Read, "Postcards/kept.jpg", true, 0},
      {List, "Postcards", true, 0},
  };
  for (const auto& [call, path, done, refusals] : cases) {
    // A new tree for each case, since a case may delete or replace a link. A link at the end of a
    // path can itself be deleted, as in "Events"; one further up, as in "Events/old.png", stops
    // the call.
    const PlantedLinks planted;
    const auto before = planted.Outside();
    const log::Capture log;
    EXPECT_EQ(run(call, planted.data / path), done) << call << " " << path;
    EXPECT_EQ(log.warnings.size(), refusals) << call << " " << path;
    EXPECT_EQ(planted.Outside(), before) << call << " " << path;
  }
  // Outside the data folder a link is the player's own, and so is the data folder itself.
  const PlantedLinks planted;
  std::filesystem::create_directory_symlink(planted.outside / "events", planted.outside / "linked");
  EXPECT_TRUE(files::Write(planted.outside / "linked/a.png", "new"));
  EXPECT_EQ(files::Read(planted.outside / "events/a.png"), "new");
  // Now the data folder is itself a link: writing below it works, but DeleteLink will not remove
  // it.
  files::SetDataFolder(planted.outside / "linked");
  EXPECT_TRUE(files::Write(planted.outside / "linked/b.png", "new"));
  EXPECT_FALSE(files::DeleteLink(planted.outside / "linked"));

  // A cache folder that is a link is taken away as a link, and only inside the data folder.
  files::SetDataFolder(planted.data.Path());
  EXPECT_TRUE(files::DeleteLink(planted.data / "Postcards/rome"));
  // Two refusals: Postcards is a real folder, and Events/old lies behind a link.
  EXPECT_FALSE(files::DeleteLink(planted.data / "Postcards"));
  EXPECT_FALSE(files::DeleteLink(planted.data / "Events/old"));
  EXPECT_TRUE(files::Exists(planted.outside / "events/old.png"));
}

TEST(Resources, NamesAreRoutedToFilesAndLinesInsideTheRoot) {
  const test::TempFolder folder;
  // Three lines, numbered from 0; the last line break does not start a fourth.
  files::Write(folder / "assets/levels/usual/En.jsonl", "zero\none\ntwo\n");
  files::Write(folder / "assets/config/Key.json", "{}");
  files::Write(folder / "secret.json", "{}");
  const files::Path packaged = resources::Root();
  resources::SetRoot(folder / "assets");

  EXPECT_EQ(resources::Read("Levels/UsualLevels/En/2"), "two");
  EXPECT_EQ(resources::Read("Levels/UsualLevels/En/0"), "zero");
  EXPECT_EQ(resources::Read("RemoteConfigs\\Key"), "{}");
  EXPECT_EQ(resources::Read("config/Key.json"), "{}");
  // The last two names would climb out of the root to secret.json, which does exist beside it.
  for (const char* missing : {"Levels/UsualLevels/En/3", "Levels/UsualLevels/En/-1", "Levels/UsualLevels/En",
                              "Levels/UsualLevels/De/1", "../secret.json", "RemoteConfigs/../../secret"}) {
    EXPECT_FALSE(resources::Read(missing)) << missing;
  }
  resources::SetRoot(packaged);
}

}  // namespace
}  // namespace morvane
