/*
 * Wraps <cmath> functions and adds two forms of rounding that share RoundHalfUp. One form yields
 * an int and saturates, the other yields a multiple of a given precision.
 */
#include "units/math_utilities.h"

#include <climits>
#include <cmath>

namespace torvik::platform::core::units {

double MathUtilities::_cos(double x) {
    return std::cos(x);
}
double MathUtilities::_sin(double x) {
    return std::sin(x);
}
double MathUtilities::_tan(double x) {
    return std::tan(x);
}
double MathUtilities::_pow(double base, double exponent) {
    return std::pow(base, exponent);
}
double MathUtilities::_sqrt(double x) {
    return std::sqrt(x);
}
double MathUtilities::_fabs(double x) {
    return std::fabs(x);
}
bool MathUtilities::_isFinite(double x) {
    return std::isfinite(x);
}
bool MathUtilities::_isNaN(double x) {
    return std::isnan(x);
}

namespace {

// The nearer of floor and ceiling; a tie goes to the ceiling.
double RoundHalfUp(double x) {
    double const c = std::ceil(x);
    double const f = std::floor(x);
    // For -2.5 both distances are 0.5, so the result is -2, where std::round gives -3. For an
    // infinity the differences are NaN, the test fails and the floor, still infinite, is returned.
    return x - f >= c - x ? c : f;
}

}  // namespace

int MathUtilities::_round(double x) {
    // NaN would fail both range tests below and reach the cast, which is undefined for it.
    if (std::isnan(x)) {
        return 0;
    }
    double const r = RoundHalfUp(x);
    // Converting a double outside int's range is undefined; saturate instead.
    if (r >= static_cast<double>(INT_MAX)) {
        return INT_MAX;
    }
    if (r <= static_cast<double>(INT_MIN)) {
        return INT_MIN;
    }
    return static_cast<int>(r);
}

double MathUtilities::_round(double value, double precision, RoundingType type) {
    if (precision == 0.0) {
        return value;
    }
    // For 7.3 and precision 0.5, q is 14.6: Nearest and Up give 7.5, Down gives 7.0.
    double const q = value / precision;
    switch (type) {
        case RoundingType::Nearest:
            return RoundHalfUp(q) * precision;
        case RoundingType::Up:
            return std::ceil(q) * precision;
        case RoundingType::Down:
            return std::floor(q) * precision;
    }
    return value;
}

}  // namespace torvik::platform::core::units
