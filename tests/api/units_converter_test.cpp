/*
 * Checks unit conversion through the static functions, through UnitsConverter objects that store a
 * pair of ids, through the forms that take a dimension tag, and through the C entry point. The
 * static conversion first looks for pairs that pass the value through, then asks the registered
 * converters, and writes 0.0 when it fails. An object uses -1 for an unset side and takes a new
 * pair only if it needs no trial conversion or passes one. Most tests run tables of ids with the
 * expected code and value, and preset their outputs so that a missing write shows.
 */
#include "units/units_converter.h"

#include <cstdint>
#include <utility>

#include <gtest/gtest.h>

#include "units/convert.h"

#include "api_test_support.h"
#include "support/private_access.h"

namespace units = torvik::platform::core::units;
using namespace api_test;
using units::DimTag;
using units::ErrorCode;
using units::UnitsConverter;

using units::UnitsConverterAccess;

// Defined in C, where it calls the entry point through the C declaration.
extern "C" std::int32_t ConvertFromC(double value,
                                     std::int32_t from,
                                     double* result,
                                     std::int32_t to);

namespace {

// Not a result that a conversion below is expected to produce, so it marks an output that was not
// written.
constexpr double kUnwritten = -12345.0;
// Radians in one degree, pi / 180. It is also what one kDegree becomes in kUnitless, since both
// kUnitless and kRadian have a factor of 1 between them.
constexpr double kDegreeFactor = 0.017453292519943295;

// Slot 0 stands for length, slot 2 for time and slot 4 for temperature. Angles have no slot of
// their own: kDegree is accepted with kNoTag below.
DimTag const kNoTag = {0, 0, 0, 0, 0, 0, 0};
DimTag const kLengthTag = {1, 0, 0, 0, 0, 0, 0};
DimTag const kTimeTag = {0, 0, 1, 0, 0, 0, 0};
DimTag const kTemperatureTag = {0, 0, 0, 0, 1, 0, 0};

struct Units {
    int from;
    int to;
};

::testing::Message Describe(int from, int to) {
    // std::hex stays in force on the returned message, so integers that a caller appends print in
    // hex as well.
    return ::testing::Message() << std::hex << "0x" << from << " -> 0x" << to;
}

}  // namespace

TEST(UnitsConverter, StaticConvertPassesThroughConvertsOrFailsWithAZeroResult) {
    struct Row {
        double value;
        int from;
        int to;
        bool passUnitless;
        ErrorCode code;
        double result;
    };
    constexpr auto kIncompatible = ErrorCode::IncompatibleUnits;
    constexpr auto kSuccess = ErrorCode::Success;
    // Temperatures involve an offset: 100 Celsius is 373.15 Kelvin and 212 Fahrenheit. kMeter |
    // kBit28 equals kMeter in its low 20 bits, 0x02001, so that pair passes the value through. The
    // flag changes the outcome for kDegree to kUnitless, which gives 1.0 with it and kDegreeFactor
    // without. Celsius to kMeter must give 0.0 and not leak the base value 373.15.
    Row const rows[] = {
        {2.5, kMeter, kKiloMeter, true, kSuccess, 0.0025},
        {0.0025, kKiloMeter, kMeter, true, kSuccess, 2.5},
        {1.0, kFoot, kInch, true, kSuccess, 12.0},
        {0.0, kCelsius, kKelvin, true, kSuccess, 273.15},
        {100.0, kCelsius, kFahrenheit, true, kSuccess, 212.0},
        {2.5, 0x102001, kKiloMeter, true, kSuccess, 0.0025},  // a symbol code stands for its unit
        // Equal low 20 bits pass the value through, registered or not.
        {7.0, 0, 0, false, kSuccess, 7.0},
        {7.0, kMeter, 0x102001, false, kSuccess, 7.0},
        {7.0, kMeter | kBit28, kMeter, false, kSuccess, 7.0},
        {7.0, kUnregistered, kUnregistered, false, kSuccess, 7.0},
        {7.0, -1, -1, false, kSuccess, 7.0},
        // A "Unitless" side passes the value through only with the flag.
        {1.0, kUnitless, kMeter, true, kSuccess, 1.0},
        {1.0, kDegree, kUnitless, true, kSuccess, 1.0},
        {1.0, kUnitless, kUnregistered, true, kSuccess, 1.0},
        {1.0, 0x101001, kSecond, true, kSuccess, 1.0},
        {1.0, kUnitless, kMeter, false, kIncompatible, 0.0},
        {3.0, kUnitless, kRadian, false, kSuccess, 3.0},
        {1.0, kDegree, kUnitless, false, kSuccess, kDegreeFactor},
        // Failures leave 0.0, not the base value that a dimension mismatch produces.
        {1.0, kMeter, kSecond, true, kIncompatible, 0.0},
        {100.0, kCelsius, kMeter, true, kIncompatible, 0.0},
        {1.0, kMeter, kUnregistered, true, kIncompatible, 0.0},
        {1.0, 0, kMeter, true, kIncompatible, 0.0},
        {1.0, -1, kMeter, true, kIncompatible, 0.0},
    };
    for (Row const& row : rows) {
        SCOPED_TRACE(Describe(row.from, row.to)
                     << " of " << row.value << ", flag " << row.passUnitless);
        double result = kUnwritten;
        EXPECT_EQ(UnitsConverter::Convert(row.value, row.from, result, row.to, row.passUnitless),
                  row.code);
        // Allows for rounding in the last few bits, since factors such as 0.001 have no exact
        // binary form.
        EXPECT_DOUBLE_EQ(result, row.result);
        // The call with four arguments and the C function take no flag and must act as if it were
        // true, so only those rows can be repeated through them. The result is reset each time
        // because the call before has left the expected value in it.
        if (row.passUnitless) {
            result = kUnwritten;
            EXPECT_EQ(UnitsConverter::Convert(row.value, row.from, result, row.to), row.code);
            EXPECT_DOUBLE_EQ(result, row.result);
            result = kUnwritten;
            EXPECT_EQ(Convert(row.value, row.from, &result, row.to), static_cast<int>(row.code));
            EXPECT_DOUBLE_EQ(result, row.result);
        }
    }
}

