/*
 * Demuxes an Ogg file with libogg, decodes its Theora stream with libtheora and shows the frames
 * as a sprite's texture. A clip takes all its bytes at once, reads the headers and from there only
 * moves forward, one packet at a time, into a single RGBA buffer. The player opens the clip in an
 * update after Prepare, then decodes as many frames as the elapsed time calls for and shows just
 * the last of them.
 */
#include "engine/gfx/video.h"

#include <ogg/ogg.h>
#include <theora/theoradec.h>

#include <algorithm>
#include <cstring>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/scene/world.h"

namespace morvane {
namespace {

// A frame larger than this is taken for a broken header rather than decoded.
constexpr int kMaxSide = 4096;

// The colour sums can leave the byte range, and a bare cast would wrap: luma 255 without colour
// gives 278, which would turn into 22 instead of 255.
std::uint8_t Clamp(int value) { return static_cast<std::uint8_t>(std::clamp(value, 0, 255)); }

}  // namespace

struct VideoClip::State {
  std::string bytes;
  ogg_sync_state sync{};
  ogg_stream_state stream{};
  bool hasStream = false;
  th_info info{};
  th_comment comment{};
  th_setup_info* setup = nullptr;
  th_dec_ctx* decoder = nullptr;
  ogg_packet packet{};
  bool hasPendingPacket = false;

  State() {
    ogg_sync_init(&sync);
    th_info_init(&info);
    th_comment_init(&comment);
  }
  // Also runs for a clip that failed to open, so the parts made later are freed only if they
  // exist.
  ~State() {
    if (decoder) th_decode_free(decoder);
    if (setup) th_setup_free(setup);
    th_comment_clear(&comment);
    th_info_clear(&info);
    if (hasStream) ogg_stream_clear(&stream);
    ogg_sync_clear(&sync);
  }
  State(const State&) = delete;
  State& operator=(const State&) = delete;

  // Hands the whole file to the demuxer at once: clips are short.
  void Feed() {
    if (bytes.empty()) return;
    char* buffer = ogg_sync_buffer(&sync, static_cast<long>(bytes.size()));
    std::memcpy(buffer, bytes.data(), bytes.size());
    ogg_sync_wrote(&sync, static_cast<long>(bytes.size()));
    // The demuxer's buffer now holds its own copy, so the string's memory can go.
    bytes.clear();
    bytes.shrink_to_fit();
  }

