#pragma once

namespace morvane::puzzle {
class MechanicsManager;
}

namespace morvane::engagement::postcards {

class PostcardView;

// Plugs the postcards into the game: the pieces in gifts and in links, the kitchen's button and book, their
// tutorials, the cloud save's part and the share card.
void RegisterPostcards();

// The back key waits for the postcard view's opening and then closes it; the other presentations wait for it.
void AddPostcardViewChecks(PostcardView& view);

void AddPostcardsMechanics(puzzle::MechanicsManager& manager);

}  // namespace morvane::engagement::postcards
