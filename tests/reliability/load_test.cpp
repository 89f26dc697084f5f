/*
 * Loads the units library with dlopen again and again under the counting allocator and checks that
 * each unload gives everything back. One test repeats a full load, convert and unload cycle; the
 * other measures one cycle, then reloads once per allocation with that allocation made to fail.
 * Counting has to start before the load and stop after the unload, or the live count would miss
 * one end of a block's life.
 */
#include <cstddef>
#include <cstdio>

#include <gtest/gtest.h>

#include "units/convert.h"
#include "units/units_config.h"

#include "support/counting_allocator.h"
#include "support/loaded_library.h"

namespace {

using units_test::LoadedLibrary;
using ConvertFunction = decltype(&Convert);
using GetInstanceFunction = decltype(&torvik::platform::core::units::UnitsConfig::GetInstance);

// Spelled out, so that a change of the exported name fails here instead of leaving the
// out-of-memory test without its registry check.
constexpr char kGetInstance[] = "_ZN6torvik8platform4core5units11UnitsConfig11GetInstanceEv";

// A null member means the symbol was not found; the addresses hold only while the library stays
// loaded.
struct EntryPoints {
    ConvertFunction convert = nullptr;
    GetInstanceFunction getInstance = nullptr;
};

EntryPoints Find(LoadedLibrary const& library) {
    return {library.Find<ConvertFunction>("Convert"),
            library.Find<GetInstanceFunction>(kGetInstance)};
}

// Loads, converts 2.5 m to km and unloads: "" when all went well, else what did not. It
// allocates nothing of its own, so it can run while the allocator counts.
char const* LoadConvertUnload() {
    LoadedLibrary library;
    if (!library.Loaded()) {
        return "dlopen failed";
    }
    EntryPoints const entry = Find(library);
    if (entry.convert == nullptr || entry.getInstance == nullptr) {
        return "an entry point is not exported";
    }
    if (entry.getInstance() == nullptr) {
        return "no registry";
    }
    double km = 0.0;
    // The comparison is exact, so a result one rounding step off 0.0025 already fails.
    if (entry.convert(2.5, 0x2001, &km, 0x2009) != 0 || km != 0.0025) {
        return "2.5 m did not convert to 0.0025 km";
    }
    return "";
}

}  // namespace

TEST(Load, ThousandLoadUnloadCyclesLeaveNoBlockAndNoMapping) {
    units_test::Arm();
    for (int i = 0; i < 1000; ++i) {
        ASSERT_STREQ(LoadConvertUnload(), "") << "cycle " << i << ": " << units_test::Error();
    }
    auto const stats = units_test::Disarm();
    // Without this check a live count of 0 could simply mean that the library's allocations bypass
    // the counter.
    EXPECT_GE(stats.allocations, 1000u) << "the counting allocator does not see the loads";
    EXPECT_EQ(stats.live, 0) << "blocks left after 1000 load/unload cycles";
    EXPECT_FALSE(units_test::IsMapped()) << "the library stays mapped after dlclose";
}

TEST(Load, OutOfMemoryAtAnyAllocationOfTheLoadLeavesTheLibraryUsableWithoutRegistry) {
    units_test::Arm();
    ASSERT_STREQ(LoadConvertUnload(), "") << units_test::Error();
    auto const full = units_test::Disarm();
    ASSERT_GT(full.allocations, 0u);

    // If a cycle makes 7 allocations, n runs from 1 to 7 and each takes its turn to fail.
    for (std::size_t n = 1; n <= full.allocations; ++n) {
        SCOPED_TRACE(n);
        units_test::Arm(n);
        {
            // The inner scope unloads the library before Disarm reads the live count; blocks of a
            // library still loaded would look like leaks.
            LoadedLibrary library;
            ASSERT_TRUE(library.Loaded()) << units_test::Error();
            EntryPoints const entry = Find(library);
            ASSERT_NE(entry.convert, nullptr);
            ASSERT_NE(entry.getInstance, nullptr) << kGetInstance << " is not exported";
            // The failure must have struck by now, so each allocation counted above has to happen
            // during the load or the lookups, before any conversion.
            ASSERT_TRUE(units_test::FailureInjected());
            ASSERT_EQ(entry.getInstance(), nullptr);
            // Starts at 1.0 so that the 0.0 expected below can only come from the failing call.
            double result = 1.0;
            ASSERT_EQ(entry.convert(2.5, 0x2001, &result, 0x2009), 4);
            ASSERT_EQ(result, 0.0);
            // This pair converts even without a registry, while the pair above returns 4.
            ASSERT_EQ(entry.convert(2.5, 0x2001, &result, 0x102001), 0);
            ASSERT_EQ(result, 2.5);
        }
        auto const stats = units_test::Disarm();
        ASSERT_EQ(stats.live, 0) << "leaked";
    }
    ASSERT_STREQ(LoadConvertUnload(), "") << units_test::Error();
    std::printf("failed each of the %zu allocations of a load\n", full.allocations);
}
