// Draws SVG frames and encodes them as one Ogg Theora clip:
//   morvane-video <out.ogv> <frames per second> <width> <height> <frame.svg>...
#include <cairo.h>
#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <ogg/ogg.h>
#include <theora/theoraenc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// Rows are packed without padding: luma holds width * height bytes, blue and red a quarter of that
// each. main relies on this when it passes the plane widths as strides.
struct Planes {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> luma, blue, red;
};

// Ends the process on the spot, so callers can take the tested condition as settled afterwards and
// release nothing first.
[[noreturn]] void Fail(const std::string& message) {
  fmt::print(stderr, "morvane-video: {}\n", message);
  std::exit(1);
}

unsigned char Clamp(int value) { return static_cast<unsigned char>(std::clamp(value, 0, 255)); }

// One frame, drawn at the clip's size over an opaque background.
std::vector<unsigned char> Draw(const std::string& file, int width, int height) {
  // GLib wants the error pointer to be null before each call that may set it; it is still null at
  // the render below, since a failed load never gets that far.
  GError* error = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_file(file.c_str(), &error);
  if (!handle) Fail(fmt::format("{}: {}", file, error ? error->message : "unreadable"));
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_t* painter = cairo_create(surface);
  // The surface has no alpha and starts out black, so without this coat the transparent parts of a
  // drawing would come out black instead of white.
  cairo_set_source_rgb(painter, 1, 1, 1);
  cairo_paint(painter);
  // The drawing is fitted to the clip's size, whatever size the SVG states for itself.
  const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
  if (!rsvg_handle_render_document(handle, painter, &viewport, &error)) Fail(fmt::format("{}: cannot draw", file));
  // Cairo may hold back drawing; the pixels can be read directly only after a flush.
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  std::vector<unsigned char> rgb(static_cast<size_t>(width) * height * 3);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Cairo keeps a pixel as one 32-bit word in the machine's byte order, so the shifts find
      // red, green and blue on any machine. Rows are stepped by stride, which may be more than
      // width * 4.
      const auto pixel = *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4);
      unsigned char* out = &rgb[(static_cast<size_t>(y) * width + x) * 3];
      out[0] = (pixel >> 16) & 0xff;
      out[1] = (pixel >> 8) & 0xff;
      out[2] = pixel & 0xff;
    }
  }
  // The pixel data belongs to the surface, which therefore has to outlive the copy above.
  cairo_destroy(painter);
  cairo_surface_destroy(surface);
  g_object_unref(handle);
  return rgb;
}

// BT.601 at studio range, with colour halved both ways.
Planes ToPlanes(const std::vector<unsigned char>& rgb, int width, int height) {
  Planes planes{width, height};
  planes.luma.resize(static_cast<size_t>(width) * height);
  // Halving loses no row or column, because main admits only multiples of 16.
  planes.blue.resize(static_cast<size_t>(width / 2) * (height / 2));
  planes.red.resize(planes.blue.size());
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const unsigned char* p = &rgb[(static_cast<size_t>(y) * width + x) * 3];
      // The weights add up to 220 and 128 rounds to nearest: white gives (56100 + 128) >> 8 = 219,
      // plus 16 is 235; black gives 16.
      planes.luma[static_cast<size_t>(y) * width + x] = Clamp(((66 * p[0] + 129 * p[1] + 25 * p[2] + 128) >> 8) + 16);
    }
  }
  for (int y = 0; y < height / 2; ++y) {
    for (int x = 0; x < width / 2; ++x) {
      int r = 0, g = 0, b = 0;
      for (int dy = 0; dy < 2; ++dy) {
        for (int dx = 0; dx < 2; ++dx) {
          const unsigned char* p = &rgb[(static_cast<size_t>(y * 2 + dy) * width + x * 2 + dx) * 3];
          r += p[0];
          g += p[1];
          b += p[2];
        }
      }
      r /= 4, g /= 4, b /= 4;
      const size_t at = static_cast<size_t>(y) * (width / 2) + x;
      // The weights cancel out, so any grey lands on 128. Pure blue gives (28560 + 128) >> 8 =
      // 112, hence 240; yellow gives -112, hence 16.
      planes.blue[at] = Clamp(((-38 * r - 74 * g + 112 * b + 128) >> 8) + 128);
      planes.red[at] = Clamp(((112 * r - 94 * g - 18 * b + 128) >> 8) + 128);
    }
  }
  return planes;
}

