/*
 * Checks the static helpers that look ids up by name, classify ids, copy names and list the
 * catalogue. Some answers come from the bits of an id alone and accept ids that nobody registered;
 * others need an exact match in the registry, and the tables set the two side by side. The four
 * lookups by name write to different types, so LookUp brings them to one int and a single table
 * can drive them. Copied names go into a GuardedBuffer, which shows a write outside the name as
 * well as a partial one.
 */
#include "units/units_utilities.h"

#include <cstddef>
#include <vector>

#include <gtest/gtest.h>

#include "api_test_support.h"
#include "support/private_access.h"

namespace units = torvik::platform::core::units;
using namespace api_test;
using lumo::IDesignPropertyUnits::teGroup;
using lumo::IDesignPropertyUnits::teType;
using units::ErrorCode;
using units::NumberFormat;
using units::UnitsUtilities;
using units::UnitSymbol;

using units::UnitsUtilitiesAccess;

namespace {

// Doubles as the mark for a failing row in the tables, so it must not equal an id that a lookup
// can return.
constexpr int kUntouched = 0x5A5A5A5A;

// Chooses the function that LookUp calls, as the lookups have different out-parameter types and
// cannot share a function pointer.
enum class Lookup { UnitType, UnitSymbol, UnitGroup, NumericFormat };

// Runs one lookup by name with its out-parameter preset to kUntouched.
ErrorCode LookUp(Lookup lookup, wchar_t const* name, int& found) {
    ErrorCode code = ErrorCode::Success;
    // The out-parameter is a reference to a different type in each case, hence a local of its own.
    // It is handed to `found` whatever the code says, so a caller sees the preset again if the
    // lookup wrote nothing.
    switch (lookup) {
        case Lookup::UnitType: {
            auto value = static_cast<teType>(kUntouched);
            code = UnitsUtilities::GetUnitType(name, value);
            found = value;
            break;
        }
        case Lookup::UnitSymbol: {
            auto value = static_cast<UnitSymbol>(kUntouched);
            code = UnitsUtilities::GetUnitSymbol(name, value);
            found = value;
            break;
        }
        case Lookup::UnitGroup: {
            auto value = static_cast<teGroup>(kUntouched);
            code = UnitsUtilities::GetUnitGroup(name, value);
            found = value;
            break;
        }
        case Lookup::NumericFormat: {
            auto value = static_cast<NumberFormat>(kUntouched);
            code = UnitsUtilities::GetNumericFormat(name, value);
            found = static_cast<int>(value);
            break;
        }
    }
    return code;
}

}  // namespace

TEST(UnitsUtilities, LooksNamesUpExactlyAndWritesOnlyWhatItFinds) {
    struct Row {
        Lookup lookup;
        wchar_t const* name;
        int found;  // kUntouched: Failed
    };
    // Units, symbols, groups and formats are searched apart: "Meter" is a unit and a symbol code
    // but no group. Case counts, as "mm" gives 0x20200E and "Mm" gives 0x202008. The alias "Stere"
    // leads to a unit but is not a symbol.
    Row const rows[] = {
        {Lookup::UnitType, L"Meter", kMeter},
        {Lookup::UnitType, L"Stere", 0x4018},  // an alias
        {Lookup::UnitType, L"Quart", 0x400C},
        {Lookup::UnitType, L"m", kUntouched},  // a symbol is no unit name
        {Lookup::UnitType, L"meter", kUntouched},
        {Lookup::UnitType, L"Length", kUntouched},
        {Lookup::UnitSymbol, L"Meter", 0x102001},
        {Lookup::UnitSymbol, L"m", 0x202001},
        {Lookup::UnitSymbol, L"mm", 0x20200E},
        {Lookup::UnitSymbol, L"Mm", 0x202008},
        {Lookup::UnitSymbol, L"Stere", kUntouched},
        {Lookup::UnitGroup, L"Length", 0x2000},
        {Lookup::UnitGroup, L"length", kUntouched},
        {Lookup::UnitGroup, L"Meter", kUntouched},
        {Lookup::NumericFormat, L"General", 3},
        {Lookup::NumericFormat, L"general", 4},
        {Lookup::NumericFormat, L"Exponential", 0},  // 0 is a format, not a miss
        {Lookup::NumericFormat, L"GENERAL", kUntouched},
        {Lookup::NumericFormat, L"Meter", kUntouched},
    };
    for (Row const& row : rows) {
        SCOPED_TRACE(::testing::Message()
                     << "lookup " << static_cast<int>(row.lookup) << " of " << row.name);
        int found = 0;
        ErrorCode const code = LookUp(row.lookup, row.name, found);
        // The code follows from the `found` column: the marker means Failed, and another value, 0
        // included, means Success.
        EXPECT_EQ(code, row.found == kUntouched ? ErrorCode::Failed : ErrorCode::Success);
        EXPECT_EQ(found, row.found);
    }
}

