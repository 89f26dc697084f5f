#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <type_traits>
#include <utility>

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

// Map nodes of the names registry come from blocks that are released together when the map
// goes: its maps are filled once and only ever grow, so their nodes lie side by side and carry
// no per-node heap overhead. Every copy of an allocator shares its map's blocks.
class NodeArena {
public:
    NodeArena() = default;
    NodeArena(NodeArena const&) = delete;
    NodeArena& operator=(NodeArena const&) = delete;
    ~NodeArena() {
        while (m_blocks != nullptr) {
            Block* next = m_blocks->next;
            ::operator delete(m_blocks);
            m_blocks = next;
        }
    }

    // Makes the next block hold `nodes` nodes, for a map whose size is known before it fills.
    void Reserve(std::size_t nodes) noexcept { m_reserved = nodes; }

    // Storage for one node of `size` bytes, aligned for pointers and 64-bit integers.
    void* Allocate(std::size_t size) {
        size = (size + kAlign - 1) / kAlign * kAlign;
        if (m_left < size) {
            // A reserved count sizes the next block; otherwise blocks double from 16 nodes.
            if (m_reserved != 0) {
                m_nodesPerBlock = m_reserved;
                m_reserved = 0;
            } else {
                m_nodesPerBlock =
                    m_blocks == nullptr ? 16 : std::min<std::size_t>(m_nodesPerBlock * 2, 1024);
            }
            std::size_t const bytes = kHeader + m_nodesPerBlock * size;
            auto* block = static_cast<Block*>(::operator new(bytes));
            block->next = m_blocks;
            m_blocks = block;
            m_next = reinterpret_cast<unsigned char*>(block) + kHeader;
            m_left = bytes - kHeader;
        }
        void* node = m_next;
        m_next += size;
        m_left -= size;
        return node;
    }

private:
    struct Block {
        Block* next;
    };
    static constexpr std::size_t kAlign = alignof(std::uint64_t);
    static constexpr std::size_t kHeader = (sizeof(Block) + kAlign - 1) / kAlign * kAlign;

    Block* m_blocks = nullptr;
    unsigned char* m_next = nullptr;
    std::size_t m_left = 0;
    std::size_t m_nodesPerBlock = 0;
    std::size_t m_reserved = 0;
};

template <typename T>
class NodeAllocator {
public:
    using value_type = T;

    NodeAllocator() : m_arena(std::make_shared<NodeArena>()) {}
    template <typename U>
    NodeAllocator(NodeAllocator<U> const& other) noexcept : m_arena(other.m_arena) {}

    T* allocate(std::size_t n) {
        static_assert(alignof(T) <= alignof(std::uint64_t), "map nodes hold pointers and integers");
        return static_cast<T*>(m_arena->Allocate(n * sizeof(T)));
    }
    void deallocate(T*, std::size_t) noexcept {}  // released with the arena
    void Reserve(std::size_t nodes) const noexcept { m_arena->Reserve(nodes); }

    template <typename U>
    bool operator==(NodeAllocator<U> const& other) const noexcept {
        return m_arena == other.m_arena;
    }
    template <typename U>
    bool operator!=(NodeAllocator<U> const& other) const noexcept {
        return m_arena != other.m_arena;
    }

private:
    template <typename U>
    friend class NodeAllocator;

    std::shared_ptr<NodeArena> m_arena;
};

template <typename Key, typename Value, typename Less = std::less<Key>>
using NameMap = std::map<Key, Value, Less, NodeAllocator<std::pair<Key const, Value>>>;

// The types of the names registry's ten maps, in member order. Code that must order keys
// exactly as the maps do, such as the generator of the tables' key orders, takes them from here.
namespace name_maps {
using UnitsByName = NameMap<NameKey, teType, WideStringLess>;
using UnitNames = NameMap<teType, wchar_t const*>;
using GroupsByName = NameMap<NameKey, teGroup, WideStringLess>;
using GroupNames = NameMap<teGroup, wchar_t const*>;
using SymbolsByName = NameMap<NameKey, UnitSymbol, WideStringLess>;
using SymbolNames = NameMap<UnitSymbol, wchar_t const*>;
using FormatsByName = NameMap<NameKey, NumberFormat, WideStringLess>;
using FormatNames = NameMap<NumberFormat, wchar_t const*>;
using UnitCounts = NameMap<unsigned int, std::size_t>;
using SymbolCounts = NameMap<unsigned int, std::size_t>;
}  // namespace name_maps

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

    name_maps::UnitsByName m_unitsByName;
    name_maps::UnitNames m_unitNames;
    name_maps::GroupsByName m_groupsByName;
    name_maps::GroupNames m_groupNames;
    name_maps::SymbolsByName m_symbolsByName;
    name_maps::SymbolNames m_symbolNames;
    name_maps::FormatsByName m_formatsByName;
    name_maps::FormatNames m_formatNames;
    name_maps::UnitCounts m_unitCounts;
    name_maps::SymbolCounts m_symbolCounts;
    bool m_groupsLoaded;
    bool m_unitsLoaded;
    bool m_symbolsLoaded;
    bool m_formatsLoaded;
};

}  // namespace torvik::platform::core::units
