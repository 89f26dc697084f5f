// The README's C++ example: finds two units by name and converts between them. The consumer
// test builds it against an installed prefix with find_package.
#include <cstdio>

#include "units/units.h"

int main() {
    using namespace torvik::platform::core::units;
    lumo::IDesignPropertyUnits::teType foot{}, inch{};
    UnitsUtilities::GetUnitType(L"Foot", foot);
    UnitsUtilities::GetUnitType(L"Inch", inch);
    UnitsConverter feetToInches(foot, inch);
    std::printf("1.5 ft = %g in\n", feetToInches.Convert(1.5));  // 18
}
