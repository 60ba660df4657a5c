#include "presentation/audio/audio_manager.h"

#include "engine/audio/audio.h"
#include "engine/audio/ogg_reader.h"
#include "engine/host/device.h"
#include "engine/io/resources.h"
#include "frame/registry/main_thread_dispatcher.h"
#include "frame/storage/game_settings.h"
#include "frame/storage/prefs.h"
#include "frame/world/countries.h"
#include "presentation/audio/audio_loader_manager.h"
#include "remote/config/remote_configs_manager.h"
#include "support/frames.h"
#include "support/fresh_stores.h"

namespace morvane::presentation {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Samples = std::vector<float>;

constexpr int kFramesPerStep = audio::kLoopbackRate / 60;
constexpr float kSilent = 1e-4f;
constexpr float kAudible = 0.02f;

float Peak(const Samples& samples) {
  return std::abs(std::ranges::max(samples, {}, [](float s) { return std::abs(s); }));
}

Samples Decode(std::string_view resource, float seconds) {
  std::vector<int16_t> raw(static_cast<size_t>(seconds * audio::kLoopbackRate) * 2);
  OggReader::Open(*resources::Find(resource))->Read(raw, true);
  Samples samples;
  for (const int16_t sample : raw) samples.push_back(sample / 32768.f);
  return samples;
}

// How much of `track` there is in `mix` over a tenth of a second: 1 at full volume, 0 when it is absent.
float ShareOf(const Samples& mix, float mixTime, const Samples& track, float trackTime) {
  const auto index = [](float time) { return static_cast<size_t>(std::lround(time * 60)) * kFramesPerStep * 2; };
  const auto heard = std::span(mix).subspan(index(mixTime), index(0.1f));
  const auto played = std::span(track).subspan(index(trackTime), index(0.1f));
  // The limiter looks a little ahead, which delays the mix.
  double best = 0;
  for (size_t delay = 0; delay < 200; delay += 2) {
    best = std::max(best, std::inner_product(heard.begin() + delay, heard.end(), played.begin(), 0.0));
  }
  return best / std::inner_product(played.begin(), played.end(), played.begin(), 0.0);
}

class Mix : public test::FreshStores {
 protected:
  Mix() {
    frame::MainThreadDispatcher::Instance().ActivateIfNeed();
    AudioLoaderManager::Instance().UnloadNotUseMusic({});
    audio::OpenLoopback();
    StartManager();
    audio::TakePlayed();
  }

  ~Mix() override {
    AudioManager::MusicStop();
    RunFor(5);
    audio::Close();
    remote::Config().MvMusicList.RemoveTestValue();
  }

  void StartManager() {
    if (manager) manager->GetNode().Destroy();
    manager = world::Root().AddChild<AudioManager>("Audio");
    Spawn(manager, manager->AwakeCall(breaker));
    RunFor(0.1f);
  }

  static Samples Listen(float seconds) {
    Samples mix;
    for (int step = 0; step < std::lround(seconds * 60); ++step) {
      const Samples part = audio::Render(kFramesPerStep);
      mix.insert(mix.end(), part.begin(), part.end());
      test::RunFramesWithWorkers(1);
      audio::Update();
    }
    return mix;
  }

  // The loudest moment once a change has had time to take effect.
  static float Heard() {
    Listen(0.1f);
    return Peak(Listen(1));
  }

  static frame::Town& FirstTown() { return *frame::Countries::Instance().Towns().front(); }

