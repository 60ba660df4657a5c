#pragma once

namespace morvane::frame {

// The player chose a star, counted from 0. A good rating opens the store page, a poor one a mail to support. Either way
// the game does not ask again.
void OnRated(int starIndex);

}  // namespace morvane::frame
