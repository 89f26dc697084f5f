// Placeholder until the name tables land.
#include "units/units_global_names.h"

namespace torvik::platform::core::units {

UnitsGlobalNames::UnitsGlobalNames()
    : m_groupsLoaded(false), m_unitsLoaded(false), m_symbolsLoaded(false), m_formatsLoaded(false) {}
UnitsGlobalNames::~UnitsGlobalNames() = default;

teGroup UnitsGlobalNames::group(wchar_t const*) const {
    return teGroup{};
}
wchar_t const* UnitsGlobalNames::GroupName(teGroup) const {
    return nullptr;
}
std::size_t UnitsGlobalNames::GroupCount() const {
    return 0;
}
std::size_t UnitsGlobalNames::unitCount(teGroup) const {
    return 0;
}
teType UnitsGlobalNames::unit(wchar_t const*) const {
    return teType{};
}
wchar_t const* UnitsGlobalNames::unitName(teType) const {
    return nullptr;
}
std::size_t UnitsGlobalNames::symbolCount(teType) const {
    return 0;
}
UnitSymbol UnitsGlobalNames::symbol(wchar_t const*) const {
    return UnitSymbol{};
}
wchar_t const* UnitsGlobalNames::symbolName(UnitSymbol) const {
    return nullptr;
}
NumberFormat UnitsGlobalNames::GetNumericFormat(wchar_t const*) const {
    return kUnknownNumberFormat;
}
wchar_t const* UnitsGlobalNames::numericFormatName(NumberFormat) const {
    return nullptr;
}

}  // namespace torvik::platform::core::units
