#include "HeapGrowth.h"

#include <cstdlib>  // defines __GLIBC__ with the C library's headers
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {
// Blocks from this size on get a mapping of their own; smaller ones come from the heaps.
constexpr int OwnMappingFrom = 1024 * 1024;
}  // namespace

void GrowHeapsInLargeSteps() {
#if defined(__GLIBC__)
  constexpr int step = 8 * 1024 * 1024;
  mallopt(M_TOP_PAD, step);
  mallopt(M_MMAP_THRESHOLD, OwnMappingFrom);
#endif
}

void OpenThreadHeap() {
#if defined(__GLIBC__)
  // Small enough to come from the thread's heap, whose largest size on 64-bit systems is 64 MB;
  // each block opens its part of the room in one step.
  constexpr std::size_t block = OwnMappingFrom - 64 * 1024, room = 60 * 1024 * 1024;
  std::vector<void*> blocks;
  blocks.reserve(room / block);
  for (std::size_t taken = 0; taken < room; taken += block) blocks.push_back(std::malloc(block));
  for (void* b : blocks) std::free(b);
#endif
}
