#pragma once

namespace morvane::host {

// Gives the memory that the heap holds freed back to the system, where the system's allocator keeps it otherwise. It
// walks the whole heap, so it is for a quiet moment such as the start of a level, not for every frame.
void ReturnFreedMemory();

}  // namespace morvane::host
