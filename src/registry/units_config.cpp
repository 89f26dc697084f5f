/*
 * Releases the registry's table of converters and answers two lookups: a converter by id, and a
 * group by dimension tag. The table has a row for each group number and a cell for each unit
 * index, and a cell may be null. The lookups only read, so they work on what construction left.
 */
#include "units/units_config.h"

#include "names/unit_id.h"
#include "registry/converter_holder.h"

namespace torvik::platform::core::units {

UnitsConfig::UnitsConfig() {
    try {
        CreateConverters();
    } catch (...) {
        // The destructor does not run for a half-built object: release the units built so far.
        DeleteConverters();
        throw;
    }
}

UnitsConfig::~UnitsConfig() {
    DeleteConverters();
}

// The constructor's handler and the destructor never both run for one object, so each holder is
// deleted once.
void UnitsConfig::DeleteConverters() noexcept {
    for (auto& row : m_converters) {
        for (ConverterHolder* holder : row) {
            delete holder;
        }
    }
}

UnitConverter const* UnitsConfig::FindConverter(int id) const {
    unsigned int const row = unit_id::GroupRow(id);
    if (row >= m_converters.size()) {
        return nullptr;
    }
    auto const& cells = m_converters[row];
    // 0x2017 gives row 1 and cell 22; symbol bits play no part.
    unsigned int const cell = unit_id::UnitCell(id);
    if (cell >= cells.size() || cells[cell] == nullptr) {
        return nullptr;
    }
    return cells[cell]->m_converter;
}

void UnitsConfig::RegisterTag(DimTag const& tag, int group) {
    auto const [entry, inserted] = m_groupsByTag.emplace(DimTagKey(tag), group);
    if (!inserted) {
        entry->second = 0;  // shared by several groups: names none of them
    }
}

int UnitsConfig::FindUnitGroup(DimTag const& tag) const {
    auto const entry = m_groupsByTag.find(DimTagKey(tag));
    return entry == m_groupsByTag.end() ? 0 : entry->second;
}

}  // namespace torvik::platform::core::units
