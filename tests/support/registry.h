#pragma once

#include <cstdio>
#include <cstdlib>

#include "units/units_config.h"

namespace units_test {

// The process's registry. Without one no test of the binary means anything, so it stops there
// rather than fail each test on a null pointer.
inline torvik::platform::core::units::UnitsConfig const& Registry() {
    auto const* config = torvik::platform::core::units::UnitsConfig::GetInstance();
    if (config == nullptr) {
        std::fputs("the library has no registry\n", stderr);
        std::abort();
    }
    return *config;
}

}  // namespace units_test
