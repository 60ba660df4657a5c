#pragma once

#include <string>

namespace morvane::platform {

// What the player hands to another app: a link and one picture.
struct ShareRequest {
  std::string link;
  std::string fileName;
  // The picture's encoded bytes.
  std::string bytes;
};

// Opens the system's share sheet. On the desktop the sheet is the services' "shared" folder: the picture goes there
// under its name, with share.json beside it naming the link and the file. True when both were written.
bool OpenShareSheet(const ShareRequest& request);

}  // namespace morvane::platform
