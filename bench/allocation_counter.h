#pragma once

#include <cstddef>

#include <benchmark/benchmark.h>

namespace bench {

/// Reports the heap allocations made during its lifetime as the benchmark's "allocations" per iteration.
class AllocationCounter {
public:
    explicit AllocationCounter(benchmark::State& state);
    ~AllocationCounter();

private:
    benchmark::State& _State;
    std::size_t _AtStart;
};

}  // namespace bench
