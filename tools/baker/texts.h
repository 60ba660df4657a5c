#pragma once

#include "output.h"

namespace morvane::baker {

// Regroups the features' texts by language, as text/<Language>.json. Fails on a missing translation, on a key that
// stands twice, and on placeholders that differ between languages.
void BakeTexts(const fs::path& folder, Output& output);

}  // namespace morvane::baker
