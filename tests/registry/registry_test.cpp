/*
 * Checks the table of converters, the lookup by id and the map from dimension exponents to groups.
 * The table has one row per group and one cell per unit, both counted from 0, while group numbers
 * and unit indexes in ids start at 1. The expected row lengths come from the names registry, so
 * the two registries are checked against each other. Tests that only read use the shared registry;
 * the one that registers groups builds its own.
 */
#include "support/registry.h"

#include <set>

#include <gtest/gtest.h>

#include "units/units_config.h"

#include "names/unit_id.h"
#include "registry/converter_holder.h"
#include "registry/units_config_access.h"

namespace units = torvik::platform::core::units;
using units::DimTagKey;
using units::Quantity;
using units::teGroup;
using units::UnitsConfig;
using units::UnitsConfigAccess;

namespace {

using units_test::Registry;

// The unit count of group row r, as the names registry records it.
int UnitCount(int r) {
    // Row r belongs to group number r + 1: row 1 gives id 0x2000, Length, with 66 units.
    auto const group = teGroup{units::unit_id::GroupId(r + 1)};
    return static_cast<int>(Registry().GetUnitsGlobalNames().unitCount(group));
}

}  // namespace

TEST(UnitsConfig, GetInstanceIsStable) {
    EXPECT_NE(UnitsConfig::GetInstance(), nullptr);
    EXPECT_EQ(UnitsConfig::GetInstance(), UnitsConfig::GetInstance());
}

TEST(UnitsConfig, TableHasOneRowPerGroupAndOneCellPerUnit) {
    auto const& rows = UnitsConfigAccess::Converters(Registry());
    ASSERT_EQ(rows.size(), 73u);
    int total = 0;
    for (int r = 0; r < units::kGroupCount; ++r) {
        SCOPED_TRACE(r);
        ASSERT_EQ(rows[r].size(), static_cast<std::size_t>(UnitCount(r)));
        total += UnitCount(r);
    }
    EXPECT_EQ(total, 807);
    EXPECT_EQ(rows[0].size(), 1u);   // "Dimensionless"
    EXPECT_EQ(rows[1].size(), 66u);  // "Length"
    EXPECT_EQ(rows[3].size(), 97u);  // "Volume"
}

TEST(FindConverter, FindsEveryUnitAsADistinctConverter) {
    std::set<units::UnitConverter const*> seen;
    for (int r = 0; r < units::kGroupCount; ++r) {
        for (int index = 1; index <= UnitCount(r); ++index) {
            int const id = units::unit_id::GroupId(r + 1) | index;
            SCOPED_TRACE(id);
            auto const* converter = Registry().FindConverter(id);
            ASSERT_NE(converter, nullptr);
            // The set rejects a pointer it already holds, so two ids sharing one converter would
            // fail here even if neither lookup returned null.
            EXPECT_TRUE(seen.insert(converter).second);
            EXPECT_EQ(converter,
                      UnitsConfigAccess::Converters(Registry())[r][index - 1]->m_converter);
        }
    }
    EXPECT_EQ(seen.size(), 807u);
}

TEST(FindConverter, IgnoresBits20To31) {
    auto const* meter = Registry().FindConverter(0x2001);
    ASSERT_NE(meter, nullptr);
    for (unsigned int high : {0x00100000u, 0x0FF00000u, 0x10000000u, 0xF0000000u, 0xFFF00000u}) {
        SCOPED_TRACE(high);
        EXPECT_EQ(Registry().FindConverter(static_cast<int>(high | 0x2001u)), meter);
    }
    // These are the edges of the table: the only unit of the first group, the last of Length (0x42
    // is 66) and the last of the last group.
    EXPECT_NE(Registry().FindConverter(0x1001), nullptr);
    EXPECT_NE(Registry().FindConverter(0x2042), nullptr);
    EXPECT_NE(Registry().FindConverter(0x49003), nullptr);
}

TEST(FindConverter, ReturnsNullOutsideTheTable) {
    // Each id misses in its own way: 0x2043 is one past Length's 66 units, 0x2000 has index 0,
    // 0xFFF has group 0 and 0x4A001 has group 74 of 73. With bits 20-31 ignored, -1 still asks for
    // group 255.
    for (int id : {0x2043, 0x2000, 0, 0x4A001, -1, 0xFF001, 0x1002, 0x49004, 0xFFF}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(Registry().FindConverter(id), nullptr);
    }
}

// The first differing exponent decides, so -1 followed by fives sorts before all zeros. Comparing
// the exponents as unsigned values or raw bytes would put -1 last.
TEST(DimTagKey, OrdersLexicographicallyBySignedExponents) {
    units::DimTag const zero = {};
    units::DimTag const negativeLength = {-1, 5, 5, 5, 5, 5, 5};
    units::DimTag const negativeLuminous = {0, 0, 0, 0, 0, 0, -1};
    units::DimTag const length = {1, 0, 0, 0, 0, 0, 0};
    EXPECT_TRUE(DimTagKey(negativeLength) < DimTagKey(zero));
    EXPECT_FALSE(DimTagKey(zero) < DimTagKey(negativeLength));
    EXPECT_TRUE(DimTagKey(negativeLuminous) < DimTagKey(zero));
    EXPECT_TRUE(DimTagKey(zero) < DimTagKey(length));
    EXPECT_FALSE(DimTagKey(length) < DimTagKey(length));
}

// A set of exponents identifies a group only while it has been registered once. A second
// registration makes the answer 0, even with the same group id, and a third does not bring a group
// back.
TEST(RegisterUnitGroup, FirstRegistrationNamesTheGroupAndLaterOnesLeaveZero) {
    auto const config = UnitsConfigAccess::Create();
    ASSERT_NE(config, nullptr);
    units::DimTag const tag = {4, 0, 0, 0, 0, 0, 0};
    units::DimTag const other = {0, 0, 0, 0, 0, 0, 9};
    std::size_t const before = UnitsConfigAccess::GroupsByTag(*config).size();
    EXPECT_EQ(config->FindUnitGroup(tag), 0);

    UnitsConfigAccess::RegisterUnitGroup(
        *config, Quantity<4, 0, 0, 0, 0, 0, 0>(0.0), teGroup{0x4A000});
    EXPECT_EQ(config->FindUnitGroup(tag), 0x4A000);
    UnitsConfigAccess::RegisterUnitGroup(
        *config, Quantity<4, 0, 0, 0, 0, 0, 0>(0.0), teGroup{0x4A000});
    EXPECT_EQ(config->FindUnitGroup(tag), 0);
    UnitsConfigAccess::RegisterUnitGroup(
        *config, Quantity<4, 0, 0, 0, 0, 0, 0>(0.0), teGroup{0x4B000});
    EXPECT_EQ(config->FindUnitGroup(tag), 0);
    UnitsConfigAccess::RegisterUnitGroup(
        *config, Quantity<0, 0, 0, 0, 0, 0, 9>(1.0), teGroup{0x4C000});
    EXPECT_EQ(config->FindUnitGroup(tag), 0);
    EXPECT_EQ(config->FindUnitGroup(other), 0x4C000);
    // The repeated tag keeps its single entry with the value 0 instead of being erased, so four
    // registrations add two entries.
    EXPECT_EQ(UnitsConfigAccess::GroupsByTag(*config).size(), before + 2);
}
