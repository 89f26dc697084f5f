/*
 * Holds the shared registry to the tables in catalogue_expectations.h: which units a group has,
 * their names, tags and factors, and what reference conversions give. Most tests fetch a converter
 * by id through Converter, then read its factor by calling GetFactor against a locally built
 * converter of factor 1 and the same tag. Results that must be exact are compared as bit patterns
 * through Bits, so a different last digit counts as a failure. Two tests go past the public calls
 * and use UnitsConfigAccess to look at the converter rows and the tag map themselves.
 */
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iomanip>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "units/converters.h"
#include "units/quantity.h"
#include "units/types.h"
#include "units/units_config.h"

#include "catalogue_expectations.h"
#include "names/unit_id.h"
#include "registry/converter_holder.h"
#include "registry/units_config_access.h"
#include "support/registry.h"

namespace units = torvik::platform::core::units;
using units::DimTag;
using units::ErrorCode;
using units::GenericConverter;
using units::LinearConverter;
using units::Quantity;
using units::UnitConverter;
using units::UnitsConfig;
using units::UnitsConfigAccess;

namespace {

using units_test::Registry;

// A missing unit fails the test and stands in as a converter that matches nothing.
UnitConverter const& Converter(int id) {
    // Static because the function returns a reference to it, which must outlive the call.
    static GenericConverter const missing(std::nan(""), {99, 99, 99, 99, 99, 99, 99});
    UnitConverter const* converter = Registry().FindConverter(id);
    if (converter == nullptr) {
        // ADD_FAILURE records the failure and carries on. A fatal ASSERT or FAIL cannot be used
        // here, since those need a function that returns void.
        ADD_FAILURE() << "no converter for 0x" << std::hex << id;
        return missing;
    }
    return *converter;
}

// Stricter than ==, which takes 0.0 and -0.0 as equal. The memcpy reads the representation without
// breaking the aliasing rules.
std::uint64_t Bits(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// The ids of `ids` that `other` lacks, in hex.
std::string Outside(std::set<int> const& ids, std::set<int> const& other) {
    // Stays empty when `ids` is a subset of `other`, so comparing the result with "" both makes
    // the check and prints the offending ids.
    std::ostringstream out;
    for (int id : ids) {
        if (other.count(id) == 0) {
            out << " 0x" << std::hex << id;
        }
    }
    return out.str();
}

bool SameTag(DimTag const& a, DimTag const& b) {
    return UnitConverter::CheckTag(a, b);
}

}  // namespace

// The rows and the registry's unit lists are both sized from the group table; the list of 807
// units is what they are held to.
TEST(Catalogue, GroupRowsHoldOneDistinctConverterPerUnit) {
    std::map<int, std::set<int>> unitsOfGroup;
    std::set<int> ids;
    for (auto const& unit : catalogue_test::kUnits) {
        EXPECT_TRUE(ids.insert(unit.id).second) << unit.name;
        // Unit 0x1C001, for instance, is filed under group 0x1C000.
        unitsOfGroup[units::unit_id::GroupPart(unit.id)].insert(unit.id);
    }
    // A repeated id adds nothing to the set, so the count is of distinct units.
    ASSERT_EQ(ids.size(), 807u);
    // Must come before the loop below, whose operator[] would add an empty entry for a group
    // without units and so hide the gap.
    EXPECT_EQ(unitsOfGroup.size(), std::size(catalogue_test::kGroups));

    auto const& rows = UnitsConfigAccess::Converters(Registry());
    ASSERT_EQ(rows.size(), std::size(catalogue_test::kGroups));
    std::set<UnitConverter const*> converters;
    for (auto const& group : catalogue_test::kGroups) {
        SCOPED_TRACE(group.name);
        std::set<int> const& listed = unitsOfGroup[group.group];
        // The first call, with a null buffer, gives the count that sizes the vector; the second
        // fills it.
        std::vector<int> types(Registry().GetUnitTypes(group.group, nullptr));
        Registry().GetUnitTypes(group.group, types.data());
        std::set<int> const registered(types.begin(), types.end());
        // The set drops repeats, so equal sizes mean that the registry lists no unit of the group
        // twice.
        EXPECT_EQ(registered.size(), types.size());
        // Checking both directions amounts to set equality, and tells which side has the extra
        // ids.
        EXPECT_EQ(Outside(listed, registered), "") << "listed, not registered";
        EXPECT_EQ(Outside(registered, listed), "") << "registered, not listed";
        auto const& row = rows[units::unit_id::GroupRow(group.group)];
        ASSERT_EQ(row.size(), listed.size());
        for (units::ConverterHolder const* holder : row) {
            ASSERT_NE(holder, nullptr);
            ASSERT_NE(holder->m_converter, nullptr);
            // The set spans the groups, so a converter object shared by two units fails even when
            // the units lie in different groups.
            EXPECT_TRUE(converters.insert(holder->m_converter).second);
        }
    }
    EXPECT_EQ(converters.size(), 807u);
}

TEST(Catalogue, EveryUnitHasItsFactorAndTag) {
    std::map<int, catalogue_test::ExpectedScale const*> scales;
    for (auto const& scale : catalogue_test::kScales) {
        // Keeps the address of the table's own element; the loop variable has to stay a reference
        // for that to remain valid.
        scales[scale.id] = &scale;
    }
    int generic = 0;
    int linear = 0;
    for (auto const& unit : catalogue_test::kUnits) {
        SCOPED_TRACE(unit.name);
        // May be null for an unnamed id. It is replaced below because building a std::wstring from
        // a null pointer is undefined.
        wchar_t const* registered = Registry().GetGlobalName(unit.id);
        EXPECT_EQ(std::wstring(registered == nullptr ? L"" : registered),
                  std::wstring(unit.name, unit.name + std::strlen(unit.name)));
        UnitConverter const& converter = Converter(unit.id);
        EXPECT_TRUE(SameTag(converter.GetDimTag(), unit.tag));
        double factor = -1.0;
        // The class decides how the factor can be read, since GetFactor fails between a linear and
        // a generic converter even when their tags agree.
        if (auto const* scale = dynamic_cast<LinearConverter const*>(&converter)) {
            ++linear;
            // Has to stop the test here: operator[] on a missing id would insert a null pointer,
            // and the next line would dereference it.
            ASSERT_EQ(scales.count(unit.id), 1u);
            double const offset = scales[unit.id]->offset;
            // Against a unit degree with the same zero point the factor is exact.
            LinearConverter const degree(Quantity<0, 0, 0, 0, 1, 0, 0>(1.0),
                                         Quantity<0, 0, 0, 0, 1, 0, 0>(offset));
            // Linear converters give a factor only when their offsets are equal, so a wrong zero
            // point already fails here.
            ASSERT_EQ(scale->GetFactor(&degree, factor), ErrorCode::Success);
            double zero = -1.0;
            // Zero times the factor plus the offset leaves the offset alone, which lets it be
            // compared by itself.
            ASSERT_EQ(scale->ConvertFrom(0.0, zero, scale->GetDimTag()), ErrorCode::Success);
            EXPECT_EQ(Bits(zero), Bits(offset))
                << std::setprecision(17) << zero << " instead of " << offset;
        } else {
            ASSERT_NE(dynamic_cast<GenericConverter const*>(&converter), nullptr);
            ++generic;
            // Takes the converter's own tag so that GetFactor accepts the pair; whether that tag
            // is the right one was checked above.
            GenericConverter const coherent(1.0, converter.GetDimTag());
            ASSERT_EQ(converter.GetFactor(&coherent, factor), ErrorCode::Success);
        }
        EXPECT_EQ(Bits(factor), Bits(unit.factor))
            << std::setprecision(17) << factor << " instead of " << unit.factor;
    }
    // Together these make up the 807 units, and a unit that changes class shifts both counts.
    EXPECT_EQ(generic, 805);
    EXPECT_EQ(linear, 2);
}

TEST(Catalogue, TagMapNamesOnlyGroupsWithATagOfTheirOwn) {
    std::map<units::DimTagKey, int> registrations;
    for (auto const& group : catalogue_test::kGroups) {
        ++registrations[units::DimTagKey(group.tag)];
    }
    for (auto const& group : catalogue_test::kGroups) {
        SCOPED_TRACE(group.name);
        // Energy, Torque and RotationalPointSpringCoefficient have one tag between them, so its
        // count is 3 and a lookup by that tag must give 0 instead of picking one of them.
        bool const shared = registrations[units::DimTagKey(group.tag)] > 1;
        EXPECT_EQ(Registry().FindUnitGroup(group.tag), shared ? 0 : group.group);
    }

    // One entry per distinct tag. With 42 entries naming a group, the other 12 hold 0 for tags
    // that several groups share.
    auto const& map = UnitsConfigAccess::GroupsByTag(Registry());
    EXPECT_EQ(map.size(), 54u);
    int named = 0;
    for (auto const& entry : map) {
        named += entry.second != 0 ? 1 : 0;
    }
    EXPECT_EQ(named, 42);

    struct Lookup {
        DimTag tag;
        int group;
    };
    // A result of 0 has two meanings that callers cannot tell apart: several groups share the tag,
    // or no group has it.
    Lookup const lookups[] = {
        {{1, 0, 0, 0, 0, 0, 0}, 0x2000},    // Length
        {{0, 0, 0, 0, 1, 0, 0}, 0x2A000},   // Temperature
        {{2, 1, -3, 0, 0, 0, 0}, 0x1D000},  // Power
        {{0, 0, 1, 1, 0, 0, 0}, 0xE000},    // ElectricCharge
        {{0, 0, 0, 0, 0, 0, 0}, 0},         // five groups
        {{2, 1, -2, 0, 0, 0, 0}, 0},        // Energy, Torque, RotationalPointSpringCoefficient
        {{3, 0, 0, 0, 0, 0, 0}, 0},         // Volume, FlowRatePerStroke
        {{-2, 0, 0, 0, 0, 0, 1}, 0},        // three luminous groups
        {{4, 0, 0, 0, 0, 0, 0}, 0},         // no group
    };
    for (auto const& lookup : lookups) {
        SCOPED_TRACE(lookup.group);
        EXPECT_EQ(Registry().FindUnitGroup(lookup.tag), lookup.group);
    }

    // The tags that the units' converters carry lead back to their groups.
    EXPECT_EQ(Registry().FindUnitGroup(Converter(0x1C001).GetDimTag()), 0x1C000);  // Weber
    EXPECT_EQ(Registry().FindUnitGroup(Converter(0x1A001).GetDimTag()), 0x1A000);  // Henry
    EXPECT_EQ(Registry().FindUnitGroup(Converter(0x1B001).GetDimTag()), 0x1B000);  // Tesla
}

// A unit built from another unit's operands carries the very same double: Annum as
// Year_Julian, and Horsepower_European_Electrical, its operands in another order, as
// Horsepower_Metric.
TEST(Catalogue, UnitsBuiltAsAnotherUnitShareItsFactor) {
    struct Pair {
        char const* name;
        int unit;
        int twin;
    };
    Pair const pairs[] = {
        {"Annum and Year_Julian", 0x2C023, 0x2C020},
        {"Horsepower_European_Electrical and Horsepower_Metric", 0x1D003, 0x1D002},
    };
    for (auto const& pair : pairs) {
        SCOPED_TRACE(pair.name);
        UnitConverter const& unit = Converter(pair.unit);
        UnitConverter const& twin = Converter(pair.twin);
        // One reference serves both units, so a twin with another tag would make its GetFactor
        // fail.
        GenericConverter const coherent(1.0, unit.GetDimTag());
        // The two starting values differ so that outputs left unwritten could not pass for equal.
        double unitFactor = -1.0;
        double twinFactor = -2.0;
        ASSERT_EQ(unit.GetFactor(&coherent, unitFactor), ErrorCode::Success);
        ASSERT_EQ(twin.GetFactor(&coherent, twinFactor), ErrorCode::Success);
        // Floating-point products can round differently when regrouped, so reordering a unit's
        // operands may break this equality.
        EXPECT_EQ(Bits(unitFactor), Bits(twinFactor));
        EXPECT_TRUE(SameTag(unit.GetDimTag(), twin.GetDimTag()));
    }
}

TEST(Catalogue, ConvertsReferenceValues) {
    for (auto const& c : catalogue_test::kConversions) {
        SCOPED_TRACE(std::string(c.from) + " to " + c.to);
        double result = -1.0;
        // Goes through the base value: the source converter scales up to it and the target scales
        // down, each step rounding. The expected doubles include that rounding.
        ASSERT_EQ(Converter(c.fromId).ConvertFrom(c.value, result, &Converter(c.toId)),
                  ErrorCode::Success);
        EXPECT_EQ(Bits(result), Bits(c.expected))
            << std::setprecision(17) << result << " instead of " << c.expected;
    }
}

TEST(Catalogue, UnitsOfDifferentDimensionsDoNotConvert) {
    struct Pair {
        char const* name;
        int from;
        int to;
    };
    // The tag alone has to refuse these pairs. DegreeCelsius and InvCelsius, for example, differ
    // only in the sign of the temperature exponent.
    Pair const pairs[] = {
        {"Meter to SquareMeter", 0x2001, 0x3001},
        {"DegreeCelsius to InvCelsius", 0x2A002, 0x43002},
        {"DegreeCelsius to DegreeCelsiusPerMinute", 0x2A002, 0x2B001},
        {"Kilogram to Newton", 0x5001, 0x17001},
    };
    for (auto const& pair : pairs) {
        SCOPED_TRACE(pair.name);
        double result = -1.0;
        // Only the code is checked, because this form may leave the intermediate base value in
        // `result` when the target refuses.
        EXPECT_EQ(Converter(pair.from).ConvertFrom(1.0, result, &Converter(pair.to)),
                  ErrorCode::IncompatibleUnits);
    }
}

TEST(Catalogue, TemperatureScalesEnterDerivedUnitsByTheirDegreeAlone) {
    DimTag const perKelvin = {0, 0, 0, 0, -1, 0, 0};
    UnitConverter const& invCelsius = Converter(0x43002);
    // A generic converter has no offset, so the 273.15 of the Celsius scale has not been carried
    // into the derived unit.
    ASSERT_NE(dynamic_cast<GenericConverter const*>(&invCelsius), nullptr);
    EXPECT_TRUE(SameTag(invCelsius.GetDimTag(), perKelvin));
    GenericConverter const coherent(1.0, perKelvin);
    double factor = -1.0;
    ASSERT_EQ(invCelsius.GetFactor(&coherent, factor), ErrorCode::Success);
    EXPECT_EQ(factor, 1.0);
    ASSERT_EQ(Converter(0x43001).GetFactor(&coherent, factor), ErrorCode::Success);
    // This is 1 / 0.5555555555555556 in double arithmetic, which rounds to just below 1.8.
    EXPECT_EQ(factor, 1.7999999999999998);  // InvFahrenheit
}

TEST(Catalogue, ScalesHaveNoPlainFactorTowardKelvin) {
    UnitConverter const& kelvin = Converter(0x2A001);
    UnitConverter const& celsius = Converter(0x2A002);
    UnitConverter const& fahrenheit = Converter(0x2A003);
    struct Pair {
        char const* name;
        UnitConverter const& from;
        UnitConverter const& to;
    };
    // No single multiplier can express a shifted zero: 0 degrees Celsius is 273.15 K, and no
    // factor turns 0 into that.
    Pair const pairs[] = {
        {"DegreeCelsius to DegreeKelvin", celsius, kelvin},
        {"DegreeKelvin to DegreeCelsius", kelvin, celsius},
        {"DegreeFahrenheit to DegreeKelvin", fahrenheit, kelvin},
        {"DegreeKelvin to DegreeFahrenheit", kelvin, fahrenheit},
        {"DegreeCelsius to DegreeFahrenheit", celsius, fahrenheit},  // different offsets
    };
    for (auto const& pair : pairs) {
        SCOPED_TRACE(pair.name);
        double factor = -1.0;
        EXPECT_EQ(pair.from.GetFactor(&pair.to, factor), ErrorCode::Failed);
        // A failed GetFactor must not write its output.
        EXPECT_EQ(factor, -1.0);
    }
    double factor = -1.0;
    // Rankine starts at the same zero as Kelvin, so a plain factor of 5/9 is enough.
    ASSERT_EQ(Converter(0x2A004).GetFactor(&kelvin, factor), ErrorCode::Success);  // Rankine
    EXPECT_EQ(factor, 0.5555555555555556);
}
