#include "units/convert.h"

/* Compiled as C: the test links this object against the library's unmangled entry point. */
int32_t ConvertFromC(double value, int32_t from, double* result, int32_t to);

int32_t ConvertFromC(double value, int32_t from, double* result, int32_t to) {
    return Convert(value, from, result, to);
}
