#pragma once

namespace morvane::mechanics {

class BaseHintButtonView;

namespace HintUseMechanicHelper {

// A tap on a paid hint: nothing while play is off or a window is open, or when every cell is open; the store when the
// player can pay neither with a free hint nor with coins; otherwise the hint.
void UseIfAvailable(BaseHintButtonView& button);

// After a letter hint, now and then, the offer of the next one for a video: not within the pause since the last video
// watched there, and only when the chance draws it.
void ShowVideoAdsDialog();

}  // namespace HintUseMechanicHelper

}  // namespace morvane::mechanics
