#pragma once

// How the process takes memory from the system.

#include <cstddef>

namespace backend {

// Blocks from this size up are mapped on their own.
constexpr std::size_t kMappedBlockSize = 256 * 1024;
// Free memory at the heap's top is kept up to this much.
constexpr std::size_t kKeptHeapTop = 64 * 1024 * 1024;

// Every block from 256 KiB up (decoded pictures, the GL driver's texture
// storage) is mapped on its own and goes back to the system when freed.
// The C library otherwise raises that threshold after the first such block
// is freed, and pictures loaded and released screen after screen then
// fragment the heap: the process grows by megabytes at each change of
// screen although nothing stays allocated.
// Free memory at the heap's top is kept, up to 64 MiB, instead of going back
// to the system at every free: the GL driver frees and takes again about a
// megabyte of small blocks a frame, and giving that back costs a system
// call, the pages' faults when they are taken again, and a flush of every
// core's address cache. The pages kept are ones the next frame uses; a
// change of screen still gives all free memory back
// (ReturnFreeMemoryToTheSystem). Call once, before anything large is
// allocated.
void ReturnLargeBlocksToTheSystem();

// Gives the pages of freed heap memory back to the system, holes between
// blocks still in use included. For the moments a screen's pictures have
// just been released; it walks the whole heap, so not once a frame.
void ReturnFreeMemoryToTheSystem();

} // namespace backend
