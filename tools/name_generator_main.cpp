// Writes the two sources that follow from the built-in name tables, so that an edited table
// needs nothing else by hand. The build runs it, linked with the library's own table objects,
// before it compiles anything that includes what it writes.
//
//     units_name_generator <key orders .cpp> <id lists .h>
//
// The key orders give each table's rows in the order of the maps that the names registry fills
// from it, sorted with the maps' own comparators; the id lists name every group and every unit
// (by its first name) for the catalogue. A file whose content would not change is left as it
// is, so that what depends on it is not rebuilt.
#include <exception>
#include <iostream>
#include <string>

#include "name_generator.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: units_name_generator <key orders .cpp> <id lists .h>\n";
        return 2;
    }
    try {
        // Both texts first: a table that cannot be written for leaves both files as they were.
        auto const tables = units_tools::units::BuiltInNameTables();
        std::string const orders = units_tools::KeyOrdersSource(units_tools::KeyOrders(tables));
        std::string const ids = units_tools::IdListsHeader(tables);
        units_tools::WriteIfChanged(argv[1], orders);
        units_tools::WriteIfChanged(argv[2], ids);
    } catch (std::exception const& error) {
        std::cerr << "units_name_generator: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
