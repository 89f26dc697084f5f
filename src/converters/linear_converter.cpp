#include <typeinfo>

#include "units/converters.h"

#include "converters/dim_tag.h"

namespace torvik::platform::core::units {
namespace {

// The run-time class test of GetFactor: the exact class is the common case, and comparing
// type_info is much cheaper than a cast; subclasses still pass through the cast.
LinearConverter const* AsLinear(UnitConverter const* other) {
    if (other != nullptr && typeid(*other) == typeid(LinearConverter)) {
        return static_cast<LinearConverter const*>(other);
    }
    return dynamic_cast<LinearConverter const*>(other);
}

}  // namespace

LinearConverter::LinearConverter(LinearConverter const& other) = default;

LinearConverter::LinearConverter(LinearConverter&& other) noexcept : LinearConverter(other) {}

LinearConverter& LinearConverter::operator=(LinearConverter const& other) = default;

LinearConverter& LinearConverter::operator=(LinearConverter&& other) noexcept {
    return *this = other;
}

LinearConverter::~LinearConverter() = default;

ErrorCode LinearConverter::ConvertTo(double value, DimTag const& tag, double& result) const {
    if (!SameDimTag(tag, m_tag)) {
        return ErrorCode::IncompatibleUnits;
    }
    result = (value - m_offset) / m_factor;
    return ErrorCode::Success;
}

ErrorCode LinearConverter::ConvertFrom(double value,
                                       double& result,
                                       UnitConverter const* target) const {
    if (target == nullptr) {
        return ErrorCode::IncompatibleUnits;
    }
    // The own tag always matches; a direct call keeps a conversion at two virtual calls.
    LinearConverter::ConvertFrom(value, result, m_tag);
    return target->ConvertTo(result, m_tag, result);
}

ErrorCode LinearConverter::ConvertFrom(double value, double& result, DimTag const& tag) const {
    if (!SameDimTag(tag, m_tag)) {
        return ErrorCode::IncompatibleUnits;
    }
    result = value * m_factor + m_offset;  // two roundings: the build forbids contraction
    return ErrorCode::Success;
}

ErrorCode LinearConverter::GetFactor(UnitConverter const* other, double& factor) const {
    auto const* linear = AsLinear(other);
    // A NaN offset compares unequal, so it never yields a plain factor.
    if (linear == nullptr || !SameDimTag(linear->m_tag, m_tag) || !(linear->m_offset == m_offset)) {
        return ErrorCode::Failed;
    }
    factor = m_factor / linear->m_factor;
    return ErrorCode::Success;
}

LinearConverter* LinearConverter::Clone() const {
    return new LinearConverter(*this);
}

}  // namespace torvik::platform::core::units
