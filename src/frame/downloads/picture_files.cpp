#include "frame/downloads/picture_files.h"

#include "engine/core/log.h"
#include "engine/gfx/texture.h"
#include "engine/io/http.h"
#include "engine/task/worker.h"

namespace morvane::frame::pictures {

std::optional<files::Path> FileIn(const files::Path& folder, std::string_view name) {
  return files::Child(folder, name);
}

bool Save(const files::Path& file, std::string_view bytes) {
  if (files::Write(file, bytes)) return true;
  log::Warning("[Save Sprite Exception]: {}", file.filename().string());
  return false;
}

void DownloadAndSave(Owner owner, std::string url, files::Path file, std::function<void(bool saved)> done) {
  Spawn(owner, [](std::string url, files::Path file, std::function<void(bool saved)> done) -> Task<> {
    const bool saved = co_await DownloadAndSave(std::move(url), std::move(file));
    if (done) done(saved);
  }(std::move(url), std::move(file), std::move(done)));
}

Task<bool> DownloadAndSave(std::string url, files::Path file) {
  http::Response response = co_await http::Get(std::move(url));
  if (!response.Ok()) {
    log::Warning("[Download Sprite Exception]: {}, file: {}", response.error, file.filename().string());
    co_return false;
  }
  // What does not decode is no picture: stored, it would stand where one is awaited, show nothing and never be fetched
  // again. It is decoded off the main loop, as a large one takes a while.
  const auto body = std::make_shared<const std::string>(std::move(response.body));
  const bool decodes = co_await worker::Await([body] { return Picture::Decode(*body).has_value(); });
  if (!decodes) {
    log::Warning("[Download Sprite Exception]: not a picture, file: {}", file.filename().string());
    co_return false;
  }
  co_return Save(file, *body);
}

std::optional<Sprite> SpriteFromBytes(std::string_view bytes, std::string name) {
  std::optional<Picture> picture = Picture::Decode(bytes);
  if (!picture) return std::nullopt;
  return Sprite::FromPicture(std::move(*picture), std::move(name));
}

std::optional<Sprite> LoadStored(const files::Path& file, std::string name) {
  std::optional<Picture> picture = LoadStoredPicture(file);
  if (!picture) return std::nullopt;
  return Sprite::FromPicture(std::move(*picture), std::move(name));
}

std::optional<Picture> LoadStoredPicture(const files::Path& file) {
  // A folder under the picture's name is not the picture, and is not for this to delete.
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(file, ignored)) return std::nullopt;
  const std::optional<std::string> bytes = files::Read(file);
  std::optional<Picture> picture = bytes ? Picture::Decode(*bytes) : std::nullopt;
  if (!picture) files::Delete(file);
  return picture;
}

}  // namespace morvane::frame::pictures
