#pragma once

#include "units/types.h"

#include "converters/twos_complement.h"

// The fields of a 32-bit id, read and written in one place. Bits 28-31 belong to no field: the
// classification tests look at bits 0-27, conversions at bits 0-19, and name lookups at the
// whole id.
namespace torvik::platform::core::units::unit_id {

// Group number 1..255, or 0 when the id has no group bits.
constexpr int GroupNumber(int id) {
    return (id & kGroupMask) >> kGroupShift;
}

// Unit index 1..4095 within the group, or 0.
constexpr int UnitIndex(int id) {
    return id & kUnitIndexMask;
}

// The group id of the id's group bits: 0x2017 "Foot" gives 0x2000 "Length".
constexpr int GroupPart(int id) {
    return id & kGroupMask;
}

// Group and index bits: the part of an id that conversions compare and look up.
constexpr int UnitPart(int id) {
    return id & kUnitTypeMask;
}

constexpr bool HasGroup(int id) {
    return (id & kGroupMask) != 0;
}
constexpr bool HasIndex(int id) {
    return (id & kUnitIndexMask) != 0;
}
constexpr bool HasSymbol(int id) {
    return (id & kSymbolMask) != 0;
}

// Group bits and nothing else of bits 0-27.
constexpr bool IsGroupId(int id) {
    return HasGroup(id) && !HasIndex(id) && !HasSymbol(id);
}

// Index bits and no symbol bits; the group bits may be absent.
constexpr bool IsUnitId(int id) {
    return HasIndex(id) && !HasSymbol(id);
}

// The id of group number `number` (1..255).
constexpr int GroupId(int number) {
    return number << kGroupShift;
}

// The id of the `index`-th unit (1..4095) of `group`: 0x2000 "Length" and 0x17 give 0x2017
// "Foot". Computed on unsigned bits, since the caller's group may carry any bits.
constexpr int UnitId(int group, int index) {
    return FromTwosComplement(static_cast<unsigned int>(group) | static_cast<unsigned int>(index));
}

// The code of the k-th name of `unit` (k = 1 its own name, 2.. its symbols). Computed on
// unsigned bits, since the caller's unit may carry bits 28-31.
constexpr int SymbolCode(int unit, int k) {
    return FromTwosComplement(static_cast<unsigned int>(unit) |
                              (static_cast<unsigned int>(k) << kSymbolShift));
}

// Row and cell of the unit in a table of groups by number and units by index, both from 0.
// An id without group or index bits gives a huge value, which no table has.
constexpr unsigned int GroupRow(int id) {
    return static_cast<unsigned int>(GroupNumber(id)) - 1u;
}
constexpr unsigned int UnitCell(int id) {
    return static_cast<unsigned int>(UnitIndex(id)) - 1u;
}

}  // namespace torvik::platform::core::units::unit_id
