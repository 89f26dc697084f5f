/*
 * Checks how an id splits into a unit index in bits 0-11, a group number in bits 12-19 and a
 * symbol number in bits 20-27. Static assertions cover splitting and building. The run-time tests
 * cover classification, table positions and ids with high bits set.
 */
#include "names/unit_id.h"

#include <gtest/gtest.h>

namespace {

namespace unit_id = torvik::platform::core::units::unit_id;

// The helpers are constexpr, so these checks run in the compiler.
static_assert(unit_id::GroupNumber(0x2017) == 2 && unit_id::UnitIndex(0x2017) == 0x17);
static_assert(unit_id::GroupPart(0x302017) == 0x2000 && unit_id::UnitPart(0x302017) == 0x2017);
static_assert(unit_id::SymbolCode(0x2001, 2) == 0x202001);
static_assert(unit_id::GroupId(73) == 0x49000);
static_assert(unit_id::UnitId(0x2000, 0x17) == 0x2017);

TEST(UnitId, ClassifiesByBits0To27) {
    struct Case {
        int id;
        bool group;
        bool unit;
    };
    // -1 is neither kind because its bits 20-27 are set, while 0x80049000 is still a group because
    // bit 31 is ignored.
    Case const cases[] = {
        {0x2000, true, false},
        {0x2001, false, true},
        {0x202001, false, false},
        {0x001, false, true},
        {0x100000, false, false},
        {0, false, false},
        {0x70002000, true, false},
        {0x70002001, false, true},
        {-1, false, false},
        {static_cast<int>(0x80049000u), true, false},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(unit_id::IsGroupId(c.id), c.group);
        EXPECT_EQ(unit_id::IsUnitId(c.id), c.unit);
    }
}

TEST(UnitId, RowAndCellOfIdsWithoutGroupOrIndexAreOutOfEveryTable) {
    EXPECT_EQ(unit_id::GroupRow(0x2017), 1u);
    EXPECT_EQ(unit_id::UnitCell(0x2017), 0x16u);
    // Group number 0 less 1 wraps to a huge unsigned row, so a single upper-bound check rejects
    // it.
    EXPECT_GT(unit_id::GroupRow(0x0017), 0xFFFFu);
    EXPECT_GT(unit_id::UnitCell(0x2000), 0xFFFFu);
    EXPECT_EQ(unit_id::GroupRow(-1), 254u);  // bits 12-19 of -1 are 255
}

// A caller's id may carry bits 28-31, the sign bit among them; building on it keeps them.
TEST(UnitId, BuiltIdsKeepBits28To31) {
    EXPECT_EQ(unit_id::SymbolCode(static_cast<int>(0x80002001u), 3), static_cast<int>(0x80302001u));
    EXPECT_EQ(unit_id::UnitId(static_cast<int>(0xF0002000u), 5), static_cast<int>(0xF0002005u));
    // Adding 1 to -1 would give 0, so the index has to be merged in bitwise.
    EXPECT_EQ(unit_id::UnitId(-1, 1), -1);
}

}  // namespace
