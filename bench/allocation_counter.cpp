/*
 * Replaces the program's global operator new and delete so that heap allocations are counted, and
 * reports how many fell between a counter's construction and its destruction.
 */
#include "allocation_counter.h"

#include <cstdlib>
#include <new>

namespace {
// Each thread has its own count, so work on other threads is not included.
thread_local std::size_t allocations = 0;
}

[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

namespace bench {

AllocationCounter::AllocationCounter(benchmark::State& state) : _State(state), _AtStart(allocations) {}

AllocationCounter::~AllocationCounter() {
    const auto made = static_cast<double>(allocations - _AtStart);
    _State.counters["allocations"] = benchmark::Counter(made, benchmark::Counter::kAvgIterations);
}

}  // namespace bench
