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
void InsertKeepingFirst(Map& map, typename Map::key_type const& key, Value const& value) {
    map.emplace_hint(map.cend(), key, value);
}

// The built-in tables come with their key orders, generated from them; any other table loads
// in its own order, however alike it is: a reordered copy of a built-in table visited in the
// built-in order would keep other records for keys that repeat. The row count is compared too,
// so that no order is ever read past its table.
template <typename Record>
TableOrders OrdersOf(Record const* table,
                     std::size_t count,
                     Record const* builtIn,
                     TableOrders const& orders) {
    return table == builtIn && orders.rows == count ? orders : TableOrders{count, nullptr, nullptr};
}

// The id column of each table, and the count column of the two that have one.
teGroup IdOf(GroupRecord const& record) {
    return record.group;
}
teType IdOf(UnitRecord const& record) {
    return record.unit;
}
UnitSymbol IdOf(SymbolRecord const& record) {
    return record.code;
}
NumberFormat IdOf(NumberFormatRecord const& record) {
    return record.value;
}
std::size_t CountOf(GroupRecord const& record) {
    return record.unitCount;
}
std::size_t CountOf(UnitRecord const& record) {
    return record.symbolCount;
}

// Fills the maps of one table, one node block reserved for each: ids by name in name order,
// then names by id and, for groups and units, counts by id in id order.
template <typename Record, typename ByName, typename Names, typename... Counts>
void LoadTable(Record const* table,
               Record const* builtIn,
               TableOrders const& builtInOrders,
               ByName& byName,
               Names& names,
               Counts&... counts) {
    std::size_t const count = RecordCount(table);
    TableOrders const orders = OrdersOf(table, count, builtIn, builtInOrders);
    ReserveNodes(count, byName, names, counts...);
    ForEachRecord(table, count, orders.byName, [&byName](Record const& record) {
        InsertKeepingFirst(byName, NameKey(record.name), IdOf(record));
    });
    ForEachRecord(table, count, orders.byId, [&names, &counts...](Record const& record) {
        InsertKeepingFirst(names, IdOf(record), record.name);
        (InsertKeepingFirst(counts, static_cast<unsigned int>(IdOf(record)), CountOf(record)), ...);
    });
}

}  // namespace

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
    LoadTable(table,
              GroupTable(),
              BuiltInNameOrders()->groups,
              m_groupsByName,
              m_groupNames,
              m_unitCounts);
    m_groupsLoaded = !m_groupsByName.empty();
}

void UnitsGlobalNames::LoadUnits(UnitRecord const* table) {
    if (m_unitsLoaded) {
        return;
    }
    LoadTable(
        table, UnitTable(), BuiltInNameOrders()->units, m_unitsByName, m_unitNames, m_symbolCounts);
    m_unitsLoaded = !m_unitsByName.empty();
}

void UnitsGlobalNames::LoadSymbols(SymbolRecord const* table) {
    if (m_symbolsLoaded) {
        return;
    }
    LoadTable(table, SymbolTable(), BuiltInNameOrders()->symbols, m_symbolsByName, m_symbolNames);
    m_symbolsLoaded = !m_symbolsByName.empty();
}

void UnitsGlobalNames::LoadNumberFormats(NumberFormatRecord const* table) {
    if (m_formatsLoaded) {
        return;
    }
    LoadTable(
        table, NumberFormatTable(), BuiltInNameOrders()->formats, m_formatsByName, m_formatNames);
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
