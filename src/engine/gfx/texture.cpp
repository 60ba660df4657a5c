#include "engine/gfx/texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <future>
#include <vector>

#include "engine/core/log.h"
#include "engine/gfx/atlas_page.h"
#include "engine/gfx/texture_state.h"
#include "engine/scene/world.h"

namespace morvane {
namespace {

constexpr size_t kMemoryBudget = 120 << 20;
// A page that was drawn within this many frames is in use.
constexpr int kRecentFrames = 2;
// Smaller levels would blend a sprite with its neighbours on the page.
constexpr int kLastMipmapLevel = 2;
// Up to this many pixels a canvas unit, half an atlas page's texels show all that the screen can.
constexpr float kHalfPagesUpTo = 1.0f;

int64_t frame = 0;

struct Format {
  GLint stored;
  GLenum channels;
  GLenum type;
  size_t bytes;
};

Format FormatOf(const Texture::State& texture) {
  return texture.distanceField ? Format{GL_R16F, GL_RED, GL_HALF_FLOAT, 2}
                               : Format{GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, 4};
}

// Never destroyed, because textures in static storage take themselves off it at exit.
std::vector<Texture::State*>& Uploaded() {
  static auto* uploaded = new std::vector<Texture::State*>;
  return *uploaded;
}

size_t UploadedBytes() {
  size_t bytes = 0;
  for (const Texture::State* texture : Uploaded()) {
    const int shift = texture->halved ? 1 : 0;
    const size_t base =
        (texture->picture.width >> shift) * (texture->picture.height >> shift) * FormatOf(*texture).bytes;
    bytes += texture->mipmapped ? base * 4 / 3 : base;
  }
  return bytes;
}

Texture::State* LongestUnusedPage() {
  Texture::State* found = nullptr;
  for (Texture::State* texture : Uploaded()) {
    if (texture->file.empty() || frame - texture->lastDrawn <= kRecentFrames) continue;
    if (!found || texture->lastDrawn < found->lastDrawn) found = texture;
  }
  return found;
}

bool WantsHalf(const Texture::State& texture) {
  return !texture.file.empty() && !texture.distanceField && world::PixelsPerUnit() <= kHalfPagesUpTo;
}

Picture Readable(std::optional<Picture> picture, const std::filesystem::path& file) {
  if (picture) return std::move(*picture);
  log::Error("The picture {} is missing or broken.", file.string());
  return {1, 1, {0, 0, 0, 0}};
}

// The pages whose reading has started and not been taken up yet. Each such read holds a thread that is joined only
// once its page is bound, let go or forgotten at the end.
std::vector<Texture::State*>& Reading() {
  static auto* reading = new std::vector<Texture::State*>;
  return *reading;
}

// Starts reading an atlas page on a thread of its own, for its upload to take up, unless it is on the graphics card
// or already being read.
void ReadOnItsOwn(Texture::State& page) {
  if (page.id != 0 || page.file.empty() || page.reading.valid()) return;
  page.reading = std::async(std::launch::async, [file = page.file, halved = WantsHalf(page)] {
    return Texture::State::ReadPage{.halved = halved, .picture = ReadAtlasPage(file, halved)};
  });
  Reading().push_back(&page);
}

std::optional<Texture::State::ReadPage> TakeRead(Texture::State& page) {
  if (!page.reading.valid()) return std::nullopt;
  std::erase(Reading(), &page);
  return page.reading.get();
}

// The pages that the next frame draws and that are not on the graphics card; by WillDraw.
std::vector<Texture::State*>& DuePages() {
  static auto* due = new std::vector<Texture::State*>;
  return *due;
}

// Only the full size at first: the smaller levels follow in a later frame (MakeMipmaps). Making them costs more than
// the upload where the driver draws in software, and would hold up the frame, the very first among them, that needs
// the page.
void Upload(const Texture::State& texture, const Picture& picture) {
  const Format format = FormatOf(texture);
  const GLint wrap = texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
  const size_t rowBytes = picture.width * format.bytes;
  const int rows =
      rowBytes == 0 ? 0 : static_cast<int>(std::min<size_t>(picture.pixels.size() / rowBytes, picture.height));
  if (rows == picture.height) {
    glTexImage2D(GL_TEXTURE_2D, 0, format.stored, picture.width, picture.height, 0, format.channels, format.type,
                 picture.pixels.data());
    return;
  }
  // A picture that is filled from the top, as a page of letters is, holds only its rows so far: the rest of the
  // texture waits for theirs.
  glTexImage2D(GL_TEXTURE_2D, 0, format.stored, picture.width, picture.height, 0, format.channels, format.type,
               nullptr);
  if (rows > 0) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, picture.width, rows, format.channels, format.type, picture.pixels.data());
  }
}

