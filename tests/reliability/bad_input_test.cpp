/*
 * Feeds ids, names, buffers and formats that cannot succeed through the public calls and checks
 * both the result and the outputs. Outputs start with marker values, so a write on a failing path
 * becomes visible. What an output holds after a failure depends on the call: name and type lookups
 * by id leave it alone, while a conversion sets its result to 0 and a failed SetUnit resets both
 * units to -1.
 */
#include <cstdint>

#include <gtest/gtest.h>

#include "units/units.h"

namespace units = torvik::platform::core::units;
using lumo::IDesignPropertyUnits::teGroup;
using lumo::IDesignPropertyUnits::teType;
using units::ErrorCode;
using units::NumberFormat;
using units::UnitsConverter;
using units::UnitsUtilities;
using units::UnitSymbol;

namespace {

constexpr int kMeter = 0x2001;
constexpr wchar_t kUntouched = L'#';

// Ids that name nothing: no group, a group past the last, a unit and a symbol of it, and the
// extremes of int.
struct BadId {
    char const* what;
    int id;
    bool hasGroupBitsOnly;      // GetUnitGroup(teType) decides by bits alone
    bool isMeterToConversions;  // conversions compare bits 0-19 only
};
// The flags record where the calls disagree. 0x302001 has no name, since Meter has only two
// symbols, but its bits 0-19 are 0x2001, so a conversion takes it as Meter. 0x4A001 lies in no
// existing group, yet GetUnitGroup(teType) accepts it because its bits have the form of a unit id.
BadId const kBadIds[] = {
    {"zero", 0, false, false},
    {"minus one", -1, false, false},
    {"largest int", 0x7FFFFFFF, false, false},
    {"smallest int", static_cast<int>(0x80000000u), false, false},
    {"group past the last", 0x4A000, false, false},
    {"unit of a group past the last", 0x4A001, true, false},
    {"symbol of a group past the last", 0x14A001, false, false},
    {"unit past the end of Length", 0x2043, true, false},
    {"symbol past the count of Meter", 0x302001, false, true},
    {"Meter with bit 28", 0x10002001, true, true},
};

}  // namespace

TEST(BadInput, IdsThatNameNothingFailEverywhereAndLeaveOutputsUntouched) {
    for (auto const& bad : kBadIds) {
        SCOPED_TRACE(bad.what);
        wchar_t buffer[16];
        std::fill(std::begin(buffer), std::end(buffer), kUntouched);
        EXPECT_EQ(UnitsUtilities::GetGlobalName(bad.id, buffer, 16), ErrorCode::Failed);
        EXPECT_EQ(buffer[0], kUntouched);

        std::size_t length = 77;
        EXPECT_EQ(UnitsUtilities::GetGlobalNameLength(bad.id, length), ErrorCode::Failed);
        EXPECT_EQ(length, 77u);

        EXPECT_EQ(UnitsUtilities::GetUnitTypes(bad.id, nullptr), 0u);
        EXPECT_EQ(UnitsUtilities::GetUnitSymbols(bad.id, nullptr), 0u);
        EXPECT_FALSE(UnitsUtilities::IsUnitSymbol(bad.id));

        teType unit{0x1234};
        EXPECT_EQ(UnitsUtilities::GetUnitType(UnitSymbol{bad.id}, unit), ErrorCode::Failed);
        EXPECT_EQ(unit, teType{0x1234});

        // Ids that conversions read as Meter would convert successfully, so these checks are left
        // out for them.
        if (!bad.isMeterToConversions) {
            // Starts at a value other than 0.0, so the check below proves that the failed
            // conversion wrote its result.
            double result = 5.0;
            EXPECT_EQ(Convert(1.0, bad.id, &result, kMeter), 4);
            EXPECT_EQ(result, 0.0);
            EXPECT_EQ(UnitsConverter::Factor(bad.id, kMeter), 0.0);
            EXPECT_EQ(units::UnitsConfig::GetInstance()->FindConverter(bad.id), nullptr);

            // Starts from a valid pair of Length units, so the -1 values read back below must come
            // from the failed SetUnit.
            UnitsConverter converter(kMeter, 0x2009);
            // Zero is swapped for 0x2C001, a unit of another group, which cannot be paired with
            // Meter and so gives the same error as the other rows.
            EXPECT_EQ(converter.SetUnit(bad.id == 0 ? 0x2C001 : bad.id, kMeter),
                      ErrorCode::IncompatibleUnits);
            int from = 0, to = 0;
            converter.GetUnit(&from, &to);
            EXPECT_EQ(from, -1);
            EXPECT_EQ(to, -1);
        }

        // 0x5000 is not the group part of any row, so an unwanted write cannot pass for the
        // marker.
        teGroup group{0x5000};
        ErrorCode const code = UnitsUtilities::GetUnitGroup(teType{bad.id}, group);
        if (bad.hasGroupBitsOnly) {
            EXPECT_EQ(code, ErrorCode::Success);
            EXPECT_EQ(group, teGroup{bad.id & units::kGroupMask});
        } else {
            EXPECT_EQ(code, ErrorCode::Failed);
            EXPECT_EQ(group, teGroup{0x5000});
        }
    }
}

