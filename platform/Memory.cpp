#include "platform/Memory.h"

#include <malloc.h>

namespace skrim {
namespace {

/// Frames and stills are larger; the allocator's own threshold rises to each one freed, and then keeps them.
constexpr int kMappedBytes = 1 << 20;
constexpr int kArenas = 2;

} // namespace

void returnLargeFreedBuffers()
{
    mallopt(M_MMAP_THRESHOLD, kMappedBytes);
    mallopt(M_ARENA_MAX, kArenas);
}

} // namespace skrim
