/*
 * Answers queries about unit names and ids, taking the registry from UnitsConfig::GetInstance()
 * afresh in each function that needs it and handling a null result there. Lookups by name share
 * one template, which is given a UnitsGlobalNames member function and the value that means no
 * match. Questions about the form of an id go to unit_id and need no registry. Answers come back
 * through reference parameters or a caller's buffer, with an ErrorCode, a count or a bool as the
 * return value.
 */
#include "units/units_utilities.h"

#include <cwchar>

#include "units/units_config.h"
#include "units/units_global_names.h"

#include "names/unit_id.h"
#include "registry/copy_name.h"

namespace torvik::platform::core::units {
namespace {

// The name is tested before the registry is taken: a null or empty name is the caller's fault
// whatever state the library is in.
template <typename Value>
ErrorCode FindByName(wchar_t const* name,
                     Value (UnitsGlobalNames::*query)(wchar_t const*) const,
                     Value miss,
                     Value& found) {
    if (name == nullptr || name[0] == L'\0') {
        return ErrorCode::Failed;
    }
    UnitsConfig const* config = UnitsConfig::GetInstance();
    if (config == nullptr) {
        // Only the lookups by name tell a missing registry apart; the other functions here report
        // it as Failed, 0 or false.
        return ErrorCode::NotInitialized;
    }
    Value const value = (config->GetUnitsGlobalNames().*query)(name);
    // The query reports no match through its return value, so that is compared before anything is
    // written: on a miss, found keeps what the caller had in it.
    if (value == miss) {
        return ErrorCode::Failed;
    }
    found = value;
    return ErrorCode::Success;
}

}  // namespace

ErrorCode UnitsUtilities::Copy(wchar_t const* source, wchar_t* buffer, std::size_t size) {
    return CopyName(source, buffer, size);
}

ErrorCode UnitsUtilities::GetGlobalName(int id, wchar_t* buffer, std::size_t size) {
    UnitsConfig const* config = UnitsConfig::GetInstance();
    if (config == nullptr) {
        return ErrorCode::Failed;
    }
    return config->GetGlobalName(id, buffer, size);
}

ErrorCode UnitsUtilities::GetGlobalName(NumberFormat format, wchar_t* buffer, std::size_t size) {
    UnitsConfig const* config = UnitsConfig::GetInstance();
    if (config == nullptr) {
        return ErrorCode::Failed;
    }
    return Copy(config->GetGlobalName(format), buffer, size);
}

ErrorCode UnitsUtilities::GetGlobalNameLength(int id, std::size_t& length) {
    UnitsConfig const* config = UnitsConfig::GetInstance();
    if (config == nullptr) {
        return ErrorCode::Failed;
    }
    return config->GetGlobalNameLength(id, length);
}

ErrorCode UnitsUtilities::GetGlobalNameLength(NumberFormat format, std::size_t& length) {
    UnitsConfig const* config = UnitsConfig::GetInstance();
    wchar_t const* name = config == nullptr ? nullptr : config->GetGlobalName(format);
    if (name == nullptr) {
        length = 0;
        return ErrorCode::Failed;
    }
    // The count includes the terminating null, so it can size a buffer: a name of five characters
    // gives 6.
    length = std::wcslen(name) + 1;
    return ErrorCode::Success;
}

ErrorCode UnitsUtilities::GetNumericFormat(wchar_t const* name, NumberFormat& format) {
    return FindByName(name, &UnitsGlobalNames::GetNumericFormat, kUnknownNumberFormat, format);
}

ErrorCode UnitsUtilities::GetUnitGroup(wchar_t const* name, teGroup& group) {
    // A value-initialised group stands for no match, as the value-initialised symbol and type do
    // in the next two lookups.
    return FindByName(name, &UnitsGlobalNames::group, teGroup{}, group);
}

ErrorCode UnitsUtilities::GetUnitSymbol(wchar_t const* name, UnitSymbol& symbol) {
    return FindByName(name, &UnitsGlobalNames::symbol, UnitSymbol{}, symbol);
}

ErrorCode UnitsUtilities::GetUnitType(wchar_t const* name, teType& unit) {
    return FindByName(name, &UnitsGlobalNames::unit, teType{}, unit);
}

ErrorCode UnitsUtilities::GetUnitGroup(teType unit, teGroup& group) {
    if (!unit_id::IsUnitId(unit)) {
        return ErrorCode::Failed;
    }
    // The group is written before HasGroup is tested, so a unit id without a group returns Failed
    // with group already overwritten.
    group = static_cast<teGroup>(unit_id::GroupPart(unit));
    return unit_id::HasGroup(unit) ? ErrorCode::Success : ErrorCode::Failed;
}

ErrorCode UnitsUtilities::GetUnitType(UnitSymbol symbol, teType& unit) {
    UnitsConfig const* config = UnitsConfig::GetInstance();
    // The null test comes first because the last operand dereferences config. A symbol needs a
    // name in the registry as well as a symbol part.
    if (config == nullptr || !unit_id::HasSymbol(symbol) ||
        config->GetUnitsGlobalNames().symbolName(symbol) == nullptr) {
        return ErrorCode::Failed;
    }
    unit = static_cast<teType>(unit_id::UnitPart(symbol));
    return unit_id::HasIndex(symbol) ? ErrorCode::Success : ErrorCode::Failed;
}

std::size_t UnitsUtilities::GetUnitGroups(int* const ids) {
    UnitsConfig const* config = UnitsConfig::GetInstance();
    // Without a registry the count is 0 and ids is left untouched.
    return config == nullptr ? 0 : config->GetUnitGroups(ids);
}

std::size_t UnitsUtilities::GetUnitTypes(int group, int* const ids) {
    UnitsConfig const* config = UnitsConfig::GetInstance();
    return config == nullptr ? 0 : config->GetUnitTypes(group, ids);
}

std::size_t UnitsUtilities::GetUnitSymbols(int unit, int* const ids) {
    UnitsConfig const* config = UnitsConfig::GetInstance();
    return config == nullptr ? 0 : config->GetUnitSymbols(unit, ids);
}

bool UnitsUtilities::IsGroup(int id) {
    return unit_id::IsGroupId(id);
}

bool UnitsUtilities::IsUnit(int id) {
    return unit_id::IsUnitId(id);
}

bool UnitsUtilities::IsUnitSymbol(int id) {
    UnitsConfig const* config = UnitsConfig::GetInstance();
    // Unlike IsGroup and IsUnit, which look at the id alone, this also requires the registry to
    // hold a name for the symbol.
    return config != nullptr && unit_id::HasSymbol(id) &&
           config->GetUnitsGlobalNames().symbolName(static_cast<UnitSymbol>(id)) != nullptr;
}

}  // namespace torvik::platform::core::units
