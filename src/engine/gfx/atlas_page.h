#pragma once

#include "engine/gfx/texture.h"

namespace morvane {

// Reads a page that the baker wrote, on any thread. Nothing if the file is missing or damaged.
std::optional<Picture> ReadAtlasPage(const std::filesystem::path& file);

}  // namespace morvane
