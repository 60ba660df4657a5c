#pragma once

#include <vector>

namespace morvane::baker {

constexpr int kMaxPageSide = 4096;

struct Box {
  int index;  // The caller's own number for it.
  int width;
  int height;
  int x = 0;
  int y = 0;
};

struct Page {
  int width = 0;
  int height = 0;
  std::vector<Box> boxes;
};

// Places the boxes without overlap on few pages, each cut to what it holds. No box may be larger than a page.
std::vector<Page> Pack(std::vector<Box> boxes);

}  // namespace morvane::baker
