#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

namespace morvane {

// Pixels in memory: premultiplied RGBA, rows from the top. Safe to make on any thread.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;

  // PNG or JPEG; nothing if the bytes are broken or absurdly large.
  static std::optional<Picture> Decode(std::string_view bytes);
  std::string EncodePng() const;
};

// A picture that can be drawn. It reaches the graphics card when it is first drawn, so it needs no GL context before.
class Texture {
 public:
  explicit Texture(Picture picture);
  // An atlas page: read from its file on demand, and let go of again by ReleaseUnused or when memory is short.
  Texture(std::filesystem::path file, int width, int height);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  Vec2 PixelSize() const;
  // Replaces the pixels, as a video does.
  void SetPicture(Picture picture);
  // Repeats its picture past its edges, so that a pattern can cover a shape in one go. Only for a picture of its own:
  // on an atlas page the neighbours would show.
  void SetRepeating();
  // Starts reading an atlas page on a thread of its own, for a picture that is sure to be drawn in a moment, as those
  // of the very first frame are. Only then: the page stays in memory until it is drawn.
  void ReadSoon() const;
  // Lets go of the pixels in memory each time they reach the graphics card, for a picture that is only ever drawn: a
  // whole picture would otherwise be held twice, and where the driver draws in software both copies are in memory.
  // Its size stays; what is read back of it afterwards is empty, and a picture that replaces it is let go of alike.
  void LetGoOfPixelsOnceUploaded();

  // Frees the pages that the latest frames did not draw.
  static void ReleaseUnused();
  // Waits for the pages being read ahead and lets them go: for a program that ends before it draws them.
  static void StopReading();

  struct State;
  State& GetState() const { return *_state; }

 private:
  std::unique_ptr<State> _state;
};

}  // namespace morvane
