/*
 * Converts values between two units by fetching both converters from the registry and letting the
 * source converter work towards the target. Pairs that are the same unit or have a "Unitless" side
 * are normally answered first, without touching the registry. SetUnit tries a pair before storing
 * it, and the member Convert then repeats the lookup on each call, since an object holds two ids
 * and no converter pointers.
 */
#include "units/units_converter.h"

#include "units/converters.h"
#include "units/units_config.h"

#include "names/unit_id.h"

namespace torvik::platform::core::units {
namespace {

bool SameUnit(int a, int b) {
    return unit_id::UnitPart(a) == unit_id::UnitPart(b);
}

bool IsUnitless(int id) {
    return unit_id::UnitPart(id) == kUnitlessUnit;
}

bool PassesThrough(int a, int b) {
    return SameUnit(a, b) || IsUnitless(a) || IsUnitless(b);
}

// Without a registry (the load ran out of memory) no unit has a converter.
UnitConverter const* FindUnitConverter(int id) {
    UnitsConfig const* config = UnitsConfig::GetInstance();
    return config == nullptr ? nullptr : config->FindConverter(id);
}

// Both converters are looked up before either is tested.
bool FindUnitConverters(int fromUnit,
                        int toUnit,
                        UnitConverter const*& source,
                        UnitConverter const*& target) {
    UnitsConfig const* config = UnitsConfig::GetInstance();
    if (config == nullptr) {
        return false;
    }
    source = config->FindConverter(fromUnit);
    target = config->FindConverter(toUnit);
    return source != nullptr && target != nullptr;
}

// On a dimension mismatch `result` holds the source's base value; callers decide what their
// own callers see.
ErrorCode ConvertThroughRegistry(double value, int fromUnit, double& result, int toUnit) {
    UnitConverter const* source = nullptr;
    UnitConverter const* target = nullptr;
    if (!FindUnitConverters(fromUnit, toUnit, source, target)) {
        return ErrorCode::IncompatibleUnits;
    }
    return source->ConvertFrom(value, result, target);
}

}  // namespace

UnitsConverter::UnitsConverter() : m_fromUnit(kUnsetUnit), m_toUnit(kUnsetUnit) {}

// Delegating first sets both sides to -1, which SetUnit needs because it reads the stored side for
// an argument of 0.
UnitsConverter::UnitsConverter(int fromUnit, int toUnit) : UnitsConverter() {
    SetUnit(fromUnit, toUnit);
}

UnitsConverter::UnitsConverter(UnitsConverter const& other) = default;

UnitsConverter& UnitsConverter::operator=(UnitsConverter const& other) = default;

UnitsConverter& UnitsConverter::operator=(UnitsConverter&& other) noexcept {
    // The named parameter is an lvalue, so this picks the copy assignment and does not call
    // itself.
    return *this = other;
}

ErrorCode UnitsConverter::SetUnit(int fromUnit, int toUnit) {
    // With 0x2017 and 0x2016 stored, SetUnit(0, 0x2001) tries 0x2017 to 0x2001.
    int const from = fromUnit == 0 ? m_fromUnit : fromUnit;
    int const to = toUnit == 0 ? m_toUnit : toUnit;
    if (!PassesThrough(from, to)) {
        // Only the status of the trial counts; the converted value is dropped.
        double trial = 0.0;
        ErrorCode const code = ConvertThroughRegistry(1.0, from, trial, to);
        if (code != ErrorCode::Success) {
            // A refusal also discards the pair held before the call, so the object never mixes old
            // and new sides.
            m_fromUnit = kUnsetUnit;
            m_toUnit = kUnsetUnit;
            return code;
        }
    }
    m_fromUnit = from;
    m_toUnit = to;
    return ErrorCode::Success;
}

void UnitsConverter::GetUnit(int* fromUnit, int* toUnit) const {
    if (fromUnit != nullptr) {
        *fromUnit = m_fromUnit;
    }
    if (toUnit != nullptr) {
        *toUnit = m_toUnit;
    }
}

double UnitsConverter::Convert(double value) const {
    if (PassesThrough(m_fromUnit, m_toUnit)) {
        return value;
    }
    double result = 0.0;
    if (ConvertThroughRegistry(value, m_fromUnit, result, m_toUnit) != ErrorCode::Success) {
        return 0.0;
    }
    return result;
}

double UnitsConverter::Factor() const {
    return Factor(m_fromUnit, m_toUnit);
}

ErrorCode UnitsConverter::Convert(double value, int fromUnit, double& result, int toUnit) {
    return Convert(value, fromUnit, result, toUnit, true);
}

ErrorCode UnitsConverter::Convert(
    double value, int fromUnit, double& result, int toUnit, bool passUnitless) {
    // The same-unit test ignores the flag, so equal units need no converter even when passUnitless
    // is false.
    if (SameUnit(fromUnit, toUnit) ||
        (passUnitless && (IsUnitless(fromUnit) || IsUnitless(toUnit)))) {
        result = value;
        return ErrorCode::Success;
    }
    ErrorCode const code = ConvertThroughRegistry(value, fromUnit, result, toUnit);
    if (code != ErrorCode::Success) {
        // Overwrites what a failed conversion may have left here, such as the source's base value
        // after a dimension mismatch.
        result = 0.0;
    }
    return code;
}

double UnitsConverter::Factor(int fromUnit, int toUnit) {
    // Must precede the same-unit test, which would give 1.0 for two unset sides. It compares whole
    // ids, not just bits 0-19.
    if (fromUnit == kUnsetUnit || toUnit == kUnsetUnit) {
        return 0.0;
    }
    if (SameUnit(fromUnit, toUnit)) {
        return 1.0;
    }
    UnitConverter const* source = nullptr;
    UnitConverter const* target = nullptr;
    double factor = 0.0;
    if (!FindUnitConverters(fromUnit, toUnit, source, target) ||
        source->GetFactor(target, factor) != ErrorCode::Success) {
        return 0.0;
    }
    return factor;
}

// Unlike the id-to-id forms, the two tag forms have no pass-through: even "Unitless" goes through
// its converter, which checks the tag.
ErrorCode UnitsConverter::Convert(double baseValue, DimTag const& tag, double& result, int toUnit) {
    UnitConverter const* target = FindUnitConverter(toUnit);
    if (target == nullptr) {
        return ErrorCode::IncompatibleUnits;
    }
    return target->ConvertTo(baseValue, tag, result);
}

ErrorCode UnitsConverter::Convert(double value, int fromUnit, double& result, DimTag const& tag) {
    UnitConverter const* source = FindUnitConverter(fromUnit);
    if (source == nullptr) {
        return ErrorCode::IncompatibleUnits;
    }
    return source->ConvertFrom(value, result, tag);
}

}  // namespace torvik::platform::core::units
