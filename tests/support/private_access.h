#pragma once

#include <cstddef>

#include "units/units_converter.h"
#include "units/units_utilities.h"

// Reaches the private members that the library exports for inline code of its headers: the
// two tag forms of UnitsConverter::Convert and UnitsUtilities::Copy.
namespace torvik::platform::core::units {

struct UnitsConverterAccess {
    static ErrorCode ToUnit(double base, DimTag const& tag, double& result, int toUnit) {
        return UnitsConverter::Convert(base, tag, result, toUnit);
    }
    static ErrorCode FromUnit(double value, int fromUnit, double& result, DimTag const& tag) {
        return UnitsConverter::Convert(value, fromUnit, result, tag);
    }
};

struct UnitsUtilitiesAccess {
    static ErrorCode Copy(wchar_t const* source, wchar_t* buffer, std::size_t size) {
        return UnitsUtilities::Copy(source, buffer, size);
    }
};

}  // namespace torvik::platform::core::units
