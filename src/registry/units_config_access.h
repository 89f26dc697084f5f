#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <new>
#include <vector>

#include "units/units_config.h"

namespace torvik::platform::core::units {

// The library's own way to build and destroy registries: the load layer builds the one that
// GetInstance returns, and tests build their own (for example under failing allocations).
struct UnitsConfigAccess {
    // A new registry in `storage`, or null when memory ran out; nothing is left allocated then.
    static UnitsConfig* Construct(void* storage) noexcept {
        try {
            return new (storage) UnitsConfig();
        } catch (std::bad_alloc const&) {
            return nullptr;
        }
    }

    static void Destroy(UnitsConfig* config) noexcept { config->~UnitsConfig(); }

    static void Delete(UnitsConfig* config) noexcept {
        if (config != nullptr) {
            Destroy(config);
            ::operator delete(config);
        }
    }

    struct Deleter {
        void operator()(UnitsConfig* config) const noexcept { Delete(config); }
    };
    using Owned = std::unique_ptr<UnitsConfig, Deleter>;

    // A registry on the heap, or null when memory ran out.
    static Owned Create() noexcept {
        void* storage = ::operator new(sizeof(UnitsConfig), std::nothrow);
        if (storage == nullptr) {
            return nullptr;
        }
        UnitsConfig* config = Construct(storage);
        if (config == nullptr) {
            ::operator delete(storage);
        }
        return Owned(config);
    }

    // Makes `config` the registry that GetInstance returns and gives back the previous one,
    // so that tests can run the library without a registry, as after a failed load.
    static UnitsConfig* ReplaceInstance(UnitsConfig* config) noexcept;

    static std::vector<std::vector<ConverterHolder*>> const& Converters(UnitsConfig const& c) {
        return c.m_converters;
    }
    static std::map<DimTagKey, int> const& GroupsByTag(UnitsConfig const& c) {
        return c.m_groupsByTag;
    }
    template <int L, int M, int T, int I, int K, int N, int J>
    static void RegisterUnitGroup(UnitsConfig& c, Quantity<L, M, T, I, K, N, J> q, teGroup g) {
        c.RegisterUnitGroup(q, g);
    }
};

}  // namespace torvik::platform::core::units
