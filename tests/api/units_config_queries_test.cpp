/*
 * Queries the registry object directly for the names of ids and number formats, for name lengths
 * and for the lists of groups, units and symbol codes. An id is read by its bits: the low 12 hold
 * an index, the next 8 the group, and the bits from 0x100000 up number a unit's symbol codes.
 * Failing queries must leave the caller's memory alone, which guard cells and preset values
 * reveal. The list functions take no buffer size, so a caller first asks for the count with a null
 * pointer and then passes an array at least that long.
 */
#include <cstddef>
#include <cwchar>
#include <vector>

#include <gtest/gtest.h>

#include "units/units_config.h"

#include "api_test_support.h"
#include "support/registry.h"

namespace units = torvik::platform::core::units;
using namespace api_test;
using units::ErrorCode;
using units::NumberFormat;

using units_test::Registry;

TEST(UnitsConfigQueries, NamesAnIdByItsClassAndMatchesAllItsBits) {
    struct Row {
        int id;
        wchar_t const* name;  // null: no name
    };
    // 0xA02016 splits into symbol number 0xA, group 0x2000 and index 0x16, so it is a symbol code
    // of kInch. Length has 66 units, 0x42 in hex, which makes 0x2042 its last id and 0x2043 a
    // miss. The kBit28 rows carry the low bits of registered ids and still have no name, because
    // the whole id has to match.
    Row const rows[] = {
        {0x1000, L"Dimensionless"},
        {0x2000, L"Length"},
        {0x49000, L"SpecificHeatOfVaporization"},
        {kMeter, L"Meter"},
        {0x102001, L"Meter"},  // the unit's own name as a symbol code
        {0x202001, L"m"},
        {kInch, L"Inch"},
        {0xA02016, L"Inch_DoublePrimeDash_Fraction"},
        {0, nullptr},         // a symbol id by its bits, and no registered code
        {0x2043, nullptr},    // a unit id past the group's last unit
        {0x4A000, nullptr},   // a group id past the last group
        {0x102000, nullptr},  // a symbol id by its bits, but no registered code
        {0xB02016, nullptr},
        {0x2000 | kBit28, nullptr},
        {kMeter | kBit28, nullptr},
        {0x202001 | kBit28, nullptr},
        {-1, nullptr},
    };
    for (Row const& row : rows) {
        SCOPED_TRACE(::testing::Message() << std::hex << "id 0x" << row.id);
        // EXPECT_STREQ takes two null pointers as equal and null against a string as different, so
        // the null rows need no branch.
        EXPECT_STREQ(Registry().GetGlobalName(row.id), row.name);
    }
}

TEST(UnitsConfigQueries, NamesTheSevenNumberFormatsAndNoOtherValue) {
    // Indexed by the enum value, so the order matters. Names that differ only in case are separate
    // formats: 3 is "General" and 4 is "general".
    wchar_t const* const names[] = {L"Exponential",
                                    L"exponential",
                                    L"FixedPoint",
                                    L"General",
                                    L"general",
                                    L"Number",
                                    L"Fraction"};
    for (int value = 0; value < 7; ++value) {
        SCOPED_TRACE(value);
        EXPECT_STREQ(Registry().GetGlobalName(static_cast<NumberFormat>(value)), names[value]);
    }
    // The values next to the valid range 0 to 6 on both sides, and the largest int.
    for (int value : {7, -1, 0x7FFFFFFF}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(Registry().GetGlobalName(static_cast<NumberFormat>(value)), nullptr);
    }
}

