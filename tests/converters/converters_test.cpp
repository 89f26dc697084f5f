/*
 * Tests the converter classes directly, without the registry: conversions to and from a base
 * value, factors between two converters, tag arithmetic, and copying. The constants at the top are
 * shared by the tests, so tests that assign or move work on converters of their own. Finite
 * results are compared exactly, with no tolerance, because the expected digits are those of plain
 * double arithmetic. Where a failed call must write nothing, the output variable starts with a
 * marker value that the call could not produce by chance.
 */
#include "units/converters.h"

#include <cmath>
#include <limits>
#include <memory>

#include <gtest/gtest.h>

namespace units = torvik::platform::core::units;
using units::DimTag;
using units::ErrorCode;
using units::GenericConverter;
using units::LinearConverter;
using units::Quantity;
using units::UnitConverter;

namespace {

DimTag const kLength = {1, 0, 0, 0, 0, 0, 0};
DimTag const kMass = {0, 1, 0, 0, 0, 0, 0};
DimTag const kNone = {};

using Kelvin = Quantity<0, 0, 0, 0, 1, 0, 0>;

// Built from a typed quantity, while kFoot takes a number and a tag. Both must end up with the
// same tag, or the conversions between them below would fail.
GenericConverter const kMeter(Quantity<1, 0, 0, 0, 0, 0, 0>(1.0));
GenericConverter const kFoot(0.3048, kLength);
// The first argument is the factor and the second the offset, both in kelvins: base = value *
// factor + offset.
LinearConverter const kCelsius(Kelvin(1.0), Kelvin(273.15));
// The factor is 5/9, and the offset is 0 °F in kelvins: 273.15 - 32 * 5/9 = 255.3722...
LinearConverter const kFahrenheit(Kelvin(0.5555555555555556), Kelvin(255.3722222222222));
GenericConverter const kKelvin(Kelvin(1.0));

bool SameTag(UnitConverter const& c, DimTag const& tag) {
    return UnitConverter::CheckTag(c.GetDimTag(), tag);
}

// A client's own subclass: GetFactor accepts classes derived from its own.
class ScaledMeter : public GenericConverter {
public:
    ScaledMeter() : GenericConverter(2.0, kLength) {}
};

}  // namespace

TEST(GenericConverter, ConvertsToAndFromTheBaseValue) {
    double result = -1.0;
    EXPECT_EQ(kFoot.ConvertFrom(1.0, result, kLength), ErrorCode::Success);
    EXPECT_EQ(result, 0.3048);
    EXPECT_EQ(kFoot.ConvertTo(0.3048, kLength, result), ErrorCode::Success);
    EXPECT_EQ(result, 1.0);
}

TEST(GenericConverter, RefusesAnotherTagAndLeavesResultUntouched) {
    double result = 42.0;
    EXPECT_EQ(kFoot.ConvertFrom(1.0, result, kMass), ErrorCode::IncompatibleUnits);
    EXPECT_EQ(result, 42.0);
    EXPECT_EQ(kFoot.ConvertTo(1.0, kMass, result), ErrorCode::IncompatibleUnits);
    EXPECT_EQ(result, 42.0);
}

TEST(ConvertFrom, TargetFormBringsValueIntoTargetUnit) {
    double result = 0.0;
    EXPECT_EQ(kFoot.ConvertFrom(1.0, result, &kMeter), ErrorCode::Success);
    EXPECT_EQ(result, 0.3048);
    // Goes through the base value: 100 * 1 + 273.15 = 373.15, then (373.15 - 255.3722...) /
    // 0.5555... gives just under 212.
    EXPECT_EQ(kCelsius.ConvertFrom(100.0, result, &kFahrenheit), ErrorCode::Success);
    EXPECT_EQ(result, 211.99999999999997);  // plain double arithmetic, nothing corrects it
}

// The source's half of the conversion has already written the base value when the target refuses
// the tag. A caller therefore can't rely on the result being unchanged after this error, unlike in
// the forms that take a tag.
TEST(ConvertFrom, TargetFormLeavesBaseValueOnMismatch) {
    GenericConverter const kilogram(1.0, kMass);
    double result = 7.0;
    EXPECT_EQ(kFoot.ConvertFrom(1.0, result, &kilogram), ErrorCode::IncompatibleUnits);
    EXPECT_EQ(result, 0.3048);
    result = 7.0;
    EXPECT_EQ(kCelsius.ConvertFrom(100.0, result, &kilogram), ErrorCode::IncompatibleUnits);
    EXPECT_EQ(result, 373.15);
}

