// Writes the key orders and id lists of the name tables (name_generator.h).
#include "name_generator.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <limits>
#include <numeric>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "units/units_global_names.h"

#include "names/name_tables.h"
#include "names/table_rows.h"

namespace units_tools {

using units::GroupRecord;
using units::NameKey;
using units::NumberFormatRecord;
using units::Rows;
using units::SymbolRecord;
using units::UnitRecord;
namespace maps = units::name_maps;

namespace {

// The rows ascending under the comparator of map type `Map`, equal keys in row order: the
// loaders insert in this order, and the first row of a key must be the one that stays.
template <typename Map, typename Record, typename KeyOf>
Order KeyOrder(std::vector<Record> const& rows, KeyOf const& keyOf) {
    if (rows.size() > std::size_t{std::numeric_limits<std::uint16_t>::max()} + 1) {
        throw Unusable("a table has more rows than 16-bit indices reach");
    }
    Order order(rows.size());
    std::iota(order.begin(), order.end(), std::uint16_t{0});
    typename Map::key_compare const less{};
    std::stable_sort(order.begin(), order.end(), [&](std::uint16_t a, std::uint16_t b) {
        return less(keyOf(rows[a]), keyOf(rows[b]));
    });
    return order;
}

template <typename Map, typename Record>
Order NameOrder(std::vector<Record> const& rows) {
    return KeyOrder<Map>(rows, [](Record const& record) { return NameKey(record.name); });
}

// One order serves a table's id map and its count map, whose keys are the same ids as signed
// and as unsigned integers. The two orders differ only for a table that holds negative ids beside
// non-negative ones: as signed integers the negative ones come first, as unsigned ones last.
template <typename IdMap, typename CountMap, typename Record, typename IdOf>
Order SharedIdOrder(std::vector<Record> const& rows, IdOf const& idOf, char const* table) {
    Order byId = KeyOrder<IdMap>(rows, idOf);
    Order const byCount = KeyOrder<CountMap>(rows, [&idOf](Record const& record) {
        return static_cast<typename CountMap::key_type>(idOf(record));
    });
    if (byId != byCount) {
        throw Unusable(std::string(table) +
                       ": a negative id orders differently in the id map and the count map");
    }
    return byId;
}

bool InRowOrder(Order const& order) {
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (std::size_t{order[i]} != i) {
            return false;
        }
    }
    return true;
}

// Writes the array of an order to `out` and returns its name; returns null and writes nothing
// when the rows stand in that order already, since the loaders read null as row order.
std::string WriteOrder(std::ostream& out, std::string const& name, Order const& order) {
    if (InRowOrder(order)) {
        return "nullptr";
    }
    std::size_t const cell = std::to_string(order.size() - 1).size() + 2;  // digits, ", "
    std::size_t const perLine = (100 - 4 + 1) / cell;
    out << "constexpr std::uint16_t " << name << "[] = {";
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (i % perLine == 0) {
            out << "\n    ";
        }
        bool const last = i + 1 == order.size();
        std::string text = std::to_string(order[i]) + (last ? "}" : ",");
        if (!last && (i + 1) % perLine != 0) {
            text.resize(cell, ' ');  // aligned in columns, with no space at the end of a line
        }
        out << text;
    }
    out << ";\nstatic_assert(std::size(" << name << ") == " << order.size() << ");\n\n";
    return name;
}

constexpr char kOrdersHead[] =
    R"(// Generated at build time by units_name_generator (tools/name_generator.cpp) from the four
// name tables: edit the tables, not this file. Each table's rows in the key order of the maps
// that it fills, as row indices, with equal keys in row order. A null order means the rows
// already stand in that order. A table's id order serves its id map and its count map alike,
// since their keys are the same ids, ordered as signed and as unsigned integers.
#include <cstdint>
#include <iterator>

#include "names/name_tables.h"

namespace torvik::platform::core::units {
namespace {

)";

constexpr char kOrdersTail[] = R"(
}  // namespace

NameOrders const* BuiltInNameOrders() noexcept {
    return &kOrders;
}

}  // namespace torvik::platform::core::units
)";

}  // namespace

std::vector<OrdersToWrite> KeyOrders(units::NameTables const& tables) {
    auto const groups = Rows(tables.groups);
    auto const unitRows = Rows(tables.units);
    auto const symbols = Rows(tables.symbols);
    auto const formats = Rows(tables.formats);
    return {
        {"Groups",
         groups.size(),
         NameOrder<maps::GroupsByName>(groups),
         SharedIdOrder<maps::GroupNames, maps::UnitCounts>(
             groups, [](GroupRecord const& record) { return record.group; }, "the group table")},
        {"Units",
         unitRows.size(),
         NameOrder<maps::UnitsByName>(unitRows),
         SharedIdOrder<maps::UnitNames, maps::SymbolCounts>(
             unitRows, [](UnitRecord const& record) { return record.unit; }, "the unit table")},
        {"Symbols",
         symbols.size(),
         NameOrder<maps::SymbolsByName>(symbols),
         KeyOrder<maps::SymbolNames>(symbols,
                                     [](SymbolRecord const& record) { return record.code; })},
        {"Formats",
         formats.size(),
         NameOrder<maps::FormatsByName>(formats),
         KeyOrder<maps::FormatNames>(
             formats, [](NumberFormatRecord const& record) { return record.value; })},
    };
}

