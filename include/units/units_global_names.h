#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <type_traits>

#include "units/export.h"
#include "units/types.h"

namespace torvik::platform::core::units {

using lumo::IDesignPropertyUnits::teGroup;
using lumo::IDesignPropertyUnits::teType;

// Orders wide strings by content: code units compared one by one as unsigned values of the
// whole wchar_t, so that different strings never compare equal; a proper prefix is less.
struct WideStringLess;

// A name as a map key: the string and its first two code units, so that most comparisons of a
// lookup decide without reading the string.
class NameKey {
public:
    explicit NameKey(wchar_t const* name) noexcept : m_head(Head(name)), m_name(name) {}

    wchar_t const* Name() const noexcept { return m_name; }

private:
    friend struct WideStringLess;
    using CodeUnit = std::make_unsigned_t<wchar_t>;
    static_assert(sizeof(CodeUnit) <= 4, "two code units must fit the head");

    // The first code unit in the high half, the second in the low half, 0 past the end: heads
    // order as their strings' first two code units do.
    static std::uint64_t Head(wchar_t const* name) noexcept {
        std::uint64_t const first = static_cast<CodeUnit>(name[0]);
        std::uint64_t const second = first == 0 ? 0 : static_cast<CodeUnit>(name[1]);
        return first << 32 | second;
    }

    std::uint64_t m_head;
    wchar_t const* m_name;
};

struct WideStringLess {
    bool operator()(wchar_t const* a, wchar_t const* b) const noexcept {
        using CodeUnit = std::make_unsigned_t<wchar_t>;
        for (;; ++a, ++b) {
            // The whole code unit, as unsigned: no character is cut or sign-extended.
            // NOLINTBEGIN(bugprone-signed-char-misuse)
            auto const ca = static_cast<CodeUnit>(*a);
            auto const cb = static_cast<CodeUnit>(*b);
            // NOLINTEND(bugprone-signed-char-misuse)
            if (ca != cb) {
                return ca < cb;
            }
            if (ca == 0) {
                return false;
            }
        }
    }

    bool operator()(NameKey const& a, NameKey const& b) const noexcept {
        if (a.m_head != b.m_head) {
            return a.m_head < b.m_head;
        }
        // Equal heads: both strings ended within two code units, or both go on past them.
        bool const goOn = (a.m_head & 0xFFFFFFFFu) != 0;
        return goOn && (*this)(a.m_name + 2, b.m_name + 2);
    }
};

struct GroupRecord;
struct NumberFormatRecord;
struct UnitRecord;
struct SymbolRecord;
struct NameTables;

// The registry of the names and ids of groups, units, unit symbols and number formats, filled
// once from the built-in tables. One instance exists, owned by the units registry; reach it
// through UnitsConfig::GetUnitsGlobalNames(). Queries never allocate, copy or throw, and
// return borrowed pointers into static tables that stay valid while the library is loaded.
// By-name lookups are exact and case-sensitive; by-id lookups match all 32 bits.
class UnitsGlobalNames {
public:
    UNITS_API teGroup group(wchar_t const* name) const;       // 0 when absent or null
    UNITS_API wchar_t const* GroupName(teGroup group) const;  // null when absent
    UNITS_API std::size_t GroupCount() const;
    UNITS_API std::size_t unitCount(teGroup group) const;    // 0 when absent
    UNITS_API teType unit(wchar_t const* name) const;        // 0 when absent or null; finds aliases
    UNITS_API wchar_t const* unitName(teType unit) const;    // the unit's first name, or null
    UNITS_API std::size_t symbolCount(teType unit) const;    // 0 when absent
    UNITS_API UnitSymbol symbol(wchar_t const* name) const;  // 0 when absent or null
    UNITS_API wchar_t const* symbolName(UnitSymbol symbol) const;  // null when absent
    // kUnknownNumberFormat (0x7FFFFFFF) when absent or null: 0 is a valid format.
    UNITS_API NumberFormat GetNumericFormat(wchar_t const* name) const;
    UNITS_API wchar_t const* numericFormatName(NumberFormat format) const;  // null when absent

    UnitsGlobalNames(UnitsGlobalNames const&) = delete;
    UnitsGlobalNames& operator=(UnitsGlobalNames const&) = delete;

private:
    friend class UnitsConfig;
    friend struct UnitsGlobalNamesAccess;

    // Loads the built-in tables; throws std::bad_alloc when memory runs out, after the maps
    // built so far have been destroyed.
    UnitsGlobalNames();
    explicit UnitsGlobalNames(NameTables const& tables);
    ~UnitsGlobalNames();

    // Each loader reads its table up to the null-name record, keeps the first record of every
    // key in each map on its own, and does nothing once its flag is set.
    void LoadGroups(GroupRecord const* table);
    void LoadUnits(UnitRecord const* table);
    void LoadSymbols(SymbolRecord const* table);
    void LoadNumberFormats(NumberFormatRecord const* table);
    void Load(NameTables const& tables);

    std::map<NameKey, teType, WideStringLess> m_unitsByName;
    std::map<teType, wchar_t const*> m_unitNames;
    std::map<NameKey, teGroup, WideStringLess> m_groupsByName;
    std::map<teGroup, wchar_t const*> m_groupNames;
    std::map<NameKey, UnitSymbol, WideStringLess> m_symbolsByName;
    std::map<UnitSymbol, wchar_t const*> m_symbolNames;
    std::map<NameKey, NumberFormat, WideStringLess> m_formatsByName;
    std::map<NumberFormat, wchar_t const*> m_formatNames;
    std::map<unsigned int, std::size_t> m_unitCounts;
    std::map<unsigned int, std::size_t> m_symbolCounts;
    bool m_groupsLoaded;
    bool m_unitsLoaded;
    bool m_symbolsLoaded;
    bool m_formatsLoaded;
};

}  // namespace torvik::platform::core::units
