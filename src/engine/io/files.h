#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Whole files, from any thread. Nothing here throws: a failure is a result, and a failed write is logged as a warning.
// Inside the data folder no symbolic link is followed, so that one planted there cannot take a read, a write, a listing
// or a deletion outside it: such a call fails as a missing file would, with one line in the log. A link where a file is
// being replaced or deleted is itself replaced or deleted.
namespace morvane::files {

using Path = std::filesystem::path;

inline constexpr size_t kMaxBytes = 256 << 20;

// The player's data. It is set once at start; asking for it before that is a fault and throws.
const Path& DataFolder();
void SetDataFolder(Path folder);

Path ExecutableFolder();

// The one way from an outside name to a path: `folder / name`, or nothing unless the name is a single plain component.
std::optional<Path> Child(const Path& folder, std::string_view name);

bool Exists(const Path& path);
// Where the game keeps a folder of its own, takes away a link that stands in its place, so that the folder is made
// afresh; what the link points to stays. True when there was one.
bool DeleteLink(const Path& folder);
// Nothing for a file that is missing, unreadable or too large.
std::optional<std::string> Read(const Path& file, size_t maxBytes = kMaxBytes);
// Makes the folders on the way. The file is replaced at once or, on failure, stays as it was.
bool Write(const Path& file, std::string_view bytes);
bool Append(const Path& file, std::string_view bytes);
// The files and folders directly inside, sorted by name; nothing for a folder that is a link.
std::vector<Path> List(const Path& folder);
// Deletes a file, or a folder with all that it holds. True when it is gone.
bool Delete(const Path& path);
// Empties `folder` of its sub-folders and links, and leaves the files directly in it and the entries named in `keep`.
// A link is deleted as a link, so what it points to stays, and nothing is followed out of the folder. Stops at the
// first failure and tells it; an empty text means all went.
std::string DeleteSubFolders(const Path& folder, const std::vector<Path>& keep = {});

}  // namespace morvane::files
