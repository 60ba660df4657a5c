#pragma once

namespace morvane::app {

// Makes every scene known by its name, and opens the first: the loading screen.
void OpenScenes();

}  // namespace morvane::app
