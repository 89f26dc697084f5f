#pragma once

#include <cstddef>

// Replaces the global operator new and delete of the test binary that links
// counting_allocator.cpp: counts allocations while armed and can make the n-th one throw
// std::bad_alloc. Single-threaded use only.
namespace units_test {

struct AllocationStats {
    std::size_t allocations = 0;  // successful allocations since Arm
    std::size_t frees = 0;        // frees since Arm of blocks allocated while armed
    std::size_t bytes = 0;        // bytes of those allocations
    long long live = 0;           // allocations minus frees since Arm
};

// Starts counting; when fail_at is not 0, the fail_at-th allocation from now throws.
void Arm(std::size_t fail_at = 0);
// Stops counting and returns what was seen.
AllocationStats Disarm();
// Whether an armed allocation was made to fail.
bool FailureInjected();

// Calls f() with counting on and returns the statistics.
template <typename F>
AllocationStats Count(F&& f) {
    Arm();
    f();
    return Disarm();
}

}  // namespace units_test
