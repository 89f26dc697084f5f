/*
 * Checks how the units API behaves while UnitsConfig::GetInstance returns null. Each test holds a
 * NoRegistry object, which swaps the instance pointer for null and puts the old one back when the
 * scope ends, even if an ASSERT leaves the test early. What can be decided from the ids alone
 * still succeeds, and what needs a lookup fails with the code and output that the particular
 * function promises. Out-parameters are preset to marker values, so a call that wrote nothing can
 * be told from one that wrote a zero.
 */
#include <cstddef>
#include <vector>

#include <gtest/gtest.h>

#include "units/convert.h"
#include "units/units_config.h"
#include "units/units_converter.h"
#include "units/units_utilities.h"

#include "api_test_support.h"
#include "registry/units_config_access.h"
#include "support/private_access.h"

namespace units = torvik::platform::core::units;
using namespace api_test;
using lumo::IDesignPropertyUnits::teGroup;
using lumo::IDesignPropertyUnits::teType;
using units::DimTag;
using units::ErrorCode;
using units::NumberFormat;
using units::UnitsConfig;
using units::UnitsConfigAccess;
using units::UnitsConverter;
using units::UnitsUtilities;
using units::UnitSymbol;

namespace {

// Differs from every result expected below, 0.0 included, so finding it again means the call wrote
// nothing.
constexpr double kUnwritten = -12345.0;
// The same kind of marker for ids and enum values.
constexpr int kUntouched = 0x5A5A5A5A;

// The library as after a load that ran out of memory, for the scope of one object. The
// registry is only swapped out, and comes back at the end of the scope.
class NoRegistry {
public:
    // ReplaceInstance returns the pointer it displaces, and the destructor needs exactly that one
    // to undo the swap.
    NoRegistry() : m_saved(UnitsConfigAccess::ReplaceInstance(nullptr)) {}
    ~NoRegistry() { UnitsConfigAccess::ReplaceInstance(m_saved); }
    // A copy would run the restore a second time, possibly while the other object still expects
    // null.
    NoRegistry(NoRegistry const&) = delete;
    NoRegistry& operator=(NoRegistry const&) = delete;

private:
    // Not owned, only handed back. With nested objects the inner one saves and restores null, and
    // the outer one brings the registry back.
    UnitsConfig* m_saved;
};

}  // namespace

TEST(NoRegistry, ConversionsPassThroughWithoutTheRegistryAndFailOtherwise) {
    NoRegistry const none;
    // Without this check a swap that had no effect would show up only as confusing row failures.
    ASSERT_EQ(UnitsConfig::GetInstance(), nullptr);
    struct Row {
        int from;
        int to;
        ErrorCode code;
        double result;  // of 2.5
    };
    // 0x102001 and kMeter share their low 20 bits, 0x02001, so they count as one unit and the
    // value passes through. The kUnitless row passes because the call without a flag lets unitless
    // sides through. kMeter to kKiloMeter would give 0.0025 with the registry; here it fails with
    // the same code as a real mismatch.
    Row const rows[] = {
        {kMeter, 0x102001, ErrorCode::Success, 2.5},
        {0, 0, ErrorCode::Success, 2.5},
        {kUnitless, kMeter, ErrorCode::Success, 2.5},
        {kMeter, kKiloMeter, ErrorCode::IncompatibleUnits, 0.0},
        {kMeter, kSecond, ErrorCode::IncompatibleUnits, 0.0},
    };
    for (Row const& row : rows) {
        SCOPED_TRACE(::testing::Message() << std::hex << "0x" << row.from << " -> 0x" << row.to);
        double result = kUnwritten;
        EXPECT_EQ(UnitsConverter::Convert(2.5, row.from, result, row.to), row.code);
        EXPECT_EQ(result, row.result);
        // Reset, because the first call has already left the expected value behind and would hide
        // a second call that writes nothing.
        result = kUnwritten;
        EXPECT_EQ(Convert(2.5, row.from, &result, row.to), static_cast<int>(row.code));
        EXPECT_EQ(result, row.result);
    }
    // With the flag off a unitless side is converted like another unit, and that takes the
    // registry.
    double result = kUnwritten;
    EXPECT_EQ(UnitsConverter::Convert(2.5, kUnitless, result, kRadian, false),
              ErrorCode::IncompatibleUnits);
    EXPECT_EQ(result, 0.0);
    // The null result is refused although the two ids are equal and would otherwise pass through.
    EXPECT_EQ(Convert(2.5, kMeter, nullptr, kMeter), 1);
}

