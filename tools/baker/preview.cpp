/*
 * Loads the sprites of the files, renders them in parallel and lays them out in rows, each with
 * its name beneath. The places are worked out before the sheet exists, since its size comes from
 * them; then the pictures are painted onto it one by one.
 */
#include "preview.h"

#include "art.h"

namespace morvane::baker {
namespace {

constexpr int kSheetWidth = 1800;
constexpr int kGap = 16;
constexpr int kCaptionSize = 15;
constexpr int kMinCellWidth = 130;
constexpr double kMaxSide = 880;

struct Spot {
  int x;
  int y;
};

void Draw(Picture& sheet, Spot spot, const std::string& caption, Picture& picture) {
  const Picture::Painter painter = sheet.Paint();
  cairo_t* cairo = painter.get();
  cairo_set_source_rgb(cairo, 0.56, 0.6, 0.64);
  cairo_rectangle(cairo, spot.x, spot.y, picture.width, picture.height);
  cairo_fill(cairo);
  cairo_set_source_surface(cairo, cairo_get_target(picture.Paint().get()), spot.x, spot.y);
  cairo_paint(cairo);
  cairo_set_source_rgb(cairo, 1, 1, 1);
  cairo_set_font_size(cairo, kCaptionSize);
  cairo_move_to(cairo, spot.x, spot.y + picture.height + kCaptionSize);
  cairo_show_text(cairo, caption.c_str());
}

}  // namespace

void WritePreview(const fs::path& png, const std::vector<fs::path>& files) {
  std::vector<Sprite> sprites = LoadSprites(files);
  // One slot for each sprite, made up front, so that the parallel tasks write without a lock.
  std::vector<Picture> pictures(sprites.size(), Picture(0, 0));
  InParallel(sprites.size(), [&](size_t i) {
    Drawing& drawing = sprites[i].drawing;
    // This can only lower the scale: 1760 by 440 at scale 1 gets 880 / 1760 = 0.5, so 880 by 220
    // pixels.
    drawing.scale = std::min(drawing.scale, kMaxSide / std::max(drawing.width, drawing.height));
    pictures[i] = About(sprites[i].file, [&] { return drawing.Render(); });
  });

  std::vector<Spot> spots;
  Spot next{kGap, kGap};
  Spot end = next;
  for (const Picture& picture : pictures) {
    // end.y lies below the lowest caption so far, so a new row clears the tallest picture above:
    // after pictures 100 high it starts at 16 + 100 + 15 + 16 = 147.
    if (next.x + picture.width + kGap > kSheetWidth) next = {kGap, end.y};
    spots.push_back(next);
    next.x += std::max(picture.width, kMinCellWidth) + kGap;
    end = {std::max(end.x, next.x), std::max(end.y, next.y + picture.height + kCaptionSize + kGap)};
  }

  Picture sheet(end.x, end.y);
  std::ranges::fill(sheet.pixels, 0xFF505860);
  for (size_t i = 0; i < sprites.size(); ++i) Draw(sheet, spots[i], sprites[i].name, pictures[i]);
  WriteFile(png, sheet.ToPng());
}

}  // namespace morvane::baker
