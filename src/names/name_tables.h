#pragma once

#include <cstddef>

#include "units/types.h"

namespace torvik::platform::core::units {

using lumo::IDesignPropertyUnits::teGroup;
using lumo::IDesignPropertyUnits::teType;

// Rows of the built-in name tables. Each table is a constant array that ends with a record
// whose name is null; readers stop there and read none of its other fields. The strings are
// static and are handed out by the names registry as borrowed pointers.
struct GroupRecord {
    wchar_t const* name;
    teGroup group;
    std::size_t unitCount;
};

struct NumberFormatRecord {
    wchar_t const* name;
    NumberFormat value;
};

struct UnitRecord {
    wchar_t const* name;
    teType unit;
    std::size_t symbolCount;  // the unit's words: codes k = 1..symbolCount
};

struct SymbolRecord {
    wchar_t const* name;
    UnitSymbol code;  // unit id | k << 20
};

// The four tables a names registry is loaded from; a null pointer reads as an empty table.
struct NameTables {
    GroupRecord const* groups;
    UnitRecord const* units;
    SymbolRecord const* symbols;
    NumberFormatRecord const* formats;
};

GroupRecord const* GroupTable() noexcept;
NumberFormatRecord const* NumberFormatTable() noexcept;
UnitRecord const* UnitTable() noexcept;
SymbolRecord const* SymbolTable() noexcept;

NameTables BuiltInNameTables() noexcept;

}  // namespace torvik::platform::core::units
