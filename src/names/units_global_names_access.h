#pragma once

#include <cstddef>
#include <memory>

#include "units/units_global_names.h"

#include "names/name_tables.h"

namespace torvik::platform::core::units {

// Lets tests build names registries of their own, on the built-in tables or on small tables
// that show one loader rule, and look at the state that no query reveals.
struct UnitsGlobalNamesAccess {
    struct Deleter {
        void operator()(UnitsGlobalNames* names) const noexcept { Delete(names); }
    };
    using Pointer = std::unique_ptr<UnitsGlobalNames, Deleter>;

    // Both throw std::bad_alloc when memory runs out, with nothing left allocated.
    static Pointer Create() { return Pointer(new UnitsGlobalNames()); }
    static Pointer Create(NameTables const& tables) {
        return Pointer(new UnitsGlobalNames(tables));
    }
    static void Delete(UnitsGlobalNames* names) noexcept { delete names; }

    // Runs the four loaders once more, as the constructor does.
    static void Load(UnitsGlobalNames& names, NameTables const& tables) { names.Load(tables); }

    struct Flags {
        bool groups;
        bool units;
        bool symbols;
        bool formats;
    };
    static Flags LoadedFlags(UnitsGlobalNames const& names) {
        return {names.m_groupsLoaded,
                names.m_unitsLoaded,
                names.m_symbolsLoaded,
                names.m_formatsLoaded};
    }

    // The types of the maps, so that tests order keys as the maps do.
    using UnitsByName = decltype(UnitsGlobalNames::m_unitsByName);
    using UnitNames = decltype(UnitsGlobalNames::m_unitNames);
    using GroupsByName = decltype(UnitsGlobalNames::m_groupsByName);
    using GroupNames = decltype(UnitsGlobalNames::m_groupNames);
    using SymbolsByName = decltype(UnitsGlobalNames::m_symbolsByName);
    using SymbolNames = decltype(UnitsGlobalNames::m_symbolNames);
    using FormatsByName = decltype(UnitsGlobalNames::m_formatsByName);
    using FormatNames = decltype(UnitsGlobalNames::m_formatNames);
    using UnitCounts = decltype(UnitsGlobalNames::m_unitCounts);
    using SymbolCounts = decltype(UnitsGlobalNames::m_symbolCounts);

    // The sizes of the ten maps, in member order.
    struct EntryCounts {
        std::size_t unitsByName;
        std::size_t unitNames;
        std::size_t groupsByName;
        std::size_t groupNames;
        std::size_t symbolsByName;
        std::size_t symbolNames;
        std::size_t formatsByName;
        std::size_t formatNames;
        std::size_t unitCounts;
        std::size_t symbolCounts;
    };
    static EntryCounts Entries(UnitsGlobalNames const& names) {
        return {names.m_unitsByName.size(),
                names.m_unitNames.size(),
                names.m_groupsByName.size(),
                names.m_groupNames.size(),
                names.m_symbolsByName.size(),
                names.m_symbolNames.size(),
                names.m_formatsByName.size(),
                names.m_formatNames.size(),
                names.m_unitCounts.size(),
                names.m_symbolCounts.size()};
    }
};

}  // namespace torvik::platform::core::units
