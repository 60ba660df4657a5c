/*
 * Plays music and effects into a loopback device and measures the rendered samples. `Listen` moves
 * sound and game frames on in lockstep, `Peak` and `Heard` tell whether anything sounds, and
 * `ShareOf` finds how loud one known track is within the mix. `audio::TakePlayed` hands over the
 * names of the clips started since it was last called, so it is also called just to empty it. The
 * fixture opens the device before it starts the manager, and closes it after the music has had
 * time to end.
 */
#include "presentation/audio/audio_manager.h"

#include <fmt/format.h>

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
  // The inner maximum returns the sample with its sign, so the outer `abs` is needed for a trough.
  // The samples must not be empty.
  return std::abs(std::ranges::max(samples, {}, [](float s) { return std::abs(s); }));
}

Samples Decode(std::string_view resource, float seconds) {
  // Two interleaved channels. With `true` the reader starts the file over at its end, so more
  // seconds may be asked for than the track has.
  std::vector<int16_t> raw(static_cast<size_t>(seconds * audio::kLoopbackRate) * 2);
  OggReader::Open(*resources::Find(resource))->Read(raw, true);
  Samples samples;
  for (const int16_t sample : raw) samples.push_back(sample / 32768.f);
  return samples;
}

// How much of `track` there is in `mix` over a tenth of a second: 1 at full volume, 0 when it is absent.
float ShareOf(const Samples& mix, float mixTime, const Samples& track, float trackTime) {
  // Times are rounded to sixtieths of a second, the step in which `Listen` renders, and the factor
  // 2 makes each index fall on the first sample of a frame.
  const auto index = [](float time) { return static_cast<size_t>(std::lround(time * 60)) * kFramesPerStep * 2; };
  const auto heard = std::span(mix).subspan(index(mixTime), index(0.1f));
  const auto played = std::span(track).subspan(index(trackTime), index(0.1f));
  // The limiter looks a little ahead, which delays the mix.
  double best = 0;
  // The delay grows by whole frames of two samples, so that each channel is compared with itself.
  for (size_t delay = 0; delay < 200; delay += 2) {
    best = std::max(best, std::inner_product(heard.begin() + delay, heard.end(), played.begin(), 0.0));
  }
  // If the mix is s times the track plus unrelated sound, its product with the track is about s
  // times the track's product with itself, so the quotient is s. The track must not be silent in
  // this stretch, or the divisor is 0.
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
    // The remote configuration is shared, so a test value left in it would reach the next test.
    remote::Config().MvMusicList.RemoveTestValue();
  }

  void StartManager() {
    // A second call stands for a restart of the game, so the old manager goes first.
    if (manager) manager->GetNode().Destroy();
    manager = world::Root().AddChild<AudioManager>("Audio");
    Spawn(manager, manager->AwakeCall(breaker));
    RunFor(0.1f);
  }

  static Samples Listen(float seconds) {
    Samples mix;
    for (int step = 0; step < std::lround(seconds * 60); ++step) {
      // Sound is rendered before the frame runs, so what a frame changes is heard from the next
      // step on.
      const Samples part = audio::Render(kFramesPerStep);
      mix.insert(mix.end(), part.begin(), part.end());
      test::RunFramesWithWorkers(1);
      audio::Update();
    }
    return mix;
  }

  // The loudest moment once a change has had time to take effect, kept in the test's report under `what`.
  static float Heard(std::string_view what = {}) {
    Listen(0.1f);
    const float peak = Peak(Listen(1));
    if (!what.empty()) RecordProperty(std::string(what), fmt::format("{:.6f}", peak));
    return peak;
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
  // Each window lasts 0.1 s, so its middle lies 0.05 s after `time`. A linear fade of half a
  // second has then reached (time + 0.05) / 0.5, which is 0.2 at 0.05 s, 0.5 at 0.2 s and 0.8 at
  // 0.35 s; by 0.7 s it is over.
  for (const auto [time, faded] : {std::pair{0.05f, 0.2f}, {0.2f, 0.5f}, {0.35f, 0.8f}, {0.7f, 1.f}}) {
    const float old = ShareOf(mix, time, kitchen, 2 + time), next = ShareOf(mix, time, italy, time);
    EXPECT_NEAR(old, 1 - faded, 0.2) << time;
    EXPECT_NEAR(next, faded, 0.2) << time;
    RecordProperty(fmt::format("at_{:.2f}s", time), fmt::format("kitchen {:.2f} italy {:.2f}", old, next));
  }
}

TEST_F(Mix, ALoneTrackLoopsWithoutAGap) {
  AudioManager::PlayKitchenMusic();
  const Samples mix = Listen(72);
  // The reader loops the reference without a pause, so a gap at the seam of the mix would shift
  // the two apart and lower the share.
  const float share = ShareOf(mix, 71, Decode("audio/music/kitchen.ogg", 72), 71);
  EXPECT_NEAR(share, 1, 0.02);
  RecordProperty("share_after_the_seam", fmt::format("{:.3f}", share));
}

