#pragma once

#include "files.h"

namespace morvane::baker {

// Draws the sprites of the files side by side with their names, as a PNG.
void WritePreview(const fs::path& png, const std::vector<fs::path>& files);

}  // namespace morvane::baker
