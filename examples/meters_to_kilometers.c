/* The README's C example: links the library through pkg-config and converts through its C entry
   point. The consumer test builds and runs it from an installed prefix as the README says. */
#include <stdio.h>

#include "units/convert.h"

int main(void) {
    double km = 0.0;
    int32_t status = Convert(2.5, 0x2001, &km, 0x2009);    /* "Meter" to "KiloMeter" */
    printf("status %d: 2.5 m = %g km\n", (int)status, km); /* status 0: 2.5 m = 0.0025 km */
    return status;
}
