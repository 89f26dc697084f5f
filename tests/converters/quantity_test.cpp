#include "units/quantity.h"

#include <type_traits>

#include <gtest/gtest.h>

#include "units/converters.h"

namespace units = torvik::platform::core::units;
using units::GenericConverter;
using units::Quantity;
using units::UnitConverter;

// The tag lives in the type only.
static_assert(sizeof(Quantity<1, 0, -1, 0, 0, 0, 0>) == sizeof(double));
static_assert(!std::is_same_v<Quantity<1, 0, 0, 0, 0, 0, 0>, Quantity<0, 1, 0, 0, 0, 0, 0>>);
static_assert(Quantity<0, 0, 1, 0, 0, 0, 0>(2.5).Value() == 2.5);
static_assert(!std::is_convertible_v<double, Quantity<0, 0, 0, 0, 0, 0, 0>>);

TEST(DimTag, AddAndSubtractWorkPerExponentAndMayAlias) {
    int a[7] = {1, 2, 3, 4, 5, 6, 7};
    int const b[7] = {-1, 0, 1, 0, 2, 0, -7};
    UnitConverter::AddTag(a, a, b);
    int const sum[7] = {0, 2, 4, 4, 7, 6, 0};
    EXPECT_TRUE(UnitConverter::CheckTag(a, sum));

    int zero[7] = {9, 9, 9, 9, 9, 9, 9};
    UnitConverter::SubtractTag(zero, b, b);
    int const none[7] = {};
    EXPECT_TRUE(UnitConverter::CheckTag(zero, none));
}

TEST(DimTag, CheckTagComparesAllSevenExponents) {
    int const none[7] = {};
    int const luminous[7] = {0, 0, 0, 0, 0, 0, 1};
    EXPECT_TRUE(UnitConverter::CheckTag(none, none));
    EXPECT_FALSE(UnitConverter::CheckTag(none, luminous));

    int copy[7] = {5, 5, 5, 5, 5, 5, 5};
    UnitConverter::CopyTag(copy, luminous);
    EXPECT_TRUE(UnitConverter::CheckTag(copy, luminous));
}

TEST(DimTag, TypedConstructorTakesTagFromQuantityType) {
    GenericConverter const velocity(Quantity<1, 0, -1, 0, 0, 0, 0>(2.0));
    int const expected[7] = {1, 0, -1, 0, 0, 0, 0};
    EXPECT_TRUE(UnitConverter::CheckTag(velocity.GetDimTag(), expected));
}
