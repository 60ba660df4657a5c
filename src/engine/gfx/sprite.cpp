#include "engine/gfx/sprite.h"

#include "engine/core/log.h"
#include "engine/gfx/atlas_page.h"
#include "engine/gfx/texture.h"
#include "engine/gfx/texture_state.h"
#include "engine/io/resources.h"

namespace morvane {
namespace {

constexpr float kPixelsPerUnit = 2;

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
    for (const Json& page : index["pages"]) {
      const std::vector<int> size = page["size"].Ints();
      pages.push_back(std::make_shared<Texture>(resources::Root() / page["file"].Text(), size.at(0), size.at(1)));
    }
    for (const auto& [name, entry] : index["sprites"].Members()) {
      AddSprite(fmt::format("{}/{}", folder, name), entry, pages.at(entry["page"].Int()));
    }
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
  std::map<std::string, SharedData, std::less<>> _sprites;
};

SharedData FindBaked(std::string_view name) {
  // Never destroyed, so that no texture is let go of after the renderer is gone.
  static Catalog& catalog = *new Catalog;
  return name.empty() ? nullptr : catalog.Find(name);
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
