#include "engine/gfx/sprite.h"

#include <algorithm>
#include <optional>

#include "engine/core/log.h"
#include "engine/gfx/atlas_page.h"
#include "engine/gfx/texture.h"
#include "engine/gfx/texture_state.h"
#include "engine/io/resources.h"

namespace morvane {
namespace {

constexpr float kPixelsPerUnit = 2;
// As on a baked page: each picture's edge goes on this far around it, and its box starts on a multiple of it, so that
// neither filtering nor the smaller levels that the card makes mix in a neighbour.
constexpr int kMargin = 4;
// A row of shared pictures is made no wider than this, unless one picture alone is wider.
constexpr int kSharedRowWidth = 2048;
constexpr int kLongestSharedSide = 4096;
constexpr int kChannels = 4;

using SharedData = std::shared_ptr<const Sprite::Data>;

// The baked sprites of every folder that was asked for so far. Their pages are only read when they are drawn.
class Catalog {
 public:
  SharedData Find(std::string_view name) {
    const std::string_view folder = name.substr(0, name.rfind('/'));
    if (!_folders.contains(folder)) AddFolder(folder);
    const auto found = _sprites.find(name);
    return found == _sprites.end() ? nullptr : found->second;
  }

 private:
  void AddFolder(std::string_view folder) {
    _folders.emplace(folder);
    const Json index = Json::Parse(resources::Read(fmt::format("art/{}.json", folder)).value_or(""));
    std::vector<std::shared_ptr<Texture>> pages;
    for (const Json& page : index["pages"]) pages.push_back(PageOf(page));
    for (const auto& [name, entry] : index["sprites"].Members()) {
      AddSprite(fmt::format("{}/{}", folder, name), entry, pages.at(entry["page"].Int()));
    }
  }

  // Folders that show together share pages, and then a texture, so that their pictures are drawn in one call.
  std::shared_ptr<Texture> PageOf(const Json& page) {
    std::shared_ptr<Texture>& texture = _pages[page["file"].Text()];
    if (!texture) {
      const std::vector<int> size = page["size"].Ints();
      texture = std::make_shared<Texture>(resources::Root() / page["file"].Text(), size.at(0), size.at(1));
    }
    return texture;
  }

  void AddSprite(const std::string& name, const Json& entry, const std::shared_ptr<Texture>& page) {
    const auto number = [&](std::string_view key, size_t index) { return entry[key][index].Float(); };
    const Vec2 topLeft = Vec2(number("pixels", 0), number("pixels", 1)) / page->PixelSize();
    const Vec2 extent = Vec2(number("pixels", 2), number("pixels", 3)) / page->PixelSize();
    _sprites[name] = std::make_shared<Sprite::Data>(Sprite::Data{
        .name = name,
        .texture = page,
        .uv = {topLeft + Vec2(0, extent.y), topLeft + Vec2(extent.x, 0)},
        .size = {number("size", 0), number("size", 1)},
        .borders = {number("slice", 0), number("slice", 1), number("slice", 2), number("slice", 3)},
    });
  }

