/*
 * Runs a particle effect on a node. Each frame LateUpdate first moves the living particles and
 * drops those that have reached the end of their life, then lets RunEmitter spawn new ones, which
 * therefore do not move before the next frame. Random values are drawn once, in Spawn; width and
 * colour are worked out from the age at each draw. Positions are in the node's own space, or in
 * world space with that setting, in which case Draw brings them back through the inverse of the
 * node's transform.
 */
#include "engine/particles/particles.h"

#include "engine/gfx/stroke.h"
#include "engine/scene/world.h"

namespace morvane {
namespace {

// No two effects look alike, yet every run of the game does.
std::uint64_t NextSeed() {
  static Random seeds(0);
  return seeds.Next();
}

}  // namespace

Particles::Particles(ParticleSettings settings) : _settings(std::move(settings)), _random(NextSeed()) {}

// Only sets flags; RunEmitter does the spawning. Forgetting the last position means that a jump
// made before the next emission earns no particles through the spacing. Those still alive are
// kept.
void Particles::Play() {
  _emitting = _burstDue = true;
  _roundTime = _owed = 0;
  _lastWorldPosition.reset();
}

void Particles::Clear() {
  Stop();
  _particles.clear();
}

// Without world space the origin is zero, which is the node's pivot. Spawn drops whatever goes
// over the limit.
void Particles::Emit(int count) {
  const Vec2 origin = _settings.worldSpace ? GetNode().WorldPosition() : Vec2{};
  for (int i = 0; i < count; ++i) Spawn(origin);
}

void Particles::OnEnable() {
  if (_settings.playOnEnable) Play();
}

void Particles::LateUpdate() {
  const float seconds = world::DeltaTime() * _timeScale;
  for (Particle& particle : _particles) Move(particle, seconds);
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
  if (_emitting) RunEmitter(seconds);
}

void Particles::RunEmitter(float seconds) {
  if (std::exchange(_burstDue, false)) Emit(_settings.burst);

  const Vec2 here = GetNode().WorldPosition();
  // In the first frame of a round begun by Play there is no earlier position, so the distance is
  // zero.
  const Vec2 before = std::exchange(_lastWorldPosition, here).value_or(here);
  // A round that does not loop earns only up to its end: at 0.95 of 1 second, a frame of 0.1
  // counts as 0.05. A looping one earns the whole frame, as the surplus belongs to its next round.
  _owed += _settings.rate * (_settings.loop ? seconds : std::clamp(_settings.duration - _roundTime, 0.f, seconds));
  if (_settings.spacing > 0) _owed += glm::distance(before, here) / _settings.spacing;
  // The fraction is carried over: at a rate of 30 and 60 frames a second each frame earns a half,
  // so one particle comes every second frame.
  const int count = static_cast<int>(_owed);
  _owed -= count;
  // Spread over the way that the node came, or a fast one would leave clumps.
  for (int i = 1; i <= count; ++i) {
    // With a count of 4 they land at 1/4, 1/2, 3/4 and the full way, leaving out the start, where
    // the frame before ended.
    Spawn(_settings.worldSpace ? glm::mix(before, here, static_cast<float>(i) / count) : Vec2{});
  }

  _roundTime += seconds;
  if (_roundTime < _settings.duration) return;
  // Keeps the time beyond the end, so that looping rounds do not drift. A loop raises both flags
  // and its burst comes in the next frame; otherwise both fall and emitting ends.
  _roundTime -= _settings.duration;
  _emitting = _burstDue = _settings.loop;
}

void Particles::Spawn(Vec2 origin) {
  if (Count() >= _settings.limit) return;
  _particles.reserve(_settings.limit);
  // One heading serves both the radius and the speed, so particles with a radius fly straight out
  // from it.
  const Vec2 heading = Direction(Pick(_settings.direction));
  const Vec2 inBox{_random.Value() - 0.5f, _random.Value() - 0.5f};
  // The fields are initialised in this order, so moving one changes which random number it gets
  // and thus how a given seed looks.
  Particle particle{
      .position = origin + inBox * _settings.box + heading * Pick(_settings.radius),
      .velocity = heading * Pick(_settings.speed),
      .life = Pick(_settings.life),
      .size = Pick(_settings.size),
      .rotation = Pick(_settings.rotation),
      .spin = Pick(_settings.spin),
      .tumble = Pick(_settings.tumble),
      .color = _settings.colors.empty() ? kWhite : _random.Pick(_settings.colors),
  };
  // Unfilled points would draw a streak from the zero point to the new particle.
  particle.trail.fill(particle.position);
  // WidthOf and ColorOf divide by the life, so it must be above zero.
  if (particle.life > 0) _particles.push_back(particle);
}

void Particles::Move(Particle& particle, float seconds) const {
  particle.sinceTrailPoint += seconds;
  // Notes the position before this frame's movement. With trailSeconds at 0.4 and 8 points, one is
  // noted about every 0.05 seconds, and at most one a frame.
  if (_settings.trailSeconds > 0 && particle.sinceTrailPoint >= _settings.trailSeconds / kTrailPoints) {
    std::shift_right(particle.trail.begin(), particle.trail.end(), 1);
    particle.trail.front() = particle.position;
    particle.sinceTrailPoint = 0;
  }
  particle.age += seconds;
  // The exponential makes drag take the same share of speed over a second however that second is
  // cut into frames.
  particle.velocity = (particle.velocity + _settings.gravity * seconds) * std::exp(-_settings.drag * seconds);
  particle.position += particle.velocity * seconds;
  particle.rotation += particle.spin * seconds;
}

float Particles::WidthOf(const Particle& particle) const {
  const Curve& curve = _settings.sizeOverLife;
  return particle.size * (curve.keys.empty() ? 1 : curve.Evaluate(particle.age / particle.life));
}

Color Particles::ColorOf(const Particle& particle) const {
  return particle.color * _settings.colorOverLife.At(particle.age / particle.life);
}

void Particles::DrawTrail(DrawList& list, const Particle& particle, const Transform& toLocal) const {
  static const Gradient fading{kWhite, kWhite.WithAlpha(0)};
  // The first point is the particle's present position, which keeps the streak attached to it
  // between noted points.
  std::array<Vec2, kTrailPoints + 1> points{toLocal.Apply(particle.position)};
  std::ranges::transform(particle.trail, points.begin() + 1, [&](Vec2 point) { return toLocal.Apply(point); });
  // The length of the axis undoes the node's scale in world space: in a node scaled by 2 it is
  // 0.5. Otherwise it is 1.
  const float width = WidthOf(particle) * _settings.trailWidth * glm::length(toLocal.xAxis);
  DrawStroke(list, points, {width, 0, fading, ColorOf(particle), _settings.blend});
}

void Particles::Draw(DrawList& list, const Rect&) {
  if (_particles.empty()) return;
  const Transform toLocal = _settings.worldSpace ? GetNode().WorldTransform().Inverse() : Transform{};
  if (_settings.trailSeconds > 0) {
    for (const Particle& particle : _particles) DrawTrail(list, particle, toLocal);
  }
  const Sprite& sprite = _settings.sprite;
  // An effect without a sprite may still consist of trails.
  if (!sprite) return;
  // A sprite of 64 by 32 becomes 1 by 0.5, so scaling by the particle's width gives its size
  // directly.
  const Rect oneUnitWide = Rect::Around({}, sprite.Size() / sprite.Size().x);
  for (const Particle& particle : _particles) {
    // Turning over squeezes the height: at a tumble of 180, it is edge-on after half a second and
    // upside down after one.
    const Vec2 scale = WidthOf(particle) * Vec2(1, std::cos(Radians(particle.tumble * particle.age)));
    list.AddSprite(sprite, oneUnitWide, ColorOf(particle),
                   toLocal * Transform::From(particle.position, particle.rotation, scale), _settings.blend);
  }
}

}  // namespace morvane
