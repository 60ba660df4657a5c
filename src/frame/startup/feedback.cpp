/*
 * Turns a chosen star into a link to open: the store page from a remotely set mark upwards, a
 * prefilled mail below it. The helpers gather the mail's text from the device, the preferences and
 * the social platform, and OnRated encodes that text into the link.
 */
#include "frame/startup/feedback.h"

#include "economy/ads/interstitial_helper.h"
#include "engine/host/device.h"
#include "engine/scene/world.h"
#include "engine/util/strings.h"
#include "frame/registry/manager_singletons.h"
#include "frame/settings/build_settings.h"
#include "frame/storage/prefs.h"
#include "platform/services.h"
#include "remote/config/remote_configs_manager.h"
#include "remote/social/social_platform.h"

namespace morvane::frame {
namespace {

constexpr int kStarCount = 5;

std::string Subject(int starIndex) {
  std::string subject = "Morvane Feedback ";
  // The index counts from 0, so 2 gives three filled stars and two empty ones.
  for (int star = 0; star < kStarCount; ++star) subject += star <= starIndex ? "★" : "☆";
  return subject;
}

// Who the player is on the social network, when logged in.
std::string SocialLine() {
  remote::BaseSocialPlatform& social = remote::CurrentSocialPlatform();
  // A placeholder instead of an empty text keeps the mail's line readable when nobody is logged
  // in.
  if (!social.IsLoggedIn()) return "---";
  return fmt::format("{} ({})", social.UserId(), remote::SocialNetworkExtension::StringValue(social.SocialPlatform()));
}

// Room for the player's words, and below it what support needs to know.
std::string Body() {
  const Prefs& prefs = Prefs::Instance();
  const Vec2 pixels = world::GetScreen().pixels;
  // The level is stored from 0 but written from 1, as the player counts: a stored 11 is sent as
  // 12.
  const std::string lines[] = {
      "\n\n\n\n\n\n\n\n---------------------------------",
      "Do not delete the important information below.",
      "Platform Version: " + device::OperatingSystem(),
      "Model: " + device::Model(),
      fmt::format("Screen: {}x{}", pixels.x, pixels.y),
      "Level Language: " + prefs.CurrentLanguageToString(),
      fmt::format("Level: {}", prefs.CurrentLevel() + 1),
      fmt::format("App Version: {}", Settings::kVersion),
      "Scode: " + prefs.SessionCode(),
      "Social: " + SocialLine(),
      "Id: " + prefs.UniqueIdPlayer(),
  };
  return strings::Join(lines, "\n");
}

}  // namespace

void OnRated(int starIndex) {
  // Done before the link opens, because that takes the player to another app and the game may not
  // come back to finish the work.
  Prefs::Instance().SetBeggarDialogShow(false);
  // Coming back from the store or the mail shows no interstitial.
  if (auto* ads = Services().Find<economy::CollapseExpandGameAds>()) ads->SetBlock();
  const platform::PublisherSettings& publisher = platform::Settings();
  // The mark is compared with the index from 0: a mark of 3 sends the fourth and fifth stars to
  // the store and the first three to the mail.
  if (starIndex >= remote::Config().MvMobileStoreRedirectMark.Value()) {
    device::OpenLink(fmt::format("{}{}", publisher.storeUrlPrefix, Settings::kIdentifier));
  } else {
    // Line breaks, spaces and star signs are not valid in a link as they are, and a bare & in a
    // device name would end the body early, so both parts are encoded.
    device::OpenLink(fmt::format("mailto:{}?subject={}&body={}", publisher.supportMail,
                                 strings::PercentEncode(Subject(starIndex)), strings::PercentEncode(Body())));
  }
}

}  // namespace morvane::frame
