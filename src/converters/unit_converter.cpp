#include "units/converters.h"

#include "converters/dim_tag.h"

namespace torvik::platform::core::units {

void UnitConverter::AddTag(int (&result)[7], int const (&a)[7], int const (&b)[7]) {
    for (int i = 0; i < kDimensionCount; ++i) {
        result[i] = a[i] + b[i];
    }
}

void UnitConverter::SubtractTag(int (&result)[7], int const (&a)[7], int const (&b)[7]) {
    for (int i = 0; i < kDimensionCount; ++i) {
        result[i] = a[i] - b[i];
    }
}

bool UnitConverter::CheckTag(int const (&a)[7], int const (&b)[7]) {
    return SameDimTag(a, b);
}

void UnitConverter::CopyTag(int (&dst)[7], int const (&src)[7]) {
    for (int i = 0; i < kDimensionCount; ++i) {
        dst[i] = src[i];
    }
}

UnitConverter::UnitConverter(int const (&tag)[7]) : m_tag{} {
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

int const (&UnitConverter::GetDimTag() const)[7] {
    return m_tag;
}

}  // namespace torvik::platform::core::units
