#pragma once

#include <cstddef>

#include "units/export.h"
#include "units/types.h"

namespace torvik::platform::core::units {

// Looks up the library's vocabulary: ids by name, names and name lengths by id, lists of ids,
// and what kind of id a number is. Names are matched exactly and case-sensitively. Buffer
// sizes count wide characters, the terminator included; a buffer is written only on success,
// and then with the whole name and its terminator.
//
//     lumo::IDesignPropertyUnits::teType meter{};
//     UnitsUtilities::GetUnitType(L"Meter", meter);  // 0x2001
class UnitsUtilities {
public:
    UnitsUtilities() = delete;

    // Copies the name of a group, unit or symbol id. Failed for a null buffer, an id without
    // a name or a buffer too small for the name and its terminator.
    UNITS_API static ErrorCode GetGlobalName(int id, wchar_t* buffer, std::size_t size);
    // Copies the name of a number format, with the same failures.
    UNITS_API static ErrorCode GetGlobalName(NumberFormat format,
                                             wchar_t* buffer,
                                             std::size_t size);
    // The name's length plus one; Failed, with `length` untouched, for an id without a name.
    UNITS_API static ErrorCode GetGlobalNameLength(int id, std::size_t& length);
    // The name's length plus one; Failed, with `length` set to 0, for a format without a name.
    UNITS_API static ErrorCode GetGlobalNameLength(NumberFormat format, std::size_t& length);

    // Lookups by name. Failed for a null, empty or unknown name, NotInitialized when the
    // library has no registry; the out-parameter is written only on success.
    UNITS_API static ErrorCode GetNumericFormat(wchar_t const* name, NumberFormat& format);
    UNITS_API static ErrorCode GetUnitGroup(wchar_t const* name,
                                            lumo::IDesignPropertyUnits::teGroup& group);
    // A unit's own name or one of its symbols, as a UnitSymbol code.
    UNITS_API static ErrorCode GetUnitSymbol(wchar_t const* name, UnitSymbol& symbol);
    // A unit's name or alias, not its symbols.
    UNITS_API static ErrorCode GetUnitType(wchar_t const* name,
                                           lumo::IDesignPropertyUnits::teType& unit);

    // The group bits of a unit id, by its bits alone. Failed, with `group` untouched, for an id
    // without index bits or with symbol bits; Failed with `group` set to 0 for an id without
    // group bits.
    UNITS_API static ErrorCode GetUnitGroup(lumo::IDesignPropertyUnits::teType unit,
                                            lumo::IDesignPropertyUnits::teGroup& group);
    // The unit of a registered UnitSymbol code; Failed, with `unit` untouched, otherwise.
    UNITS_API static ErrorCode GetUnitType(UnitSymbol symbol,
                                           lumo::IDesignPropertyUnits::teType& unit);

    // Count-then-fill lists: with a null array they return the count; with an array they also
    // fill it, and the array must hold that many ids. 0 for a group or unit without entries.
    UNITS_API static std::size_t GetUnitGroups(int* const ids);
    UNITS_API static std::size_t GetUnitTypes(int group, int* const ids);
    UNITS_API static std::size_t GetUnitSymbols(int unit, int* const ids);

    // Bit tests that consult no registry: a group id has group bits only, a unit id has index
    // bits and no symbol bits. Bits 28-31 are ignored.
    UNITS_API static bool IsGroup(int id);
    UNITS_API static bool IsUnit(int id);
    // Whether `id` is a registered UnitSymbol code (all 32 bits matched).
    UNITS_API static bool IsUnitSymbol(int id);

private:
    friend struct UnitsUtilitiesAccess;

    // Copies `source` and its terminator into `buffer`. Failed, with nothing written, for a
    // null source or buffer or a size that cannot hold them.
    UNITS_API static ErrorCode Copy(wchar_t const* source, wchar_t* buffer, std::size_t size);
};

}  // namespace torvik::platform::core::units
