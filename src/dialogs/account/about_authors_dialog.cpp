#include "dialogs/account/about_authors_dialog.h"

#include "dialogs/account/legal_page_view.h"
#include "dialogs/host/dialog_controller.h"
#include "economy/ads/interstitial_helper.h"
#include "engine/host/device.h"
#include "frame/registry/manager_singletons.h"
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
  // Coming back from the browser is no return that an interstitial should greet.
  if (auto* ads = frame::Services().Find<economy::CollapseExpandGameAds>()) ads->SetBlock();
  device::OpenLink(platform::Settings().authorsUrl);
}

}  // namespace morvane::dialogs
