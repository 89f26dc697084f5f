// The README's C++ example: finds two units by name and converts between them, or says which
// name it did not find and fails. The consumer test builds it against an installed prefix with
// find_package, once as it is and once with "Inch" misspelt.
#include <cstdio>

#include "units/units.h"

using namespace torvik::platform::core::units;
using lumo::IDesignPropertyUnits::teType;

// Looks the unit up by its exact name ("inch" is none); says on stderr when there is none.
static bool FindUnit(wchar_t const* name, teType& unit) {
    if (UnitsUtilities::GetUnitType(name, unit) == ErrorCode::Success) {
        return true;
    }
    std::fprintf(stderr, "no unit named \"%ls\"\n", name);
    return false;
}

int main() {
    teType foot{}, inch{};
    if (!FindUnit(L"Foot", foot) || !FindUnit(L"Inch", inch)) {
        return 1;
    }
    UnitsConverter feetToInches(foot, inch);
    std::printf("1.5 ft = %g in\n", feetToInches.Convert(1.5));  // 18
}
