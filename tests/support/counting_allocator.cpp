/*
 * Puts a header in front of each block that the operators below hand out, counts blocks while
 * armed and can make one chosen allocation fail. The new forms all end in Allocate and the delete
 * forms in Free, which relies on finding that header. The state is plain globals without locking;
 * Arm resets it, and Disarm stops the count but leaves the injected flag readable until the next
 * Arm.
 */
#include "support/counting_allocator.h"

#include <cstdlib>
#include <new>

namespace units_test {
namespace {

// A header in front of every block records whether it was allocated while counting, so that
// frees of older blocks do not unbalance the count.
struct alignas(std::max_align_t) Header {
    std::size_t size;
    bool counted;
};

bool g_armed = false;
bool g_injected = false;
std::size_t g_fail_at = 0;
AllocationStats g_stats;

void* Allocate(std::size_t size) {
    // The count holds successes only, so with g_fail_at at 3 two allocations succeed and the third
    // throws. Clearing g_fail_at limits this to one failure; the failed call is not counted, so
    // the next would match again.
    if (g_armed && g_fail_at != 0 && g_stats.allocations + 1 == g_fail_at) {
        g_fail_at = 0;
        g_injected = true;
        throw std::bad_alloc();
    }
    auto* header = static_cast<Header*>(std::malloc(sizeof(Header) + size));
    if (header == nullptr) {
        throw std::bad_alloc();
    }
    header->size = size;
    header->counted = g_armed;
    if (g_armed) {
        ++g_stats.allocations;
        g_stats.bytes += size;
        ++g_stats.live;
    }
    // The header's size is a multiple of the strictest fundamental alignment, so the memory behind
    // it is aligned as malloc's is.
    return header + 1;
}

void Free(void* p) noexcept {
    if (p == nullptr) {
        return;
    }
    Header* header = static_cast<Header*>(p) - 1;
    if (header->counted && g_armed) {
        ++g_stats.frees;
        --g_stats.live;
    }
    std::free(header);
}

}  // namespace

void Arm(std::size_t fail_at) {
    g_stats = AllocationStats{};
    g_fail_at = fail_at;
    g_injected = false;
    g_armed = true;
}

AllocationStats Disarm() {
    g_armed = false;
    g_fail_at = 0;
    return g_stats;
}

bool FailureInjected() {
    return g_injected;
}

}  // namespace units_test

void* operator new(std::size_t size) {
    return units_test::Allocate(size);
}
void* operator new[](std::size_t size) {
    return units_test::Allocate(size);
}
// An injected failure surfaces here as null instead of an exception, and FailureInjected still
// reports it.
void* operator new(std::size_t size, std::nothrow_t const&) noexcept {
    try {
        return units_test::Allocate(size);
    } catch (std::bad_alloc const&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, std::nothrow_t const&) noexcept {
    return operator new(size, std::nothrow);
}
void operator delete(void* p) noexcept {
    units_test::Free(p);
}
void operator delete[](void* p) noexcept {
    units_test::Free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    units_test::Free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    units_test::Free(p);
}
void operator delete(void* p, std::nothrow_t const&) noexcept {
    units_test::Free(p);
}
void operator delete[](void* p, std::nothrow_t const&) noexcept {
    units_test::Free(p);
}