TEST(UnitsConverter, CConvertWithANullResultFailsForEveryPair) {
    // One pair for each route: a real conversion, equal units, a unitless side and a mismatch. The
    // first three would succeed with a valid pointer, so the code 1 can only come from the null.
    Units const pairs[] = {
        {kMeter, kKiloMeter}, {kMeter, kMeter}, {kUnitless, kMeter}, {kMeter, kSecond}};
    for (Units const& pair : pairs) {
        SCOPED_TRACE(Describe(pair.from, pair.to));
        EXPECT_EQ(Convert(1.0, pair.from, nullptr, pair.to), 1);
    }
}

TEST(UnitsConverter, CConvertIsReachableFromCCode) {
    double km = kUnwritten;
    // Goes through a function compiled as C, so a mismatch in linkage or signature between the two
    // languages would show here.
    EXPECT_EQ(ConvertFromC(2.5, kMeter, &km, kKiloMeter), 0);
    EXPECT_DOUBLE_EQ(km, 0.0025);
    EXPECT_EQ(ConvertFromC(2.5, kMeter, nullptr, kKiloMeter), 1);
}

TEST(UnitsConverter, DefaultObjectIsUnsetAndPassesValuesThrough) {
    UnitsConverter const converter;
    // Preset to 0 so that the -1 read back must have been written by GetUnit.
    int from = 0;
    int to = 0;
    converter.GetUnit(&from, &to);
    EXPECT_EQ(from, -1);
    EXPECT_EQ(to, -1);
    EXPECT_EQ(converter.Convert(42.5), 42.5);
    // Convert passes a value through on an unset object, but Factor reports 0.0, so a caller
    // cannot replace one by the other.
    EXPECT_EQ(converter.Factor(), 0.0);
}

TEST(UnitsConverter, SetUnitKeepsAZeroSideTriesTheRestAndResetsBothOnFailure) {
    // A zero argument stands for the side already stored, and the merged pair is what gets tried.
    // {kCelsius, 0} becomes kCelsius to kKiloMeter, which is refused, and the failure clears the
    // old kMeter side too. Equal units and pairs with a unitless side skip the trial, which is how
    // kUnregistered can end up stored.
    struct Row {
        int from;
        int to;
        ErrorCode code;
        int storedFrom;
        int storedTo;
    };
    constexpr auto kIncompatible = ErrorCode::IncompatibleUnits;
    constexpr auto kSuccess = ErrorCode::Success;
    // Each row starts from an object set to "Meter" -> "KiloMeter".
    Row const rows[] = {
        {0, 0, kSuccess, kMeter, kKiloMeter},
        {kFoot, 0, kSuccess, kFoot, kKiloMeter},
        {0, kInch, kSuccess, kMeter, kInch},
        {0x102001, 0, kSuccess, 0x102001, kKiloMeter},  // stored as passed, symbol bits included
        {kCelsius, kFahrenheit, kSuccess, kCelsius, kFahrenheit},
        {kUnregistered, kUnregistered, kSuccess, kUnregistered, kUnregistered},  // no trial
        {kUnitless, kUnregistered, kSuccess, kUnitless, kUnregistered},          // no trial
        {0, kSecond, kIncompatible, -1, -1},
        {kCelsius, 0, kIncompatible, -1, -1},
        {0, kUnregistered, kIncompatible, -1, -1},
        {-1, 0, kIncompatible, -1, -1},  // -1 is used as given, and has no converter
    };
    for (Row const& row : rows) {
        SCOPED_TRACE(Describe(row.from, row.to));
        UnitsConverter converter;
        // A new object per row keeps a refused pair from changing the start of the next row.
        ASSERT_EQ(converter.SetUnit(kMeter, kKiloMeter), ErrorCode::Success);
        EXPECT_EQ(converter.SetUnit(row.from, row.to), row.code);
        int from = 0;
        int to = 0;
        converter.GetUnit(&from, &to);
        EXPECT_EQ(from, row.storedFrom);
        EXPECT_EQ(to, row.storedTo);
    }
}

