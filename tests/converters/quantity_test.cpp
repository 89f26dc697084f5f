/*
 * Checks the seven dimension exponents in both of their forms: as template arguments of Quantity,
 * compared at compile time, and as DimTag arrays, which UnitConverter adds, subtracts, copies and
 * compares at run time. The last test joins the two by building a GenericConverter from a typed
 * quantity and reading its tag back.
 */
#include "units/quantity.h"

#include <type_traits>

#include <gtest/gtest.h>

#include "units/converters.h"

namespace units = torvik::platform::core::units;
using units::DimTag;
using units::GenericConverter;
using units::Quantity;
using units::UnitConverter;

// The tag lives in the type only.
static_assert(sizeof(Quantity<1, 0, -1, 0, 0, 0, 0>) == sizeof(double));
static_assert(!std::is_same_v<Quantity<1, 0, 0, 0, 0, 0, 0>, Quantity<0, 1, 0, 0, 0, 0, 0>>);
static_assert(Quantity<0, 0, 1, 0, 0, 0, 0>(2.5).Value() == 2.5);
// A bare number must not turn into a quantity implicitly, not even into a dimensionless one.
static_assert(!std::is_convertible_v<double, Quantity<0, 0, 0, 0, 0, 0, 0>>);

TEST(DimTag, AddAndSubtractWorkPerExponentAndMayAlias) {
    DimTag a = {1, 2, 3, 4, 5, 6, 7};
    DimTag const b = {-1, 0, 1, 0, 2, 0, -7};
    UnitConverter::AddTag(a, a, b);
    DimTag const sum = {0, 2, 4, 4, 7, 6, 0};
    EXPECT_TRUE(UnitConverter::CheckTag(a, sum));

    // Starting from nines shows that the result is overwritten in all seven places, not
    // accumulated.
    DimTag zero = {9, 9, 9, 9, 9, 9, 9};
    UnitConverter::SubtractTag(zero, b, b);
    DimTag const none = {};
    EXPECT_TRUE(UnitConverter::CheckTag(zero, none));
}

TEST(DimTag, CheckTagComparesAllSevenExponents) {
    DimTag const none = {};
    // Differs from the empty tag in the last exponent only, so a comparison that stopped early
    // would call them equal.
    DimTag const luminous = {0, 0, 0, 0, 0, 0, 1};
    EXPECT_TRUE(UnitConverter::CheckTag(none, none));
    EXPECT_FALSE(UnitConverter::CheckTag(none, luminous));

    DimTag copy = {5, 5, 5, 5, 5, 5, 5};
    UnitConverter::CopyTag(copy, luminous);
    EXPECT_TRUE(UnitConverter::CheckTag(copy, luminous));
}

TEST(DimTag, TypedConstructorTakesTagFromQuantityType) {
    GenericConverter const velocity(Quantity<1, 0, -1, 0, 0, 0, 0>(2.0));
    DimTag const expected = {1, 0, -1, 0, 0, 0, 0};
    EXPECT_TRUE(UnitConverter::CheckTag(velocity.GetDimTag(), expected));
}