void MakeMipmaps(Texture::State& texture) {
  texture.mipmapsDue = false;
  glBindTexture(GL_TEXTURE_2D, texture.id);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kLastMipmapLevel);
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

// A texture that is only drawn needs its pixels no more once they are on the card.
void LetGoOfUploaded(Texture::State& texture) {
  if (texture.pixelsOnlyOnCard && texture.file.empty()) std::vector<std::uint8_t>().swap(texture.picture.pixels);
}

void UploadStaleRows(const Texture::State& texture) {
  const Picture& picture = texture.picture;
  const Format format = FormatOf(texture);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, texture.staleTop, picture.width, texture.staleBottom - texture.staleTop,
                  format.channels, format.type,
                  picture.pixels.data() + texture.staleTop * picture.width * format.bytes);
}

}  // namespace

void Texture::State::Bind() {
  lastDrawn = frame;
  // A window that grew past the half size reads the page again in full, and one that shrank in half.
  if (id != 0 && halved != WantsHalf(*this)) Release();
  if (id == 0) {
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    Uploaded().push_back(this);
    halved = WantsHalf(*this);
    std::optional<ReadPage> early = TakeRead(*this);
    if (file.empty()) {
      Upload(*this, picture);
    } else if (early && early->halved == halved) {
      Upload(*this, Readable(std::move(early->picture), file));
    } else {
      Upload(*this, Readable(ReadAtlasPage(file, halved), file));
    }
    mipmapsDue = mipmapped;
    uploaded = frame;
  } else {
    glBindTexture(GL_TEXTURE_2D, id);
    if (staleTop < staleBottom) UploadStaleRows(*this);
  }
  staleTop = staleBottom = 0;
  LetGoOfUploaded(*this);
}

void Texture::State::Release() {
  if (id == 0) return;
  glDeleteTextures(1, &id);
  id = 0;
  mipmapsDue = false;
  std::erase(Uploaded(), this);
}

void Texture::State::WillDraw(State& texture) {
  if (texture.id != 0 || texture.file.empty() || texture.reading.valid()) return;
  if (std::ranges::find(DuePages(), &texture) == DuePages().end()) DuePages().push_back(&texture);
}

void Texture::State::ReadAhead() {
  std::vector<State*>& due = DuePages();
  // A single page is read by its Bind: a thread of its own would only add its start.
  if (due.size() > 1) {
    for (State* page : due) ReadOnItsOwn(*page);
  }
  due.clear();
}

void Texture::State::EndFrame() {
  for (State* texture : Uploaded()) {
    if (texture->mipmapsDue && texture->uploaded < frame) MakeMipmaps(*texture);
  }
  ++frame;
  while (UploadedBytes() > kMemoryBudget) {
    State* page = LongestUnusedPage();
    if (!page) break;
    page->Release();
  }
}

void Texture::State::ReleaseAll() {
  while (!Uploaded().empty()) Uploaded().back()->Release();
  Texture::StopReading();
}

Texture::Texture(Picture picture) : _state(std::make_unique<State>(std::move(picture))) {}

Texture::Texture(std::filesystem::path file, int width, int height)
    : _state(std::make_unique<State>(Picture{width, height}, std::move(file))) {}

Texture::~Texture() {
  _state->Release();
  std::erase(Reading(), _state.get());
}

Vec2 Texture::PixelSize() const { return {_state->picture.width, _state->picture.height}; }

void Texture::SetPicture(Picture picture) {
  // A picture that keeps changing is not worth its mipmaps, and can then reuse its storage.
  if (_state->mipmapped || PixelSize() != Vec2(picture.width, picture.height)) _state->Release();
  _state->mipmapped = false;
  _state->file.clear();
  _state->staleTop = 0;
  _state->staleBottom = picture.height;
  _state->picture = std::move(picture);
}

void Texture::SetRepeating() {
  if (_state->repeats) return;
  _state->Release();
  _state->repeats = true;
}

void Texture::ReadSoon() const { ReadOnItsOwn(*_state); }

void Texture::LetGoOfPixelsOnceUploaded() {
  _state->pixelsOnlyOnCard = true;
  if (_state->id != 0 && _state->staleTop == _state->staleBottom) LetGoOfUploaded(*_state);
}

void Texture::StopReading() {
  for (State* page : std::exchange(Reading(), {})) page->reading = {};
}

void Texture::ReleaseUnused() {
  while (State* page = LongestUnusedPage()) page->Release();
}

}  // namespace morvane