// Null is refused before the first half runs, so the marker survives, where a mismatched target
// would leave 0.3048 or 274.15. One check after both calls is enough, as a write by either would
// show.
TEST(ConvertFrom, NullTargetIsIncompatibleAndWritesNothing) {
    double result = 7.0;
    EXPECT_EQ(kFoot.ConvertFrom(1.0, result, nullptr), ErrorCode::IncompatibleUnits);
    EXPECT_EQ(kCelsius.ConvertFrom(1.0, result, nullptr), ErrorCode::IncompatibleUnits);
    EXPECT_EQ(result, 7.0);
}

TEST(LinearConverter, MultipliesThenAddsAndSubtractsThenDivides) {
    double result = 0.0;
    EXPECT_EQ(kCelsius.ConvertFrom(100.0, result, kCelsius.GetDimTag()), ErrorCode::Success);
    EXPECT_EQ(result, 373.15);
    EXPECT_EQ(kFahrenheit.ConvertTo(373.15, kCelsius.GetDimTag(), result), ErrorCode::Success);
    EXPECT_EQ(result, 211.99999999999997);

    // Two roundings, not one fused multiply-add: 0.1 * 3 rounds up before 0.7 is added.
    LinearConverter const odd(Kelvin(0.1), Kelvin(-0.3));
    EXPECT_EQ(odd.ConvertFrom(3.0, result, odd.GetDimTag()), ErrorCode::Success);
    // The product rounds to 0.30000000000000004, which leaves about 5.55e-17 after the offset; a
    // fused operation would leave about 2.78e-17. Contracting the two steps into one would fail
    // here.
    EXPECT_EQ(result, 0.1 * 3.0 + -0.3);
    EXPECT_NE(result, std::fma(0.1, 3.0, -0.3));
}

// The factor is this converter's own divided by the other's: foot to meter is 0.3048 / 1, meter to
// foot is 1 / 0.3048.
TEST(GetFactor, GivesMultiplierBetweenConvertersOfOneClass) {
    double factor = 0.0;
    EXPECT_EQ(kFoot.GetFactor(&kMeter, factor), ErrorCode::Success);
    EXPECT_EQ(factor, 0.3048);
    EXPECT_EQ(kMeter.GetFactor(&kFoot, factor), ErrorCode::Success);
    EXPECT_EQ(factor, 3.280839895013123);

    ScaledMeter const derived;
    EXPECT_EQ(kMeter.GetFactor(&derived, factor), ErrorCode::Success);
    EXPECT_EQ(factor, 0.5);

    // A single multiplier can relate two linear converters only when their offsets are equal. Here
    // both are 10, so the factor is 2 / 4.
    LinearConverter const twice(Kelvin(2.0), Kelvin(10.0));
    LinearConverter const fourfold(Kelvin(4.0), Kelvin(10.0));
    EXPECT_EQ(twice.GetFactor(&fourfold, factor), ErrorCode::Success);
    EXPECT_EQ(factor, 0.5);

    // Offsets are compared as numbers, not as bits, so 0.0 and -0.0 count as equal.
    LinearConverter const zeroOffset(Kelvin(1.0), Kelvin(0.0));
    LinearConverter const negativeZeroOffset(Kelvin(1.0), Kelvin(-0.0));
    EXPECT_EQ(zeroOffset.GetFactor(&negativeZeroOffset, factor), ErrorCode::Success);
}

