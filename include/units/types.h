#pragma once

// The shared vocabulary of the library: status codes, id enumerations and the bit layout of ids.
//
// A unit id packs three fields into 32 bits:
//   bits 0-11   unit index within its group (1..4095)
//   bits 12-19  group number (1..255)
//   bits 20-27  symbol number k (1..255): k = 1 is the unit's own name, k >= 2 its symbols
// Bits 28-31 belong to no field. Conversions look at bits 0-19 only; name lookups match
// whole ids, so an id with any of bits 28-31 set has no name.

namespace lumo::IDesignPropertyUnits {

// A group id: the group number shifted left by 12, e.g. 0x2000 "Length".
enum teGroup : int {};

// A unit id: a group id ORed with the unit index, e.g. 0x2001 "Meter".
enum teType : int {};

}  // namespace lumo::IDesignPropertyUnits

namespace torvik::platform::core::units {

// Status of every operation that can fail. 2 is never used.
enum class ErrorCode : int {
    Success = 0,
    Failed = 1,             // null or empty argument, unknown name or id, buffer too small
    NotInitialized = 3,     // by-name lookups only: the library has no registry
    IncompatibleUnits = 4,  // a unit without a converter, or different dimensions
};

// The seven number formats. The library only maps them to and from their names.
enum class NumberFormat : int {
    Exponential = 0,
    exponential = 1,
    FixedPoint = 2,
    General = 3,
    general = 4,
    Number = 5,
    Fraction = 6,
};

// The code of one of a unit's names: the unit id ORed with k << 20.
enum UnitSymbol : int {};

inline constexpr int kUnitIndexMask = 0xFFF;
inline constexpr int kGroupMask = 0xFF000;
inline constexpr int kSymbolMask = 0xFF00000;
inline constexpr int kUnitTypeMask = 0xFFFFF;  // group and index: what conversions compare
inline constexpr int kGroupShift = 12;
inline constexpr int kSymbolShift = 20;

inline constexpr int kDimensionCount = 7;
inline constexpr int kGroupCount = 73;
inline constexpr int kUnsetUnit = -1;
inline constexpr int kUnitlessUnit = 0x1001;  // "Unitless", the one unit of "Dimensionless"
inline constexpr NumberFormat kUnknownNumberFormat = static_cast<NumberFormat>(0x7FFFFFFF);

// The exponents of the seven SI base dimensions, in this order: length, mass, time, electric
// current, thermodynamic temperature, amount of substance, luminous intensity.
using DimTag = int[kDimensionCount];

}  // namespace torvik::platform::core::units
