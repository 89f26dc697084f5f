// The baseline of the load benchmark: a library with nothing in it but a stand-in for Convert,
// built and linked like the units library so that loading either pulls in the same runtime.
#include <cstdint>

extern "C" __attribute__((visibility("default"))) std::int32_t Convert(double value,
                                                                       std::int32_t,
                                                                       double* result,
                                                                       std::int32_t) {
    *result = value;
    return 0;
}