TEST_F(Mix, EachSwitchSilencesItsOwnGroupAlsoAfterARestart) {
  AudioManager::PlayKitchenMusic();
  EXPECT_GT(Heard("music"), kAudible);
  switches.MusicData.SetValue(false);
  EXPECT_LT(Heard("music_off"), kSilent);
  const SoundHandle train = AudioManager::PlaySound(SoundType::SfxTrainLoop);
  EXPECT_GT(Heard("music_off_train"), kAudible);
  switches.SoundData.SetValue(false);
  EXPECT_LT(Heard("both_off"), kSilent);

  // A new process finds the mixer wide open.
  audio::SetGroupOn(MixerGroup::Music, true);
  audio::SetGroupOn(MixerGroup::Effects, true);
  StartManager();
  EXPECT_LT(Heard("both_off_after_restart"), kSilent);

  switches.MusicData.SetValue(true);
  switches.SoundData.SetValue(true);
  AudioManager::OffMusic();
  // Both switches are on again, so silence here also shows that the train has ended, although its
  // handle still exists.
  EXPECT_LT(Heard(), kSilent);
  AudioManager::OnMusic();
  EXPECT_GT(Heard(), kAudible);
}

// The sounds of 25 coins won in a window, timed as their eleven icons fly six world units to the counter.
TEST_F(Mix, TheCoinsOfARewardLandWithRoomToSpare) {
  constexpr int kIcons = 11;
  constexpr float kInterval = 0.05f, kFlight = 0.9f;
  std::vector<std::pair<float, SoundType>> cues{{0, SoundType::PopUpWin}};
  for (int i = 0; i < kIcons; ++i) {
    cues.emplace_back(kInterval * i, SoundType::SfxCoinsFly);
    // A coin lands 0.9 + 0.3 s after it sets off, the last one at 0.05 * 10 + 1.2 = 1.7 s. The 150
    // steps below last 2.5 s, which leaves 0.8 s for it to ring out.
    cues.emplace_back(kInterval * i + kFlight + 0.3f, SoundType::SfxCoinsMoneyBox);
  }
  AudioManager::PlayKitchenMusic();
  Listen(1);
  Samples mix;
  for (int step = 0; step < 150; ++step) {
    for (const auto& [at, type] : cues) {
      if (std::lround(at * 60) == step) AudioManager::Play(type);
    }
    const Samples part = Listen(1 / 60.f);
    mix.insert(mix.end(), part.begin(), part.end());
  }
  const float peak = Peak(mix);
  EXPECT_GT(peak, 0.2f);
  EXPECT_LT(peak, 0.9f) << "the limiter is not needed";
  RecordProperty("peak", fmt::format("{:.3f}", peak));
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
  // Thirteen sounds started in each of the 90 steps. The lower bound keeps the test from passing
  // on a mix that is nearly silent.
  EXPECT_GT(peak, 0.4f);
  EXPECT_LE(peak, 1.f);
  RecordProperty("peak", fmt::format("{:.3f}", peak));
}

TEST_F(Mix, ALoopEndsWithItsHandle) {
  SoundHandle car = AudioManager::PlaySound(SoundType::SfxCarLoop);
  Listen(3);
  EXPECT_GT(Heard(), kAudible);
  car.Stop();
  // A stopped loop fades out: it is still heard early in these 0.3 s, and must be gone 0.1 s
  // later, when `Heard` begins to measure.
  EXPECT_GT(Peak(Listen(0.3f)), kAudible);
  EXPECT_LT(Heard(), kSilent);

  car = AudioManager::PlaySound(SoundType::SfxCarLoop);
  EXPECT_GT(Heard(), kAudible) << "the pooled source has its volume back";
  car = {};
  EXPECT_LT(Heard(), kSilent);
}

// The golden butterfly's coins wait for the last of their sounds to end before they let go of them.
TEST_F(Mix, AHandleKnowsHowLongItsSoundLasts) {
  const SoundHandle coin = AudioManager::PlaySound(SoundType::SfxCoinsMoneyBox, false);
  EXPECT_GT(coin.Length(), 0.05f);
  EXPECT_LT(coin.Length(), 5);
  EXPECT_EQ(SoundHandle().Length(), 0);
}

TEST_F(Mix, APauseEndsEffectsAndMusicAndResumingRestartsTheMusic) {
  AudioManager::PlayKitchenMusic();
  AudioManager::Play(SoundType::MvMWin);
  const SoundHandle ship = AudioManager::PlaySound(SoundType::SfxShipLoop);
  Listen(0.2f);
  audio::TakePlayed();
  world::SetPaused(true);
  // One step is allowed for the pause to take effect; the whole second after it must be silent.
  audio::Render(kFramesPerStep);
  EXPECT_LT(Peak(audio::Render(audio::kLoopbackRate)), kSilent);

  world::SetPaused(false);
  // With the music switched off, only effects are measured. `TakePlayed` still notes a track that
  // starts, which shows that the kitchen began anew.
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
  // Without a device the playlist still moves on with time. Together with the second spent in
  // `Listen` this makes 79 s, and the downloaded track must follow within the next two.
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
  // Only the first call vibrates: the second does not ask for it, and the third finds the switch
  // off.
  EXPECT_EQ(device::VibrationCount(), before + 1);
}

}  // namespace
}  // namespace morvane::presentation