TEST(UnitsConfigQueries, CopiesANameOnlyIntoABufferThatHoldsItAndItsTerminator) {
    struct Row {
        int id;
        std::size_t size;
        wchar_t const* copied;  // null: Failed, nothing written
    };
    // The size counts the terminator: "Meter" has five characters and needs 6 cells, "m" needs 2
    // and "Length" 7. The rows with 40 cells and null fail because of the id, not the room.
    Row const rows[] = {
        {kMeter, 5, nullptr},  // one short: no room for the terminator
        {kMeter, 6, L"Meter"},
        {kMeter, 40, L"Meter"},
        {0x202001, 1, nullptr},
        {0x202001, 2, L"m"},
        {0x2000, 7, L"Length"},
        {kMeter, 0, nullptr},
        {0x2043, 40, nullptr},
        {0, 40, nullptr},
        {kMeter | kBit28, 40, nullptr},
    };
    for (Row const& row : rows) {
        SCOPED_TRACE(::testing::Message()
                     << std::hex << "id 0x" << row.id << std::dec << ", size " << row.size);
        // Even for size 0 data() is a valid pointer, to the closing guard cell, so that row tests
        // the size check and not the null check.
        GuardedBuffer buffer(row.size);
        ErrorCode const code = Registry().GetGlobalName(row.id, buffer.data(), buffer.size());
        if (row.copied == nullptr) {
            EXPECT_EQ(code, ErrorCode::Failed);
            EXPECT_EQ(buffer.Cells(), buffer.Untouched());
        } else {
            EXPECT_EQ(code, ErrorCode::Success);
            EXPECT_EQ(buffer.Cells(), buffer.CellsHolding(row.copied));
        }
    }
    EXPECT_EQ(Registry().GetGlobalName(kMeter, nullptr, 40), ErrorCode::Failed);
}

TEST(UnitsConfigQueries, ReportsTheNameLengthPlusOneOrLeavesTheLengthUntouched) {
    struct Row {
        int id;
        ErrorCode code;
        std::size_t length;
    };
    // Stands in the length column of the failing rows, so one comparison covers both a written
    // length and an untouched one.
    constexpr std::size_t kUntouched = 12345;
    Row const rows[] = {
        {kMeter, ErrorCode::Success, 6},
        {0x202001, ErrorCode::Success, 2},
        {0x2000, ErrorCode::Success, 7},
        {0x2043, ErrorCode::Failed, kUntouched},
        {0, ErrorCode::Failed, kUntouched},
        {0x2000 | kBit28, ErrorCode::Failed, kUntouched},
    };
    for (Row const& row : rows) {
        SCOPED_TRACE(::testing::Message() << std::hex << "id 0x" << row.id);
        std::size_t length = kUntouched;
        EXPECT_EQ(Registry().GetGlobalNameLength(row.id, length), row.code);
        EXPECT_EQ(length, row.length);
    }
}

TEST(UnitsConfigQueries, EveryUnitOfEveryGroupHasANameThatCopiesAtItsReportedLength) {
    // The null call returns the count that sizes the vector, and the next call fills it.
    std::vector<int> groups(Registry().GetUnitGroups(nullptr));
    Registry().GetUnitGroups(groups.data());
    std::size_t units = 0;
    for (int group : groups) {
        std::vector<int> ids(Registry().GetUnitTypes(group, nullptr));
        Registry().GetUnitTypes(group, ids.data());
        units += ids.size();
        // The group id is checked like its units, but joins only after the count was taken, so the
        // total below stays a count of units.
        ids.push_back(group);
        for (int id : ids) {
            SCOPED_TRACE(::testing::Message() << std::hex << "id 0x" << id);
            std::size_t length = 0;
            // Has to be an ASSERT: with length still 0, the length - 1 below would wrap around.
            ASSERT_EQ(Registry().GetGlobalNameLength(id, length), ErrorCode::Success);
            ASSERT_EQ(length, std::wcslen(Registry().GetGlobalName(id)) + 1);
            GuardedBuffer exact(length);
            GuardedBuffer tooShort(length - 1);
            ASSERT_EQ(Registry().GetGlobalName(id, exact.data(), exact.size()), ErrorCode::Success);
            EXPECT_EQ(exact.Cells(), exact.CellsHolding(Registry().GetGlobalName(id)));
            ASSERT_EQ(Registry().GetGlobalName(id, tooShort.data(), tooShort.size()),
                      ErrorCode::Failed);
            EXPECT_EQ(tooShort.Cells(), tooShort.Untouched());
        }
    }
    // Shows that the loops really visited the whole catalogue. Adding or removing a unit changes
    // this number.
    EXPECT_EQ(units, 807u);
}

