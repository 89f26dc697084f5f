// One measurement of the load benchmark, in a process of its own: loads the library named on
// the command line, converts once through its Convert, unloads it, and prints on one line the
// nanoseconds of the whole and of each step, the heap that the loaded library held (as malloc
// counts it), the operator new calls of the load and the bytes they asked for that were still
// live once it was loaded, and the status of the conversion.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>

#include <dlfcn.h>
#include <malloc.h>
#include <time.h>

namespace {

std::size_t g_news = 0;
long long g_liveBytes = 0;  // asked for by operator new, less what sized deletes gave back

long long Now() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

// Bytes in use in the heap, in the arena and in blocks of their own.
std::size_t HeapInUse() {
    struct mallinfo2 const info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

void* Allocate(std::size_t size) {
    ++g_news;
    g_liveBytes += static_cast<long long>(size);
    void* p = std::malloc(size == 0 ? 1 : size);
    if (p == nullptr) {
        throw std::bad_alloc();
    }
    return p;
}

}  // namespace

// The loaded library's operator new resolves to these, so its allocations are counted.
void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t size) noexcept {
    g_liveBytes -= p == nullptr ? 0 : static_cast<long long>(size);
    std::free(p);
}
void operator delete[](void* p, std::size_t size) noexcept {
    g_liveBytes -= p == nullptr ? 0 : static_cast<long long>(size);
    std::free(p);
}

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s LIBRARY\n", argv[0]);
        return 2;
    }
    using ConvertFn = std::int32_t (*)(double, std::int32_t, double*, std::int32_t);

    std::size_t const heapBefore = HeapInUse();
    std::size_t const newsBefore = g_news;
    long long const liveBefore = g_liveBytes;
    long long const start = Now();
    void* handle = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    long long const opened = Now();
    if (handle == nullptr) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 1;
    }
    auto const convert = reinterpret_cast<ConvertFn>(dlsym(handle, "Convert"));
    double result = 0.0;
    std::int32_t const code = convert == nullptr ? -1 : convert(2.5, 0x2001, &result, 0x2009);
    long long const converted = Now();

    std::size_t const heapHeld = HeapInUse() - heapBefore;
    std::size_t const news = g_news - newsBefore;
    long long const liveBytes = g_liveBytes - liveBefore;

    long long const closing = Now();
    dlclose(handle);
    long long const closed = Now();

    std::printf("%lld %lld %lld %lld %zu %zu %lld %d\n",
                (converted - start) + (closed - closing),
                opened - start,
                converted - opened,
                closed - closing,
                heapHeld,
                news,
                liveBytes,
                static_cast<int>(code));
    return 0;
}
