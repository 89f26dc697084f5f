/*
 * Converts one foot to inches through the C++ interface and exits with 1 on failure.
 */
#include <iostream>

#include "units/units_converter.h"

int main() {
    using torvik::platform::core::units::ErrorCode;
    using torvik::platform::core::units::UnitsConverter;
    double inches = 0.0;
    if (UnitsConverter::Convert(1.0, 0x2017, inches, 0x2016) != ErrorCode::Success) {
        return 1;
    }
    std::cout << "1 ft = " << inches << " in\n";
}