// The first two cases have equal tags, so it is the class that makes them fail, in either
// direction. The NaN case compares a converter with itself: NaN is unequal even to itself, so the
// offsets never match.
TEST(GetFactor, FailsWithFactorUntouched) {
    double const nan = std::numeric_limits<double>::quiet_NaN();
    LinearConverter const nanOffset(Kelvin(1.0), Kelvin(nan));
    GenericConverter const kilogram(1.0, kMass);
    struct Case {
        char const* what;
        UnitConverter const& self;
        UnitConverter const* other;
    } const cases[] = {
        {"generic against linear of the same tag", kKelvin, &kCelsius},
        {"linear against generic of the same tag", kCelsius, &kKelvin},
        {"different offsets", kCelsius, &kFahrenheit},
        {"NaN offsets", nanOffset, &nanOffset},
        {"null other", kMeter, nullptr},
        {"null other, linear", kCelsius, nullptr},
        {"different tags", kMeter, &kilogram},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        // Set again for each case, so a write in one can't hide or cause a failure in the next.
        double factor = 42.0;
        EXPECT_EQ(c.self.GetFactor(c.other, factor), ErrorCode::Failed);
        EXPECT_EQ(factor, 42.0);
    }
}

TEST(GenericConverter, ZeroFactorFollowsIeeeArithmetic) {
    GenericConverter const zero(0.0, kLength);
    double result = 0.0;
    EXPECT_EQ(zero.ConvertTo(1.0, kLength, result), ErrorCode::Success);
    EXPECT_TRUE(std::isinf(result));
    double factor = 0.0;
    EXPECT_EQ(kMeter.GetFactor(&zero, factor), ErrorCode::Success);
    EXPECT_TRUE(std::isinf(factor));
}

TEST(Operators, CombineTagsAndFactors) {
    GenericConverter const area = kMeter * kMeter;
    DimTag const kArea = {2, 0, 0, 0, 0, 0, 0};
    EXPECT_TRUE(SameTag(area, kArea));

    GenericConverter const second(Quantity<0, 0, 1, 0, 0, 0, 0>(1.0));
    DimTag const kVelocity = {1, 0, -1, 0, 0, 0, 0};
    EXPECT_TRUE(SameTag(kMeter / second, kVelocity));

    // The plain number has an all-zero tag, so dividing by it keeps the length tag and changes
    // only the factor, to 0.3048 / 12. The last digit of the expected value is the rounding of
    // that division.
    GenericConverter const inch = kFoot / GenericConverter(12);
    EXPECT_TRUE(SameTag(inch, kLength));
    double factor = 0.0;
    ASSERT_EQ(inch.GetFactor(&kMeter, factor), ErrorCode::Success);
    EXPECT_EQ(factor, 0.025400000000000002);

    GenericConverter const twoMeters = GenericConverter(2.0) * kMeter;
    ASSERT_EQ(twoMeters.GetFactor(&kMeter, factor), ErrorCode::Success);
    EXPECT_EQ(factor, 2.0);

    GenericConverter const one = kFoot / kFoot;
    EXPECT_TRUE(SameTag(one, kNone));
    GenericConverter const unitless(1.0);
    ASSERT_EQ(one.GetFactor(&unitless, factor), ErrorCode::Success);
    EXPECT_EQ(factor, 1.0);
}

// Exponents add and subtract modulo 2^32, never as signed overflow: each column is one case,
// run through both tag operations, the operators built on them, and an aliased result.
TEST(TagArithmetic, WrapsAtTheIntExtremes) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    // The first four columns cross one end of the range, for example kMax + 1 = kMin in the sum
    // and kMin - 1 = kMax in the difference. The next two wrap when doubled, to -2 and 0, and the
    // last shows that 0 - kMin is kMin again.
    DimTag const a = {kMax, kMin, kMin, kMax, kMax, kMin, 0};
    DimTag const b = {1, -1, 1, -1, kMax, kMin, kMin};
    DimTag const sum = {kMin, kMax, kMin + 1, kMax - 1, -2, 0, kMin};
    DimTag const difference = {kMax - 1, kMin + 1, kMax, kMin, 0, 0, kMin};

    DimTag result = {};
    UnitConverter::AddTag(result, a, b);
    EXPECT_TRUE(UnitConverter::CheckTag(result, sum));
    UnitConverter::SubtractTag(result, a, b);
    EXPECT_TRUE(UnitConverter::CheckTag(result, difference));

    GenericConverter const left(1.0, a);
    GenericConverter const right(1.0, b);
    EXPECT_TRUE(SameTag(left * right, sum));
    EXPECT_TRUE(SameTag(left / right, difference));

    // The result is also the first operand, so each exponent must be read before it is
    // overwritten. The second copy restores the operand that the addition replaced.
    DimTag aliased = {};
    UnitConverter::CopyTag(aliased, a);
    UnitConverter::AddTag(aliased, aliased, b);
    EXPECT_TRUE(UnitConverter::CheckTag(aliased, sum));
    UnitConverter::CopyTag(aliased, a);
    UnitConverter::SubtractTag(aliased, aliased, b);
    EXPECT_TRUE(UnitConverter::CheckTag(aliased, difference));
}

