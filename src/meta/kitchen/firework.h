#pragma once

#include "engine/scene/node.h"

namespace morvane::meta {

// The kinds of burst that greet a souvenir or a finished order.
enum class FireworkKind { Small, Large };

// One burst of sparks and confetti under `parent`, which removes itself once it has died away.
void PlayFirework(Node& parent, Vec2 anchoredPosition, FireworkKind kind);

}  // namespace morvane::meta
