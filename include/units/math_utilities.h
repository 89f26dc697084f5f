#pragma once

#include "units/export.h"

namespace torvik::platform::core::units {

// Static math helpers for clients: thin wrappers over the standard library and two rounding
// functions. None keeps state.
class UNITS_API MathUtilities {
public:
    // How _round(value, precision, type) rounds the quotient value / precision.
    enum class RoundingType : int {
        Nearest = 0,  // nearest multiple; a tie goes to the ceiling of the quotient
        Up = 1,       // ceiling of the quotient
        Down = 2,     // floor of the quotient
    };

    MathUtilities() = delete;

    static double _cos(double x);
    static double _sin(double x);
    static double _tan(double x);
    static double _pow(double base, double exponent);
    static double _sqrt(double x);  // NaN, with the standard domain-error report, for x < 0
    static double _fabs(double x);  // clears the sign bit, NaNs included
    static bool _isFinite(double x);
    static bool _isNaN(double x);

    // x rounded to the nearest integer, ties toward +infinity (2.5 -> 3, -2.5 -> -2).
    // A NaN gives 0; a value beyond int's range gives INT_MAX or INT_MIN.
    static int _round(double x);

    // value rounded to a multiple of precision as `type` chooses; a zero precision returns
    // value unchanged. The rounding applies to the quotient value / precision, so with a
    // negative precision Up lowers the value. A type outside 0-2 returns value unchanged.
    static double _round(double value, double precision, RoundingType type);
};

}  // namespace torvik::platform::core::units