std::string KeyOrdersSource(std::vector<OrdersToWrite> const& orders) {
    std::ostringstream out;
    out << kOrdersHead;
    std::ostringstream entries;
    for (OrdersToWrite const& table : orders) {
        std::string const stem = std::string("k") + table.stem;
        std::string const byName = WriteOrder(out, stem + "ByName", table.byName);
        std::string const byId = WriteOrder(out, stem + "ById", table.byId);
        entries << "    {" << table.rows << ", " << byName << ", " << byId << "},\n";
    }
    out << "constexpr NameOrders kOrders = {\n" << entries.str() << "};\n" << kOrdersTail;
    return out.str();
}

namespace {

// A group or unit name as the identifier of its entry in the id lists: it must be one already.
std::string Identifier(wchar_t const* name) {
    std::string text;
    bool valid = name[0] != 0;
    for (wchar_t const* c = name; *c != 0; ++c) {
        bool const letter = (*c >= L'A' && *c <= L'Z') || (*c >= L'a' && *c <= L'z') || *c == L'_';
        bool const digit = *c >= L'0' && *c <= L'9';
        valid = valid && (letter || (digit && c != name));
        text += *c > 0x20 && *c < 0x7F ? static_cast<char>(*c) : '?';
    }
    if (!valid) {
        throw Unusable("a group or unit name is no identifier: \"" + text + "\"");
    }
    return text;
}

std::string IdEntry(wchar_t const* name, int id) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%X", static_cast<unsigned int>(id));
    return "    X(" + Identifier(name) + ", " + hex + ")";
}

// An X-macro list, one entry a line.
std::string IdList(char const* macro, std::vector<std::string> const& entries) {
    std::string list = std::string("#define ") + macro + "(X)";
    for (std::string const& entry : entries) {
        list += " \\\n" + entry;
    }
    return list + "\n";
}

constexpr char kIdsHead[] = R"(#pragma once

// The ids of the groups and units by name, generated at build time by units_name_generator
// (tools/name_generator.cpp) from the name tables (group_table.cpp and unit_table.cpp) and
// checked against the names registry by a catalogue test. A unit is listed under its first
// name only: an alias would name the same id a second time.
//
// UNITS_GROUP_IDS(X) and UNITS_UNIT_IDS(X) expand X(Name, id) once per group and per unit, in
// the order of the tables.

// clang-format off
)";

constexpr char kIdsTail[] = R"(// clang-format on

namespace torvik::platform::core::units {

#define UNITS_ID_ENUMERATOR(Name, id) Name = (id),

// group_ids::<Name> is the id of the group of that name.
namespace group_ids {
enum : int { UNITS_GROUP_IDS(UNITS_ID_ENUMERATOR) };
}  // namespace group_ids

// unit_ids::<Name> is the id of the unit of that first name. A scope of their own keeps the
// enumerators apart from the locals that the catalogue names after its units.
namespace unit_ids {
enum : int { UNITS_UNIT_IDS(UNITS_ID_ENUMERATOR) };
}  // namespace unit_ids

#undef UNITS_ID_ENUMERATOR

}  // namespace torvik::platform::core::units
)";

}  // namespace

std::string IdListsHeader(units::NameTables const& tables) {
    std::vector<std::string> groups;
    for (GroupRecord const& record : Rows(tables.groups)) {
        groups.push_back(IdEntry(record.name, record.group));
    }
    // An alias names the id of the unit before it a second time: each id under its first name.
    std::vector<std::string> unitEntries;
    std::set<int> listed;
    for (UnitRecord const& record : Rows(tables.units)) {
        if (listed.insert(record.unit).second) {
            unitEntries.push_back(IdEntry(record.name, record.unit));
        }
    }
    return kIdsHead + IdList("UNITS_GROUP_IDS", groups) + "\n" +
           IdList("UNITS_UNIT_IDS", unitEntries) + kIdsTail;
}

bool WriteIfChanged(std::string const& path, std::string const& text) {
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream current;
        current << in.rdbuf();
        if (in && current.str() == text) {
            return false;
        }
    }
    // Written beside the target and renamed over it, so that a failed run leaves no partial
    // file that a later build would take for up to date.
    std::string const partial = path + ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << text;
        out.close();
        if (!out) {
            throw std::runtime_error("cannot write " + partial);
        }
    }
    if (std::rename(partial.c_str(), path.c_str()) != 0) {
        throw std::runtime_error("cannot rename " + partial + " to " + path);
    }
    return true;
}

}  // namespace units_tools