TEST(UnitsConverter, SetUnitOnAnUnsetObjectWithZerosKeepsItUnset) {
    UnitsConverter converter;
    // The zeros keep -1 on both sides, and that pair counts as equal and needs no trial. Success
    // therefore does not mean that the object is set.
    EXPECT_EQ(converter.SetUnit(0, 0), ErrorCode::Success);
    int from = 0;
    int to = 0;
    converter.GetUnit(&from, &to);
    EXPECT_EQ(from, -1);
    EXPECT_EQ(to, -1);
}

TEST(UnitsConverter, ConstructorRunsSetUnitOnAnUnsetObject) {
    struct Row {
        int from;
        int to;
        int storedFrom;
        int storedTo;
        double converted;  // of 2.5
    };
    // A constructor returns no code, so a refusal shows only in the stored ids. The zero in
    // {kMeter, 0} keeps the unset side, the pair kMeter to -1 fails its trial and both sides are
    // cleared. Converting then still returns 2.5, the same as for a valid unitless pair.
    Row const rows[] = {
        {kMeter, kKiloMeter, kMeter, kKiloMeter, 0.0025},
        {kMeter, 0, -1, -1, 2.5},            // the kept side -1 has no converter
        {kUnitless, 0, kUnitless, -1, 2.5},  // stored without a trial; passes through
        {kMeter, kSecond, -1, -1, 2.5},      // refused: unset, so it passes through
        {0x102001, kKiloMeter, 0x102001, kKiloMeter, 0.0025},
    };
    for (Row const& row : rows) {
        SCOPED_TRACE(Describe(row.from, row.to));
        UnitsConverter const converter(row.from, row.to);
        int from = 0;
        int to = 0;
        converter.GetUnit(&from, &to);
        EXPECT_EQ(from, row.storedFrom);
        EXPECT_EQ(to, row.storedTo);
        EXPECT_DOUBLE_EQ(converter.Convert(2.5), row.converted);
    }
}

TEST(UnitsConverter, GetUnitSkipsANullPointer) {
    UnitsConverter const converter(kMeter, kKiloMeter);
    int from = 0;
    int to = 0;
    // The first two calls have one null each and must still write the other side; the last has
    // nothing to write.
    converter.GetUnit(nullptr, &to);
    converter.GetUnit(&from, nullptr);
    converter.GetUnit(nullptr, nullptr);
    EXPECT_EQ(from, kMeter);
    EXPECT_EQ(to, kKiloMeter);
}

TEST(UnitsConverter, CopiesAndMovesLeaveTheSourceAsItWas) {
    UnitsConverter source(kFoot, kInch);
    UnitsConverter const copied(source);
    UnitsConverter assigned;
    assigned = source;
    UnitsConverter moved;
    moved = std::move(source);
    // The moved-from source is checked too.
    // NOLINTNEXTLINE(bugprone-use-after-move)
    UnitsConverter const* const all[] = {&copied, &assigned, &moved, &source};
    // 1.5 feet are 18 inches. All four objects must give that, so neither copying nor moving may
    // clear the stored pair.
    for (UnitsConverter const* converter : all) {
        int from = 0;
        int to = 0;
        converter->GetUnit(&from, &to);
        EXPECT_EQ(from, kFoot);
        EXPECT_EQ(to, kInch);
        EXPECT_DOUBLE_EQ(converter->Convert(1.5), 18.0);
    }
}

