/*
 * Answers queries for names by id and for lists of ids. A name query first sorts the id into a
 * class by its bits, then asks the one name map of that class. A list query takes only a count
 * from the names registry and computes the ids from it, which relies on indexes running from 1
 * without gaps.
 */
#include <cwchar>

#include "units/units_config.h"

#include "names/unit_id.h"
#include "registry/copy_name.h"

namespace torvik::platform::core::units {
namespace {

enum class IdClass { Group, Unit, Symbol };

// Every id falls into exactly one class; bits 28-31 take no part. An id whose bits 0-27 are
// all zero is a symbol id, so it never reaches the group or unit tables.
IdClass Classify(int id) {
    if (unit_id::IsGroupId(id)) {
        return IdClass::Group;
    }
    if (unit_id::IsUnitId(id)) {
        return IdClass::Unit;
    }
    return IdClass::Symbol;
}

}  // namespace

// The class ignores bits 28-31 but the map search does not: 0x10002001 is classed as a unit, yet
// is searched for under its whole value.
wchar_t const* UnitsConfig::GetGlobalName(int id) const {
    switch (Classify(id)) {
        case IdClass::Group:
            return m_names.GroupName(static_cast<teGroup>(id));
        case IdClass::Unit:
            return m_names.unitName(static_cast<teType>(id));
        case IdClass::Symbol:
            break;
    }
    return m_names.symbolName(static_cast<UnitSymbol>(id));
}

ErrorCode UnitsConfig::GetGlobalName(int id, wchar_t* buffer, std::size_t size) const {
    if (buffer == nullptr) {
        return ErrorCode::Failed;
    }
    return CopyName(GetGlobalName(id), buffer, size);
}

wchar_t const* UnitsConfig::GetGlobalName(NumberFormat format) const {
    return m_names.numericFormatName(format);
}

ErrorCode UnitsConfig::GetGlobalNameLength(int id, std::size_t& length) const {
    wchar_t const* name = GetGlobalName(id);
    if (name == nullptr) {
        return ErrorCode::Failed;
    }
    // Counts the terminator, so the result is the smallest size the copying overload accepts: 5
    // for "Foot". On failure the caller's length keeps its value.
    length = std::wcslen(name) + 1;
    return ErrorCode::Success;
}

std::size_t UnitsConfig::GetUnitGroups(int* const ids) const {
    // The groups are numbered 1..73 without gaps, so their ids need no lookup.
    if (ids != nullptr) {
        for (int i = 0; i < kGroupCount; ++i) {
            ids[i] = unit_id::GroupId(i + 1);
        }
    }
    return static_cast<std::size_t>(kGroupCount);
}

// A null `ids` only asks for the count, so a caller can size the array first. The array must hold
// that many, as no size is passed.
std::size_t UnitsConfig::GetUnitTypes(int group, int* const ids) const {
    std::size_t const count = m_names.unitCount(static_cast<teGroup>(group));
    if (ids != nullptr) {
        for (std::size_t i = 0; i < count; ++i) {
            ids[i] = unit_id::UnitId(group, static_cast<int>(i + 1));
        }
    }
    return count;
}

std::size_t UnitsConfig::GetUnitSymbols(int unit, int* const ids) const {
    std::size_t const count = m_names.symbolCount(static_cast<teType>(unit));
    if (ids != nullptr) {
        for (std::size_t i = 0; i < count; ++i) {
            // For 0x2017 the first code is 0x102017, which stands for the unit's own name.
            ids[i] = unit_id::SymbolCode(unit, static_cast<int>(i + 1));
        }
    }
    return count;
}

}  // namespace torvik::platform::core::units
