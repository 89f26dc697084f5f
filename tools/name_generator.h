#pragma once

// What units_name_generator writes from the name tables: the key orders that the names registry
// loads the tables in, and the id lists that the catalogue names its groups and units by.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "names/name_tables.h"

namespace units_tools {

namespace units = torvik::platform::core::units;

// A table that the sources cannot be written for.
class Unusable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using Order = std::vector<std::uint16_t>;

// One table's rows in the key order of its name map and of its id maps, as row indices, equal
// keys in row order.
struct OrdersToWrite {
    char const* stem;  // of the generated arrays' names
    std::size_t rows;
    Order byName;
    Order byId;  // serves the id map and the count map alike
};

// The orders of the four tables, groups, units, symbols and formats. Throws Unusable for a
// table of more than 65536 rows, which 16-bit indices cannot reach, and for a table whose ids
// order differently in its id map and its count map.
std::vector<OrdersToWrite> KeyOrders(units::NameTables const& tables);

// The source that defines BuiltInNameOrders() with `orders`.
std::string KeyOrdersSource(std::vector<OrdersToWrite> const& orders);

// The header of the X-macro id lists of the groups and units. Throws Unusable for a group or
// unit name that is not an identifier.
std::string IdListsHeader(units::NameTables const& tables);

// Writes `text` to `path` unless the file holds it already, so that an unchanged output keeps
// its time stamp and nothing that depends on it is rebuilt. Returns whether it wrote.
bool WriteIfChanged(std::string const& path, std::string const& text);

}  // namespace units_tools
