/*
 * Checks that a registry build owns its memory, both when it succeeds and when it runs out. Arm
 * starts the counting, and with an argument n also makes the n-th allocation fail; Disarm stops it
 * and returns the totals. A failed registry build shows as a null pointer, whereas a failed Clone
 * throws to its caller.
 */
#include <iostream>
#include <new>

#include <gtest/gtest.h>

#include "units/units_config.h"

#include "registry/units_config_access.h"
#include "support/counting_allocator.h"

namespace units = torvik::platform::core::units;
using units::UnitsConfig;
using units::UnitsConfigAccess;

TEST(RegistryMemory, TeardownFreesEveryBlockOfTheBuild) {
    units_test::Arm();
    auto config = UnitsConfigAccess::Create();
    auto const built = units_test::Disarm();
    ASSERT_NE(config, nullptr);
    // 807 holders and 807 converters at the least.
    EXPECT_GE(built.allocations, 2u * 807u);
    std::cout << "a registry build holds " << built.live << " blocks (" << built.allocations
              << " allocations, " << built.bytes << " bytes allocated)\n";

    // Count the teardown together with a fresh build so that its frees are of counted blocks.
    auto const cycle = units_test::Count([] { UnitsConfigAccess::Create().reset(); });
    EXPECT_EQ(cycle.allocations, built.allocations);
    EXPECT_EQ(cycle.frees, cycle.allocations);
    EXPECT_EQ(cycle.live, 0);
}

TEST(RegistryMemory, OutOfMemoryAtAnyAllocationLeavesNoRegistryAndNoLeak) {
    auto const full = units_test::Count([] { UnitsConfigAccess::Create().reset(); });
    ASSERT_GT(full.allocations, 0u);
    // The count from a full build bounds the loop, which relies on every build making the same
    // number of allocations. Each n must then hit a real allocation, as FailureInjected confirms.
    for (std::size_t n = 1; n <= full.allocations; ++n) {
        units_test::Arm(n);
        auto config = UnitsConfigAccess::Create();
        auto const stats = units_test::Disarm();
        ASSERT_TRUE(units_test::FailureInjected()) << "allocation " << n;
        ASSERT_EQ(config, nullptr) << "allocation " << n;
        ASSERT_EQ(stats.live, 0) << "allocation " << n << " leaked";
    }
    // A complete build after all the failures shows that none of them left state behind that
    // spoils a later one.
    auto const config = UnitsConfigAccess::Create();
    ASSERT_NE(config, nullptr);
    EXPECT_NE(config->FindConverter(0x2001), nullptr);
    EXPECT_EQ(UnitsConfigAccess::Converters(*config).size(), 73u);
    std::cout << "failed each of the " << full.allocations << " allocations of a build\n";
}

TEST(RegistryMemory, CloneReportsOutOfMemoryToTheCallerWithoutLeaking) {
    auto const* registry = UnitsConfig::GetInstance();
    ASSERT_NE(registry, nullptr);
    for (int id : {0x2001, 0x2A002}) {  // a GenericConverter and a LinearConverter
        SCOPED_TRACE(id);
        auto const* converter = registry->FindConverter(id);
        ASSERT_NE(converter, nullptr);
        // Armed only after the registry and the converter have been fetched, so the failing
        // allocation is the first one Clone makes.
        units_test::Arm(1);
        EXPECT_THROW(converter->Clone(), std::bad_alloc);
        EXPECT_EQ(units_test::Disarm().live, 0);
    }
}
