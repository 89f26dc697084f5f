// Looks arbitrary wide strings up by name. Every 4 bytes of input make one wchar_t, so code
// units above 0xFFFF and negative ones occur; the input is copied into a terminated buffer.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <vector>

#include "units/units.h"

namespace units = torvik::platform::core::units;
using units::ErrorCode;
using units::UnitsUtilities;

namespace {

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

bool SameName(int id, wchar_t const* name) {
    wchar_t const* stored = units::UnitsConfig::GetInstance()->GetGlobalName(id);
    return stored != nullptr && std::wcscmp(stored, name) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    std::size_t const characters = size / sizeof(wchar_t);
    std::vector<wchar_t> name(characters + 1, L'\0');
    if (characters > 0) {  // an empty input may come with a null data pointer
        std::memcpy(name.data(), data, characters * sizeof(wchar_t));
    }
    wchar_t const* text = name.data();

    lumo::IDesignPropertyUnits::teType unit{};
    if (UnitsUtilities::GetUnitType(text, unit) == ErrorCode::Success) {
        Check(UnitsUtilities::IsUnit(unit));  // aliases name their unit too
    }
    units::UnitSymbol symbol{};
    if (UnitsUtilities::GetUnitSymbol(text, symbol) == ErrorCode::Success) {
        Check(SameName(symbol, text));
    }
    lumo::IDesignPropertyUnits::teGroup group{};
    if (UnitsUtilities::GetUnitGroup(text, group) == ErrorCode::Success) {
        Check(SameName(group, text));
    }
    units::NumberFormat format{};
    if (UnitsUtilities::GetNumericFormat(text, format) == ErrorCode::Success) {
        Check(std::wcscmp(units::UnitsConfig::GetInstance()->GetGlobalName(format), text) == 0);
    }
    return 0;
}
