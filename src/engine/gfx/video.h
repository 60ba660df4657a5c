#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/gfx/image.h"
#include "engine/gfx/texture.h"

namespace morvane {

// An Ogg Theora clip, decoded one frame at a time. Sound, if the file has any, is not played.
class VideoClip {
 public:
  // Nothing unless the bytes hold a Theora stream whose headers are whole.
  static std::unique_ptr<VideoClip> Open(std::string bytes);
  ~VideoClip();
  VideoClip(const VideoClip&) = delete;
  VideoClip& operator=(const VideoClip&) = delete;

  int Width() const;
  int Height() const;
  float FramesPerSecond() const;

  // Decodes the next frame into `Frame()`. False at the end of the clip, or where it is broken.
  bool Next();
  const Picture& Frame() const { return _frame; }
  int FrameIndex() const { return _frameIndex; }

 private:
  struct State;
  explicit VideoClip(std::unique_ptr<State> state);
  bool ReadPacket();
  void Convert();

  std::unique_ptr<State> _state;
  Picture _frame;
  int _frameIndex = -1;
};

// Plays a clip from a file once, whole and undistorted in the middle of its node's rectangle.
// Prepare reads the file; one of the two events then comes in a later frame.
class VideoPlayer : public Image {
 public:
  VideoPlayer() : Image({}, Mode::Fit) {}

  void SetSource(std::filesystem::path file) { _source = std::move(file); }
  void Prepare();
  // Shows the first frame again; the clip must be prepared.
  void SetFrame(int index);
  void Play();
  void Stop();
  // Between Play and the clip's last frame.
  bool IsPlaying() const { return _isPlaying; }

  Event<> PrepareCompleted;
  // The file is missing, or is no clip that can be played.
  Event<> ErrorReceived;

 private:
  void Update() override;
  bool Open();
  void ShowFrame();

  std::filesystem::path _source;
  std::unique_ptr<VideoClip> _clip;
  bool _isPlaying = false;
  bool _isPreparing = false;
  float _time = 0;
};

}  // namespace morvane
