#pragma once

#include <cstring>

#include "units/types.h"

namespace torvik::platform::core::units {

// Whether two dimension tags hold the same seven exponents: one block compare, inlined into
// every conversion.
inline bool SameDimTag(DimTag const& a, DimTag const& b) {
    return std::memcmp(a, b, sizeof(a)) == 0;
}

}  // namespace torvik::platform::core::units