  std::set<std::string, std::less<>> _folders;
  std::map<std::string, std::shared_ptr<Texture>, std::less<>> _pages;
  std::map<std::string, SharedData, std::less<>> _sprites;
};

SharedData FindBaked(std::string_view name) {
  // Never destroyed, so that no texture is let go of after the renderer is gone.
  static Catalog& catalog = *new Catalog;
  return name.empty() ? nullptr : catalog.Find(name);
}

int Padded(int side) { return (side + kMargin - 1) / kMargin * kMargin + 2 * kMargin; }

// Where each picture's box starts, in rows from the top left, and the size of the whole; no larger than a texture may
// be, or else nothing.
std::optional<std::pair<std::vector<glm::ivec2>, glm::ivec2>> Arrange(const std::vector<Picture>& pictures) {
  int rowWidth = kSharedRowWidth;
  for (const Picture& picture : pictures) rowWidth = std::max(rowWidth, Padded(picture.width));
  std::vector<glm::ivec2> corners;
  glm::ivec2 at{0, 0};
  glm::ivec2 size{0, 0};
  int rowHeight = 0;
  for (const Picture& picture : pictures) {
    const glm::ivec2 box(Padded(picture.width), Padded(picture.height));
    if (at.x > 0 && at.x + box.x > rowWidth) at = {0, at.y + std::exchange(rowHeight, 0)};
    corners.push_back(at);
    at.x += box.x;
    rowHeight = std::max(rowHeight, box.y);
    size = glm::max(size, glm::ivec2(at.x, at.y + rowHeight));
  }
  if (size.x > kLongestSharedSide || size.y > kLongestSharedSide) return std::nullopt;
  return std::pair{std::move(corners), size};
}

// Copies the picture into its box, and its edge pixels on into the margin around it.
void Paste(const Picture& picture, glm::ivec2 corner, Picture& page) {
  for (int row = -kMargin; row < picture.height + kMargin; ++row) {
    const int fromRow = std::clamp(row, 0, picture.height - 1);
    for (int column = -kMargin; column < picture.width + kMargin; ++column) {
      const int fromColumn = std::clamp(column, 0, picture.width - 1);
      const auto from = picture.pixels.begin() + (fromRow * picture.width + fromColumn) * kChannels;
      const int x = corner.x + kMargin + column;
      const int y = corner.y + kMargin + row;
      std::copy_n(from, kChannels, page.pixels.begin() + (y * page.width + x) * kChannels);
    }
  }
}

}  // namespace

Sprite::Sprite(std::string_view name) : _data(FindBaked(name)) {
  if (!_data && !name.empty()) log::Error("There is no sprite \"{}\".", name);
}

Sprite Sprite::FromPicture(Picture picture, std::string name) {
  const Vec2 size = Vec2(picture.width, picture.height) / kPixelsPerUnit;
  auto texture = std::make_shared<Texture>(std::move(picture));
  texture->LetGoOfPixelsOnceUploaded();
  Sprite sprite;
  sprite._data = std::make_shared<Data>(
      Data{.name = std::move(name), .texture = std::move(texture), .uv = {{0, 1}, {1, 0}}, .size = size});
  return sprite;
}

std::vector<Sprite> Sprite::FromPictures(std::vector<Picture> pictures, const std::vector<std::string>& names) {
  std::vector<Sprite> sprites;
  const bool drawable = std::ranges::all_of(pictures, [](const Picture& picture) {
    return picture.width > 0 && picture.height > 0 &&
           picture.pixels.size() == static_cast<size_t>(picture.width) * picture.height * kChannels;
  });
  const auto arranged = drawable && pictures.size() > 1 ? Arrange(pictures) : std::nullopt;
  if (!arranged) {
    for (size_t i = 0; i < pictures.size(); ++i) sprites.push_back(FromPicture(std::move(pictures[i]), names.at(i)));
    return sprites;
  }
  const auto& [corners, size] = *arranged;
  Picture page{size.x, size.y, std::vector<std::uint8_t>(static_cast<size_t>(size.x) * size.y * kChannels)};
  for (size_t i = 0; i < pictures.size(); ++i) Paste(pictures[i], corners[i], page);
  auto texture = std::make_shared<Texture>(std::move(page));
  texture->LetGoOfPixelsOnceUploaded();

  const Vec2 pageSize(size);
  for (size_t i = 0; i < pictures.size(); ++i) {
    const Vec2 pixels(pictures[i].width, pictures[i].height);
    const Vec2 topLeft = Vec2(corners[i] + kMargin) / pageSize;
    const Vec2 extent = pixels / pageSize;
    Sprite sprite;
    sprite._data = std::make_shared<Data>(Data{.name = names.at(i),
                                               .texture = texture,
                                               .uv = {topLeft + Vec2(0, extent.y), topLeft + Vec2(extent.x, 0)},
                                               .size = pixels / kPixelsPerUnit});
    sprites.push_back(std::move(sprite));
  }
  return sprites;
}

Sprite Sprite::OverTexture(std::shared_ptr<Texture> texture, std::string name) {
  Sprite sprite;
  if (!texture) return sprite;
  const Vec2 size = texture->PixelSize() / kPixelsPerUnit;
  sprite._data = std::make_shared<Data>(
      Data{.name = std::move(name), .texture = std::move(texture), .uv = {{0, 1}, {1, 0}}, .size = size});
  return sprite;
}

Picture Sprite::ReadPixels() const {
  if (!_data) return {};
  const Texture::State& page = _data->texture->GetState();
  const std::optional<Picture> whole = page.file.empty() ? page.picture : ReadAtlasPage(page.file);
  if (!whole || whole->pixels.empty()) return {};
  // v counts from the page's top row, and `uv.min` is the picture's lower left corner.
  const Vec2 pageSize(whole->width, whole->height);
  const glm::ivec2 topLeft(glm::round(Vec2(_data->uv.min.x, _data->uv.max.y) * pageSize));
  const glm::ivec2 size(glm::round(glm::abs(_data->uv.Size()) * pageSize));
  if (topLeft.x < 0 || topLeft.y < 0 || topLeft.x + size.x > whole->width || topLeft.y + size.y > whole->height) {
    return {};
  }
  Picture own{size.x, size.y, std::vector<std::uint8_t>(static_cast<size_t>(size.x) * size.y * 4)};
  for (int row = 0; row < size.y; ++row) {
    const auto from = whole->pixels.begin() + ((topLeft.y + row) * whole->width + topLeft.x) * 4;
    std::copy_n(from, size.x * 4, own.pixels.begin() + row * size.x * 4);
  }
  return own;
}

bool Sprite::Exists(std::string_view name) { return FindBaked(name) != nullptr; }

}  // namespace morvane