TEST(UnitsUtilities, LookupsByNameRefuseANullOrEmptyName) {
    for (Lookup lookup :
         {Lookup::UnitType, Lookup::UnitSymbol, Lookup::UnitGroup, Lookup::NumericFormat}) {
        // The cast gives both list elements the type wchar_t const*; a bare nullptr would leave
        // the loop's list without a common type.
        for (wchar_t const* name : {static_cast<wchar_t const*>(nullptr), L""}) {
            SCOPED_TRACE(::testing::Message() << "lookup " << static_cast<int>(lookup)
                                              << (name == nullptr ? " of null" : " of empty"));
            // Starts at 0 so that reading kUntouched afterwards proves that the lookup ran with
            // its preset and left it alone.
            int found = 0;
            EXPECT_EQ(LookUp(lookup, name, found), ErrorCode::Failed);
            EXPECT_EQ(found, kUntouched);
        }
    }
}

TEST(UnitsUtilities, GroupOfAUnitComesFromItsBitsAlone) {
    struct Row {
        int unit;
        ErrorCode code;
        int group;  // kUntouched: not written
    };
    // Clearing the index bits of 0x2009 gives 0x2000, and the extra bit 28 is dropped as well. The
    // failures differ: 0x2000 and 0x102001 leave the output alone, while 0x5 fails after 0 was
    // written. After a failure a caller therefore cannot count on the old value.
    Row const rows[] = {
        {kKiloMeter, ErrorCode::Success, 0x2000},
        {0x4A001, ErrorCode::Success, 0x4A000},  // no such group, but the bits say so
        {kMeter | kBit28, ErrorCode::Success, 0x2000},
        {0x2000, ErrorCode::Failed, kUntouched},    // no index bits
        {0x102001, ErrorCode::Failed, kUntouched},  // symbol bits
        {0x5, ErrorCode::Failed, 0},                // no group bits: 0 is written
    };
    for (Row const& row : rows) {
        SCOPED_TRACE(::testing::Message() << std::hex << "unit 0x" << row.unit);
        auto group = static_cast<teGroup>(kUntouched);
        EXPECT_EQ(UnitsUtilities::GetUnitGroup(static_cast<teType>(row.unit), group), row.code);
        EXPECT_EQ(group, row.group);
    }
}

TEST(UnitsUtilities, UnitOfARegisteredSymbolCode) {
    struct Row {
        int symbol;
        int unit;  // kUntouched: Failed
    };
    // A registered code gives its unit once the symbol bits are removed: 0xA02016 becomes 0x2016,
    // kInch. Removing bits is not enough, though. 0x302001 would also reduce to kMeter but is
    // refused, since the codes of that unit end at 0x202001.
    Row const rows[] = {
        {0x202001, kMeter},
        {0x102001, kMeter},
        {0xA02016, kInch},
        {kMeter, kUntouched},    // no symbol bits
        {0x302001, kUntouched},  // "Meter" has two codes
        {0x102000, kUntouched},  // no index bits, and no such code
        {0x202001 | kBit28, kUntouched},
        {0, kUntouched},
    };
    for (Row const& row : rows) {
        SCOPED_TRACE(::testing::Message() << std::hex << "symbol 0x" << row.symbol);
        auto unit = static_cast<teType>(kUntouched);
        // The symbol type picks the overload that takes a code instead of a name.
        EXPECT_EQ(UnitsUtilities::GetUnitType(static_cast<UnitSymbol>(row.symbol), unit),
                  row.unit == kUntouched ? ErrorCode::Failed : ErrorCode::Success);
        EXPECT_EQ(unit, row.unit);
    }
}

