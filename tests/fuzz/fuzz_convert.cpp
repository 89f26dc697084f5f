// Converts arbitrary doubles (NaN, infinities, subnormals, -0.0) between arbitrary 32-bit ids.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "units/units.h"

namespace units = torvik::platform::core::units;
using units::ErrorCode;
using units::UnitsConverter;

namespace {

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

bool SameBits(double a, double b) {
    std::uint64_t x = 0;
    std::uint64_t y = 0;
    std::memcpy(&x, &a, sizeof(a));
    std::memcpy(&y, &b, sizeof(b));
    return x == y;
}

}  // namespace

// Input layout: 8 bytes of value, 4 of source id, 4 of target id, then an optional byte whose
// lowest bit sets passUnitless. Shorter inputs are skipped.
extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    if (size < 16) {
        return 0;
    }
    double value = 0.0;
    std::int32_t from = 0;
    std::int32_t to = 0;
    // Copied bytewise, since the input pointer need not be aligned for a double.
    std::memcpy(&value, data, 8);
    std::memcpy(&from, data + 8, 4);
    std::memcpy(&to, data + 12, 4);
    bool const passUnitless = size > 16 && (data[16] & 1) != 0;

    bool const same = (from & units::kUnitTypeMask) == (to & units::kUnitTypeMask);
    // Starts at a nonzero value, so the zero demanded after a failure must have been written by
    // the call.
    double result = 1.0;
    std::int32_t const status = Convert(value, from, &result, to);
    Check(status == 0 || status == 4);
    Check(status == 0 || result == 0.0);
    if (same) {
        Check(status == 0 && SameBits(result, value));
    }

    double viaClass = 1.0;
    ErrorCode const code = UnitsConverter::Convert(value, from, viaClass, to, passUnitless);
    Check(code == ErrorCode::Success || code == ErrorCode::IncompatibleUnits);
    if (passUnitless) {
        Check(static_cast<std::int32_t>(code) == status && SameBits(viaClass, result));
    }

    double const factor = UnitsConverter::Factor(from, to);
    // Tested before `same`, because -1 wins even when both ids are -1: the factor is then 0.0, not
    // 1.0.
    if (from == -1 || to == -1) {
        Check(factor == 0.0);
    } else if (same) {
        Check(factor == 1.0);
    }

    UnitsConverter converter;
    ErrorCode const set = converter.SetUnit(from, to);
    int storedFrom = 0;
    int storedTo = 0;
    converter.GetUnit(&storedFrom, &storedTo);
    if (set == ErrorCode::Success) {
        // An id of 0 is exempt, so nothing is asserted about what is stored for it.
        Check((from == 0 || storedFrom == from) && (to == 0 || storedTo == to));
    } else {
        Check(set == ErrorCode::IncompatibleUnits && storedFrom == -1 && storedTo == -1);
    }
    // Runs after a refused SetUnit too; the call only has to return, whatever the result.
    double const converted = converter.Convert(value);
    (void)converted;
    return 0;
}
