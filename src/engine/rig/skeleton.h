#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/gfx/sprite.h"
#include "engine/rig/clip.h"

namespace morvane {

// What one file in assets/rigs says, shared by every Rig that shows it. Its faults are logged errors.
struct Skeleton {
  struct Part {
    std::string name;
    std::optional<size_t> parent;
    Sprite sprite;  // A bone has none.
    Vec2 pivot;
    PartPose rest;
  };
  // The parts that take another sprite.
  using Skin = std::map<size_t, Sprite>;
  // A part that closes now and then, as eyes blink: it shows `shut` for a moment.
  struct Blink {
    size_t part = 0;
    Sprite shut;
  };

  // Read once and kept for good. An empty name gives a skeleton without parts.
  static const Skeleton& Named(std::string_view name);

  std::optional<size_t> FindPart(std::string_view part) const;

  std::string name;
  Vec2 size{};
  // In drawing order.
  std::vector<Part> parts;
  // The parts' indices, each after its parent's.
  std::vector<size_t> parentsFirst;
  std::map<std::string, Skin, std::less<>> skins;
  std::map<std::string, Clip, std::less<>> clips;
  std::optional<Blink> blink;
};

}  // namespace morvane
