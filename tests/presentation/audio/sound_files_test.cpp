/*
 * Decodes the recordings of three folders in full, measures their levels and, for those that loop,
 * the join between end and start. Each folder has its own limits for the level. The other tests
 * check that the sound types and the catalogue of clips agree, and how a group picks its next
 * clip.
 */
#include <fmt/format.h>

#include "engine/audio/ogg_reader.h"
#include "engine/io/files.h"
#include "engine/io/resources.h"
#include "presentation/audio/sounds_data.h"

namespace morvane::presentation {
namespace {

struct Recording {
  explicit Recording(const files::Path& path) {
    const auto reader = OggReader::Open(path);
    if (!reader) throw std::runtime_error(path.string() + " does not decode");
    samples.resize(reader->Frames() * reader->Channels());
    // `false` reads the file once without looping, so a smaller size means that fewer samples
    // decode than the reader announced.
    EXPECT_EQ(reader->Read(samples, false).size(), samples.size());
  }

  // The peak, and the level of the loudest tenth of a second, in decibels.
  std::pair<double, double> Levels() const {
    // Samples, not frames: 4410 frames of two channels at 44,100 a second.
    constexpr size_t kWindow = 8820;
    const int16_t* data = samples.data();
    double peak = 0, loudest = 0, sum = 0;
    for (size_t i = 0, size = samples.size(); i < size; ++i) {
      const double square = 1.0 * data[i] * data[i];
      // The window slides: each square is added and the one 8820 samples back is taken off. The
      // squares are whole numbers and their sum stays far below 2^53, so a double holds it exactly
      // and no error builds up over a long file.
      sum += square - (i < kWindow ? 0 : 1.0 * data[i - kWindow] * data[i - kWindow]);
      if (square > peak) peak = square;
      if (sum > loudest) loudest = sum;
    }
    constexpr double kFullScale = 32768.0 * 32768.0;
    // Both values are squares, hence 10 and not 20: half of full scale gives 0.25, about -6 dB.
    // Pure silence gives minus infinity and so fails the lower limit.
    return {10 * std::log10(peak / kFullScale), 10 * std::log10(loudest / kWindow / kFullScale)};
  }

  // A click is a step from the last frame to the first that is larger than the steps around it.
  bool ClicksAtSeam() const {
    constexpr int kAround = 400, kInaudibleStep = 100;
    const auto stepTo = [&](int i) {
      const size_t size = samples.size();
      // Compares a sample with the previous one of its channel, wrapping at the ends, so 0 and 1
      // are the two channels' steps across the seam. The indices reach back 400 samples, which a
      // recording must at least have.
      return std::abs(samples[(size + i) % size] - samples[(size + i - 2) % size]);
    };
    int usual = 0;
    for (int i = 2; i < kAround; ++i) usual = std::max({usual, stepTo(i), stepTo(1 - i)});
    // With usual steps of 200 the limit is 300; with 40 it would be 60, so the floor of 100
    // applies.
    return std::max(stepTo(0), stepTo(1)) > std::max(usual * 3 / 2, kInaudibleStep);
  }

  std::vector<int16_t> samples;
};

TEST(SoundFiles, EveryTypeHasItsOwnClips) {
  for (int value = 0; value <= static_cast<int>(SoundType::CWomanDailyHappy02); ++value) {
    const SoundsGroup* group = SoundsData::Instance().GetSoundsGroup(static_cast<SoundType>(value));
    EXPECT_TRUE(group && !group->Sounds().empty()) << value;
  }
  // The catalogue goes by position, so one that is out of step with the types shows at its end.
  EXPECT_EQ(SoundsData::Instance().GetSoundsGroup(SoundType::CWomanDailyHappy02)->Sounds()[0]->Name(),
            "CWomanDailyHappy02");
  EXPECT_EQ(SoundsData::Instance().GetSoundsGroup(SoundType::Ignore), nullptr);
}

TEST(SoundFiles, NoneIsSilentClippedOrOutOfLevelAndLoopsJoinWithoutAClick) {
  const struct {
    std::string folder;
    size_t files;
    double quietest, loudest;
  } kinds[] = {{"audio/effects", 163, -39, -15}, {"audio/music", 3, -31, -22}, {"content/music", 15, -31, -22}};
  for (const auto& kind : kinds) {
    const auto paths = files::List(resources::Root() / kind.folder);
    EXPECT_GE(paths.size(), kind.files);
    double highestPeak = -100, quietest = 0, loudest = -100;
    for (const files::Path& path : paths) {
      SCOPED_TRACE(path.filename());
      const Recording recording(path);
      const auto [peak, level] = recording.Levels();
      highestPeak = std::max(highestPeak, peak);
      quietest = std::min(quietest, level);
      loudest = std::max(loudest, level);
      EXPECT_LT(peak, -2);
      EXPECT_GT(level, kind.quietest);
      EXPECT_LT(level, kind.loudest);
      const std::string name = path.stem();
      const bool loops = kind.folder.ends_with("music") || name.ends_with("Loop") || name.ends_with("Wings") ||
                         name == "SfxAirPlaneFly";
      EXPECT_FALSE(loops && recording.ClicksAtSeam());
    }
    RecordProperty(kind.folder, fmt::format("{} files, loudest moments {:.1f} to {:.1f} dB, highest peak {:.1f} dB",
                                            paths.size(), quietest, loudest, highestPeak));
  }
}

TEST(SoundsGroup, NeverPicksTheSameClipTwiceRunning) {
  const auto clip = [](const char* name) { return std::make_shared<AudioClip>("", name, 1); };
  SoundsGroup group(MixerGroup::Effects, {clip("a"), clip("b"), clip("c")});
  std::string picks = group.GetSoundData(true)->Name();
  // Each name is one letter, so equal neighbours in the string are one clip picked twice in a row.
  for (int i = 0; i < 200; ++i) picks += group.GetSoundData(false)->Name();
  EXPECT_EQ(picks[0], 'a');
  EXPECT_EQ(std::ranges::adjacent_find(picks), picks.end());
  EXPECT_EQ(std::set(picks.begin(), picks.end()).size(), 3);

  const auto loaded = std::make_shared<Playlist>();
  group.SetSoundsLoad(loaded);
  // A loaded playlist that is still empty leaves the group on its own clips. The group shares the
  // list, so a clip added later takes over at once and, being alone, may repeat.
  EXPECT_EQ(group.GetSoundData(true)->Name(), "a");
  loaded->push_back(clip("d"));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(group.GetSoundData(false)->Name(), "d");
}

}  // namespace
}  // namespace morvane::presentation