TEST(NoRegistry, FactorIsOneForTheSameUnitAndZeroOtherwise) {
    NoRegistry const none;
    EXPECT_EQ(UnitsConverter::Factor(kMeter, 0x102001), 1.0);
    // -1 means unset, and that test comes before the one for equal units, so the answer is 0.0 and
    // not 1.0.
    EXPECT_EQ(UnitsConverter::Factor(-1, -1), 0.0);
    EXPECT_EQ(UnitsConverter::Factor(kKiloMeter, kMeter), 0.0);
    EXPECT_EQ(UnitsConverter::Factor(kUnitless, kRadian), 0.0);
}

TEST(NoRegistry, SetUnitAcceptsOnlyPairsThatNeedNoTrial) {
    NoRegistry const none;
    UnitsConverter converter;
    EXPECT_EQ(converter.SetUnit(kUnitless, kMeter), ErrorCode::Success);
    EXPECT_EQ(converter.Convert(2.5), 2.5);
    // This pair needs a trial conversion, which cannot succeed here. The failure also drops the
    // pair stored by the call above, so both sides read -1 afterwards.
    EXPECT_EQ(converter.SetUnit(kMeter, kKiloMeter), ErrorCode::IncompatibleUnits);
    int from = 0;
    int to = 0;
    converter.GetUnit(&from, &to);
    EXPECT_EQ(from, -1);
    EXPECT_EQ(to, -1);
}

TEST(NoRegistry, AnObjectSetWhileTheRegistryExistedConvertsToZeroWithoutIt) {
    // Must be built before the swap: without the registry the trial would be refused and the
    // object would stay unset.
    UnitsConverter const converter(kMeter, kKiloMeter);
    int from = 0;
    converter.GetUnit(&from, nullptr);
    // An unset object would pass 2.5 through, so the zeros expected below mean something only if
    // the pair was stored.
    ASSERT_EQ(from, kMeter);
    NoRegistry const none;
    EXPECT_EQ(converter.Convert(2.5), 0.0);
    EXPECT_EQ(converter.Factor(), 0.0);
}

TEST(NoRegistry, TagFormsFailAndLeaveTheResult) {
    NoRegistry const none;
    DimTag const length = {1, 0, 0, 0, 0, 0, 0};
    double result = kUnwritten;
    EXPECT_EQ(units::UnitsConverterAccess::ToUnit(1.0, length, result, kMeter),
              ErrorCode::IncompatibleUnits);
    EXPECT_EQ(units::UnitsConverterAccess::FromUnit(1.0, kMeter, result, length),
              ErrorCode::IncompatibleUnits);
    // One check serves both calls, since neither may write. This differs from Convert, which sets
    // the result to 0.0 on failure.
    EXPECT_EQ(result, kUnwritten);
}

