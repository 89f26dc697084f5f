/*
 * Converts values between units that differ by a factor alone: ConvertFrom multiplies by m_factor
 * to reach the common base value, and ConvertTo divides by it. A conversion between two units runs
 * through that base value, which the source hands to the target's ConvertTo, so the target may be
 * another converter class. A dimension tag that differs makes a call return an error code and
 * leave the rest undone. The operators build a new converter from both factors and both tags.
 */
#include <typeinfo>

#include "units/converters.h"

#include "converters/dim_tag.h"

namespace torvik::platform::core::units {
namespace {

// The run-time class test of GetFactor: the exact class is the common case, and comparing
// type_info is much cheaper than a cast; subclasses still pass through the cast.
GenericConverter const* AsGeneric(UnitConverter const* other) {
    // The null test must come first, since typeid on a dereferenced null pointer throws; a null
    // falls through to dynamic_cast, which returns null.
    if (other != nullptr && typeid(*other) == typeid(GenericConverter)) {
        return static_cast<GenericConverter const*>(other);
    }
    return dynamic_cast<GenericConverter const*>(other);
}

}  // namespace

GenericConverter::GenericConverter(double factor)
    : UnitConverter(0, 0, 0, 0, 0, 0, 0), m_factor(factor) {}

GenericConverter::GenericConverter(double factor, DimTag const& tag)
    : UnitConverter(tag), m_factor(factor) {}

GenericConverter::GenericConverter(GenericConverter const& other) = default;

GenericConverter::GenericConverter(GenericConverter&& other) noexcept : GenericConverter(other) {}

GenericConverter& GenericConverter::operator=(GenericConverter const& other) = default;

GenericConverter& GenericConverter::operator=(GenericConverter&& other) noexcept {
    // A named rvalue reference is an lvalue, so this picks the copy assignment; with std::move it
    // would call itself forever.
    return *this = other;
}

GenericConverter::~GenericConverter() = default;

ErrorCode GenericConverter::ConvertTo(double value, DimTag const& tag, double& result) const {
    if (!SameDimTag(tag, m_tag)) {
        return ErrorCode::IncompatibleUnits;
    }
    result = value / m_factor;
    return ErrorCode::Success;
}

ErrorCode GenericConverter::ConvertFrom(double value,
                                        double& result,
                                        UnitConverter const* target) const {
    if (target == nullptr) {
        return ErrorCode::IncompatibleUnits;
    }
    // The own tag always matches; a direct call keeps a conversion at two virtual calls.
    GenericConverter::ConvertFrom(value, result, m_tag);
    // result is both input and output here, which works because ConvertTo takes value by copy. If
    // the target refuses the tag, result keeps the base value.
    return target->ConvertTo(result, m_tag, result);
}

ErrorCode GenericConverter::ConvertFrom(double value, double& result, DimTag const& tag) const {
    if (!SameDimTag(tag, m_tag)) {
        return ErrorCode::IncompatibleUnits;
    }
    result = value * m_factor;
    return ErrorCode::Success;
}

ErrorCode GenericConverter::GetFactor(UnitConverter const* other, double& factor) const {
    auto const* generic = AsGeneric(other);
    if (generic == nullptr || !SameDimTag(generic->m_tag, m_tag)) {
        return ErrorCode::Failed;
    }
    // With factors 1000 here and 10 in other, factor is 100, so 2 of this unit make 200 of the
    // other.
    factor = m_factor / generic->m_factor;
    return ErrorCode::Success;
}

GenericConverter* GenericConverter::Clone() const {
    return new GenericConverter(*this);
}

GenericConverter operator*(GenericConverter const& a, GenericConverter const& b) {
    // The product starts with zero exponents, and AddTag then overwrites all seven.
    GenericConverter product(a.m_factor * b.m_factor);
    UnitConverter::AddTag(product.m_tag, a.m_tag, b.m_tag);
    return product;
}

GenericConverter operator/(GenericConverter const& a, GenericConverter const& b) {
    GenericConverter quotient(a.m_factor / b.m_factor);
    UnitConverter::SubtractTag(quotient.m_tag, a.m_tag, b.m_tag);
    return quotient;
}

}  // namespace torvik::platform::core::units