TEST(BadInput, NullAndEmptyNamesFailBeforeAnyLookup) {
    // The last four differ from "Meter" only in case or by one space, so they fail unless the
    // lookup trims or folds names.
    wchar_t const* const names[] = {nullptr, L"", L"meter", L"Meter ", L" Meter", L"METER"};
    for (wchar_t const* name : names) {
        SCOPED_TRACE(name == nullptr ? L"(null)" : name);
        teType unit{0x77};
        UnitSymbol symbol{0x77};
        teGroup group{0x77};
        NumberFormat format = NumberFormat::Fraction;
        EXPECT_EQ(UnitsUtilities::GetUnitType(name, unit), ErrorCode::Failed);
        EXPECT_EQ(UnitsUtilities::GetUnitSymbol(name, symbol), ErrorCode::Failed);
        EXPECT_EQ(UnitsUtilities::GetUnitGroup(name, group), ErrorCode::Failed);
        EXPECT_EQ(UnitsUtilities::GetNumericFormat(name, format), ErrorCode::Failed);
        EXPECT_EQ(unit, teType{0x77});
        EXPECT_EQ(symbol, UnitSymbol{0x77});
        EXPECT_EQ(group, teGroup{0x77});
        EXPECT_EQ(format, NumberFormat::Fraction);
    }
}

TEST(BadInput, NullAndTooSmallBuffersAreNeverWritten) {
    struct Case {
        char const* what;
        wchar_t* buffer;
        std::size_t size;
    };
    wchar_t buffer[4] = {kUntouched, kUntouched, kUntouched, kUntouched};
    // "Meter" needs 6 wide characters with its terminator and "General" needs 8, so no size up to
    // 3 can hold either. The null buffer comes with a size of 100 so that only the pointer can be
    // the reason for its failure.
    Case const cases[] = {
        {"null buffer", nullptr, 100},
        {"size 0", buffer, 0},
        {"size 1", buffer, 1},
        {"one short of Meter", buffer, 3},  // the array is small; the size says what fits
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(UnitsUtilities::GetGlobalName(kMeter, c.buffer, c.size), ErrorCode::Failed);
        EXPECT_EQ(UnitsUtilities::GetGlobalName(NumberFormat::General, c.buffer, c.size),
                  ErrorCode::Failed);
        EXPECT_EQ(units::UnitsConfig::GetInstance()->GetGlobalName(kMeter, c.buffer, c.size),
                  ErrorCode::Failed);
    }
    // Every element is checked, because a truncated copy would fill the start of the buffer before
    // failing.
    for (wchar_t c : buffer) {
        EXPECT_EQ(c, kUntouched);
    }
}

TEST(BadInput, NumberFormatsWithoutANameFail) {
    // The named formats run from 0 to 6, so 7 is the first value past them.
    for (int value : {7, -1, 0x7FFFFFFF, static_cast<int>(0x80000000u)}) {
        SCOPED_TRACE(value);
        auto const format = static_cast<NumberFormat>(value);
        std::size_t length = 77;
        EXPECT_EQ(UnitsUtilities::GetGlobalNameLength(format, length), ErrorCode::Failed);
        // Callers cannot rely on an unchanged length here, unlike with the overload that takes an
        // id, which leaves the 77 in place.
        EXPECT_EQ(length, 0u);  // this form reports 0 for a format without a name
        wchar_t buffer[16] = {kUntouched};
        EXPECT_EQ(UnitsUtilities::GetGlobalName(format, buffer, 16), ErrorCode::Failed);
        EXPECT_EQ(buffer[0], kUntouched);
        EXPECT_EQ(units::UnitsConfig::GetInstance()->GetGlobalName(format), nullptr);
    }
}
