#pragma once

/* The conversion entry point for C and for hosts that look it up by name (dlsym). */

#include <stdint.h>

#include "units/export.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Converts `value` from the unit `from` into `*result` in the unit `to` and returns the status:
   0 success, 1 a null `result` (nothing written), 4 incompatible units (a unit without a
   converter, or different dimensions; `*result` is set to 0.0). Units are compared by bits
   0-19 of their ids: the same unit, or a "Unitless" (0x1001) side, passes the value through.
   Example: Convert(2.5, 0x2001, &km, 0x2009) sets km to 0.0025 ("Meter" to "KiloMeter"). */
UNITS_API int32_t Convert(double value, int32_t from, double* result, int32_t to);

#ifdef __cplusplus
}
#endif
