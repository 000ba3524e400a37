/*
 * Reports the use of an empty handle on stderr and aborts, so the caller never continues.
 */
#include "engine/base/handle.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

void detail::UsedEmptyHandle() {
    std::fputs("An empty handle was used.\n", stderr);
    std::abort();
}

}  // namespace engine
