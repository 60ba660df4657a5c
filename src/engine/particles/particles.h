#pragma once

#include <array>
#include <optional>

#include "engine/particles/particle_settings.h"
#include "engine/scene/graphic.h"
#include "engine/util/random.h"

namespace morvane {

// Emits, moves and draws particles. It has a source of chance of its own, so effects never change the course of a game.
// When it stops running, its particles go.
class Particles : public Graphic {
 public:
  explicit Particles(ParticleSettings settings = {});

  // May be changed at any time: the sprite, the colours, the rate.
  ParticleSettings& Settings() { return _settings; }
  // Of one round of emitting; the last particles live on after it.
  float Duration() const { return _settings.duration; }

  // Begins a round. The burst comes at the end of this frame, so the node may still be moved into place.
  void Play();
  // Emits no more and lets the living run out.
  void Stop() { _emitting = false; }
  // Stops, and removes the living too.
  void Clear();
  // Adds this many at once, playing or not.
  void Emit(int count);
  void SetTimeScale(float scale) { _timeScale = scale; }

  // Emitting, or some still live.
  bool IsPlaying() const { return _emitting || !_particles.empty(); }
  int Count() const { return static_cast<int>(_particles.size()); }

  void Draw(DrawList& list, const Rect& rect) override;

 private:
  static constexpr int kTrailPoints = 8;

  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float life;
    float size;
    float rotation;
    float spin;
    float tumble;
    Color color;
    float age = 0;
    // Earlier positions, the latest first.
    std::array<Vec2, kTrailPoints> trail{};
    float sinceTrailPoint = 0;
  };

  void OnEnable() override;
  void OnDisable() override { Clear(); }
  void LateUpdate() override;

  void RunEmitter(float seconds);
  void Spawn(Vec2 origin);
  void Move(Particle& particle, float seconds) const;
  void DrawTrail(DrawList& list, const Particle& particle, const Transform& toLocal) const;
  float WidthOf(const Particle& particle) const;
  Color ColorOf(const Particle& particle) const;
  float Pick(const Between& range) { return _random.Range(range.min, range.max); }

  ParticleSettings _settings;
  Random _random;
  std::vector<Particle> _particles;
  float _timeScale = 1;
  bool _emitting = false;
  bool _burstDue = false;
  float _roundTime = 0;
  // The fraction of a particle that the rate and the spacing have earned so far.
  float _owed = 0;
  std::optional<Vec2> _lastWorldPosition;
};

}  // namespace morvane
