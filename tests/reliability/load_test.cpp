#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

#include <dlfcn.h>
#include <gtest/gtest.h>

#include "support/counting_allocator.h"

namespace {

using ConvertFn = std::int32_t (*)(double, std::int32_t, double*, std::int32_t);
using GetInstanceFn = void const* (*)();

constexpr char kGetInstance[] = "_ZN6torvik8platform4core5units11UnitsConfig11GetInstanceEv";

// One loaded copy of the library, unloaded when it goes out of scope.
class Library {
public:
    Library() : m_handle(dlopen(UNITS_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL)) {}
    ~Library() {
        if (m_handle != nullptr) {
            dlclose(m_handle);
        }
    }
    Library(Library const&) = delete;
    Library& operator=(Library const&) = delete;

    bool Loaded() const { return m_handle != nullptr; }
    ConvertFn Convert() const { return reinterpret_cast<ConvertFn>(dlsym(m_handle, "Convert")); }
    void const* Instance() const {
        auto const get = reinterpret_cast<GetInstanceFn>(dlsym(m_handle, kGetInstance));
        return get == nullptr ? nullptr : get();
    }

private:
    void* m_handle;
};

bool StillLoaded() {
    void* handle = dlopen(UNITS_LIBRARY_PATH, RTLD_NOW | RTLD_NOLOAD);
    if (handle != nullptr) {
        dlclose(handle);
    }
    return handle != nullptr;
}

long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return -1;
}

// Loads, converts 2.5 m to km, checks the result and unloads.
void LoadConvertUnload() {
    Library library;
    ASSERT_TRUE(library.Loaded()) << dlerror();
    ASSERT_NE(library.Instance(), nullptr);
    double km = 0.0;
    ASSERT_EQ(library.Convert()(2.5, 0x2001, &km, 0x2009), 0);
    ASSERT_EQ(km, 0.0025);
}

}  // namespace

TEST(Load, ThousandLoadUnloadCyclesNeitherLeakNorGrow) {
    for (int i = 0; i < 50; ++i) {  // let the allocator and the loader reach their steady state
        LoadConvertUnload();
    }
    long const before = ResidentKiB();
    units_test::Arm();
    for (int i = 0; i < 1000; ++i) {
        LoadConvertUnload();
    }
    auto const stats = units_test::Disarm();
    long const after = ResidentKiB();
    std::printf("1000 cycles: resident %ld KiB before, %ld KiB after; %zu allocations, %lld live\n",
                before,
                after,
                stats.allocations,
                stats.live);
    EXPECT_EQ(stats.live, 0);
    EXPECT_FALSE(StillLoaded()) << "the library stays mapped after dlclose";
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    // Sanitizer runtimes keep freed memory in quarantine, so only a plain build can tell.
    EXPECT_LT(after - before, 512) << "resident memory grew over 1000 load/unload cycles";
#endif
}

TEST(Load, OutOfMemoryAtAnyAllocationOfTheLoadLeavesTheLibraryUsableWithoutRegistry) {
    units_test::Arm();
    LoadConvertUnload();
    auto const full = units_test::Disarm();
    ASSERT_GT(full.allocations, 0u);

    for (std::size_t n = 1; n <= full.allocations; ++n) {
        units_test::Arm(n);
        {
            Library library;
            ASSERT_TRUE(library.Loaded()) << "allocation " << n << ": " << dlerror();
            ASSERT_TRUE(units_test::FailureInjected());
            ASSERT_EQ(library.Instance(), nullptr) << "allocation " << n;
            double result = 1.0;
            ASSERT_EQ(library.Convert()(2.5, 0x2001, &result, 0x2009), 4) << "allocation " << n;
            ASSERT_EQ(result, 0.0);
            ASSERT_EQ(library.Convert()(2.5, 0x2001, &result, 0x102001), 0);
            ASSERT_EQ(result, 2.5);
        }
        auto const stats = units_test::Disarm();
        ASSERT_EQ(stats.live, 0) << "allocation " << n << " leaked";
    }
    LoadConvertUnload();
    std::printf("failed each of the %zu allocations of a load\n", full.allocations);
}
