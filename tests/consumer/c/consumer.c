/*
 * Converts 2.5 metres to kilometres through the C interface.
 */
#include <stdio.h>

#include "units/convert.h"

int main(void) {
    double km = 0.0;
    if (Convert(2.5, 0x2001, &km, 0x2009) != 0) {
        return 1;
    }
    printf("2.5 m = %g km\n", km);
    return 0;
}
