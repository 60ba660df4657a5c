#include "dialogs/account/about_authors_dialog.h"

#include "dialogs/account/legal_page_view.h"
#include "dialogs/host/dialog_controller.h"
#include "engine/host/device.h"
#include "platform/services.h"
#include "presentation/audio/audio_manager.h"

namespace morvane::dialogs {

void ShowAboutAuthorsDialog(Action finish) { Host().Open(&AboutAutorsDialog::Set, std::move(finish)); }

void AboutAutorsDialog::Set(Action finish) {
  if (finish) EventCloseFinish.Subscribe(this, std::move(finish));
  // Only a publisher's own page is worth a button.
  authorsPage->SetActive(!platform::Settings().authorsUrl.empty());
  page->GetNode().SetActive(false);
}

void AboutAutorsDialog::OnClickAuthorsPage() {
  presentation::AudioManager::Play(presentation::SoundType::BSettingsOther, true);
  // TODO(ads): CollapseExpandGameAds::SetBlock, so that coming back from the browser shows no interstitial.
  device::OpenLink(platform::Settings().authorsUrl);
}

}  // namespace morvane::dialogs
