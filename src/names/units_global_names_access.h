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

    // Calls visit(name, map) for each of the ten maps, in member order, for tests that look at
    // how a load filled them.
    template <typename Visit>
    static void VisitMaps(UnitsGlobalNames const& names, Visit&& visit) {
        visit("m_unitsByName", names.m_unitsByName);
        visit("m_unitNames", names.m_unitNames);
        visit("m_groupsByName", names.m_groupsByName);
        visit("m_groupNames", names.m_groupNames);
        visit("m_symbolsByName", names.m_symbolsByName);
        visit("m_symbolNames", names.m_symbolNames);
        visit("m_formatsByName", names.m_formatsByName);
        visit("m_formatNames", names.m_formatNames);
        visit("m_unitCounts", names.m_unitCounts);
        visit("m_symbolCounts", names.m_symbolCounts);
    }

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
