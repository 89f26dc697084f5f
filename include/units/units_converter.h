#pragma once

#include "units/export.h"
#include "units/types.h"

namespace torvik::platform::core::units {

// Converts values between a pair of units, the source and the target, and reports the factor
// between them. The static forms do the same for a pair given with each call.
//
// Units are compared by bits 0-19 (group and index): two ids with equal low bits denote the
// same unit, so a UnitSymbol code stands for its unit. A side of -1 (kUnsetUnit) has no unit.
// A "Unitless" side (0x1001) passes values through unchanged, whatever the other side is,
// except in Factor and in the five-argument Convert with its flag false.
//
// An object whose sides are both -1 is unset: default-constructed, set to -1 and -1, or left so
// by a refused pair. Its two -1s are the same unit, so Convert passes every value through
// unchanged rather than fail; a refused pair shows in the status of SetUnit, or in GetUnit
// giving -1 for both sides.
//
// A plain value: SetUnit and assignment change it without a lock.
//
//     UnitsConverter feetToInches(0x2017, 0x2016);  // "Foot" to "Inch"
//     double inches = feetToInches.Convert(1.5);     // 18.0
class UnitsConverter {
public:
    // Both sides unset: Convert passes values through and Factor gives 0.0.
    UNITS_API UnitsConverter();
    // Runs SetUnit on an unset object; a refused pair leaves both sides unset, so the object
    // passes values through. For ids other than 0 and -1, GetUnit giving -1 for both sides
    // tells a refusal.
    UNITS_API UnitsConverter(int fromUnit, int toUnit);
    UNITS_API UnitsConverter(UnitsConverter const& other);
    UNITS_API UnitsConverter& operator=(UnitsConverter const& other);
    // Copies: the source keeps its units.
    UNITS_API UnitsConverter& operator=(UnitsConverter&& other) noexcept;

    // Sets both sides; an argument of 0 keeps that side's current id. A pair that is neither
    // the same unit nor has a "Unitless" side must convert 1.0 in a trial, or both sides
    // become -1 and the result is IncompatibleUnits. The other pairs are stored without a
    // lookup, registered or not.
    UNITS_API ErrorCode SetUnit(int fromUnit, int toUnit);
    // The ids as stored, symbol bits included; a null pointer is skipped. Both -1 after a
    // refused pair, as before any pair was set.
    UNITS_API void GetUnit(int* fromUnit, int* toUnit) const;

    // `value` unchanged when the sides are the same unit, an unset object's -1 and -1
    // included, or either side is "Unitless"; otherwise the value in the target unit, or 0.0
    // if the registry cannot convert the pair, which SetUnit has tried before storing it.
    UNITS_API double Convert(double value) const;
    // What a value in the source unit is multiplied by to give the target unit: the static
    // Factor of the two sides, so 0.0 for an unset object.
    UNITS_API double Factor() const;

    // Converts `value` from `fromUnit` into `result` in `toUnit`, passing it through unchanged
    // for the same unit or a "Unitless" side. IncompatibleUnits, with `result` set to 0.0,
    // for a unit without a converter or units of different dimensions.
    UNITS_API static ErrorCode Convert(double value, int fromUnit, double& result, int toUnit);
    // As above; with `passUnitless` false, "Unitless" is an ordinary dimensionless unit.
    UNITS_API static ErrorCode Convert(
        double value, int fromUnit, double& result, int toUnit, bool passUnitless);

    // The plain factor from `fromUnit` to `toUnit`: 1.0 for the same unit, 0.0 when either id
    // is -1 or there is no plain factor (different dimensions, or an affine unit such as
    // "DegreeCelsius" on either side).
    UNITS_API static double Factor(int fromUnit, int toUnit);

private:
    friend struct UnitsConverterAccess;

    // A coherent base value of dimension `tag` into `toUnit`. IncompatibleUnits, with `result`
    // untouched, when the unit has no converter or another tag.
    UNITS_API static ErrorCode Convert(double baseValue,
                                       DimTag const& tag,
                                       double& result,
                                       int toUnit);
    // A value in `fromUnit` to the coherent base value of dimension `tag`. IncompatibleUnits,
    // with `result` untouched, when the unit has no converter or another tag.
    UNITS_API static ErrorCode Convert(double value,
                                       int fromUnit,
                                       double& result,
                                       DimTag const& tag);

    int m_fromUnit;
    int m_toUnit;
};

}  // namespace torvik::platform::core::units
