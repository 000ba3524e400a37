#include "host/heap.h"

#include <cstdlib>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace host {
namespace {

constexpr int MiB = 1 << 20;
/// About what is in use while the logo stands. With much more, the title's backdrop would find room in it too, and its
/// memory would stay resident all through the game.
constexpr int ReservedBytes = 28 * MiB;
constexpr int MostBytesOnHeap = 2 * MiB;

}  // namespace

void PrepareHeap() {
    mallopt(M_TRIM_THRESHOLD, 2 * ReservedBytes);

    // Once freed, the block is the top of the heap, from which all that follows is cut.
    mallopt(M_MMAP_THRESHOLD, 2 * ReservedBytes);
    if (void* block = std::aligned_alloc(sysconf(_SC_PAGESIZE), ReservedBytes)) {
        madvise(block, ReservedBytes, MADV_HUGEPAGE);
        std::free(block);
    }
    mallopt(M_MMAP_THRESHOLD, MostBytesOnHeap);
}

void TrimHeap() {
    malloc_trim(0);
}

}  // namespace host
