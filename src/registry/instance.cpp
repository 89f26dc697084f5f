#include "units/units_config.h"

#include "registry/units_config_access.h"

namespace torvik::platform::core::units {
namespace {

// The one registry lives in static storage and is built in place when the library loads. If
// memory runs out, the build releases what it made and the library stays loaded with no
// registry: GetInstance returns null and every operation reports a failure.
alignas(UnitsConfig) unsigned char s_storage[sizeof(UnitsConfig)];
UnitsConfig* s_instance = nullptr;

struct InstanceLifetime {
    InstanceLifetime() noexcept { s_instance = UnitsConfigAccess::Construct(s_storage); }
    ~InstanceLifetime() {
        if (s_instance != nullptr) {
            UnitsConfigAccess::Destroy(s_instance);
            s_instance = nullptr;
        }
    }
    InstanceLifetime(InstanceLifetime const&) = delete;
    InstanceLifetime& operator=(InstanceLifetime const&) = delete;
};

InstanceLifetime const s_lifetime;

}  // namespace

UnitsConfig const* UnitsConfig::GetInstance() {
    return s_instance;
}

UnitsConfig* UnitsConfigAccess::ReplaceInstance(UnitsConfig* config) noexcept {
    UnitsConfig* previous = s_instance;
    s_instance = config;
    return previous;
}

}  // namespace torvik::platform::core::units
