#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/gfx/sprite.h"
#include "engine/tween/ease.h"

namespace morvane {

// How one part stands in its parent.
struct PartPose {
  Vec2 position{};
  float rotation = 0;
  Vec2 scale{1};
  float alpha = 1;
  // Set while a clip replaces the part's picture.
  const Sprite* sprite = nullptr;
};

// A keyframed movement, bound to the parts of one skeleton.
struct Clip {
  enum class Channel { X, Y, Rotation, Scale, ScaleX, ScaleY, Alpha, Sprite };

  struct Key {
    float time;
    float value;
    Sprite sprite;
    Ease ease;  // On the way to this key.
  };

  struct Track {
    size_t part;
    Channel channel;
    // At least one, in order of time. The first and last values hold beyond them, but a sprite waits for its key.
    std::vector<Key> keys;
  };

  struct Cue {
    float time;
    std::string name;
  };

  // Moves the parts from their rest poses to where they are at that time.
  void Apply(float time, std::span<PartPose> poses) const;

  std::string name;
  float length = 0;
  std::vector<Track> tracks;
  // In order of time.
  std::vector<Cue> events;
};

}  // namespace morvane
