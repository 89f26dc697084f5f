/*
 * Holds the built-in name tables to the rules the registry depends on, working from the rows
 * outward. The first tests read the rows and check their counts, their spelling and how group ids,
 * unit ids and symbol codes nest in each other's bits. The middle ones check that the precomputed
 * row orders are sorted and complete, then load registries and read the order of insertion back
 * from the addresses of the map nodes. The last one asks a loaded registry for the records again.
 * Ids pass through unsigned helpers before they are masked or shifted.
 */
#include "names/name_tables.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "units/types.h"
#include "units/units_global_names.h"

#include "names/table_rows.h"
#include "names/units_global_names_access.h"
#include "support/narrow.h"

namespace torvik::platform::core::units {
namespace {

using Access = UnitsGlobalNamesAccess;

// The conversion keeps the bit pattern, so masks and shifts see the same bits for a negative id,
// and a right shift of the result brings in zeros instead of copies of the sign.
unsigned int Bits(int id) {
    return static_cast<unsigned int>(id);
}
// Clears the unit's index within its group: 0x2001 gives 0x2000, which is the id the group table
// uses.
unsigned int GroupOf(int id) {
    return Bits(id) & Bits(kGroupMask);
}
// Drops the word number that sits above the unit id, so the symbol code 0x202001 gives the unit id
// 0x2001.
unsigned int UnitOf(int code) {
    return Bits(code) & Bits(kUnitTypeMask);
}
// Gives the word's number within its unit, counted from 1: 0x202001 gives 2 and 0xA02016 gives 10.
// No mask follows the shift, so stray high bits make the number too large and fail the comparison
// with the unit's count.
unsigned int KOf(int code) {
    return Bits(code) >> kSymbolShift;
}

using units_test::Narrow;

TEST(NameTables, HoldTheExpectedNumberOfRecords) {
    EXPECT_EQ(Rows(GroupTable()).size(), 73u);
    EXPECT_EQ(Rows(UnitTable()).size(), 814u);
    EXPECT_EQ(Rows(SymbolTable()).size(), 1913u);
    EXPECT_EQ(Rows(NumberFormatTable()).size(), 7u);

    // Loading drops rows whose key is already present. The 814 unit rows have distinct names but
    // only 807 distinct ids, so the two maps keyed by unit id end up seven entries shorter than
    // the one keyed by name.
    auto const names = Access::Create();
    auto const entries = Access::Entries(*names);
    EXPECT_EQ(entries.unitsByName, 814u);
    EXPECT_EQ(entries.unitNames, 807u);
    EXPECT_EQ(entries.groupsByName, 73u);
    EXPECT_EQ(entries.groupNames, 73u);
    EXPECT_EQ(entries.symbolsByName, 1913u);
    EXPECT_EQ(entries.symbolNames, 1913u);
    EXPECT_EQ(entries.formatsByName, 7u);
    EXPECT_EQ(entries.formatNames, 7u);
    EXPECT_EQ(entries.unitCounts, 73u);
    EXPECT_EQ(entries.symbolCounts, 807u);
    auto const flags = Access::LoadedFlags(*names);
    EXPECT_TRUE(flags.groups && flags.units && flags.symbols && flags.formats);
}

TEST(NameTables, NamesAreNonEmptyAsciiIdentifiers) {
    std::vector<wchar_t const*> all;
    // The four tables have different record types, so a generic lambda gathers the one field they
    // share. Only the pointers are kept, and the strings they lead to outlive the row vectors.
    auto const add = [&all](auto const& rows) {
        for (auto const& row : rows) {
            all.push_back(row.name);
        }
    };
    add(Rows(GroupTable()));
    add(Rows(UnitTable()));
    add(Rows(SymbolTable()));
    add(Rows(NumberFormatTable()));
    for (wchar_t const* name : all) {
        SCOPED_TRACE(Narrow(name));
        // An empty name would pass the loop below without a single check, so it needs one of its
        // own.
        EXPECT_NE(name[0], L'\0');
        for (wchar_t const* c = name; *c != 0; ++c) {
            // The ranges are spelled out because iswalnum depends on the locale and may accept
            // letters outside ASCII.
            bool const ok = (*c >= L'A' && *c <= L'Z') || (*c >= L'a' && *c <= L'z') ||
                            (*c >= L'0' && *c <= L'9') || *c == L'_';
            EXPECT_TRUE(ok) << static_cast<long>(*c);
        }
    }
}

// Groups are numbered from 1 in row order, and the units of a group take the indexes 1 to
// unitCount. Aliases repeat an index, which the set absorbs, so unitCount counts distinct units
// and not rows.
TEST(NameTables, GroupsRunInIdOrderAndCoverEveryUnitWithoutGaps) {
    auto const groups = Rows(GroupTable());
    std::map<unsigned int, std::set<unsigned int>> indexes;  // group id -> unit indexes
    for (auto const& unit : Rows(UnitTable())) {
        EXPECT_EQ(Bits(unit.unit) & ~Bits(kUnitTypeMask), 0u) << Narrow(unit.name);
        indexes[GroupOf(unit.unit)].insert(Bits(unit.unit) & Bits(kUnitIndexMask));
    }
    std::size_t total = 0;
    for (std::size_t n = 1; n <= groups.size(); ++n) {
        GroupRecord const& group = groups[n - 1];
        SCOPED_TRACE(Narrow(group.name));
        // The second row must have the id 0x2000 and the 73rd 0x49000.
        EXPECT_EQ(Bits(group.group), n << kGroupShift);
        std::set<unsigned int> expected;
        for (unsigned int i = 1; i <= group.unitCount; ++i) {
            expected.insert(i);
        }
        // Comparing whole sets finds a gap as well as an index beyond the count. For a group
        // without units, operator[] adds an empty set, so the mismatch is reported here, and the
        // size check after the loop can count on one entry for each group.
        EXPECT_EQ(indexes[Bits(group.group)], expected);
        total += group.unitCount;
    }
    EXPECT_EQ(total, 807u);
    // Each group has an entry by now, so a surplus one can only come from a unit whose group bits
    // match no group row.
    EXPECT_EQ(indexes.size(), groups.size()) << "units outside every group";
}

TEST(NameTables, EveryCodeAndEveryWordOccursOnce) {
    // The sets hold std::wstring so that names are compared by content; a set of pointers would
    // accept the same text stored at two addresses.
    std::set<std::wstring> words;
    std::set<int> codes;
    for (auto const& symbol : Rows(SymbolTable())) {
        EXPECT_TRUE(words.insert(symbol.name).second) << Narrow(symbol.name);
        EXPECT_TRUE(codes.insert(symbol.code).second) << std::hex << symbol.code;
    }
    std::set<std::wstring> unitNames;
    for (auto const& unit : Rows(UnitTable())) {
        EXPECT_TRUE(unitNames.insert(unit.name).second) << Narrow(unit.name);
    }
    std::set<std::wstring> formatNames;
    for (auto const& format : Rows(NumberFormatTable())) {
        EXPECT_TRUE(formatNames.insert(format.name).second) << Narrow(format.name);
    }
    // Group names must stay apart from the names of the other three tables. Unit names are not
    // compared with the words in this way, because a unit's first word repeats its name on
    // purpose.
    for (auto const& group : Rows(GroupTable())) {
        SCOPED_TRACE(Narrow(group.name));
        EXPECT_EQ(
            words.count(group.name) + unitNames.count(group.name) + formatNames.count(group.name),
            0u);
    }
}

TEST(NameTables, EachUnitsWordsRunFromItsOwnNameUpToItsCount) {
    std::map<int, SymbolRecord> byCode;
    for (auto const& symbol : Rows(SymbolTable())) {
        byCode.emplace(symbol.code, symbol);
    }
    std::map<unsigned int, UnitRecord> firstRecord;
    std::size_t aliases = 0;
    for (auto const& unit : Rows(UnitTable())) {
        SCOPED_TRACE(Narrow(unit.name));
        // When the id is already present, emplace leaves the map alone and returns the older
        // entry, so an alias is compared with the first row of its unit.
        auto const [first, isNew] = firstRecord.emplace(Bits(unit.unit), unit);
        if (!isNew) {
            ++aliases;
            EXPECT_EQ(unit.symbolCount, first->second.symbolCount);
            continue;
        }
        ASSERT_GE(unit.symbolCount, 1u);
        EXPECT_LE(unit.symbolCount, 10u);
        // The loop goes one past the count to show that the words stop there. For 0x2001 with two
        // words, 0x102001 and 0x202001 must exist and 0x302001 must not.
        for (unsigned int k = 1; k <= unit.symbolCount + 1; ++k) {
            SCOPED_TRACE(k);
            auto const word = byCode.find(static_cast<int>((k << kSymbolShift) | Bits(unit.unit)));
            EXPECT_EQ(word != byCode.end(), k <= unit.symbolCount);
            if (k == 1 && word != byCode.end()) {
                EXPECT_EQ(std::wstring(word->second.name), std::wstring(unit.name));
            }
        }
    }
    EXPECT_EQ(aliases, 7u);
    // The opposite direction: the loop above starts from the units and looks one word past the
    // count, so a word further out, or one of an unknown unit, shows up only when starting from
    // the codes.
    for (auto const& [code, symbol] : byCode) {
        auto const unit = firstRecord.find(UnitOf(code));
        ASSERT_NE(unit, firstRecord.end()) << Narrow(symbol.name);
        EXPECT_LE(KOf(code), unit->second.symbolCount) << Narrow(symbol.name);
    }
}

TEST(NameTables, AliasesDirectlyFollowTheirUnitAndStayOutOfTheWords) {
    auto const units = Rows(UnitTable());
    std::set<unsigned int> seen;
    std::map<std::wstring, int> words;
    for (auto const& symbol : Rows(SymbolTable())) {
        words.emplace(symbol.name, symbol.code);
    }
    for (std::size_t i = 0; i < units.size(); ++i) {
        // The first row of an id is the unit itself; a row whose id was seen before is an alias
        // and goes on to the checks.
        if (seen.insert(Bits(units[i].unit)).second) {
            continue;
        }
        SCOPED_TRACE(Narrow(units[i].name));
        ASSERT_GT(i, 0u);
        // With several aliases in a row, the row before may itself be an alias, so the ids are
        // compared and not the names.
        EXPECT_EQ(units[i - 1].unit, units[i].unit);
        auto const word = words.find(units[i].name);
        // The one alias that is also a word: 0x437001 is the fourth word of the unit 0x37001, the
        // same unit that the alias names.
        if (std::wstring(units[i].name) == L"Nit") {
            ASSERT_NE(word, words.end());
            EXPECT_EQ(word->second, 0x437001);
        } else {
            EXPECT_EQ(word, words.end());
        }
    }
}

// An order must list every row once, with keys ascending under the map's own comparator and
// equal keys in row order, since the first row of a key must be the one inserted.
template <typename Map, typename Record, typename KeyOf>
void ExpectKeyOrder(std::vector<Record> const& rows, std::uint16_t const* order, KeyOf keyOf) {
    typename Map::key_compare const less{};
    std::vector<std::size_t> sequence;
    std::vector<bool> seen(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::size_t const row = order == nullptr ? i : order[i];
        // This must stop the helper before the row number is used as an index. With as many
        // entries as rows, each in range and none repeated, no row can be left out.
        ASSERT_LT(row, rows.size());
        EXPECT_FALSE(seen[row]) << "row " << row << " twice";
        seen[row] = true;
        sequence.push_back(row);
    }
    // Neighbours are enough, since the comparator's order is transitive.
    for (std::size_t i = 1; i < sequence.size(); ++i) {
        Record const& before = rows[sequence[i - 1]];
        Record const& after = rows[sequence[i]];
        SCOPED_TRACE(Narrow(before.name) + " then " + Narrow(after.name));
        EXPECT_FALSE(less(keyOf(after), keyOf(before)));
        // Neither key is less than the other, so they are equal, and the lower row number must
        // come first.
        if (!less(keyOf(before), keyOf(after))) {
            EXPECT_LT(sequence[i - 1], sequence[i]);
        }
    }
}

TEST(NameTables, KeyOrdersAreSortedAndComplete) {
    NameOrders const& orders = *BuiltInNameOrders();
    auto const byName = [](auto const& record) { return NameKey(record.name); };

    auto const groups = Rows(GroupTable());
    // ExpectKeyOrder reads as many entries from the order as there are rows, so a differing length
    // has to end the test before that call.
    ASSERT_EQ(orders.groups.rows, groups.size());
    auto const group = [](GroupRecord const& record) { return record.group; };
    ExpectKeyOrder<name_maps::GroupsByName>(groups, orders.groups.byName, byName);
    ExpectKeyOrder<name_maps::GroupNames>(groups, orders.groups.byId, group);
    // One order by id fills two maps, one keyed by the signed id and one by its unsigned value, so
    // it is checked under both comparators. A mix of negative and positive ids would sort
    // differently in the two.
    ExpectKeyOrder<name_maps::UnitCounts>(
        groups, orders.groups.byId, [](GroupRecord const& record) {
            return static_cast<unsigned int>(record.group);
        });

    auto const units = Rows(UnitTable());
    ASSERT_EQ(orders.units.rows, units.size());
    auto const unit = [](UnitRecord const& record) { return record.unit; };
    ExpectKeyOrder<name_maps::UnitsByName>(units, orders.units.byName, byName);
    ExpectKeyOrder<name_maps::UnitNames>(units, orders.units.byId, unit);
    ExpectKeyOrder<name_maps::SymbolCounts>(units, orders.units.byId, [](UnitRecord const& record) {
        return static_cast<unsigned int>(record.unit);
    });

    auto const symbols = Rows(SymbolTable());
    ASSERT_EQ(orders.symbols.rows, symbols.size());
    ExpectKeyOrder<name_maps::SymbolsByName>(symbols, orders.symbols.byName, byName);
    ExpectKeyOrder<name_maps::SymbolNames>(
        symbols, orders.symbols.byId, [](SymbolRecord const& record) { return record.code; });

    auto const formats = Rows(NumberFormatTable());
    ASSERT_EQ(orders.formats.rows, formats.size());
    ExpectKeyOrder<name_maps::FormatsByName>(formats, orders.formats.byName, byName);
    ExpectKeyOrder<name_maps::FormatNames>(
        formats, orders.formats.byId, [](NumberFormatRecord const& record) {
            return record.value;
        });
}

// The first name of each id, visiting the rows in `order` (null: row order).
std::map<int, std::wstring> FirstNames(std::vector<UnitRecord> const& rows,
                                       std::uint16_t const* order) {
    std::map<int, std::wstring> first;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        UnitRecord const& row = rows[order == nullptr ? i : order[i]];
        // A later row with the same id does not replace the entry, just as in the registry's load.
        first.emplace(row.unit, row.name);
    }
    return first;
}

TEST(NameTables, AReorderedCopyOfABuiltInTableLoadsInItsOwnOrder) {
    // The copy has the built-in table's length. Its first alias becomes the first record of its
    // id, as the unit's own row trades places with a later row of a lower id: the built-in id
    // order, applied to the copy, would reach the unit's row first and keep it.
    std::vector<UnitRecord> copy = Rows(UnitTable());
    // Finds the first row that repeats the id of the row before it, which relies on aliases
    // directly following their unit.
    std::size_t alias = 1;
    while (alias < copy.size() && copy[alias].unit != copy[alias - 1].unit) {
        ++alias;
    }
    std::size_t lower = alias + 1;
    while (lower < copy.size() && copy[lower].unit >= copy[alias].unit) {
        ++lower;
    }
    // Without a later row of a lower id there is nothing to trade with, and the swap would reach
    // past the end.
    ASSERT_LT(lower, copy.size());
    std::swap(copy[alias - 1], copy[lower]);
    auto const expected = FirstNames(copy, nullptr);
    // Confirms that the two orders give different names for this copy. If they agreed, the checks
    // below would pass whichever order the load had used.
    ASSERT_NE(FirstNames(copy, BuiltInNameOrders()->units.byId), expected);

    // The load stops at the null name. The terminator is added only now because FirstNames builds
    // a string from each name it visits.
    copy.push_back({nullptr, teType{0}, 0});
    auto const names = Access::Create({nullptr, copy.data(), nullptr, nullptr});
    for (auto const& [id, name] : expected) {
        SCOPED_TRACE(Narrow(name));
        EXPECT_EQ(Narrow(names->unitName(teType{id})), Narrow(name));
    }
}

// A map's entries in the order the load inserted them. Each map's nodes come one after the
// other from a block of its own, so their addresses ascend in the order of insertion.
template <typename Map>
std::vector<typename Map::value_type const*> InInsertionOrder(Map const& map) {
    std::vector<typename Map::value_type const*> entries;
    entries.reserve(map.size());
    for (auto const& entry : map) {
        entries.push_back(&entry);
    }
    // std::less gives pointers a total order, while the built-in operator promises none for
    // pointers into separate objects.
    std::sort(entries.begin(), entries.end(), std::less<>());
    return entries;
}

// Addresses ascend in insertion order only within one block. This rules out nodes scattered
// over the heap: every gap between them must be a multiple of the smallest, and together they
// may span no more nodes than the table has rows. Where records are dropped, their unused nodes
// leave room for a second block within that span, which would pass. `entries` ascend by
// address, as InInsertionOrder gives them.
template <typename Entry>
void ExpectOneBlock(std::vector<Entry const*> const& entries, std::size_t rows) {
    // A single entry has no gap to measure, and min_element on an empty list would return an
    // iterator that must not be dereferenced.
    if (entries.size() < 2) {
        return;
    }
    std::vector<std::uintptr_t> at;
    at.reserve(entries.size());
    for (Entry const* entry : entries) {
        at.push_back(reinterpret_cast<std::uintptr_t>(entry));
    }
    std::vector<std::uintptr_t> gaps;
    for (std::size_t i = 1; i < at.size(); ++i) {
        gaps.push_back(at[i] - at[i - 1]);
    }
    // Distinct entries in ascending order make each gap positive, so the remainder below is
    // defined. Entries at 0, 64 and 192 give a stride of 64 and a span of 192, which fits four
    // rows (3 * 64) but not three.
    std::uintptr_t const stride = *std::min_element(gaps.begin(), gaps.end());
    for (std::size_t i = 0; i < gaps.size(); ++i) {
        EXPECT_EQ(gaps[i] % stride, 0u) << "between entries " << i << " and " << i + 1;
    }
    EXPECT_LE(at.back() - at.front(), (rows - 1) * stride) << rows << " rows";
}

// The name that an entry holds, as its key or as its value; the count maps hold none.
struct NameOf {
    template <typename Value>
    wchar_t const* operator()(std::pair<NameKey const, Value> const& entry) const {
        return entry.first.Name();
    }
    // The value must be a string pointer, so a count map fits neither overload. The copy test
    // below uses that to leave the count maps out at compile time.
    template <typename Id>
    wchar_t const* operator()(std::pair<Id const, wchar_t const*> const& entry) const {
        return entry.second;
    }
};

// Lookups come out right in any load order: only these show the order that a load took, which
// decides how fast it is.
TEST(NameTables, TheBuiltInTablesLoadInTheKeyOrdersOfEachMap) {
    // These are the rows that feed each map, not its entries: m_unitNames keeps 807 of 814, and
    // the span check has to allow for the nodes of the dropped rows.
    std::map<std::string, std::size_t> const rowsFilling = {
        {"m_unitsByName", Rows(UnitTable()).size()},
        {"m_unitNames", Rows(UnitTable()).size()},
        {"m_symbolCounts", Rows(UnitTable()).size()},
        {"m_groupsByName", Rows(GroupTable()).size()},
        {"m_groupNames", Rows(GroupTable()).size()},
        {"m_unitCounts", Rows(GroupTable()).size()},
        {"m_symbolsByName", Rows(SymbolTable()).size()},
        {"m_symbolNames", Rows(SymbolTable()).size()},
        {"m_formatsByName", Rows(NumberFormatTable()).size()},
        {"m_formatNames", Rows(NumberFormatTable()).size()},
    };
    auto const names = Access::Create();
    Access::VisitMaps(*names, [&rowsFilling](char const* member, auto const& map) {
        SCOPED_TRACE(member);
        auto const inserted = InInsertionOrder(map);
        ExpectOneBlock(inserted, rowsFilling.at(member));
        std::size_t position = 0;
        // Iterating a map yields key order, while the list is in address order. The two agree
        // throughout only if each entry was inserted after those with smaller keys.
        for (auto const& entry : map) {
            ASSERT_EQ(&entry, inserted[position++]) << "entry " << position << " in key order";
        }
    });
}

TEST(NameTables, ACopyOfABuiltInTableLoadsInRowOrder) {
    std::vector<UnitRecord> copy = Rows(UnitTable());
    // Keyed by the address of the name, not its text, so the lookup below also requires that the
    // map entries point to the strings of the copied rows.
    std::map<wchar_t const*, std::size_t, std::less<>> rowOf;
    for (std::size_t row = 0; row < copy.size(); ++row) {
        rowOf.emplace(copy[row].name, row);
    }
    std::size_t const tableRows = copy.size();
    copy.push_back({nullptr, teType{0}, 0});
    auto const names = Access::Create({nullptr, copy.data(), nullptr, nullptr});

    std::size_t checked = 0;
    Access::VisitMaps(*names, [&](char const* member, auto const& map) {
        using Entry = typename std::decay_t<decltype(map)>::value_type;
        if constexpr (std::is_invocable_v<NameOf, Entry const&>) {
            // The other three tables are null here, so their maps stay empty and must not add to
            // the count of checked maps.
            if (map.empty()) {
                return;
            }
            SCOPED_TRACE(member);
            ++checked;
            auto const inserted = InInsertionOrder(map);
            ExpectOneBlock(inserted, tableRows);
            std::vector<std::size_t> rows;
            rows.reserve(inserted.size());
            for (Entry const* entry : inserted) {
                rows.push_back(rowOf.at(NameOf{}(*entry)));
            }
            // Row numbers may skip where an alias was dropped from the id map, but they may not go
            // back.
            EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end()));
        }
    });
    EXPECT_EQ(checked, 2u);  // the unit table's two maps that hold names
}

