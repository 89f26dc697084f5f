/* A C host that loads the units library at run time and converts through its C entry point.
     convert_c <path to libunits.so> */
#include <dlfcn.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include "units/convert.h"

typedef int32_t (*ConvertFunction)(double value, int32_t from, double* result, int32_t to);

/* The pointer type used with dlsym must match the library's declaration. */
_Static_assert(_Generic(&Convert, ConvertFunction : 1, default : 0),
               "ConvertFunction does not match Convert");

struct Conversion {
    double value;
    int32_t from;
    int32_t to;
    const char* label;
};

int main(int argc, char** argv) {
    static const struct Conversion conversions[] = {
        {2.5, 0x2001, 0x2009, "m -> km"},
        {100.0, 0x2A002, 0x2A003, "degC -> degF"},
        {0.0, 0x2A002, 0x2A001, "degC -> K"},
        {1.0, 0x2017, 0x2016, "ft -> in"},
        {3.0, 0x1001, 0x2001, "Unitless -> m"},
        {1.0, 0x2001, 0x2C001, "m -> s"},
    };
    void* library;
    void* symbol;
    ConvertFunction convert;
    size_t i;

    if (argc != 2) {
        fprintf(stderr, "usage: %s <path to libunits.so>\n", argv[0]);
        return 2;
    }
    library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (library == NULL) {
        fprintf(stderr, "cannot load %s: %s\n", argv[1], dlerror());
        return 1;
    }
    symbol = dlsym(library, "Convert");
    if (symbol == NULL) {
        fprintf(stderr, "no Convert in %s: %s\n", argv[1], dlerror());
        dlclose(library);
        return 1;
    }
    /* ISO C has no cast from an object pointer to a function pointer; POSIX makes the bytes
       of the two the same. */
    memcpy(&convert, &symbol, sizeof convert);

    for (i = 0; i < sizeof conversions / sizeof conversions[0]; ++i) {
        const struct Conversion* c = &conversions[i];
        double result = -1.0;
        int32_t status = convert(c->value, c->from, &result, c->to);
        printf("%-14s %g (0x%05X) -> %.15g (0x%05X), status %d\n",
               c->label,
               c->value,
               (unsigned)c->from,
               result,
               (unsigned)c->to,
               (int)status);
    }
    printf("null result pointer: status %d\n", (int)convert(1.0, 0x2001, NULL, 0x2009));

    if (dlclose(library) != 0) {
        fprintf(stderr, "cannot unload %s: %s\n", argv[1], dlerror());
        return 1;
    }
    return 0;
}
