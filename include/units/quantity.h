#pragma once

#include "units/export.h"

namespace torvik::platform::core::units {

// A number whose dimension tag {L, M, T, I, K, N, J} is part of its type. Only the value is
// stored. The typed converter constructors take their tag and factor from it.
template <int L, int M, int T, int I, int K, int N, int J>
class Quantity {
public:
    constexpr explicit Quantity(double value) : m_value(value) {}

    constexpr double Value() const { return m_value; }

private:
    double m_value;

    // Defined for the dimensionless instance only. Exported as data for clients; the library
    // itself never reads or writes it.
    static Quantity s_tolerance;
};

template <>
UNITS_API Quantity<0, 0, 0, 0, 0, 0, 0> Quantity<0, 0, 0, 0, 0, 0, 0>::s_tolerance;

}  // namespace torvik::platform::core::units
