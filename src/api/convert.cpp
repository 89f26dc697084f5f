/*
 * Gives C callers the static conversion that passes "Unitless" values through; a null result
 * pointer yields Failed before any lookup.
 */
#include "units/convert.h"

#include "units/units_converter.h"

namespace units = torvik::platform::core::units;

extern "C" int32_t Convert(double value, int32_t from, double* result, int32_t to) {
    if (result == nullptr) {
        return static_cast<int32_t>(units::ErrorCode::Failed);
    }
    return static_cast<int32_t>(units::UnitsConverter::Convert(value, from, *result, to));
}
