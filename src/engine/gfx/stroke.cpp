#include "engine/gfx/stroke.h"

namespace morvane {
namespace {

constexpr float kShortestPiece = 0.01f;
// In degrees. A mitre this gentle looks round, and unlike a round join it paints nothing twice.
constexpr float kSharpestMitre = 35;
constexpr float kArcStep = 15;
// A gradient is sampled at least this often along the way.
constexpr float kGradientSamples = 16;
constexpr int kRibVertices = 4;
constexpr int kMaxRibs = 256;

// The triangles of a full band: three quads between each rib and the next.
constexpr auto kBandIndices = [] {
  constexpr std::array kQuad{0, 1, kRibVertices, 1, kRibVertices + 1, kRibVertices};
  std::array<std::uint16_t, (kMaxRibs - 1) * (kRibVertices - 1) * kQuad.size()> indices{};
  size_t count = 0;
  for (int rib = 0; rib < kMaxRibs - 1; ++rib) {
    for (int quad = 0; quad < kRibVertices - 1; ++quad) {
      for (int corner : kQuad) indices[count++] = rib * kRibVertices + quad + corner;
    }
  }
  return indices;
}();

Vec2 LeftOf(Vec2 heading) { return {-heading.y, heading.x}; }
Vec2 Turned(Vec2 vector, float degrees) { return Transform::From({}, degrees, Vec2(1)).ApplyToVector(vector); }

// Builds the band from ribs across it. A rib has a vertex at each edge and, a pixel further out, a clear one.
class Band {
 public:
  Band(DrawList& list, const Stroke& stroke) : _list(list), _stroke(stroke), _halfPixel(0.5f / list.PixelsPerUnit()) {}

  void MoveTo(Vec2 center, float share) {
    _center = center;
    _radius = std::lerp(_stroke.startWidth, _stroke.endWidth, share) / 2;
    _color = _stroke.gradient.At(share) * _stroke.tint;
  }

  void AddStraight(Vec2 heading) { AddRib(LeftOf(heading), -LeftOf(heading)); }

  // Ribs whose two ends swing from one angle off the heading to another.
  void AddCap(Vec2 heading, float from, float to) {
    const int steps = static_cast<int>(std::abs(to - from) / kArcStep);
    for (int step = 0; step <= steps; ++step) {
      const float angle = std::lerp(from, to, static_cast<float>(step) / steps);
      AddRib(Turned(heading, angle), Turned(heading, -angle));
    }
  }

  void AddJoin(Vec2 before, Vec2 after) {
    const float turn = AngleOf({glm::dot(before, after), glm::dot(LeftOf(before), after)});
    if (std::abs(turn) <= kSharpestMitre) return AddStraight((before + after) / (1 + glm::dot(before, after)));
    // A fan fills the outside of the bend; on the inside the two pieces already meet.
    AddStraight(before);
    const int steps = static_cast<int>(std::ceil(std::abs(turn) / kArcStep));
    for (int step = 0; step <= steps; ++step) {
      const Vec2 left = Turned(LeftOf(before), turn * step / steps);
      turn < 0 ? AddRib(left, {}) : AddRib({}, -left);
    }
    AddStraight(after);
  }

  void Flush() {
    const size_t indexCount = kBandIndices.size() / (kMaxRibs - 1) * (_ribs - 1);
    _list.AddTriangles(nullptr, std::span(_vertices).first(_ribs * kRibVertices),
                       std::span(kBandIndices).first(indexCount), _stroke.blend);
    std::copy_n(&_vertices[(_ribs - 1) * kRibVertices], kRibVertices, _vertices.begin());
    _ribs = 1;
  }

 private:
  void AddRib(Vec2 left, Vec2 right) {
    if (_ribs == kMaxRibs) Flush();
    const float solid = std::max(_radius - _halfPixel, 0.f);
    const float clear = _radius + _halfPixel;
    Vertex* rib = &_vertices[_ribs++ * kRibVertices];
    rib[0] = {_center + left * clear, {}, _color.WithAlpha(0)};
    rib[1] = {_center + left * solid, {}, _color};
    rib[2] = {_center + right * solid, {}, _color};
    rib[3] = {_center + right * clear, {}, _color.WithAlpha(0)};
  }

  static inline std::array<Vertex, kMaxRibs * kRibVertices> _vertices;
  DrawList& _list;
  const Stroke& _stroke;
  float _halfPixel;
  int _ribs = 0;
  Vec2 _center{};
  float _radius = 0;
  Color _color;
};

// Calls visit(from, to, length) for every straight piece that is long enough to have a heading.
template <class Visit>
void ForEachPiece(std::span<const Vec2> points, Visit visit) {
  for (size_t from = 0, to = 1; to < points.size(); ++to) {
    const float length = glm::distance(points[from], points[to]);
    if (length >= kShortestPiece) visit(points[std::exchange(from, to)], points[to], length);
  }
}

}  // namespace

void DrawStroke(DrawList& list, std::span<const Vec2> points, const Stroke& stroke) {
  float total = 0;
  ForEachPiece(points, [&](Vec2, Vec2, float length) { total += length; });
  if (total == 0 || list.PixelsPerUnit() <= 0) return;

  Band band(list, stroke);
  band.MoveTo(points.front(), 0);
  float covered = 0;
  Vec2 heading{};
  ForEachPiece(points, [&](Vec2 from, Vec2 to, float length) {
    const Vec2 before = std::exchange(heading, (to - from) / length);
    covered == 0 ? band.AddCap(heading, 180, 90) : band.AddJoin(before, heading);
    const int steps = stroke.gradient.IsPlain() ? 1 : static_cast<int>(std::ceil(kGradientSamples * length / total));
    for (int step = 1; step <= steps; ++step) {
      const float way = length * step / steps;
      band.MoveTo(from + heading * way, (covered + way) / total);
      if (step < steps) band.AddStraight(heading);
    }
    covered += length;
  });
  band.AddCap(heading, 90, 0);
  band.Flush();
}

}  // namespace morvane
