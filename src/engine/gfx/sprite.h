#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

namespace morvane {

class Texture;
struct Picture;

// The parts of a picture's edges that keep their size when it is stretched, in canvas units.
struct Borders {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

// A picture, or a part of an atlas page; cheap to copy. Wherever one is wanted, its name will do: "ui/coin".
class Sprite {
 public:
  struct Data {
    std::string name;
    std::shared_ptr<Texture> texture;
    Rect uv;    // `min` belongs to the picture's lower left corner; v counts from the texture's top row.
    Vec2 size;  // In canvas units.
    Borders borders;
  };

  // Draws nothing.
  Sprite() = default;
  // A baked sprite. An unknown name is a logged error and gives an empty sprite, as an empty name silently does.
  Sprite(std::string_view name);
  Sprite(const char* name) : Sprite(std::string_view(name)) {}
  Sprite(const std::string& name) : Sprite(std::string_view(name)) {}
  // A whole picture that was downloaded or drawn, at two pixels to the unit. Its pixels are let go of once it is on
  // the graphics card, so it reads back only until it is first drawn.
  static Sprite FromPicture(Picture picture, std::string name);
  // Small pictures that show together, such as the decorations of one screen, side by side on one texture of their
  // own, so that they cost one draw call rather than one each. A sprite for each picture, in order, as FromPicture
  // would make it; pictures too large to share a texture get one each.
  static std::vector<Sprite> FromPictures(std::vector<Picture> pictures, const std::vector<std::string>& names);
  // A sprite over the whole of a texture that is already made, as a pooled one whose pixels are replaced in place: it
  // shows whatever the texture holds then, at the size that the texture had when the sprite was made. Empty for none.
  static Sprite OverTexture(std::shared_ptr<Texture> texture, std::string name);

  static bool Exists(std::string_view name);

  explicit operator bool() const { return _data != nullptr; }
  const Data* operator->() const { return _data.get(); }
  Vec2 Size() const { return _data ? _data->size : Vec2{}; }
  // The sprite's own pixels as they were baked, for a picture to be made from them; empty for an empty sprite or a
  // page that does not read. It reads the sprite's whole page, so it is for once, not for every frame.
  Picture ReadPixels() const;
  bool operator==(const Sprite&) const = default;

 private:
  std::shared_ptr<const Data> _data;
};

}  // namespace morvane
