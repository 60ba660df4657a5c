/*
 * Sets the label's text from a localization key, through the shared text helper.
 */
#include "presentation/widgets/social_button_view.h"

#include "ui/text.h"

namespace morvane::presentation {

void SocialButtonView::SetKey(std::string key) { ui::SetText(_localizedText, ui::Text(std::move(key))); }

}  // namespace morvane::presentation
