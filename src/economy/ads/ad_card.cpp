#include "economy/ads/ad_card.h"

#include "economy/ads/ad_test_screen.h"
#include "engine/rig/rig.h"
#include "engine/task/waits.h"
#include "engine/text/label.h"
#include "presentation/audio/audio_manager.h"
#include "ui/box.h"
#include "ui/text.h"

namespace morvane::economy {

void AdCard::OnCreate() {
  GetNode().SetSorting(SortingType::AdsScreen);
  // The card comes after the banner, so that a full-screen advertisement covers it and takes its touches.
  LayoutBanner();
  LayoutCard();
  card->SetActive(false);
  banner->SetActive(false);
}

void AdCard::ShowCard(platform::AdFormat format, std::string_view, std::function<void(bool)> closed,
                      std::function<void()> clicked) {
  _closed = std::move(closed);
  _clicked = std::move(clicked);
  _watched = format != platform::AdFormat::Rewarded;
  chef->Play("idle_ads", Rig::Repeat::Loop);
  progress->GetNode().SetActive(!_watched);
  take->GetNode().SetActive(_watched);
  card->SetActive(true);
  if (!_watched) _countDown = Spawn(this, CountDown());
}

Task<> AdCard::CountDown() {
  for (int left = static_cast<int>(kRewardedSeconds); left > 0; --left) {
    progress->SetText(ui::Text("ad_reward_in", left));
    progress->AnimateTo(1 - (left - 1) / kRewardedSeconds, 1);
    co_await Delay(1, TimeBase::Unscaled);
  }
  _watched = true;
  progress->SetText("ad_reward_earned");
  take->GetNode().SetActive(true);
  presentation::AudioManager::Play(presentation::SoundType::RouletteStopJackpot);
}

void AdCard::Close() {
  _countDown.Cancel();
  card->SetActive(false);
  progress->SetValue(0);
  Call(std::exchange(_closed, {}), _watched);
}

void AdCard::ShowBanner(std::string_view, std::function<void()> clicked) {
  _bannerClicked = std::move(clicked);
  banner->SetActive(true);
}

void AdCard::HideBanner() { banner->SetActive(false); }

void AdCard::ShowTestScreen() {
  // Made for the first tester who asks, under the banner and the card, so that what it shows covers it.
  if (!testScreen) {
    testScreen = &GetNode().AddChild<AdTestScreen>("AdsTestScreen", Placement::Filling());
    testScreen->GetNode().SetSiblingIndex(0);
  }
  testScreen->Open();
}

}  // namespace morvane::economy
