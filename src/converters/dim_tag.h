#pragma once

#include <cstring>

namespace torvik::platform::core::units {

// Whether two dimension tags hold the same seven exponents: one block compare, inlined into
// every conversion.
inline bool SameDimTag(int const (&a)[7], int const (&b)[7]) {
    return std::memcmp(a, b, sizeof(a)) == 0;
}

}  // namespace torvik::platform::core::units
