#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/gfx/sprite.h"
#include "engine/io/files.h"
#include "engine/task/task.h"

// The one way of the game's downloaded pictures from an address to a file of the player's data, and from that file to
// a sprite. Every feature that dresses itself with pictures named by a remote document keeps its own folder and its
// own memory of sprites, and goes through these for the rest.
namespace morvane::frame::pictures {

// The file of a picture that a document names: nothing unless the name is one plain file name, so that no document
// reaches outside the folder, nor names the folder itself.
std::optional<files::Path> FileIn(const files::Path& folder, std::string_view name);

// Writes the bytes as they came, making the folders on the way; a failure leaves the picture absent.
bool Save(const files::Path& file, std::string_view bytes);

// Downloads the address and, when the body decodes as a picture, saves it at `file`. `done` (optional) hears whether
// a file was saved, on the main loop, while the owner lives. A failed download, or one that is no picture, writes
// nothing and is logged as a warning.
void DownloadAndSave(Owner owner, std::string url, files::Path file, std::function<void(bool saved)> done = {});
// The same, for a task that downloads one picture after another.
Task<bool> DownloadAndSave(std::string url, files::Path file);

// A sprite over the whole decoded picture, or nothing when the bytes are not PNG or JPEG.
std::optional<Sprite> SpriteFromBytes(std::string_view bytes, std::string name);

// The sprite of a stored file, or nothing when there is no file (a folder of that name is none). A file that does not
// decode is deleted, so that it stands no longer in the way of its download.
std::optional<Sprite> LoadStored(const files::Path& file, std::string name);
// The same, as the decoded picture, for sprites that are made of several.
std::optional<Picture> LoadStoredPicture(const files::Path& file);

}  // namespace morvane::frame::pictures
