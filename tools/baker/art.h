#pragma once

#include "output.h"
#include "svg.h"

namespace morvane::baker {

struct Sprite {
  std::string name;
  fs::path file;
  Drawing drawing;
};

// One sprite for each SVG among the files, and one for each entry of a props.json.
std::vector<Sprite> LoadSprites(const std::vector<fs::path>& files);

// Makes of every folder under `art` an index, art/<folder>.json, and its atlas pages, art/<folder>.<n>.page. The
// folders that art/pages.json puts together share pages, art/<their name>.<n>.page, which each of their indexes lists.
void BakeArt(const fs::path& art, Output& output);

}  // namespace morvane::baker
