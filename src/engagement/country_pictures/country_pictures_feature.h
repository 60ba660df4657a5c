#pragma once

namespace morvane::puzzle {
class GameScreen;
class MechanicsManager;
}  // namespace morvane::puzzle

namespace morvane::engagement {

// Plugs the countries' pictures into the game: the next country's are fetched as a grand-tour town is chosen, and a
// new country's welcome holds the start of its first level.
void RegisterCountryPictures();

// The tablecloth, the decorations and their frame, the welcome screen, the old Christmas balls and the New Year's
// dress of the game screen.
void AddCountryPicturesMechanics(puzzle::MechanicsManager& manager, puzzle::GameScreen& screen);

}  // namespace morvane::engagement