TEST(Operators, DivisionByZeroFactorFollowsIeeeArithmetic) {
    GenericConverter const infinite = kMeter / GenericConverter(0.0);
    double factor = 0.0;
    ASSERT_EQ(infinite.GetFactor(&kMeter, factor), ErrorCode::Success);
    EXPECT_TRUE(std::isinf(factor));
}

TEST(Copies, MovesLeaveTheSourceAndAssignmentsCopyEverything) {
    GenericConverter source(0.3048, kLength);
    GenericConverter const moved(std::move(source));
    double factor = 0.0;
    // Moves copy, so the source stays usable.
    // NOLINTNEXTLINE(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
    ASSERT_EQ(source.GetFactor(&moved, factor), ErrorCode::Success);
    EXPECT_EQ(factor, 1.0);
    EXPECT_TRUE(SameTag(source, kLength));

    LinearConverter celsius(kCelsius);
    LinearConverter movedCelsius(std::move(celsius));
    // NOLINTNEXTLINE(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
    EXPECT_EQ(celsius.GetFactor(&movedCelsius, factor), ErrorCode::Success);

    LinearConverter assigned(kFahrenheit);
    assigned = kCelsius;
    double result = 0.0;
    // An input of 0 leaves only the offset, so 273.15 shows that Fahrenheit's 255.37 was replaced.
    ASSERT_EQ(assigned.ConvertFrom(0.0, result, assigned.GetDimTag()), ErrorCode::Success);
    EXPECT_EQ(result, 273.15);
    assigned = std::move(movedCelsius);
    // NOLINTNEXTLINE(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
    EXPECT_EQ(movedCelsius.GetFactor(&assigned, factor), ErrorCode::Success);

    // A self-move keeps the values. It goes through a reference, since compilers warn on a
    // self-move that they can see.
    GenericConverter generic(1.0);
    generic = kFoot;
    GenericConverter& same = generic;
    generic = std::move(same);
    ASSERT_EQ(generic.GetFactor(&kFoot, factor), ErrorCode::Success);
    EXPECT_EQ(factor, 1.0);
}

// Assigning through the base reference changes the tag from none to length but leaves the factor
// at 5, so the target then converts as a unit of five meters.
TEST(Copies, AssignmentThroughBaseCopiesOnlyTheTag) {
    GenericConverter target(5.0);
    UnitConverter& base = target;
    base = kFoot;
    EXPECT_TRUE(SameTag(target, kLength));
    double factor = 0.0;
    ASSERT_EQ(target.GetFactor(&kMeter, factor), ErrorCode::Success);
    EXPECT_EQ(factor, 5.0);
}

TEST(Clone, ReturnsAnEqualObjectOfTheSameClass) {
    // The caller owns the clone, hence the unique_ptr. Holding it by the base type lets the cast
    // below prove that the class was kept, and the factor call succeeds only if the offset was
    // copied too.
    std::unique_ptr<UnitConverter const> const linear(kCelsius.Clone());
    auto const* celsius = dynamic_cast<LinearConverter const*>(linear.get());
    ASSERT_NE(celsius, nullptr);
    double factor = 0.0;
    EXPECT_EQ(celsius->GetFactor(&kCelsius, factor), ErrorCode::Success);
    EXPECT_EQ(factor, 1.0);
    EXPECT_TRUE(SameTag(*celsius, kCelsius.GetDimTag()));

    std::unique_ptr<GenericConverter const> const generic(kFoot.Clone());
    EXPECT_EQ(generic->GetFactor(&kFoot, factor), ErrorCode::Success);
    EXPECT_EQ(factor, 1.0);
}
