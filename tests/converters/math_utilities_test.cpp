/*
 * Pins the numeric edge cases of the static MathUtilities helpers: rounding to int, rounding to a
 * multiple of a precision, and the wrappers over the standard math functions. The two table-driven
 * tests loop over their cases and use SCOPED_TRACE to name the input of a failing row; the others
 * assert single calls. Results are compared exactly, not within a tolerance, so an implementation
 * that is off by one bit fails.
 */
#include "units/math_utilities.h"

#include <climits>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

using torvik::platform::core::units::MathUtilities;
using Rounding = MathUtilities::RoundingType;

namespace {
double const kNaN = std::numeric_limits<double>::quiet_NaN();
double const kInf = std::numeric_limits<double>::infinity();
}  // namespace

// Ties go up rather than away from zero, which is where this differs from std::round: 2.5 gives 3,
// but -2.5 gives -2.
TEST(MathUtilities, RoundToIntSendsTiesTowardPlusInfinity) {
    struct Case {
        double x;
        int expected;
    } const cases[] = {
        {2.5, 3},
        {-2.5, -2},
        {-0.5, 0},
        {2.4, 2},
        {2.6, 3},
        {3.0, 3},
        {-3.0, -3},
        {0.0, 0},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(MathUtilities::_round(c.x), c.expected);
    }
}

TEST(MathUtilities, RoundToIntIsDefinedOutsideIntsRange) {
    EXPECT_EQ(MathUtilities::_round(kNaN), 0);
    EXPECT_EQ(MathUtilities::_round(1e300), INT_MAX);
    EXPECT_EQ(MathUtilities::_round(kInf), INT_MAX);
    EXPECT_EQ(MathUtilities::_round(-1e300), INT_MIN);
    EXPECT_EQ(MathUtilities::_round(-kInf), INT_MIN);
    // Rounds to 2147483647, which is INT_MAX itself, so the limit is reached here by rounding and
    // not by an input beyond the range.
    EXPECT_EQ(MathUtilities::_round(2147483646.6), INT_MAX);
    EXPECT_EQ(MathUtilities::_round(-2147483648.0), INT_MIN);
}

// The quotient is rounded and then multiplied back: 1.25 / 0.5 = 2.5 rounds to 3, and 3 * 0.5 =
// 1.5. A precision of either zero, or a type value of 3 or -1, returns the value unchanged.
TEST(MathUtilities, RoundToPrecisionRoundsTheQuotient) {
    struct Case {
        double value;
        double precision;
        Rounding type;
        double expected;
    } const cases[] = {
        {1.25, 0.5, Rounding::Nearest, 1.5},
        {-1.25, 0.5, Rounding::Nearest, -1.0},
        {1.1, 0.5, Rounding::Up, 1.5},
        {1.1, 0.5, Rounding::Down, 1.0},
        {1.1, -0.5, Rounding::Up, 1.0},  // the ceiling of the quotient lowers the value
        {-1.25, -0.5, Rounding::Nearest, -1.5},
        {7.0, 0.0, Rounding::Up, 7.0},
        {7.0, -0.0, Rounding::Down, 7.0},
        {7.3, 0.5, static_cast<Rounding>(3), 7.3},
        {7.3, 0.5, static_cast<Rounding>(-1), 7.3},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(MathUtilities::_round(c.value, c.precision, c.type), c.expected);
    }
}

TEST(MathUtilities, RoundToPrecisionPassesNaNThrough) {
    EXPECT_TRUE(std::isnan(MathUtilities::_round(kNaN, 0.5, Rounding::Nearest)));
    EXPECT_TRUE(std::isnan(MathUtilities::_round(1.0, kNaN, Rounding::Up)));
}

TEST(MathUtilities, WrappersFollowTheStandardLibrary) {
    EXPECT_EQ(MathUtilities::_sqrt(4.0), 2.0);
    EXPECT_TRUE(std::isnan(MathUtilities::_sqrt(-1.0)));
    // The sign bit is read because -0.0 == 0.0 holds, so EXPECT_EQ could not tell the two apart.
    EXPECT_FALSE(std::signbit(MathUtilities::_fabs(-0.0)));
    EXPECT_FALSE(std::signbit(MathUtilities::_fabs(-kNaN)));
    EXPECT_FALSE(MathUtilities::_isFinite(kInf));
    EXPECT_FALSE(MathUtilities::_isFinite(kNaN));
    EXPECT_TRUE(MathUtilities::_isFinite(1e308));
    EXPECT_FALSE(MathUtilities::_isNaN(kInf));
    EXPECT_TRUE(MathUtilities::_isNaN(kNaN));
    EXPECT_EQ(MathUtilities::_pow(1024, 3), 1073741824.0);
    EXPECT_EQ(MathUtilities::_cos(0.0), 1.0);
    EXPECT_EQ(MathUtilities::_sin(0.0), 0.0);
    EXPECT_EQ(MathUtilities::_tan(0.0), 0.0);
}
