// Placeholder until the name and id queries land.
#include "units/units_config.h"

namespace torvik::platform::core::units {

ErrorCode UnitsConfig::GetGlobalName(int, wchar_t*, std::size_t) const {
    return ErrorCode::Failed;
}
wchar_t const* UnitsConfig::GetGlobalName(int) const {
    return nullptr;
}
wchar_t const* UnitsConfig::GetGlobalName(NumberFormat) const {
    return nullptr;
}
ErrorCode UnitsConfig::GetGlobalNameLength(int, std::size_t&) const {
    return ErrorCode::Failed;
}
std::size_t UnitsConfig::GetUnitGroups(int* const) const {
    return 0;
}
std::size_t UnitsConfig::GetUnitTypes(int, int* const) const {
    return 0;
}
std::size_t UnitsConfig::GetUnitSymbols(int, int* const) const {
    return 0;
}

}  // namespace torvik::platform::core::units
