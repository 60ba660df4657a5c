#pragma once

#include "engine/gfx/texture.h"

namespace morvane {
class Node;
}

// Draws the scene tree with the GL context that is current.
namespace morvane::renderer {

// Draws the world into the window; the caller swaps the buffers.
void DrawFrame();
// Waits until what was drawn is done, as swapping to a display would wait for the frame before. For a loop that
// draws frames without showing them.
void Finish();
// The draw calls of the last frame.
int DrawCalls();

// The world as the window would show it.
Picture Screenshot();
// One node's rectangle with everything below it. The node may be hidden, but must be active.
Picture DrawToPicture(Node& node, int width, int height);

// Frees what the graphics card holds, before the context goes.
void Shutdown();

}  // namespace morvane::renderer
