#include "frame/downloads/picture_files.h"

#include "engine/core/log.h"
#include "engine/gfx/texture.h"
#include "engine/io/http.h"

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
  http::Get(owner, std::move(url), [file = std::move(file), done = std::move(done)](const http::Response& response) {
    bool saved = false;
    if (response.Ok()) {
      saved = Save(file, response.body);
    } else {
      log::Warning("[Download Sprite Exception]: {}, file: {}", response.error, file.filename().string());
    }
    if (done) done(saved);
  });
}

Task<bool> DownloadAndSave(std::string url, files::Path file) {
  const http::Response response = co_await http::Get(std::move(url));
  if (!response.Ok()) {
    log::Warning("[Download Sprite Exception]: {}, file: {}", response.error, file.filename().string());
    co_return false;
  }
  co_return Save(file, response.body);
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
