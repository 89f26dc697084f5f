/*
 * Flattens the library's groups, units and symbols into single lists, with index vectors that lead
 * back from a symbol to its unit and from a unit to its group. Each list is asked for twice: with
 * a null buffer for its length, then with storage of that size.
 */
#include "support/catalogue_walk.h"

#include "units/units_utilities.h"

namespace units_test {

CatalogueIds WalkCatalogue() {
    using torvik::platform::core::units::UnitsUtilities;
    CatalogueIds ids;
    ids.groups.resize(UnitsUtilities::GetUnitGroups(nullptr));
    UnitsUtilities::GetUnitGroups(ids.groups.data());
    for (std::size_t g = 0; g < ids.groups.size(); ++g) {
        std::vector<int> units(UnitsUtilities::GetUnitTypes(ids.groups[g], nullptr));
        UnitsUtilities::GetUnitTypes(ids.groups[g], units.data());
        // Taken before the append: after groups of 2 and 3 units, the next group starts at 5.
        ids.firstUnitOfGroup.push_back(ids.units.size());
        ids.units.insert(ids.units.end(), units.begin(), units.end());
        ids.groupOfUnit.insert(ids.groupOfUnit.end(), units.size(), g);
    }
    for (std::size_t u = 0; u < ids.units.size(); ++u) {
        std::vector<int> symbols(UnitsUtilities::GetUnitSymbols(ids.units[u], nullptr));
        UnitsUtilities::GetUnitSymbols(ids.units[u], symbols.data());
        ids.symbols.insert(ids.symbols.end(), symbols.begin(), symbols.end());
        ids.unitOfSymbol.insert(ids.unitOfSymbol.end(), symbols.size(), u);
    }
    return ids;
}

}  // namespace units_test
