#include "art.h"

#include <boost/json/serialize.hpp>
#include <map>

#include "packer.h"

namespace morvane::baker {
namespace {

constexpr double kPixelsPerUnit = 2;
// A sprite's edge is repeated this far and its box starts on a multiple of it, so that neither filtering nor the first
// two mipmap levels mix in a neighbour.
constexpr int kMargin = 4;

// Names the sets of folders whose pictures show together, as the buttons around the pizza do, and are packed onto
// pages that they share, so that drawing them takes fewer calls: {"<the pages' name>": ["<folder>", ...]}.
const fs::path kSharedPages = "pages.json";

int Padded(int side) { return (side + kMargin - 1) / kMargin * kMargin + 2 * kMargin; }

std::vector<Sprite> SpritesOf(const fs::path& file) {
  std::vector<Sprite> sprites;
  if (file.extension() == ".svg") sprites.push_back({file.stem(), file, Drawing::Load(file, kPixelsPerUnit)});
  if (file.filename() == "props.json") {
    for (const auto& [name, entry] : ReadJson(file))
      sprites.push_back({name, file, Drawing::OfProp(entry, kPixelsPerUnit)});
  }
  return sprites;
}

std::vector<Box> BoxesOf(const std::vector<Sprite>& sprites) {
  std::vector<Box> boxes;
  for (const Sprite& sprite : sprites) {
    const Box box{static_cast<int>(boxes.size()), Padded(sprite.drawing.PixelWidth()),
                  Padded(sprite.drawing.PixelHeight())};
    if (std::max(box.width, box.height) > kMaxPageSide) {
      Fail("{}: larger than a page of {} pixels; lower its data-scale", sprite.file.string(), kMaxPageSide);
    }
    boxes.push_back(box);
  }
  return boxes;
}

std::string RecipeOf(const Page& page, const std::vector<Sprite>& sprites) {
  std::string recipe;
  for (const Box& box : page.boxes)
    recipe += fmt::format("{} {} {};", sprites[box.index].drawing.Recipe(), box.x, box.y);
  return recipe;
}

std::string Compose(const Page& page, const std::vector<Sprite>& sprites) {
  Picture picture(page.width, page.height);
  InParallel(page.boxes.size(), [&](size_t i) {
    const Box& box = page.boxes[i];
    const Sprite& sprite = sprites[box.index];
    About(sprite.file, [&] { picture.Paste(sprite.drawing.Render(), box.x + kMargin, box.y + kMargin, kMargin); });
  });
  return picture.ToPage();
}

boost::json::object EntryOf(const Drawing& drawing, const Box& box, size_t page) {
  boost::json::object entry{{"page", page},
                            {"pixels", {box.x + kMargin, box.y + kMargin, drawing.PixelWidth(), drawing.PixelHeight()}},
                            {"size", {drawing.width, drawing.height}}};
  if (!drawing.slice.empty()) entry["slice"] = boost::json::array(drawing.slice.begin(), drawing.slice.end());
  return entry;
}

using Folders = std::map<std::string, std::vector<Sprite>>;

// Packs the folders' sprites together onto pages named `pagesName`, and writes each folder's index: every page of the
// set, and its own sprites.
void BakePages(const std::string& pagesName, Folders folders, Output& output) {
  std::vector<Sprite> sprites;
  std::vector<std::string> folderOf;
  for (auto& [folder, some] : folders) {
    folderOf.insert(folderOf.end(), some.size(), folder);
    std::ranges::move(some, std::back_inserter(sprites));
  }
  boost::json::array pages;
  std::map<std::string, boost::json::object> entries;
  for (const Page& page : Pack(BoxesOf(sprites))) {
    for (const Box& box : page.boxes) {
      const Sprite& sprite = sprites[box.index];
      if (!entries[folderOf[box.index]].emplace(sprite.name, EntryOf(sprite.drawing, box, pages.size())).second) {
        Fail("{}: a second sprite named {}", sprite.file.string(), sprite.name);
      }
    }
    const std::string file = fmt::format("art/{}.{}.page", pagesName, pages.size());
    output.Make(file, RecipeOf(page, sprites), [&] { return Compose(page, sprites); });
    pages.push_back({{"file", file}, {"size", {page.width, page.height}}});
  }
  for (const auto& [folder, some] : entries) {
    output.Write(fmt::format("art/{}.json", folder),
                 boost::json::serialize(boost::json::object{{"pages", pages}, {"sprites", some}}));
  }
}

// The sets of folders that share pages, taken out of `folders`; each folder left has pages of its own.
std::map<std::string, Folders> TakeSharedPages(const fs::path& list, Folders& folders) {
  std::map<std::string, Folders> sets;
  if (!fs::exists(list)) return sets;
  const boost::json::object named = ReadJson(list);
  for (const auto& [key, members] : named) {
    const std::string name(key);
    if (folders.contains(name)) Fail("{}: {} is a folder's name already", list.string(), name);
    for (const boost::json::value& member : members.as_array()) {
      const std::string folder(member.as_string());
      const auto found = folders.find(folder);
      if (found == folders.end()) Fail("{}: there is no folder {} with pictures to share", list.string(), folder);
      sets[name].insert(folders.extract(found));
    }
  }
  return sets;
}

}  // namespace

std::vector<Sprite> LoadSprites(const std::vector<fs::path>& files) {
  std::vector<std::vector<Sprite>> byFile(files.size());
  InParallel(files.size(), [&](size_t i) { byFile[i] = About(files[i], [&] { return SpritesOf(files[i]); }); });
  std::vector<Sprite> sprites;
  for (auto& some : byFile) std::ranges::move(some, std::back_inserter(sprites));
  return sprites;
}

void BakeArt(const fs::path& art, Output& output) {
  Folders folders;
  for (Sprite& sprite : LoadSprites(FilesUnder(art))) {
    const fs::path folder = sprite.file.lexically_relative(art).parent_path();
    if (folder.empty()) Fail("{}: a picture belongs in a folder", sprite.file.string());
    folders[folder].push_back(std::move(sprite));
  }
  for (auto& [name, shared] : TakeSharedPages(art / kSharedPages, folders)) BakePages(name, std::move(shared), output);
  while (!folders.empty()) {
    const std::string folder = folders.begin()->first;
    Folders alone;
    alone.insert(folders.extract(folders.begin()));
    BakePages(folder, std::move(alone), output);
  }
}

}  // namespace morvane::baker
