#pragma once

#include "engine/gfx/texture.h"

namespace morvane {

// Reads a page that the baker wrote, on any thread, at full size or halved (each pixel the mean of a square of four,
// as the card makes a smaller level). Nothing if the file is missing or damaged.
std::optional<Picture> ReadAtlasPage(const std::filesystem::path& file, bool halved = false);

}  // namespace morvane
