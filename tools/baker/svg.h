#pragma once

#include "files.h"
#include "picture.h"

namespace morvane::baker {

// An SVG that needs no other file: every <use> of "noto:name", "flag:code" or "art:folder/name" has been drawn in.
struct Drawing {
  // Reads an SVG file.
  static Drawing Load(const fs::path& file, double defaultScale);
  // Makes a drawing of one entry of a props.json: "noto:house", or {"from": "flag:it", "size": [64, 48]}.
  static Drawing OfProp(const boost::json::value& entry, double scale);

  int PixelWidth() const;
  int PixelHeight() const;

  // Equal for drawings that give equal pixels.
  std::string Recipe() const;
  // Goes through a cache in the user's cache folder, which all presets and checkouts share.
  Picture Render() const;

  std::string svg;
  double width = 0;
  double height = 0;
  double scale = 1;
  std::vector<double> slice;  // Left, top, right, bottom; or empty.
};

}  // namespace morvane::baker
