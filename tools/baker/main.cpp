// Turns the sources under assets/ into what the game loads. It runs from the project's root.

#include <libxml/parser.h>

#include "art.h"
#include "preview.h"
#include "texts.h"

namespace morvane::baker {
namespace {

constexpr std::string_view kUsage = R"(Run from the project's root:
  morvane-bake <output folder> <fallback font>
  morvane-bake --preview <sheet.png> <file.svg or props.json>...
)";

const fs::path kAssets = "assets";
const fs::path kNunito = "node_modules/@expo-google-fonts/nunito";
// Rewritten by every `npm ci`.
const fs::path kInstalledPackages = "node_modules/.package-lock.json";

void BakeFonts(const fs::path& fallback, Output& output) {
  output.Copy("fonts/Black.ttf", kNunito / "900Black/Nunito_900Black.ttf");
  output.Copy("fonts/ExtraBold.ttf", kNunito / "800ExtraBold/Nunito_800ExtraBold.ttf");
  output.Copy("fonts/Fallback.ttf", fallback);
}

// Photographs in the game's own look, which the game asks for by ".jpg" names: far smaller than PNG as well.
const fs::path kJpegFolder = "postcards";
constexpr int kJpegQuality = 88;

// All but art and texts is served as it is, except that the content's drawings become pictures, one pixel to a unit:
// JPEG in the postcards' folder, PNG everywhere else.
void BakePlainFile(const fs::path& file, Output& output) {
  fs::path name = file.lexically_relative(kAssets);
  const fs::path folder = *name.begin();
  if (folder == "art" || folder == "text") return;
  if (folder == "content" && name.extension() == ".svg") {
    const Drawing drawing = Drawing::Load(file, 1);
    if (*std::next(name.begin()) == kJpegFolder) {
      output.Make(name.replace_extension(".jpg"), fmt::format("{} jpeg {}", drawing.Recipe(), kJpegQuality),
                  [&] { return drawing.Render().ToJpeg(kJpegQuality); });
    } else {
      output.Make(name.replace_extension(".png"), drawing.Recipe(), [&] { return drawing.Render().ToPng(); });
    }
  } else {
    output.Copy(name, file);
  }
}

void Bake(const fs::path& folder, const fs::path& fallbackFont) {
  if (!fs::exists(kInstalledPackages)) Fail("node_modules is missing: run `npm ci`");
  const std::vector<fs::path> files = FilesUnder(kAssets);
  std::string inputs = Fingerprint("/proc/self/exe") + Fingerprint(kInstalledPackages) + Fingerprint(fallbackFont);
  for (const fs::path& file : files) inputs += Fingerprint(file);

  Output output(folder);
  if (output.IsCurrent(inputs)) return;
  BakeTexts(kAssets / "text", output);
  BakeArt(kAssets / "art", output);
  BakeFonts(fallbackFont, output);
  for (const fs::path& file : files) About(file, [&] { BakePlainFile(file, output); });
  output.Finish(inputs);
}

}  // namespace
}  // namespace morvane::baker

int main(int argc, char** argv) try {
  using namespace morvane::baker;
  xmlInitParser();
  if (argc > 3 && std::string_view(argv[1]) == "--preview") {
    WritePreview(argv[2], {argv + 3, argv + argc});
  } else if (argc == 3 && argv[1][0] != '-') {
    Bake(argv[1], argv[2]);
  } else {
    fmt::print(stderr, "{}", kUsage);
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return EXIT_FAILURE;
}
