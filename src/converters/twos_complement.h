#pragma once

#include <limits>

namespace torvik::platform::core::units {

// Reads 32 bits back as a two's-complement int. A plain cast of an unsigned value above INT_MAX
// is implementation-defined before C++20; this form is defined everywhere, and compilers reduce
// it to nothing.
constexpr int FromTwosComplement(unsigned int bits) {
    constexpr auto kIntMax = static_cast<unsigned int>(std::numeric_limits<int>::max());
    return bits <= kIntMax ? static_cast<int>(bits) : -static_cast<int>(~bits) - 1;
}

}  // namespace torvik::platform::core::units
