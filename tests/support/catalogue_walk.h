#pragma once

#include <cstddef>
#include <vector>

// The catalogue as the library lists it, for tests and benchmarks that go over all of it.
namespace units_test {

struct CatalogueIds {
    std::vector<int> groups;                    // in the order the library lists them
    std::vector<int> units;                     // group by group, each group in its order
    std::vector<std::size_t> groupOfUnit;       // index into `groups`, per unit
    std::vector<std::size_t> firstUnitOfGroup;  // index into `units`, per group
    std::vector<int> symbols;                   // unit by unit, each unit's codes in order
    std::vector<std::size_t> unitOfSymbol;      // index into `units`, per symbol
};

// Asks the library's list calls anew on every call, so concurrent callers exercise them too.
CatalogueIds WalkCatalogue();

}  // namespace units_test
