#pragma once

#include <cstddef>
#include <map>
#include <vector>

#include "units/converters.h"
#include "units/export.h"
#include "units/quantity.h"
#include "units/types.h"
#include "units/units_global_names.h"

namespace torvik::platform::core::units {

class ConverterHolder;

// A dimension tag as an ordered map key: lexicographic on the signed exponents, length first.
struct DimTagKey {
    explicit DimTagKey(DimTag const& tag) {
        for (int i = 0; i < kDimensionCount; ++i) {
            m_tag[i] = tag[i];
        }
    }

    bool operator<(DimTagKey const& other) const {
        for (int i = 0; i < kDimensionCount; ++i) {
            if (m_tag[i] != other.m_tag[i]) {
                return m_tag[i] < other.m_tag[i];
            }
        }
        return false;
    }

    DimTag m_tag;
};

// The process-wide units registry: one converter per built-in unit, the map from dimension
// tags to groups, and the names registry. It is built when the library loads and destroyed
// when it unloads, and never changes in between, so any number of threads may query it.
class UnitsConfig {
public:
    // The registry, or null when the library could not build it (memory ran out at load).
    UNITS_API static UnitsConfig const* GetInstance();

    // The converter of the unit that bits 0-19 of `id` name, or null. Borrowed.
    UNITS_API UnitConverter const* FindConverter(int id) const;

    // The group that alone registered `tag`, or 0 (no group, or several).
    UNITS_API int FindUnitGroup(DimTag const& tag) const;

    // Copies the name of a group, unit or symbol id, with its terminator, into `buffer` of
    // `size` wide characters. Failed, with nothing written, for a null buffer, an id without a
    // name or a buffer that cannot hold the name and its terminator.
    UNITS_API ErrorCode GetGlobalName(int id, wchar_t* buffer, std::size_t size) const;
    // The name of a group, unit or symbol id, or null. Borrowed.
    UNITS_API wchar_t const* GetGlobalName(int id) const;
    // The name of a number format, or null. Borrowed.
    UNITS_API wchar_t const* GetGlobalName(NumberFormat format) const;
    // The length of an id's name plus one; Failed, with `length` untouched, when it has none.
    UNITS_API ErrorCode GetGlobalNameLength(int id, std::size_t& length) const;

    // Count-then-fill lists: with a null array they return the count; with an array they also
    // fill it, and the array must hold that many ids.
    UNITS_API std::size_t GetUnitGroups(int* const ids) const;
    UNITS_API std::size_t GetUnitTypes(int group, int* const ids) const;
    UNITS_API std::size_t GetUnitSymbols(int unit, int* const ids) const;

    UnitsGlobalNames const& GetUnitsGlobalNames() const { return m_names; }

    UnitsConfig(UnitsConfig const&) = delete;
    UnitsConfig& operator=(UnitsConfig const&) = delete;

private:
    friend class CatalogueBuilder;  // fills the table and registers the groups' tags
    friend struct UnitsConfigAccess;

    // Throws std::bad_alloc when memory runs out, having released everything it built.
    UnitsConfig();
    ~UnitsConfig();

    // Builds the catalogue: sizes the table, registers each group's tag, creates every unit.
    // Returns 0, which nothing reads: its one failure, running out of memory, throws. The int
    // result is the member's established signature, not a status to check.
    int CreateConverters();

    // Records `group` for the tag {L, M, T, I, K, N, J}; a tag registered again maps to 0.
    template <int L, int M, int T, int I, int K, int N, int J>
    void RegisterUnitGroup(Quantity<L, M, T, I, K, N, J>, teGroup group) {
        DimTag const tag = {L, M, T, I, K, N, J};
        RegisterTag(tag, group);
    }
    void RegisterTag(DimTag const& tag, int group);
    void DeleteConverters() noexcept;

    std::vector<std::vector<ConverterHolder*>> m_converters;
    std::map<DimTagKey, int> m_groupsByTag;
    UnitsGlobalNames m_names;
};

}  // namespace torvik::platform::core::units
