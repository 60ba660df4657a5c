#include <benchmark/benchmark.h>

#include <string>

#include "engine/gfx/batcher.h"
#include "engine/gfx/image.h"
#include "engine/gfx/renderer.h"
#include "engine/host/window.h"
#include "engine/scene/draw_order.h"
#include "engine/scene/world.h"
#include "engine/text/label.h"
#include "engine/text/typeface.h"

namespace morvane {
namespace {

constexpr int kSprites = 1000;
constexpr int kLabels = 50;
constexpr float kFrame = 1.f / 60;
constexpr TextStyle kStyle{.font = Font::Black,
                           .outline = 3,
                           .outlineColor = Color::Hex(0x97201A),
                           .shadowOffset = {0, -2},
                           .shadowColor = Color::Hex(0x97201A)};

class Orbit : public Component {
 public:
  explicit Orbit(int index) : _angle(index * 137.5f), _radius(300.f * index / kSprites) {}

 private:
  void Update() override {
    _angle += 60 * world::DeltaTime();
    GetNode().SetPosition(Direction(_angle) * _radius);
    GetNode().SetRotation(_angle);
  }

  float _angle;
  float _radius;
};

// Moving sprites of one atlas, with the labels mixed in between them.
struct BusyScene {
  BusyScene() {
    for (int i = 0; i < kSprites; ++i) {
      Node& node = world::Root().AddChild("Sprite", {.sizeDelta = {32, 32}});
      node.Add<Image>(i % 2 ? "game/check" : "game/glow");
      node.Add<Orbit>(i);
      if (i % (kSprites / kLabels) != 0) continue;
      world::Root().AddChild<Label>("Label", {.position = {0, i - kSprites / 2}, .sizeDelta = {200, 40}}, kStyle,
                                    "Level " + std::to_string(i));
    }
    window.Present();
  }
  ~BusyScene() { world::Shutdown(); }

  host::Window window{{.offscreen = true}};
};

// The game's own share of a frame. The budget is 1 ms and 4 draw calls.
void UpdateAndBatch(benchmark::State& state) {
  const BusyScene scene;
  DrawOrder order;
  Batcher batcher;
  for (auto _ : state) {
    world::Step(kFrame);
    order.Collect(world::Root());
    batcher.Build(order, {}, world::Root().LocalRect());
  }
  state.counters["draw_calls"] = renderer::DrawCalls();
}
BENCHMARK(UpdateAndBatch)->Unit(benchmark::kMillisecond);

// With the graphics driver's share on this thread, which for a software renderer includes the vertices.
void WholeFrame(benchmark::State& state) {
  BusyScene scene;
  for (auto _ : state) {
    world::Step(kFrame);
    scene.window.Present();
  }
  state.counters["draw_calls"] = renderer::DrawCalls();
}
BENCHMARK(WholeFrame)->Unit(benchmark::kMillisecond);

// What a letter costs the first time that it is shown.
void MakeGlyph(benchmark::State& state) {
  const text::Typeface& typeface = text::Typeface::Of(Font::Black);
  const uint32_t glyph = typeface.Shape(std::array<uint32_t, 1>{'B'}).front().id;
  for (auto _ : state) benchmark::DoNotOptimize(typeface.Rasterize(glyph));
}
BENCHMARK(MakeGlyph)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace morvane
