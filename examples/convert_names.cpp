// Looks units up by name, converts between them and prints their names as the library spells
// them. A name that it does not find fails it, as after a unit is renamed; a pair of units that
// does not convert is a result, and is printed as one.
#include <cstdio>
#include <optional>
#include <vector>

#include "units/units.h"

namespace units = torvik::platform::core::units;
using lumo::IDesignPropertyUnits::teType;
using units::ErrorCode;
using units::UnitsConverter;
using units::UnitsUtilities;

namespace {

// The id of a unit name; none, said on stderr, when the library does not know it.
std::optional<teType> FindUnit(wchar_t const* name) {
    teType unit{};
    ErrorCode const code = UnitsUtilities::GetUnitType(name, unit);
    if (code != ErrorCode::Success) {
        std::fprintf(stderr, "no unit named %ls (error %d)\n", name, static_cast<int>(code));
        return std::nullopt;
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

// Converts `value` between two units and prints it; false when either name is not found.
bool Show(double value, wchar_t const* from, wchar_t const* to) {
    std::optional<teType> const source = FindUnit(from);
    std::optional<teType> const target = FindUnit(to);
    if (!source || !target) {
        return false;
    }
    UnitsConverter const converter(*source, *target);
    int sourceId = 0;
    int targetId = 0;
    converter.GetUnit(&sourceId, &targetId);
    if (sourceId == units::kUnsetUnit) {
        std::printf("%ls does not convert to %ls\n", from, to);
        return true;
    }
    std::printf("%g %ls = %.15g %ls",
                value,
                NameOf(sourceId).data(),
                converter.Convert(value),
                NameOf(targetId).data());
    double const factor = converter.Factor();
    if (factor == 0.0) {
        std::printf(" (no plain factor)\n");  // an affine unit such as "DegreeCelsius"
    } else {
        std::printf(" (factor %.15g)\n", factor);
    }
    return true;
}

}  // namespace

int main() {
    struct Conversion {
        double value;
        wchar_t const* from;
        wchar_t const* to;
    };
    // The last pair does not convert, and says so.
    Conversion const conversions[] = {{2.5, L"Meter", L"KiloMeter"},
                                      {1.0, L"Foot", L"Inch"},
                                      {100.0, L"DegreeCelsius", L"DegreeFahrenheit"},
                                      {1.0, L"Quart", L"Liter"},
                                      {1.0, L"Meter", L"Second"}};
    bool found = true;
    for (Conversion const& conversion : conversions) {
        found = Show(conversion.value, conversion.from, conversion.to) && found;
    }

    std::optional<teType> const inch = FindUnit(L"Inch");
    if (!inch) {
        return 1;
    }
    std::vector<int> symbols(UnitsUtilities::GetUnitSymbols(*inch, nullptr));
    UnitsUtilities::GetUnitSymbols(*inch, symbols.data());
    std::printf("%ls has %zu names and symbols:", NameOf(*inch).data(), symbols.size());
    for (int symbol : symbols) {
        std::printf(" %ls", NameOf(symbol).data());
    }
    std::printf("\n");
    return found ? 0 : 1;
}
