#include "units/converters.h"

#include "converters/dim_tag.h"
#include "converters/twos_complement.h"

namespace torvik::platform::core::units {

namespace {

// Exponents may hold any int. Their sum is taken modulo 2^32, as unsigned arithmetic defines
// it, and read back as two's complement: INT_MAX + 1 wraps to INT_MIN instead of being
// undefined behaviour.
int WrappingAdd(int a, int b) {
    return FromTwosComplement(static_cast<unsigned int>(a) + static_cast<unsigned int>(b));
}

int WrappingSubtract(int a, int b) {
    return FromTwosComplement(static_cast<unsigned int>(a) - static_cast<unsigned int>(b));
}

}  // namespace

void UnitConverter::AddTag(DimTag& result, DimTag const& a, DimTag const& b) {
    for (int i = 0; i < kDimensionCount; ++i) {
        result[i] = WrappingAdd(a[i], b[i]);
    }
}

void UnitConverter::SubtractTag(DimTag& result, DimTag const& a, DimTag const& b) {
    for (int i = 0; i < kDimensionCount; ++i) {
        result[i] = WrappingSubtract(a[i], b[i]);
    }
}

bool UnitConverter::CheckTag(DimTag const& a, DimTag const& b) {
    return SameDimTag(a, b);
}

void UnitConverter::CopyTag(DimTag& dst, DimTag const& src) {
    for (int i = 0; i < kDimensionCount; ++i) {
        dst[i] = src[i];
    }
}

UnitConverter::UnitConverter(DimTag const& tag) : m_tag{} {
    CopyTag(m_tag, tag);
}

UnitConverter::UnitConverter(int l, int m, int t, int i, int k, int n, int j)
    : m_tag{l, m, t, i, k, n, j} {}

UnitConverter::UnitConverter(UnitConverter const& other) : m_tag{} {
    CopyTag(m_tag, other.m_tag);
}

UnitConverter& UnitConverter::operator=(UnitConverter const& other) {
    CopyTag(m_tag, other.m_tag);
    return *this;
}

UnitConverter::~UnitConverter() = default;

DimTag const& UnitConverter::GetDimTag() const {
    return m_tag;
}

}  // namespace torvik::platform::core::units