TEST(UnitsConverter, FactorTestsUnsetThenSameUnitThenAsksTheConverters) {
    struct Row {
        int from;
        int to;
        double factor;
    };
    // The order of the tests decides several rows. {-1, -1} is 0.0 because unset is tested first,
    // and {0xFFFFF, -1} agrees although both have the same low 20 bits. {kCelsius, kCelsius} is
    // 1.0 because equality is tested before the converters, which have no factor for Celsius.
    // {kUnitless, kMeter} is 0.0 even though Convert would pass a value through.
    Row const rows[] = {
        {kKiloMeter, kMeter, 1000.0},
        {kMeter, kKiloMeter, 0.001},
        {kFoot, kInch, 12.0},
        {kDegree, kRadian, kDegreeFactor},
        {kUnitless, kRadian, 1.0},  // an ordinary dimensionless unit here
        {kUnitless, kMeter, 0.0},
        {0, 0, 1.0},  // same unit, registered or not
        {kMeter, 0x102001, 1.0},
        {kCelsius, kCelsius, 1.0},
        {-1, -1, 0.0},  // unset comes before same unit
        {0xFFFFF, -1, 0.0},
        {-1, kMeter, 0.0},
        {kMeter, -1, 0.0},
        {kCelsius, kKelvin, 0.0},  // an affine unit has no plain factor
        {kKelvin, kCelsius, 0.0},
        {kCelsius, kFahrenheit, 0.0},
        {kMeter, kSecond, 0.0},
        {kMeter, kUnregistered, 0.0},
    };
    for (Row const& row : rows) {
        SCOPED_TRACE(Describe(row.from, row.to));
        EXPECT_DOUBLE_EQ(UnitsConverter::Factor(row.from, row.to), row.factor);
    }
    // The objects must answer for their stored pair as the static form does for its arguments.
    EXPECT_EQ(UnitsConverter(kKiloMeter, kMeter).Factor(), 1000.0);
    EXPECT_EQ(UnitsConverter(kUnitless, kMeter).Factor(), 0.0);
}

TEST(UnitsConverter, TagFormsConvertToAndFromBaseValuesWithoutPassThrough) {
    struct Row {
        bool toUnit;  // tag to unit, or unit to tag
        double value;
        DimTag const* tag;
        int unit;
        ErrorCode code;
        double result;
    };
    constexpr auto kIncompatible = ErrorCode::IncompatibleUnits;
    constexpr auto kSuccess = ErrorCode::Success;
    // Base values are in meters and Kelvin here: 2500.0 with the length tag is 2.5 kKiloMeter, and
    // 273.15 with the temperature tag is 0.0 kCelsius. kUnitless gets no special treatment and
    // fails against a length tag. Failures keep the preset, where the conversion between two units
    // would write 0.0.
    Row const rows[] = {
        {true, 2500.0, &kLengthTag, kKiloMeter, kSuccess, 2.5},
        {true, 273.15, &kTemperatureTag, kCelsius, kSuccess, 0.0},
        {true, 1.0, &kNoTag, kUnitless, kSuccess, 1.0},
        {true, 1.0, &kLengthTag, kSecond, kIncompatible, kUnwritten},
        {true, 1.0, &kLengthTag, kUnitless, kIncompatible, kUnwritten},
        {true, 1.0, &kLengthTag, kUnregistered, kIncompatible, kUnwritten},
        {false, 2.5, &kLengthTag, kKiloMeter, kSuccess, 2500.0},
        {false, 0.0, &kTemperatureTag, kCelsius, kSuccess, 273.15},
        {false, 1.0, &kNoTag, kDegree, kSuccess, kDegreeFactor},
        {false, 1.0, &kTimeTag, kMeter, kIncompatible, kUnwritten},
        {false, 1.0, &kLengthTag, kUnitless, kIncompatible, kUnwritten},
        {false, 1.0, &kLengthTag, kUnregistered, kIncompatible, kUnwritten},
    };
    for (Row const& row : rows) {
        SCOPED_TRACE(::testing::Message()
                     << (row.toUnit ? "to" : "from") << std::hex << " unit 0x" << row.unit);
        double result = kUnwritten;
        // ToUnit takes a tag and a base value, FromUnit a unit and a value in that unit; the row's
        // value and result swap roles accordingly.
        ErrorCode const code =
            row.toUnit ? UnitsConverterAccess::ToUnit(row.value, *row.tag, result, row.unit)
                       : UnitsConverterAccess::FromUnit(row.value, row.unit, result, *row.tag);
        EXPECT_EQ(code, row.code);
        EXPECT_DOUBLE_EQ(result, row.result);
    }
}
