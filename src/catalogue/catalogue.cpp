/*
 * Fills the registry's converter table: sizes it first, then runs the four group blocks, each
 * relying on units stored by the earlier ones.
 */
#include "units/converters.h"
#include "units/types.h"
#include "units/units_config.h"

#include "catalogue/catalogue_builder.h"

namespace torvik::platform::core::units {

int UnitsConfig::CreateConverters() {
    CatalogueBuilder build(*this);
    build.SizeTable(kGroupCount);
    CreateGeometry(build);
    CreateBaseAndElectric(build);
    CreateMechanicsAndStorage(build);
    CreateDerivedQuantities(build);
    return 0;
}

}  // namespace torvik::platform::core::units