TEST(NoRegistry, LookupsByNameTestTheNameFirstThenReportNotInitialized) {
    NoRegistry const none;
    struct Row {
        wchar_t const* name;
        ErrorCode code;
    };
    // A registered and an unknown name get the same code, as there is nothing to search. Null and
    // empty names are refused before the registry matters.
    Row const rows[] = {
        {L"Meter", ErrorCode::NotInitialized},
        {L"no such name", ErrorCode::NotInitialized},
        {L"", ErrorCode::Failed},
        {nullptr, ErrorCode::Failed},
    };
    for (Row const& row : rows) {
        SCOPED_TRACE(row.name == nullptr ? L"null" : row.name);
        auto unit = static_cast<teType>(kUntouched);
        auto symbol = static_cast<UnitSymbol>(kUntouched);
        auto group = static_cast<teGroup>(kUntouched);
        auto format = static_cast<NumberFormat>(kUntouched);
        EXPECT_EQ(UnitsUtilities::GetUnitType(row.name, unit), row.code);
        EXPECT_EQ(UnitsUtilities::GetUnitSymbol(row.name, symbol), row.code);
        EXPECT_EQ(UnitsUtilities::GetUnitGroup(row.name, group), row.code);
        EXPECT_EQ(UnitsUtilities::GetNumericFormat(row.name, format), row.code);
        EXPECT_EQ(unit, kUntouched);
        EXPECT_EQ(symbol, kUntouched);
        EXPECT_EQ(group, kUntouched);
        EXPECT_EQ(static_cast<int>(format), kUntouched);
    }
}

TEST(NoRegistry, OtherLookupsFailAndTouchNothingButTheFormatLength) {
    NoRegistry const none;
    // Forty cells are ample for these names, so the failures cannot come from lack of room.
    GuardedBuffer buffer(40);
    EXPECT_EQ(UnitsUtilities::GetGlobalName(kMeter, buffer.data(), buffer.size()),
              ErrorCode::Failed);
    EXPECT_EQ(UnitsUtilities::GetGlobalName(NumberFormat::General, buffer.data(), buffer.size()),
              ErrorCode::Failed);
    EXPECT_EQ(buffer.Cells(), buffer.Untouched());

    // The id overload must keep the 99, which then serves as the preset for the format overload;
    // that one writes 0.
    std::size_t length = 99;
    EXPECT_EQ(UnitsUtilities::GetGlobalNameLength(kMeter, length), ErrorCode::Failed);
    EXPECT_EQ(length, 99u);
    EXPECT_EQ(UnitsUtilities::GetGlobalNameLength(NumberFormat::General, length),
              ErrorCode::Failed);
    EXPECT_EQ(length, 0u);  // as for a format without a name

    auto unit = static_cast<teType>(kUntouched);
    EXPECT_EQ(UnitsUtilities::GetUnitType(static_cast<UnitSymbol>(0x202001), unit),
              ErrorCode::Failed);
    EXPECT_EQ(unit, kUntouched);
    // Registration decides what a symbol code is, so even a code that the registry knows is
    // refused here.
    EXPECT_FALSE(UnitsUtilities::IsUnitSymbol(0x102001));

    // Larger than the full lists of 73 groups and 66 length units, so a list written by mistake
    // would stay in bounds and show in the comparison.
    std::vector<int> ids(80, kUntouched);
    EXPECT_EQ(UnitsUtilities::GetUnitGroups(ids.data()), 0u);
    EXPECT_EQ(UnitsUtilities::GetUnitTypes(0x2000, ids.data()), 0u);
    EXPECT_EQ(UnitsUtilities::GetUnitSymbols(kMeter, ids.data()), 0u);
    EXPECT_EQ(ids, std::vector<int>(80, kUntouched));
}

TEST(NoRegistry, BitTestsNeedNoRegistry) {
    NoRegistry const none;
    EXPECT_TRUE(UnitsUtilities::IsGroup(0x2000));
    EXPECT_TRUE(UnitsUtilities::IsUnit(kMeter));
    auto group = static_cast<teGroup>(kUntouched);
    // The group is computed from the unit id: 0x2009 without its index bits is 0x2000.
    EXPECT_EQ(UnitsUtilities::GetUnitGroup(static_cast<teType>(kKiloMeter), group),
              ErrorCode::Success);
    EXPECT_EQ(group, 0x2000);
}
