#pragma once

#include "units/export.h"
#include "units/quantity.h"
#include "units/types.h"

namespace torvik::platform::core::units {

class CatalogueBuilder;

// The abstract converter of one unit: it carries the unit's dimension tag and brings values
// to and from the coherent base value of that dimension (metres for lengths, kelvins for
// temperatures, ...). Values pass between two units only when their tags are equal.
class UNITS_API UnitConverter {
public:
    // Tag arithmetic, one exponent at a time; the result may alias either operand.
    static void AddTag(DimTag& result, DimTag const& a, DimTag const& b);
    static void SubtractTag(DimTag& result, DimTag const& a, DimTag const& b);
    static bool CheckTag(DimTag const& a, DimTag const& b);
    static void CopyTag(DimTag& dst, DimTag const& src);

    explicit UnitConverter(DimTag const& tag);
    UnitConverter(int l, int m, int t, int i, int k, int n, int j);
    UnitConverter(UnitConverter const& other);
    UnitConverter& operator=(UnitConverter const& other);
    virtual ~UnitConverter();

    // Brings a base value of dimension `tag` into this unit. IncompatibleUnits, with `result`
    // untouched, when `tag` is not this unit's tag.
    virtual ErrorCode ConvertTo(double value, DimTag const& tag, double& result) const = 0;

    // Brings a value in this unit into the unit of `target`. On IncompatibleUnits `result`
    // holds the base value of this unit's dimension; a null target is IncompatibleUnits too,
    // with `result` untouched.
    virtual ErrorCode ConvertFrom(double value,
                                  double& result,
                                  UnitConverter const* target) const = 0;

    // Brings a value in this unit to the base value. IncompatibleUnits, with `result`
    // untouched, when `tag` is not this unit's tag.
    virtual ErrorCode ConvertFrom(double value, double& result, DimTag const& tag) const = 0;

    // The plain multiplier from this unit to `other`'s: value in other = value in this * factor.
    // Failed, with `factor` untouched, unless `other` is of this converter's class (or derived
    // from it) with an equal tag and, for affine converters, an equal offset.
    virtual ErrorCode GetFactor(UnitConverter const* other, double& factor) const = 0;

    // A heap copy owned by the caller; throws std::bad_alloc when the heap is exhausted.
    virtual UnitConverter* Clone() const = 0;

    // The converter's own tag, valid as long as the converter lives.
    DimTag const& GetDimTag() const;

protected:
    DimTag m_tag;
};

// A multiplying converter: base value = value * factor.
class UNITS_API GenericConverter : public UnitConverter {
public:
    explicit GenericConverter(double factor);
    GenericConverter(double factor, DimTag const& tag);
    GenericConverter(GenericConverter const& other);
    GenericConverter(GenericConverter&& other) noexcept;  // copies: the source keeps its values

    // The converter of a unit of tag {L, M, T, I, K, N, J} whose factor is q's value.
    template <int L, int M, int T, int I, int K, int N, int J>
    explicit GenericConverter(Quantity<L, M, T, I, K, N, J> q)
        : UnitConverter(L, M, T, I, K, N, J), m_factor(q.Value()) {}

    GenericConverter& operator=(GenericConverter const& other);
    GenericConverter& operator=(GenericConverter&& other) noexcept;
    ~GenericConverter() override;

    ErrorCode ConvertTo(double value, DimTag const& tag, double& result) const override;
    ErrorCode ConvertFrom(double value, double& result, UnitConverter const* target) const override;
    ErrorCode ConvertFrom(double value, double& result, DimTag const& tag) const override;
    ErrorCode GetFactor(UnitConverter const* other, double& factor) const override;
    GenericConverter* Clone() const override;

private:
    friend UNITS_API GenericConverter operator*(GenericConverter const& a,
                                                GenericConverter const& b);
    friend UNITS_API GenericConverter operator/(GenericConverter const& a,
                                                GenericConverter const& b);
    double m_factor;
};

// An affine converter: base value = value * factor + offset (temperature scales).
class UNITS_API LinearConverter : public UnitConverter {
public:
    LinearConverter(LinearConverter const& other);
    LinearConverter(LinearConverter&& other) noexcept;  // copies: the source keeps its values

    // The converter of a unit of tag {L, M, T, I, K, N, J} with the given factor and offset.
    template <int L, int M, int T, int I, int K, int N, int J>
    LinearConverter(Quantity<L, M, T, I, K, N, J> factor, Quantity<L, M, T, I, K, N, J> offset)
        : UnitConverter(L, M, T, I, K, N, J), m_factor(factor.Value()), m_offset(offset.Value()) {}

    LinearConverter& operator=(LinearConverter const& other);
    LinearConverter& operator=(LinearConverter&& other) noexcept;
    ~LinearConverter() override;

    ErrorCode ConvertTo(double value, DimTag const& tag, double& result) const override;
    ErrorCode ConvertFrom(double value, double& result, UnitConverter const* target) const override;
    ErrorCode ConvertFrom(double value, double& result, DimTag const& tag) const override;
    ErrorCode GetFactor(UnitConverter const* other, double& factor) const override;
    LinearConverter* Clone() const override;

private:
    friend class CatalogueBuilder;  // a scale's degree, without its zero, is an operand

    double m_factor;
    double m_offset;
};

// The converter of a product unit: tags add, factors multiply.
UNITS_API GenericConverter operator*(GenericConverter const& a, GenericConverter const& b);

// The converter of a quotient unit: tags subtract, factors divide.
UNITS_API GenericConverter operator/(GenericConverter const& a, GenericConverter const& b);

}  // namespace torvik::platform::core::units
