#include "units/units_global_names.h"

#include "names/name_tables.h"

namespace torvik::platform::core::units {
namespace {

template <typename Map>
typename Map::mapped_type Find(Map const& map,
                               typename Map::key_type const& key,
                               typename Map::mapped_type absent) {
    auto const entry = map.find(key);
    return entry == map.end() ? absent : entry->second;
}

// A by-name query answers null at once: the comparator must never see it.
template <typename Map>
typename Map::mapped_type FindName(Map const& map,
                                   wchar_t const* name,
                                   typename Map::mapped_type absent) {
    return name == nullptr ? absent : Find(map, NameKey(name), absent);
}

// The number of records before the null-name record.
template <typename Record>
std::size_t RecordCount(Record const* table) {
    std::size_t count = 0;
    while (table != nullptr && table[count].name != nullptr) {
        ++count;
    }
    return count;
}

// Each map of a loader gets one node per record, in one block.
template <typename... Maps>
void ReserveNodes(std::size_t records, Maps&... maps) {
    (maps.get_allocator().Reserve(records), ...);
}

}  // namespace

NameTables BuiltInNameTables() noexcept {
    return {GroupTable(), UnitTable(), SymbolTable(), NumberFormatTable()};
}

UnitsGlobalNames::UnitsGlobalNames() : UnitsGlobalNames(BuiltInNameTables()) {}

UnitsGlobalNames::UnitsGlobalNames(NameTables const& tables)
    : m_groupsLoaded(false), m_unitsLoaded(false), m_symbolsLoaded(false), m_formatsLoaded(false) {
    Load(tables);
}

UnitsGlobalNames::~UnitsGlobalNames() = default;

void UnitsGlobalNames::Load(NameTables const& tables) {
    LoadGroups(tables.groups);
    LoadUnits(tables.units);
    LoadSymbols(tables.symbols);
    LoadNumberFormats(tables.formats);
}

// try_emplace leaves an existing entry as it is: the first record of a key wins.

void UnitsGlobalNames::LoadGroups(GroupRecord const* table) {
    if (m_groupsLoaded) {
        return;
    }
    ReserveNodes(RecordCount(table), m_groupsByName, m_groupNames, m_unitCounts);
    for (std::size_t i = 0; table != nullptr && table[i].name != nullptr; ++i) {
        GroupRecord const& record = table[i];
        m_groupsByName.try_emplace(NameKey(record.name), record.group);
        m_groupNames.try_emplace(record.group, record.name);
        m_unitCounts.try_emplace(static_cast<unsigned int>(record.group), record.unitCount);
    }
    m_groupsLoaded = !m_groupsByName.empty();
}

void UnitsGlobalNames::LoadUnits(UnitRecord const* table) {
    if (m_unitsLoaded) {
        return;
    }
    ReserveNodes(RecordCount(table), m_unitsByName, m_unitNames, m_symbolCounts);
    for (std::size_t i = 0; table != nullptr && table[i].name != nullptr; ++i) {
        UnitRecord const& record = table[i];
        m_unitsByName.try_emplace(NameKey(record.name), record.unit);
        m_unitNames.try_emplace(record.unit, record.name);
        m_symbolCounts.try_emplace(static_cast<unsigned int>(record.unit), record.symbolCount);
    }
    m_unitsLoaded = !m_unitsByName.empty();
}

void UnitsGlobalNames::LoadSymbols(SymbolRecord const* table) {
    if (m_symbolsLoaded) {
        return;
    }
    ReserveNodes(RecordCount(table), m_symbolsByName, m_symbolNames);
    for (std::size_t i = 0; table != nullptr && table[i].name != nullptr; ++i) {
        SymbolRecord const& record = table[i];
        m_symbolsByName.try_emplace(NameKey(record.name), record.code);
        m_symbolNames.try_emplace(record.code, record.name);
    }
    m_symbolsLoaded = !m_symbolsByName.empty();
}

void UnitsGlobalNames::LoadNumberFormats(NumberFormatRecord const* table) {
    if (m_formatsLoaded) {
        return;
    }
    ReserveNodes(RecordCount(table), m_formatsByName, m_formatNames);
    for (std::size_t i = 0; table != nullptr && table[i].name != nullptr; ++i) {
        NumberFormatRecord const& record = table[i];
        m_formatsByName.try_emplace(NameKey(record.name), record.value);
        m_formatNames.try_emplace(record.value, record.name);
    }
    m_formatsLoaded = !m_formatsByName.empty();
}

teGroup UnitsGlobalNames::group(wchar_t const* name) const {
    return FindName(m_groupsByName, name, teGroup{0});
}

wchar_t const* UnitsGlobalNames::GroupName(teGroup group) const {
    return Find(m_groupNames, group, nullptr);
}

std::size_t UnitsGlobalNames::GroupCount() const {
    return m_groupsByName.size();
}

std::size_t UnitsGlobalNames::unitCount(teGroup group) const {
    return Find(m_unitCounts, static_cast<unsigned int>(group), 0);
}

teType UnitsGlobalNames::unit(wchar_t const* name) const {
    return FindName(m_unitsByName, name, teType{0});
}

wchar_t const* UnitsGlobalNames::unitName(teType unit) const {
    return Find(m_unitNames, unit, nullptr);
}

std::size_t UnitsGlobalNames::symbolCount(teType unit) const {
    return Find(m_symbolCounts, static_cast<unsigned int>(unit), 0);
}

UnitSymbol UnitsGlobalNames::symbol(wchar_t const* name) const {
    return FindName(m_symbolsByName, name, UnitSymbol{0});
}

wchar_t const* UnitsGlobalNames::symbolName(UnitSymbol symbol) const {
    return Find(m_symbolNames, symbol, nullptr);
}

NumberFormat UnitsGlobalNames::GetNumericFormat(wchar_t const* name) const {
    return FindName(m_formatsByName, name, kUnknownNumberFormat);
}

wchar_t const* UnitsGlobalNames::numericFormatName(NumberFormat format) const {
    return Find(m_formatNames, format, nullptr);
}

}  // namespace torvik::platform::core::units