TEST(UnitsUtilities, ClassifiesIdsByBitsAndSymbolsByRegistration) {
    struct Row {
        int id;
        bool group;
        bool unit;
        bool symbol;
    };
    // Bit 28 shows the difference between the two kinds of test: 0x2000 with it is still a group,
    // but 0x102001 with it is no longer a symbol. 0x102000 belongs to no class, because its symbol
    // bits rule out group and unit and the code is not registered.
    Row const rows[] = {
        {0x2000, true, false, false},
        {0x2000 | kBit28, true, false, false},
        {0x4A000, true, false, false},  // the bit tests consult no registry
        {0, false, false, false},
        {kMeter, false, true, false},
        {0x1, false, true, false},  // no group bits needed
        {0x102000, false, false, false},
        {0x102001, false, false, true},
        {0x202001, false, false, true},
        {0x302001, false, false, false},
        {0x102001 | kBit28, false, false, false},
    };
    for (Row const& row : rows) {
        SCOPED_TRACE(::testing::Message() << std::hex << "id 0x" << row.id);
        EXPECT_EQ(UnitsUtilities::IsGroup(row.id), row.group);
        EXPECT_EQ(UnitsUtilities::IsUnit(row.id), row.unit);
        EXPECT_EQ(UnitsUtilities::IsUnitSymbol(row.id), row.symbol);
    }
}

TEST(UnitsUtilities, CopiesIdNamesThroughTheRegistry) {
    struct Row {
        int id;
        std::size_t size;
        wchar_t const* copied;  // null: Failed, nothing written
    };
    // "Meter" needs 6 cells and "Length" 7, terminator included. 0x2043 fails with plenty of room
    // because the id has no name.
    Row const rows[] = {
        {kMeter, 5, nullptr},
        {kMeter, 6, L"Meter"},
        {0x2000, 7, L"Length"},
        {0x2043, 40, nullptr},
    };
    for (Row const& row : rows) {
        SCOPED_TRACE(::testing::Message()
                     << std::hex << "id 0x" << row.id << std::dec << ", size " << row.size);
        GuardedBuffer buffer(row.size);
        ErrorCode const code = UnitsUtilities::GetGlobalName(row.id, buffer.data(), buffer.size());
        EXPECT_EQ(code, row.copied == nullptr ? ErrorCode::Failed : ErrorCode::Success);
        EXPECT_EQ(buffer.Cells(),
                  row.copied == nullptr ? buffer.Untouched() : buffer.CellsHolding(row.copied));
    }
    // The claimed size of 40 would be enough, so the null pointer alone causes the failure.
    EXPECT_EQ(UnitsUtilities::GetGlobalName(kMeter, nullptr, 40), ErrorCode::Failed);

    std::size_t length = 99;
    EXPECT_EQ(UnitsUtilities::GetGlobalNameLength(kMeter, length), ErrorCode::Success);
    EXPECT_EQ(length, 6u);
    // Set back to 99, since a 6 left from the call above would not show whether the failing call
    // wrote something.
    length = 99;
    EXPECT_EQ(UnitsUtilities::GetGlobalNameLength(0x2043, length), ErrorCode::Failed);
    EXPECT_EQ(length, 99u);
}