  frame::AudioData& switches = frame::GameSettings::Instance().LocaleData.AudioData;
  frame::BreakerHelper breaker{10};
  Ref<AudioManager> manager;
};

TEST_F(Mix, CrossFadesFromTheKitchenToTheCountry) {
  AudioManager::PreLoadMusic("italy");
  AudioManager::PlayKitchenMusic();
  Listen(2);
  AudioManager::PlayGameMusic(FirstTown());
  const Samples mix = Listen(1);

  EXPECT_THAT(audio::TakePlayed(), ElementsAre("kitchen", "italy.ogg"));
  const Samples kitchen = Decode("audio/music/kitchen.ogg", 4), italy = Decode("content/music/italy.ogg", 2);
  for (const auto [time, faded] : {std::pair{0.05f, 0.2f}, {0.2f, 0.5f}, {0.35f, 0.8f}, {0.7f, 1.f}}) {
    EXPECT_NEAR(ShareOf(mix, time, kitchen, 2 + time), 1 - faded, 0.2) << time;
    EXPECT_NEAR(ShareOf(mix, time, italy, time), faded, 0.2) << time;
  }
}

TEST_F(Mix, ALoneTrackLoopsWithoutAGap) {
  AudioManager::PlayKitchenMusic();
  const Samples mix = Listen(72);
  EXPECT_NEAR(ShareOf(mix, 71, Decode("audio/music/kitchen.ogg", 72), 71), 1, 0.02);
}

TEST_F(Mix, EachSwitchSilencesItsOwnGroupAlsoAfterARestart) {
  AudioManager::PlayKitchenMusic();
  EXPECT_GT(Heard(), kAudible);
  switches.MusicData.SetValue(false);
  EXPECT_LT(Heard(), kSilent);
  const SoundHandle train = AudioManager::PlaySound(SoundType::SfxTrainLoop);
  EXPECT_GT(Heard(), kAudible);
  switches.SoundData.SetValue(false);
  EXPECT_LT(Heard(), kSilent);

  // A new process finds the mixer wide open.
  audio::SetGroupOn(MixerGroup::Music, true);
  audio::SetGroupOn(MixerGroup::Effects, true);
  StartManager();
  EXPECT_LT(Heard(), kSilent);

  switches.MusicData.SetValue(true);
  switches.SoundData.SetValue(true);
  AudioManager::OffMusic();
  EXPECT_LT(Heard(), kSilent);
  AudioManager::OnMusic();
  EXPECT_GT(Heard(), kAudible);
}

TEST_F(Mix, AShowerOfCoinsOverMusicAndFanfaresDoesNotClip) {
  AudioManager::PlayKitchenMusic();
  Listen(1);
  float peak = 0;
  for (int step = 0; step < 90; ++step) {
    for (int coin = 0; coin < 10; ++coin) AudioManager::Play(SoundType::SfxCoinsMoneyBox);
    for (const auto type : {SoundType::PopUpWin, SoundType::RouletteJackpotWords, SoundType::MvMWin})
      AudioManager::Play(type);
    peak = std::max(peak, Peak(Listen(1 / 60.f)));
  }
  EXPECT_GT(peak, 0.4f);
  EXPECT_LE(peak, 1.f);
}

TEST_F(Mix, ALoopEndsWithItsHandle) {
  SoundHandle car = AudioManager::PlaySound(SoundType::SfxCarLoop);
  Listen(3);
  EXPECT_GT(Heard(), kAudible);
  car.Stop();
  EXPECT_GT(Peak(Listen(0.3f)), kAudible);
  EXPECT_LT(Heard(), kSilent);

  car = AudioManager::PlaySound(SoundType::SfxCarLoop);
  EXPECT_GT(Heard(), kAudible) << "the pooled source has its volume back";
  car = {};
  EXPECT_LT(Heard(), kSilent);
}

TEST_F(Mix, APauseEndsEffectsAndMusicAndResumingRestartsTheMusic) {
  AudioManager::PlayKitchenMusic();
  AudioManager::Play(SoundType::MvMWin);
  const SoundHandle ship = AudioManager::PlaySound(SoundType::SfxShipLoop);
  Listen(0.2f);
  audio::TakePlayed();
  world::SetPaused(true);
  audio::Render(kFramesPerStep);
  EXPECT_LT(Peak(audio::Render(audio::kLoopbackRate)), kSilent);

  world::SetPaused(false);
  switches.MusicData.SetValue(false);
  EXPECT_THAT(Heard(), testing::AllOf(testing::Gt(kAudible), testing::Lt(0.12f))) << "the ship, and no fanfare";
  EXPECT_THAT(audio::TakePlayed(), ElementsAre("kitchen"));
}

TEST_F(Mix, WithoutADeviceAPlaceGoesFromPackagedToDownloadedTracks) {
  audio::Close();
  remote::Config().MvMusicList.SetTestValue(R"({"base_url": "https://content.morvane.invalid/music",
      "placements_music": [{"place": "italy", "tracks": ["spain"]}]})");
  AudioManager::PlayGameMusic(*frame::Countries::Instance().DailyBonus().Towns().front());
  AudioManager::Play(SoundType::BOk);
  AudioManager::Play(SoundType::Ignore);
  EXPECT_LT(Peak(Listen(1)), kSilent);
  EXPECT_THAT(audio::TakePlayed(), ElementsAre("trattoria", "BOk"));
  RunFor(78);
  EXPECT_THAT(audio::TakePlayed(), IsEmpty());
  RunFor(2);
  EXPECT_THAT(audio::TakePlayed(), ElementsAre("spain.ogg"));
}

TEST_F(Mix, HapticsFollowTheirSwitch) {
  const int before = device::VibrationCount();
  AudioManager::Play(SoundType::BOk, true);
  AudioManager::Play(SoundType::BOk, false);
  frame::Prefs::Instance().SetVibrationActivity(false);
  AudioManager::Play(SoundType::BOk, true);
  EXPECT_EQ(device::VibrationCount(), before + 1);
}

}  // namespace
}  // namespace morvane::presentation
