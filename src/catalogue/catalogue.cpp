#include "units/converters.h"
#include "units/types.h"
#include "units/units_config.h"

#include "catalogue/catalogue_builder.h"

namespace torvik::platform::core::units {

int UnitsConfig::CreateConverters() {
    m_converters.resize(kGroupCount);

    // The registry is the one friend of the converters that may read a temperature scale's
    // factor.
    CatalogueBuilder build(*this, m_converters, [](LinearConverter const& scale) {
        return GenericConverter(scale.m_factor, scale.GetDimTag());
    });
    CreateDimensionlessToVolume(build);
    CreateMassToCapacitance(build);
    CreateVelocityToVolumetricFlowRate(build);
    CreateMassFlowRateToSpecificHeatOfVaporization(build);
    return 0;
}

}  // namespace torvik::platform::core::units