TEST(NameTables, RegistryAnswersEveryRecordWithTheTablesOwnStrings) {
    auto const names = Access::Create();
    for (auto const& group : Rows(GroupTable())) {
        SCOPED_TRACE(Narrow(group.name));
        EXPECT_EQ(names->group(group.name), group.group);
        // Compares addresses, so a copy of the string with the same text would fail.
        EXPECT_EQ(names->GroupName(group.group), group.name);
        EXPECT_EQ(names->unitCount(group.group), group.unitCount);
    }
    std::set<unsigned int> seen;
    for (auto const& unit : Rows(UnitTable())) {
        SCOPED_TRACE(Narrow(unit.name));
        EXPECT_EQ(names->unit(unit.name), unit.unit);
        EXPECT_EQ(names->symbolCount(unit.unit), unit.symbolCount);
        // An alias finds the unit's id and count, but the id leads back to the name of the unit's
        // first row, so aliases are left out of this check.
        if (seen.insert(Bits(unit.unit)).second) {
            EXPECT_EQ(names->unitName(unit.unit), unit.name);
        }
    }
    for (auto const& symbol : Rows(SymbolTable())) {
        SCOPED_TRACE(Narrow(symbol.name));
        EXPECT_EQ(names->symbol(symbol.name), symbol.code);
        EXPECT_EQ(names->symbolName(symbol.code), symbol.name);
    }
    int position = 0;
    for (auto const& format : Rows(NumberFormatTable())) {
        SCOPED_TRACE(Narrow(format.name));
        EXPECT_EQ(static_cast<int>(format.value), position++);
        EXPECT_EQ(names->GetNumericFormat(format.name), format.value);
        EXPECT_EQ(names->numericFormatName(format.value), format.name);
    }
}

}  // namespace
}  // namespace torvik::platform::core::units
