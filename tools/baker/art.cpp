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

void BakeFolder(const std::string& folder, const std::vector<Sprite>& sprites, Output& output) {
  boost::json::array pages;
  boost::json::object entries;
  for (const Page& page : Pack(BoxesOf(sprites))) {
    for (const Box& box : page.boxes) {
      const Sprite& sprite = sprites[box.index];
      if (!entries.emplace(sprite.name, EntryOf(sprite.drawing, box, pages.size())).second) {
        Fail("{}: a second sprite named {}", sprite.file.string(), sprite.name);
      }
    }
    const std::string file = fmt::format("art/{}.{}.page", folder, pages.size());
    output.Make(file, RecipeOf(page, sprites), [&] { return Compose(page, sprites); });
    pages.push_back({{"file", file}, {"size", {page.width, page.height}}});
  }
  output.Write(fmt::format("art/{}.json", folder),
               boost::json::serialize(boost::json::object{{"pages", pages}, {"sprites", entries}}));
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
  std::map<std::string, std::vector<Sprite>> folders;
  for (Sprite& sprite : LoadSprites(FilesUnder(art))) {
    const fs::path folder = sprite.file.lexically_relative(art).parent_path();
    if (folder.empty()) Fail("{}: a picture belongs in a folder", sprite.file.string());
    folders[folder].push_back(std::move(sprite));
  }
  for (const auto& [folder, sprites] : folders) BakeFolder(folder, sprites, output);
}

}  // namespace morvane::baker
