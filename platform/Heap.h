// Tunes the C library's allocator for a program that keeps trading megabytes of pixels.
#pragma once

namespace platform {

// Lets a new picture have the memory of a dropped one, whichever thread decodes it. Fresh pages
// from the system take as long to touch as the picture takes to decode, and a heap for each thread
// adds half to the peak. To be called before any thread starts.
void reuseLargeBlocks();

// Hands what is free back to the system, for a moment at which much has just been let go.
void trimHeap();

// Does so only if the holes that dropped pictures have left have grown beyond what the next scene
// can use. Otherwise they would add up over a long sitting.
void limitHeapSlack();

}  // namespace platform