  // Finds the Theora stream and reads its three headers. Other streams of the file are passed over.
  bool ReadHeaders() {
    ogg_page page;
    int headers = 0;
    while (ogg_sync_pageout(&sync, &page) == 1) {
      if (ogg_page_bos(&page)) {
        if (hasStream) continue;
        ogg_stream_init(&stream, ogg_page_serialno(&page));
        hasStream = true;
        ogg_stream_pagein(&stream, &page);
        ogg_packet first;
        if (ogg_stream_packetout(&stream, &first) != 1 || th_decode_headerin(&info, &comment, &setup, &first) <= 0) {
          // No usable Theora header, so the stream is cleared and the next one that begins gets
          // its turn.
          ogg_stream_clear(&stream);
          hasStream = false;
          continue;
        }
        headers = 1;
      } else if (hasStream && ogg_page_serialno(&page) == stream.serialno) {
        ogg_stream_pagein(&stream, &page);
      } else {
        continue;
      }
      while (hasStream && ogg_stream_packetout(&stream, &packet) == 1) {
        const int result = th_decode_headerin(&info, &comment, &setup, &packet);
        if (result > 0) {
          ++headers;
        } else if (result == 0) {
          // Zero means picture data, and finding that out has already taken the packet from the
          // stream. It is kept for ReadPacket, or the clip would lose its first frame.
          hasPendingPacket = true;
          return headers >= 3;
        } else {
          return false;
        }
      }
    }
    return hasStream && headers >= 3;
  }
};

VideoClip::VideoClip(std::unique_ptr<State> state) : _state(std::move(state)) {
  _frame.width = Width();
  _frame.height = Height();
  // Convert writes through a bare pointer and relies on this size: 640 by 360 takes 921,600 bytes.
  _frame.pixels.assign(static_cast<size_t>(_frame.width) * _frame.height * 4, 0);
}

VideoClip::~VideoClip() = default;

std::unique_ptr<VideoClip> VideoClip::Open(std::string bytes) {
  auto state = std::make_unique<State>();
  state->bytes = std::move(bytes);
  state->Feed();
  if (!state->ReadHeaders()) return nullptr;
  const th_info& info = state->info;
  if (info.pic_width == 0 || info.pic_height == 0 || info.pic_width > kMaxSide || info.pic_height > kMaxSide) {
    return nullptr;
  }
  state->decoder = th_decode_alloc(&state->info, state->setup);
  if (!state->decoder) return nullptr;
  return std::unique_ptr<VideoClip>(new VideoClip(std::move(state)));
}

int VideoClip::Width() const { return static_cast<int>(_state->info.pic_width); }
int VideoClip::Height() const { return static_cast<int>(_state->info.pic_height); }

float VideoClip::FramesPerSecond() const {
  const th_info& info = _state->info;
  if (info.fps_numerator == 0 || info.fps_denominator == 0) return 25;
  return static_cast<float>(info.fps_numerator) / static_cast<float>(info.fps_denominator);
}

bool VideoClip::ReadPacket() {
  State& state = *_state;
  if (state.hasPendingPacket) {
    state.hasPendingPacket = false;
    return true;
  }
  // A packet can span several pages, so pages of this stream are fed until one is whole. Feed
  // handed over the entire file, so there is nothing to wait for when no further page comes.
  while (ogg_stream_packetout(&state.stream, &state.packet) != 1) {
    ogg_page page;
    bool found = false;
    while (ogg_sync_pageout(&state.sync, &page) == 1) {
      if (ogg_page_serialno(&page) != state.stream.serialno) continue;
      ogg_stream_pagein(&state.stream, &page);
      found = true;
      break;
    }
    if (!found) return false;
  }
  return true;
}

bool VideoClip::Next() {
  while (ReadPacket()) {
    ogg_int64_t granule = 0;
    const int result = th_decode_packetin(_state->decoder, &_state->packet, &granule);
    if (result < 0) return false;
    // A repeated frame leaves the picture as it is.
    if (result != TH_DUPFRAME) Convert();
    // Counts repeated frames too, as the player compares the index with the time passed. It starts
    // at -1, so the first frame is 0.
    ++_frameIndex;
    return true;
  }
  return false;
}

// From the decoder's planes to premultiplied RGBA, which an opaque picture already is.
void VideoClip::Convert() {
  th_ycbcr_buffer planes;
  th_decode_ycbcr_out(_state->decoder, planes);
  const th_info& info = _state->info;
  // The colour planes are halved across unless the format is 4:4:4, and halved down only in 4:2:0:
  // there the pixel at column 5, row 7 takes its colour from column 2, row 3.
  const int shiftX = info.pixel_fmt == TH_PF_444 ? 0 : 1;
  const int shiftY = info.pixel_fmt == TH_PF_420 ? 1 : 0;
  const int left = static_cast<int>(info.pic_x);
  const int top = static_cast<int>(info.pic_y);
  std::uint8_t* out = _frame.pixels.data();
  for (int y = 0; y < _frame.height; ++y) {
    const int row = top + y;
    const unsigned char* lumaRow = planes[0].data + static_cast<ptrdiff_t>(row) * planes[0].stride;
    const unsigned char* blueRow = planes[1].data + static_cast<ptrdiff_t>(row >> shiftY) * planes[1].stride;
    const unsigned char* redRow = planes[2].data + static_cast<ptrdiff_t>(row >> shiftY) * planes[2].stride;
    for (int x = 0; x < _frame.width; ++x) {
      const int column = left + x;
      // BT.601 at studio range, in fixed point.
      const int luma = 298 * (lumaRow[column] - 16);
      const int blue = blueRow[column >> shiftX] - 128;
      const int red = redRow[column >> shiftX] - 128;
      *out++ = Clamp((luma + 409 * red + 128) >> 8);
      *out++ = Clamp((luma - 100 * blue - 208 * red + 128) >> 8);
      *out++ = Clamp((luma + 516 * blue + 128) >> 8);
      *out++ = 255;
    }
  }
}

// The player.

void VideoPlayer::Prepare() {
  _clip.reset();
  _isPlaying = false;
  _isPreparing = true;
}

void VideoPlayer::SetFrame(int index) {
  // Only the start can be reached again, by reading the file anew.
  if (!_clip || index != 0 || _clip->FrameIndex() <= 0) return;
  // A clip opened anew is back at index -1, so the next Play decodes its first frame.
  if (!Open()) ErrorReceived.Raise();
}

bool VideoPlayer::Open() {
  std::optional<std::string> bytes = files::Read(_source);
  _clip = bytes ? VideoClip::Open(std::move(*bytes)) : nullptr;
  if (!_clip) log::Warning("The video {} cannot be played", _source.filename().string());
  return _clip != nullptr;
}

void VideoPlayer::Play() {
  if (!_clip) return;
  // Opening reads only the headers, so the first frame is decoded here; a clip without one raises
  // the error and does not start.
  if (_clip->FrameIndex() < 0 && !_clip->Next()) {
    ErrorReceived.Raise();
    return;
  }
  ShowFrame();
  _time = 0;
  _isPlaying = true;
}

// Also calls off a Prepare that Update has not taken up yet, and then neither event comes.
void VideoPlayer::Stop() {
  _isPlaying = false;
  _isPreparing = false;
}

void VideoPlayer::ShowFrame() {
  const Sprite& sprite = GetSprite();
  // The texture is reused while the sprite measures half the clip's pixels, such as 640 by 360 for
  // 1280 by 720. SetPicture gets a copy, as the clip needs its own frame intact when the next one
  // repeats it.
  if (sprite && sprite->texture && sprite->size == Vec2(_clip->Width(), _clip->Height()) / 2.0f) {
    sprite->texture->SetPicture(_clip->Frame());
  } else {
    SetSprite(Sprite::FromPicture(_clip->Frame(), "video"));
  }
}

void VideoPlayer::Update() {
  if (_isPreparing) {
    // Cleared before the events, so that a handler that calls Prepare again is not undone.
    _isPreparing = false;
    Open() ? PrepareCompleted.Raise() : ErrorReceived.Raise();
    return;
  }
  if (!_isPlaying) return;
  _time += world::UnscaledDeltaTime();
  // Half a second at 25 frames a second makes frame 12 due. A late update decodes every frame on
  // the way, since frames build on earlier ones.
  const int due = static_cast<int>(_time * _clip->FramesPerSecond());
  bool changed = false;
  while (_clip->FrameIndex() < due) {
    if (!_clip->Next()) {
      _isPlaying = false;
      break;
    }
    changed = true;
  }
  if (changed) ShowFrame();
}

}  // namespace morvane
