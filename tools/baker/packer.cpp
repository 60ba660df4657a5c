/*
 * Fills one page at a time: tries a range of widths, keeps the cheapest attempt and carries what
 * did not fit to the next page. Pack ends only if every box fits a page, as one that never fits
 * would be left over for ever.
 */
#include "packer.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <utility>

namespace morvane::baker {
namespace {

constexpr int kWidthStep = 64;

struct Attempt {
  Page page;
  std::vector<Box> leftOver;

  // Pairs compare the flag first, so any attempt that takes all boxes beats any that does not.
  // Then the smaller area wins among the complete, and, being negated, the larger among the
  // others: (false, 6400) < (true, -9000) < (true, -8000).
  std::pair<bool, int> Cost() const {
    const int area = page.width * page.height;
    return leftOver.empty() ? std::pair(false, area) : std::pair(true, -area);
  }
};

Attempt Fill(const std::vector<Box>& boxes, int width) {
  std::vector<stbrp_rect> rects;
  for (const Box& box : boxes) rects.push_back({.w = box.width, .h = box.height});
  // With a node for each pixel of width, stb cannot run out of them.
  std::vector<stbrp_node> nodes(width);
  stbrp_context context;
  stbrp_init_target(&context, width, kMaxPageSide, nodes.data(), width);
  stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));

  Attempt attempt;
  for (size_t i = 0; i < boxes.size(); ++i) {
    // stb puts the rectangles back in their input order, so both lists share an index.
    const stbrp_rect& rect = rects[i];
    if (!rect.was_packed) {
      attempt.leftOver.push_back(boxes[i]);
      continue;
    }
    attempt.page.boxes.push_back({boxes[i].index, rect.w, rect.h, rect.x, rect.y});
    attempt.page.width = std::max(attempt.page.width, rect.x + rect.w);
    attempt.page.height = std::max(attempt.page.height, rect.y + rect.h);
  }
  return attempt;
}

}  // namespace

std::vector<Page> Pack(std::vector<Box> boxes) {
  std::vector<Page> pages;
  while (!boxes.empty()) {
    // The smallest page that takes all the boxes or, failing that, the largest.
    Attempt best = Fill(boxes, kMaxPageSide);
    for (int width = kWidthStep; width < kMaxPageSide; width += kWidthStep) {
      Attempt attempt = Fill(boxes, width);
      if (attempt.Cost() < best.Cost()) best = std::move(attempt);
    }
    pages.push_back(std::move(best.page));
    boxes = std::move(best.leftOver);
  }
  return pages;
}

}  // namespace morvane::baker
