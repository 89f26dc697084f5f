// Looks units up by name, converts between them and prints their names as the library spells
// them.
#include <cstdio>
#include <vector>

#include "units/units.h"

namespace units = torvik::platform::core::units;
using lumo::IDesignPropertyUnits::teType;
using units::ErrorCode;
using units::UnitsConverter;
using units::UnitsUtilities;

namespace {

// The id of a unit name, or 0 (reported) when the library does not know it.
teType FindUnit(wchar_t const* name) {
    teType unit{};
    ErrorCode const code = UnitsUtilities::GetUnitType(name, unit);
    if (code != ErrorCode::Success) {
        std::printf("no unit named %ls (error %d)\n", name, static_cast<int>(code));
    }
    return unit;
}

// The name of an id, copied into a buffer sized by the length query.
std::vector<wchar_t> NameOf(int id) {
    std::size_t length = 0;
    if (UnitsUtilities::GetGlobalNameLength(id, length) != ErrorCode::Success) {
        return {L'?', L'\0'};
    }
    std::vector<wchar_t> name(length);
    if (UnitsUtilities::GetGlobalName(id, name.data(), name.size()) != ErrorCode::Success) {
        return {L'?', L'\0'};
    }
    return name;
}

void Show(double value, wchar_t const* from, wchar_t const* to) {
    UnitsConverter const converter(FindUnit(from), FindUnit(to));
    int source = 0;
    int target = 0;
    converter.GetUnit(&source, &target);
    if (source == units::kUnsetUnit) {
        std::printf("%ls does not convert to %ls\n", from, to);
        return;
    }
    std::printf("%g %ls = %.15g %ls",
                value,
                NameOf(source).data(),
                converter.Convert(value),
                NameOf(target).data());
    double const factor = converter.Factor();
    if (factor == 0.0) {
        std::printf(" (no plain factor)\n");  // an affine unit such as "DegreeCelsius"
    } else {
        std::printf(" (factor %.15g)\n", factor);
    }
}

}  // namespace

int main() {
    Show(2.5, L"Meter", L"KiloMeter");
    Show(1.0, L"Foot", L"Inch");
    Show(100.0, L"DegreeCelsius", L"DegreeFahrenheit");
    Show(1.0, L"Quart", L"Liter");
    Show(1.0, L"Meter", L"Second");

    teType const inch = FindUnit(L"Inch");
    std::vector<int> symbols(UnitsUtilities::GetUnitSymbols(inch, nullptr));
    UnitsUtilities::GetUnitSymbols(inch, symbols.data());
    std::printf("%ls has %zu names and symbols:", NameOf(inch).data(), symbols.size());
    for (int symbol : symbols) {
        std::printf(" %ls", NameOf(symbol).data());
    }
    std::printf("\n");
    return 0;
}