// A page only points into the stream's memory, so it must be written before the stream is used
// again.
void WritePage(std::FILE* out, const ogg_page& page) {
  std::fwrite(page.header, 1, page.header_len, out);
  std::fwrite(page.body, 1, page.body_len, out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 6) Fail("usage: morvane-video <out.ogv> <fps> <width> <height> <frame.svg>...");
  const int fps = std::atoi(argv[2]);
  const int width = std::atoi(argv[3]);
  const int height = std::atoi(argv[4]);
  // Theora codes frames in blocks of 16 by 16. Text that is no number becomes 0 in atoi and is
  // stopped here too.
  if (fps <= 0 || width <= 0 || height <= 0 || width % 16 || height % 16) Fail("the size must be in sixteens");

  th_info info;
  th_info_init(&info);
  info.frame_width = info.pic_width = width;
  info.frame_height = info.pic_height = height;
  info.fps_numerator = fps;
  info.fps_denominator = 1;
  info.aspect_numerator = info.aspect_denominator = 1;
  info.colorspace = TH_CS_ITU_REC_470BG;
  // Must match the planes of ToPlanes, halved in both directions.
  info.pixel_fmt = TH_PF_420;
  info.quality = 40;
  // Six bits of the frame position count the frames since the last key frame, which allows up to
  // 64 between two.
  info.keyframe_granule_shift = 6;
  th_enc_ctx* encoder = th_encode_alloc(&info);
  if (!encoder) Fail("the encoder refused the settings");

  std::FILE* out = std::fopen(argv[1], "wb");
  if (!out) Fail(fmt::format("cannot write {}", argv[1]));
  ogg_stream_state stream;
  // Any serial number will do, as the file carries a single stream.
  ogg_stream_init(&stream, 0x4d76);
  th_comment comment;
  th_comment_init(&comment);
  ogg_packet packet;
  ogg_page page;
  bool first = true;
  // All headers have to be drawn from the encoder before the first frame goes in. Those after the
  // first share pages, and the flush behind the loop makes the frames start on a fresh page.
  while (th_encode_flushheader(encoder, &comment, &packet) > 0) {
    ogg_stream_packetin(&stream, &packet);
    // The first header has a page of its own, as the format asks.
    if (first && ogg_stream_flush(&stream, &page)) WritePage(out, page);
    first = false;
  }
  while (ogg_stream_flush(&stream, &page)) WritePage(out, page);

  const int frames = argc - 5;
  for (int i = 0; i < frames; ++i) {
    const Planes planes = ToPlanes(Draw(argv[5 + i], width, height), width, height);
    th_ycbcr_buffer buffer;
    // Theora expects luma, blue, red in this order. Its struct has no const pointers, but the
    // encoder only reads the input.
    buffer[0] = {width, height, width, const_cast<unsigned char*>(planes.luma.data())};
    buffer[1] = {width / 2, height / 2, width / 2, const_cast<unsigned char*>(planes.blue.data())};
    buffer[2] = {width / 2, height / 2, width / 2, const_cast<unsigned char*>(planes.red.data())};
    if (th_encode_ycbcr_in(encoder, buffer) != 0) Fail("the encoder refused a frame");
    // Marks the final packet as the end of the stream. Packets are drained after every frame;
    // pageout releases only pages that are full enough, so the flush after the loop writes the
    // rest.
    const bool last = i + 1 == frames;
    while (th_encode_packetout(encoder, last, &packet) > 0) ogg_stream_packetin(&stream, &packet);
    while (ogg_stream_pageout(&stream, &page)) WritePage(out, page);
  }
  while (ogg_stream_flush(&stream, &page)) WritePage(out, page);

  std::fclose(out);
  ogg_stream_clear(&stream);
  th_comment_clear(&comment);
  th_encode_free(encoder);
  th_info_clear(&info);
  return 0;
}