TEST(UnitsUtilities, CopiesNumberFormatNamesAndZeroesTheLengthOfAnUnnamedOne) {
    struct Row {
        int format;
        std::size_t size;
        wchar_t const* copied;  // null: Failed, nothing written
    };
    // "General" needs 8 cells and "Exponential", with eleven characters, exactly 12. Formats end
    // at 6, so 7 and -1 have no name and fail however large the buffer is.
    Row const rows[] = {
        {3, 7, nullptr},  // "General" without room for its terminator
        {3, 8, L"General"},
        {6, 40, L"Fraction"},
        {0, 12, L"Exponential"},
        {7, 40, nullptr},
        {-1, 40, nullptr},
    };
    for (Row const& row : rows) {
        SCOPED_TRACE(::testing::Message() << "format " << row.format << ", size " << row.size);
        auto const format = static_cast<NumberFormat>(row.format);
        GuardedBuffer buffer(row.size);
        ErrorCode const code = UnitsUtilities::GetGlobalName(format, buffer.data(), buffer.size());
        EXPECT_EQ(code, row.copied == nullptr ? ErrorCode::Failed : ErrorCode::Success);
        EXPECT_EQ(buffer.Cells(),
                  row.copied == nullptr ? buffer.Untouched() : buffer.CellsHolding(row.copied));
    }
    EXPECT_EQ(UnitsUtilities::GetGlobalName(NumberFormat::General, nullptr, 40), ErrorCode::Failed);

    std::size_t length = 99;
    EXPECT_EQ(UnitsUtilities::GetGlobalNameLength(NumberFormat::General, length),
              ErrorCode::Success);
    EXPECT_EQ(length, 8u);
    // The failing call has to overwrite this with 0. The overload for ids behaves differently and
    // keeps the old length.
    length = 99;
    EXPECT_EQ(UnitsUtilities::GetGlobalNameLength(static_cast<NumberFormat>(7), length),
              ErrorCode::Failed);
    EXPECT_EQ(length, 0u);
}

TEST(UnitsUtilities, CopyWritesTheSourceAndItsTerminatorOrNothing) {
    struct Row {
        wchar_t const* source;
        std::size_t size;
        bool copied;
    };
    // "abc" needs 4 cells, and spare room does no harm because the cells after the terminator keep
    // their guard value. An empty source is still copied, as a lone terminator, so it fits in 1
    // cell but not in 0. A null source fails whatever the size.
    Row const rows[] = {
        {L"abc", 3, false},
        {L"abc", 4, true},
        {L"abc", 10, true},
        {L"", 0, false},
        {L"", 1, true},
        {nullptr, 10, false},
    };
    for (Row const& row : rows) {
        SCOPED_TRACE(::testing::Message() << "size " << row.size);
        GuardedBuffer buffer(row.size);
        ErrorCode const code = UnitsUtilitiesAccess::Copy(row.source, buffer.data(), buffer.size());
        EXPECT_EQ(code, row.copied ? ErrorCode::Success : ErrorCode::Failed);
        // CellsHolding is evaluated only for copied rows. That matters for the null source, from
        // which no string view may be built.
        EXPECT_EQ(buffer.Cells(),
                  row.copied ? buffer.CellsHolding(row.source) : buffer.Untouched());
    }
    EXPECT_EQ(UnitsUtilitiesAccess::Copy(L"abc", nullptr, 10), ErrorCode::Failed);
}

TEST(UnitsUtilities, ListsCountAndFillAsTheRegistryDoes) {
    EXPECT_EQ(UnitsUtilities::GetUnitGroups(nullptr), 73u);
    EXPECT_EQ(UnitsUtilities::GetUnitTypes(0x2000, nullptr), 66u);
    EXPECT_EQ(UnitsUtilities::GetUnitSymbols(kMeter, nullptr), 2u);
    // A unit id is no group and a group id is no unit, so the two lists come back empty instead of
    // being guessed from part of the bits.
    EXPECT_EQ(UnitsUtilities::GetUnitTypes(kMeter, nullptr), 0u);
    EXPECT_EQ(UnitsUtilities::GetUnitSymbols(0x2000, nullptr), 0u);

    // Sized from the count checked above, because the list functions are not told how long the
    // array is.
    std::vector<int> groups(73);
    // The count must not change when an array is passed; the first and last ids then show that the
    // list is filled from end to end.
    ASSERT_EQ(UnitsUtilities::GetUnitGroups(groups.data()), 73u);
    EXPECT_EQ(groups.front(), 0x1000);
    EXPECT_EQ(groups.back(), 0x49000);
    std::vector<int> symbols(2);
    ASSERT_EQ(UnitsUtilities::GetUnitSymbols(kMeter, symbols.data()), 2u);
    EXPECT_EQ(symbols, (std::vector<int>{0x102001, 0x202001}));
}
