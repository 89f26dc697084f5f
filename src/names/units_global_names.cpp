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

// Visits the records of a table in `order`, or in table order when there is none.
template <typename Record, typename Visit>
void ForEachRecord(Record const* table,
                   std::size_t count,
                   std::uint16_t const* order,
                   Visit const& visit) {
    for (std::size_t i = 0; i < count; ++i) {
        visit(table[order == nullptr ? i : order[i]]);
    }
}

// Records come in key order, so each new key goes right of the last one: with the end as the
// hint an insert takes two comparisons and no descent. A key that is there already (a later
// record of it, or a table out of order) takes an ordinary search and leaves the entry as it
// is, so the first record of each key still wins. The node made for a dropped record stays
// unused in the map's block, which holds one node per record anyway.
template <typename Map, typename Value>
void Append(Map& map, typename Map::key_type const& key, Value const& value) {
    map.emplace_hint(map.cend(), key, value);
}

// The built-in tables come with their key orders; any other table, or a built-in one whose
// length no longer matches its orders, loads in its own order.
template <typename Record>
TableOrders OrdersOf(Record const* table,
                     std::size_t count,
                     Record const* builtIn,
                     TableOrders const& orders) {
    return table == builtIn && orders.rows == count ? orders : TableOrders{count, nullptr, nullptr};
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

void UnitsGlobalNames::LoadGroups(GroupRecord const* table) {
    if (m_groupsLoaded) {
        return;
    }
    std::size_t const count = RecordCount(table);
    TableOrders const orders = OrdersOf(table, count, GroupTable(), BuiltInNameOrders()->groups);
    ReserveNodes(count, m_groupsByName, m_groupNames, m_unitCounts);
    ForEachRecord(table, count, orders.byName, [this](GroupRecord const& record) {
        Append(m_groupsByName, NameKey(record.name), record.group);
    });
    ForEachRecord(table, count, orders.byId, [this](GroupRecord const& record) {
        Append(m_groupNames, record.group, record.name);
        Append(m_unitCounts, static_cast<unsigned int>(record.group), record.unitCount);
    });
    m_groupsLoaded = !m_groupsByName.empty();
}

void UnitsGlobalNames::LoadUnits(UnitRecord const* table) {
    if (m_unitsLoaded) {
        return;
    }
    std::size_t const count = RecordCount(table);
    TableOrders const orders = OrdersOf(table, count, UnitTable(), BuiltInNameOrders()->units);
    ReserveNodes(count, m_unitsByName, m_unitNames, m_symbolCounts);
    ForEachRecord(table, count, orders.byName, [this](UnitRecord const& record) {
        Append(m_unitsByName, NameKey(record.name), record.unit);
    });
    ForEachRecord(table, count, orders.byId, [this](UnitRecord const& record) {
        Append(m_unitNames, record.unit, record.name);
        Append(m_symbolCounts, static_cast<unsigned int>(record.unit), record.symbolCount);
    });
    m_unitsLoaded = !m_unitsByName.empty();
}

void UnitsGlobalNames::LoadSymbols(SymbolRecord const* table) {
    if (m_symbolsLoaded) {
        return;
    }
    std::size_t const count = RecordCount(table);
    TableOrders const orders = OrdersOf(table, count, SymbolTable(), BuiltInNameOrders()->symbols);
    ReserveNodes(count, m_symbolsByName, m_symbolNames);
    ForEachRecord(table, count, orders.byName, [this](SymbolRecord const& record) {
        Append(m_symbolsByName, NameKey(record.name), record.code);
    });
    ForEachRecord(table, count, orders.byId, [this](SymbolRecord const& record) {
        Append(m_symbolNames, record.code, record.name);
    });
    m_symbolsLoaded = !m_symbolsByName.empty();
}

void UnitsGlobalNames::LoadNumberFormats(NumberFormatRecord const* table) {
    if (m_formatsLoaded) {
        return;
    }
    std::size_t const count = RecordCount(table);
    TableOrders const orders =
        OrdersOf(table, count, NumberFormatTable(), BuiltInNameOrders()->formats);
    ReserveNodes(count, m_formatsByName, m_formatNames);
    ForEachRecord(table, count, orders.byName, [this](NumberFormatRecord const& record) {
        Append(m_formatsByName, NameKey(record.name), record.value);
    });
    ForEachRecord(table, count, orders.byId, [this](NumberFormatRecord const& record) {
        Append(m_formatNames, record.value, record.name);
    });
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
