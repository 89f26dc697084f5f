#pragma once

#include <cstddef>
#include <cstdint>

#include "units/types.h"

namespace torvik::platform::core::units {

using lumo::IDesignPropertyUnits::teGroup;
using lumo::IDesignPropertyUnits::teType;

// Rows of the built-in name tables. Each table is a constant array that ends with a record
// whose name is null; readers stop there and read none of its other fields. The strings are
// static and are handed out by the names registry as borrowed pointers.
//
// To change a table (group_table.cpp, unit_table.cpp, symbol_table.cpp,
// number_format_table.cpp), edit it and build: the key orders below and the id lists of
// names/unit_ids.h are written from the tables at build time (tools/name_generator.cpp).
// docs/units.md is not: `cmake --build <dir> --target units_reference_update` rewrites it, and
// the units_reference test fails until it matches.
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

// A table's rows in the key order of the maps that one of its columns fills: every row index
// once, equal keys in row order. Null: the rows stand in that order already. The orders are
// generated at build time from the built-in tables, so they always match them; any other table,
// a copy of a built-in one included, loads in its own order.
struct TableOrders {
    std::size_t rows;
    std::uint16_t const* byName;
    std::uint16_t const* byId;  // for the id map and the count map alike
};

struct NameOrders {
    TableOrders groups;
    TableOrders units;
    TableOrders symbols;
    TableOrders formats;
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
// The key orders of the four tables above, generated from them at build time; a names
// registry fills its maps in them, and any other table in its own order.
NameOrders const* BuiltInNameOrders() noexcept;

inline NameTables BuiltInNameTables() noexcept {
    return {GroupTable(), UnitTable(), SymbolTable(), NumberFormatTable()};
}

}  // namespace torvik::platform::core::units
