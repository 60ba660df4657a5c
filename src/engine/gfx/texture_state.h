#pragma once

#include <cstdint>
#include <filesystem>
#include <future>
#include <optional>

#include "engine/gfx/texture.h"

namespace morvane {

// The side of a texture that only the renderer and the glyph pages see.
struct Texture::State {
  Picture picture;             // Without pixels when they come from `file`.
  std::filesystem::path file;  // Of an atlas page.
  bool distanceField = false;  // A pixel is one half float instead of four bytes.
  bool mipmapped = true;
  bool repeats = false;
  // Its pixels are let go of once the graphics card holds them, as nothing reads them back.
  bool pixelsOnlyOnCard = false;
  // An atlas page is on the card at half its size while the screen shows at most a pixel per canvas unit: pages hold
  // two texels a unit, so the full size would only be sampled at its smaller level anyway.
  bool halved = false;
  // Its smaller levels are still to be made, which waits for a later frame than its upload.
  bool mipmapsDue = false;
  unsigned id = 0;  // Zero while it is not on the graphics card.
  int64_t uploaded = 0;
  // The rows of `picture` that are newer than what the graphics card holds.
  int staleTop = 0;
  int staleBottom = 0;
  int64_t lastDrawn = 0;
  // The page as read ahead of its upload, on a thread of its own, by ReadAhead or ReadSoon; nothing inside if the
  // file was missing or broken.
  struct ReadPage {
    bool halved = false;
    std::optional<Picture> picture;
  };
  std::future<ReadPage> reading;

  // Binds it to the active texture unit, uploading what is missing.
  void Bind();
  void Release();

  // Notes a texture that the frame about to be painted draws. Where that makes two atlas pages or more still to be
  // read, ReadAhead reads them side by side, so that the frame that needs them all (the very first one above all)
  // waits for the slowest rather than for the sum. Neither allocates while no page is due.
  static void WillDraw(State& texture);
  static void ReadAhead();

  // Counts a frame, makes the smaller levels of the pages uploaded in earlier frames, and releases the longest unused
  // atlas pages while the textures are over their memory budget.
  static void EndFrame();
  // Also waits for the pages still being read, and forgets them.
  static void ReleaseAll();
};

}  // namespace morvane
