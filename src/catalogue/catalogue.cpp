// Placeholder until the catalogue lands.
#include "units/units_config.h"

namespace torvik::platform::core::units {

int UnitsConfig::CreateConverters() {
    m_converters.resize(kGroupCount);
    return 0;
}

}  // namespace torvik::platform::core::units
