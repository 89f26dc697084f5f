/*
 * Defines the tolerance of the all-zero Quantity, starting at 0.0.
 */
#include "units/quantity.h"

namespace torvik::platform::core::units {

template <>
Quantity<0, 0, 0, 0, 0, 0, 0> Quantity<0, 0, 0, 0, 0, 0, 0>::s_tolerance{0.0};

}  // namespace torvik::platform::core::units