TEST(UnitsConfigQueries, ListsTheSeventyThreeGroupIdsWithoutConsultingNames) {
    EXPECT_EQ(Registry().GetUnitGroups(nullptr), 73u);
    // One cell more than the 73 ids, preset to -7, to catch a write past the end.
    std::vector<int> ids(74, -7);
    EXPECT_EQ(Registry().GetUnitGroups(ids.data()), 73u);
    for (int i = 0; i < 73; ++i) {
        // Group ids run without gaps from 1 << 12, 0x1000, to 73 << 12, 0x49000.
        EXPECT_EQ(ids[i], (i + 1) << 12) << "element " << i;
    }
    EXPECT_EQ(ids[73], -7) << "written past the list";
}

TEST(UnitsConfigQueries, ListsTheUnitsOfExactlyARegisteredGroup) {
    EXPECT_EQ(Registry().GetUnitTypes(0x2000, nullptr), 66u);
    std::vector<int> ids(67, -7);
    ASSERT_EQ(Registry().GetUnitTypes(0x2000, ids.data()), 66u);
    for (int i = 0; i < 66; ++i) {
        // The last index, 65, gives 0x2042.
        EXPECT_EQ(ids[i], 0x2001 + i) << "element " << i;
    }
    EXPECT_EQ(ids[66], -7) << "written past the list";
    EXPECT_EQ(Registry().GetUnitTypes(0x4000, nullptr), 97u);
    EXPECT_EQ(Registry().GetUnitTypes(0x1000, nullptr), 1u);

    // In turn a unit id, the id after the last group, zero, a registered group with an extra bit,
    // an id with symbol bits, and a negative number.
    for (int group : {kMeter, 0x4A000, 0, 0x2000 | kBit28, 0x102000, -1}) {
        SCOPED_TRACE(::testing::Message() << std::hex << "group 0x" << group);
        int untouched = -7;
        EXPECT_EQ(Registry().GetUnitTypes(group, nullptr), 0u);
        EXPECT_EQ(Registry().GetUnitTypes(group, &untouched), 0u);
        EXPECT_EQ(untouched, -7);
    }
}

TEST(UnitsConfigQueries, ListsTheNameAndSymbolCodesOfExactlyARegisteredUnit) {
    std::vector<int> ids(3, -7);
    ASSERT_EQ(Registry().GetUnitSymbols(kUnitless, ids.data()), 2u);
    // A symbol code is the unit id plus its symbol number times 0x100000, so 0x1001 yields
    // 0x101001 and 0x201001. The third cell must keep its preset.
    EXPECT_EQ(ids, (std::vector<int>{0x101001, 0x201001, -7}));
    EXPECT_STREQ(Registry().GetGlobalName(ids[1]), L"ul");

    std::vector<int> inch(Registry().GetUnitSymbols(kInch, nullptr));
    // Stops the test before front() and back(), which are undefined on an empty vector. Ten codes
    // run from symbol number 0x1 to 0xA.
    ASSERT_EQ(inch.size(), 10u);
    Registry().GetUnitSymbols(kInch, inch.data());
    EXPECT_EQ(inch.front(), 0x102016);
    EXPECT_EQ(inch.back(), 0xA02016);

    // Neither a group id, a symbol code nor a unit id with an extra bit is reduced to the unit it
    // resembles.
    for (int unit : {0x2000, 0x102001, 0x2043, 0, kMeter | kBit28}) {
        SCOPED_TRACE(::testing::Message() << std::hex << "unit 0x" << unit);
        int untouched = -7;
        EXPECT_EQ(Registry().GetUnitSymbols(unit, nullptr), 0u);
        EXPECT_EQ(Registry().GetUnitSymbols(unit, &untouched), 0u);
        EXPECT_EQ(untouched, -7);
    }
}
