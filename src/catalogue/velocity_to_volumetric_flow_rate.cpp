/*
 * Stores the converters of ten unit groups, Velocity to VolumetricFlowRate, in the catalogue under
 * explicit numeric ids. Operands are first looked up by id; then each group is opened with its id,
 * its number of units and its dimension, and its units are computed and stored one by one. The
 * UNIT macro wraps each result in a new ConverterHolder, hands it to the builder and yields
 * something that later definitions can use as an operand. References to earlier units are thus the
 * thread that ties the groups together, Newton and PoundForce above all.
 */
#include "units/converters.h"
#include "units/math_utilities.h"
#include "units/quantity.h"
#include "units/types.h"

#include "catalogue/catalogue_builder.h"
#include "registry/converter_holder.h"

namespace torvik::platform::core::units {

// The units of the groups Velocity to VolumetricFlowRate, in the order in which they are built.
// Each keeps exactly the operands, nesting and numbers of its definition: every operation rounds
// once, so regrouping one would change its factor's last bits. Every unit is named after itself, so
// that the block reads like its definition table, though most are no other unit's operand.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-variable"
#define UNIT(id, construction) \
    build.Store<GenericConverter>(id, new ConverterHolder(new GenericConverter(construction)))

// Expects the blocks that build the operands to have run on the same builder. Inside the function
// the compiler enforces the order, as a unit's name must be declared before another definition can
// use it. The ids have no such check: every Unit call has the same static type, so a mistyped id
// compiles and picks a different operand. The holders are allocated with new and passed to Store,
// and nothing here deletes them.
void CreateVelocityToVolumetricFlowRate(CatalogueBuilder& build) {
    // Operands from earlier blocks
    auto const& Meter = build.Unit(0x2001);
    // In these ids the low twelve bits number the unit and the higher bits give the group: 0x2017
    // is entry 0x17 of group 0x2000. The units stored below follow the same pattern, so 0x28001 is
    // entry 1 of group 0x28000.
    auto const& Foot = build.Unit(0x2017);
    auto const& Foot_US_Survey = build.Unit(0x201C);
    auto const& Inch = build.Unit(0x2016);
    auto const& Mile = build.Unit(0x2021);
    auto const& Mile_US_Survey = build.Unit(0x2023);
    auto const& Mile_Nautical_UK = build.Unit(0x2026);
    auto const& Mile_Nautical_Int = build.Unit(0x2024);
    auto const& CentiMeter = build.Unit(0x200D);
    auto const& MicroMeter = build.Unit(0x200F);
    // Ready-made areas are used by some pressures, while others multiply a length by itself. Both
    // forms are kept, since the route taken decides how the factor is rounded.
    auto const& SquareMeter = build.Unit(0x3001);
    auto const& SquareInch = build.Unit(0x3002);
    auto const& SquareFoot = build.Unit(0x3003);
    auto const& SquareMillimeter = build.Unit(0x300C);
    auto const& CubicMeter = build.Unit(0x4018);
    auto const& CubicCentimeter = build.Unit(0x4002);
    auto const& Liter = build.Unit(0x4001);
    auto const& Gallon_Imp = build.Unit(0x400E);
    auto const& CubicInch = build.Unit(0x4017);
    // US and imperial gallons have neighbouring ids, 0x400F and 0x400E, but differ by about a
    // fifth in volume, so mixing them up would yield plausible yet wrong flow rates.
    auto const& Gallon_US_fluid = build.Unit(0x400F);
    auto const& CubicFoot = build.Unit(0x4016);
    auto const& CubicYard = build.Unit(0x4019);
    auto const& CubicSurveyFoot = build.Unit(0x404C);
    // Used by the flow rates at the very end, as are AcreInch, CubicSurveyFoot, CubicYard and
    // Gallon_Imp.
    auto const& AcreFoot = build.Unit(0x405D);
    auto const& AcreInch = build.Unit(0x405E);
    // The masses act in two ways below: directly in the densities, and multiplied by an
    // acceleration in the forces.
    auto const& Kilogram = build.Unit(0x5001);
    auto const& Gram = build.Unit(0x5002);
    auto const& Pound_Avoirdupois = build.Unit(0x5017);
    auto const& Ounce_Avoirdupois = build.Unit(0x5019);
    auto const& MetricTon = build.Unit(0x502C);
    auto const& Second = build.Unit(0x2C001);
    auto const& Minute = build.Unit(0x2C016);
    auto const& Hour = build.Unit(0x2C017);
    auto const& Day = build.Unit(0x2C018);
    auto const& Volt = build.Unit(0x31001);
    auto const& Coulomb = build.Unit(0xE001);

    // Velocity
    build.Group(teGroup{0x28000}, 22, Quantity<1, 0, -1, 0, 0, 0, 0>(0.0));
    // Count and ids go together: 22 units take the entries 0x01 to 0x16 without a gap. The same
    // holds for the other nine groups, so a new unit needs both the next free id and a higher
    // count.
    auto const& MeterPerSecond = UNIT(0x28001, Meter / Second);
    auto const& MillimeterPerSecond = UNIT(0x28002, GenericConverter(0.001) * MeterPerSecond);
    auto const& CentimeterPerSecond = UNIT(0x28003, GenericConverter(0.01) * MeterPerSecond);
    auto const& MeterPerMinute = UNIT(0x28004, Meter / Minute);
    auto const& InchPerSecond = UNIT(0x28005, Inch / Second);
    auto const& FootPerSecond = UNIT(0x28006, Foot / Second);
    auto const& InchPerMinute = UNIT(0x28007, Inch / Minute);
    auto const& FootPerMinute = UNIT(0x28008, Foot / Minute);
    // Keep the parentheses: scaling the metre first and dividing afterwards rounds differently
    // from scaling a finished metre per hour.
    auto const& KilometerPerHour = UNIT(0x28009, (GenericConverter(1000) * Meter) / Hour);
    auto const& MilePerHour = UNIT(0x2800A, Mile / Hour);
    auto const& CentimeterPerMinute = UNIT(0x2800B, (GenericConverter(0.01) * Meter) / Minute);
    auto const& FootPerHour = UNIT(0x2800C, Foot / Hour);
    auto const& InchPerHour = UNIT(0x2800D, Inch / Hour);
    auto const& KilometerPerMinute = UNIT(0x2800E, (GenericConverter(1000) * Meter) / Minute);
    auto const& KilometerPerSecond = UNIT(0x2800F, (GenericConverter(1000) * Meter) / Second);
    auto const& Knot = UNIT(0x28010, Mile_Nautical_Int / Hour);
    auto const& Knot_UK = UNIT(0x28011, Mile_Nautical_UK / Hour);
    auto const& MeterPerHour = UNIT(0x28012, Meter / Hour);
    // 1609.344 m over 60 s gives 26.8224 m/s for the ordinary mile.
    auto const& MilePerMinute = UNIT(0x28013, Mile / Minute);
    auto const& MilePerSecond = UNIT(0x28014, Mile / Second);
    // Needs the survey mile, not Mile; the result differs from MilePerHour by about two parts in a
    // million.
    auto const& SurveyMilePerHour = UNIT(0x28015, Mile_US_Survey / Hour);
    auto const& SurveyFootPerSecond = UNIT(0x28016, Foot_US_Survey / Second);

    // Force
    build.Group(teGroup{0x17000}, 29, Quantity<1, 1, -2, 0, 0, 0, 0>(0.0));
    // Comes first because the multiples with prefixes scale it, and because Pressure, Density,
    // UnitWeight, Energy and Torque use it too.
    auto const& Newton = UNIT(0x17001, (Kilogram * Meter) / (Second * Second));
    // Built ahead of its turn by id, 0x17018 before 0x17016, since Kilopound right below is a
    // multiple of it.
    auto const& PoundForce = UNIT(
        0x17018, ((GenericConverter(9.80665) * Pound_Avoirdupois) * Meter) / (Second * Second));
    auto const& Kilopound = UNIT(0x17016, GenericConverter(1000) * PoundForce);
    auto const& KilogramForce =
        UNIT(0x17017, ((GenericConverter(9.80665) * Kilogram) * Meter) / (Second * Second));
    // Equal in amount to Kilopound but stored under its own id, so that each of the two ids has an
    // entry.
    auto const& Kip = UNIT(0x17019, GenericConverter(1000) * PoundForce);
    auto const& TonForce =
        UNIT(0x1701A, ((GenericConverter(9.80665) * MetricTon) * Meter) / (Second * Second));
    auto const& Dyne = UNIT(0x1701B, GenericConverter(1e-05) * Newton);
    // The factor 1 leaves the value as it is, and the multiplication yields a separate converter
    // to store under the new id.
    auto const& Lbforce = UNIT(0x1701C, GenericConverter(1) * PoundForce);
    // A sixteenth of a pound-force, about 0.27801 N. InchOunce_Torque uses it further down, so it
    // cannot be dropped as a mere leaf of the group.
    auto const& Ounceforce = UNIT(
        0x1701D, ((GenericConverter(9.80665) * Ounce_Avoirdupois) * Meter) / (Second * Second));
    // From here the ids 0x17002 to 0x17015 run through the prefixes from the largest to the
    // smallest, twenty in all.
    auto const& YottaNewton = UNIT(0x17002, GenericConverter(1e+24) * Newton);
    auto const& ZettaNewton = UNIT(0x17003, GenericConverter(1e+21) * Newton);
    auto const& ExaNewton = UNIT(0x17004, GenericConverter(1e+18) * Newton);
    auto const& PetaNewton = UNIT(0x17005, GenericConverter(1000000000000000) * Newton);
    auto const& TeraNewton = UNIT(0x17006, GenericConverter(1000000000000) * Newton);
    auto const& GigaNewton = UNIT(0x17007, GenericConverter(1000000000) * Newton);
    auto const& MegaNewton = UNIT(0x17008, GenericConverter(1000000) * Newton);
    auto const& KiloNewton = UNIT(0x17009, GenericConverter(1000) * Newton);
    auto const& HectoNewton = UNIT(0x1700A, GenericConverter(100) * Newton);
    auto const& DecaNewton = UNIT(0x1700B, GenericConverter(10) * Newton);
    // From here on the factors are decimal fractions that a double holds only approximately, so
    // dividing by 10 in place of multiplying by 0.1 could change the last bit.
    auto const& DeciNewton = UNIT(0x1700C, GenericConverter(0.1) * Newton);
    auto const& CentiNewton = UNIT(0x1700D, GenericConverter(0.01) * Newton);
    auto const& MilliNewton = UNIT(0x1700E, GenericConverter(0.001) * Newton);
    auto const& MicroNewton = UNIT(0x1700F, GenericConverter(1e-06) * Newton);
    auto const& NanoNewton = UNIT(0x17010, GenericConverter(1e-09) * Newton);
    auto const& PicoNewton = UNIT(0x17011, GenericConverter(1e-12) * Newton);
    auto const& FemtoNewton = UNIT(0x17012, GenericConverter(1e-15) * Newton);
    auto const& AttoNewton = UNIT(0x17013, GenericConverter(1e-18) * Newton);
    auto const& ZeptoNewton = UNIT(0x17014, GenericConverter(1e-21) * Newton);
    auto const& YoctoNewton = UNIT(0x17015, GenericConverter(1e-24) * Newton);

    // Pressure
    build.Group(teGroup{0x21000}, 42, Quantity<-1, 1, -2, 0, 0, 0, 0>(0.0));
    // Stored under 0x2100E yet built first: Bar and most other pressures are multiples of it, and
    // the ids do not reflect that dependency.
    auto const& Pascal = UNIT(0x2100E, Newton / SquareMeter);
    auto const& Bar = UNIT(0x21001, GenericConverter(100000) * Pascal);
    auto const& Bar_Absolute = UNIT(0x21002, GenericConverter(1) * Bar);
    auto const& Bar_Gauge = UNIT(0x21003, GenericConverter(1) * Bar);
    auto const& InchOfMercury = UNIT(0x21004, GenericConverter(3386.389) * Pascal);
    auto const& InchOfWater = UNIT(0x21005, GenericConverter(249.082) * Pascal);
    // Goes through Bar, so the value is 1000 * 100000 = 1e8 Pa reached in two multiplications.
    auto const& Kilobar = UNIT(0x21006, GenericConverter(1000) * Bar);
    auto const& KilogramPerSquareCentimeter =
        UNIT(0x21007, (GenericConverter(10000) * KilogramForce) / SquareMeter);
    auto const& Kilopascal = UNIT(0x21008, GenericConverter(1000) * Pascal);
    // 4448.22 N over 0.00064516 m² is about 6.89476e6 Pa. KipPerSquareInch means the same pressure
    // but divides by Inch * Inch instead of SquareInch.
    auto const& KilopoundPerSquareInch = UNIT(0x21009, Kilopound / SquareInch);
    auto const& MegaPascal = UNIT(0x2100A, GenericConverter(1000000) * Pascal);
    auto const& Millibar = UNIT(0x2100B, GenericConverter(0.001) * Bar);
    auto const& MillimeterOfMercury = UNIT(0x2100C, GenericConverter(133.3224) * Pascal);
    auto const& MilliPascal = UNIT(0x2100D, GenericConverter(0.001) * Pascal);
    // Serves as the operand of the gauge unit and of PoundPerSquareInch below, so the three share
    // one factor, about 6894.76 Pa.
    auto const& PoundPerSqInch_Atmosphere = UNIT(0x2100F, PoundForce / SquareInch);
    auto const& PoundPerSqInch_Gauge =
        UNIT(0x21010, GenericConverter(1) * PoundPerSqInch_Atmosphere);
    auto const& PoundPerSquareFoot = UNIT(0x21011, PoundForce / SquareFoot);
    auto const& PoundPerSquareInch = UNIT(0x21012, GenericConverter(1) * PoundPerSqInch_Atmosphere);
    auto const& Atmosphere_Standard = UNIT(0x21013, GenericConverter(101325) * Pascal);
    // Dividing by a ten-thousandth of a square metre is what turns 9.80665 N into 98066.5 Pa.
    auto const& Atmosphere_Metric =
        UNIT(0x21014, KilogramForce / (GenericConverter(0.0001) * SquareMeter));
    // The digits are those of 101325 / 760; shortening them would break the relation that 760 of
    // these make one Atmosphere_Standard.
    auto const& Torr = UNIT(0x21015, GenericConverter(133.32236842105263) * Pascal);
    auto const& NewtonPerSquareMillimeter = UNIT(0x21016, GenericConverter(1000000) * Pascal);
    auto const& NewtonPerSquareMeter = UNIT(0x21017, GenericConverter(1) * Pascal);
    auto const& DecanewtonPerSquareMillimeter = UNIT(0x21018, GenericConverter(10000000) * Pascal);
    auto const& DecanewtonPerSquareMeter = UNIT(0x21019, GenericConverter(10) * Pascal);
    auto const& KilonewtonPerSquareMeter = UNIT(0x2101A, GenericConverter(1000) * Pascal);
    auto const& MeganewtonPerSquareMeter = UNIT(0x2101B, GenericConverter(1000000) * Pascal);
    auto const& KilopoundPerSquareFoot = UNIT(0x2101C, Kilopound / (Foot * Foot));
    // A square metre holds a million square millimetres, so the force is scaled by 1e6: 9.80665e6
    // Pa.
    auto const& KilogramForcePerSquareMillimeter =
        UNIT(0x2101D, (GenericConverter(1000000) * KilogramForce) / (Meter * Meter));
    auto const& KilogramForcePerSquareCentimeter =
        UNIT(0x2101E, (GenericConverter(10000) * KilogramForce) / (Meter * Meter));
    auto const& KilogramForcePerSquareMeter = UNIT(0x2101F, KilogramForce / (Meter * Meter));
    // 10000 * 9806.65 N on one square metre is 9.80665e7 Pa, a thousand times
    // KilogramForcePerSquareCentimeter.
    auto const& TonForcePerSquareCentimeter =
        UNIT(0x21020, (GenericConverter(10000) * TonForce) / (Meter * Meter));
    auto const& TonForcePerSquareMeter = UNIT(0x21021, TonForce / (Meter * Meter));
    auto const& TonForcePerSquareFoot = UNIT(0x21022, TonForce / (Foot * Foot));
    auto const& PoundForcePerSquareInch = UNIT(0x21023, PoundForce / (Inch * Inch));
    auto const& FootOfWater = UNIT(0x21024, GenericConverter(12) * InchOfWater);
    auto const& KipPerSquareInch = UNIT(0x21025, Kip / (Inch * Inch));
    auto const& KipPerSquareFoot = UNIT(0x21026, Kip / (Foot * Foot));
    // Means the same as PoundPerSquareFoot, about 47.88 Pa, but squares Foot itself rather than
    // taking SquareFoot.
    auto const& PoundForcePerSquareFoot = UNIT(0x21027, PoundForce / (Foot * Foot));
    auto const& GigaPascal = UNIT(0x21028, GenericConverter(1000000000) * Pascal);
    auto const& DynePerSquareCentimeter = UNIT(0x21029, Dyne / (CentiMeter * CentiMeter));
    // A square micrometre is 1e-12 m², so one newton on it is 1e12 Pa, a thousand times
    // GigaPascal.
    auto const& NewtonPerSquareMicrometer = UNIT(0x2102A, Newton / (MicroMeter * MicroMeter));

    // Density
    build.Group(teGroup{0x11000}, 11, Quantity<-3, 1, 0, 0, 0, 0, 0>(0.0));
    auto const& KilogramPerCubicMeter = UNIT(0x11001, Kilogram / CubicMeter);
    // Must precede GramPerLiter, which is a thousandth of it.
    auto const& KilogramPerLiter = UNIT(0x11002, Kilogram / Liter);
    auto const& GramPerLiter = UNIT(0x11003, GenericConverter(0.001) * KilogramPerLiter);
    // Gram and litre are each scaled before the division, so three roundings of their own enter
    // the factor; the nominal result is 0.001 kg/m³.
    auto const& MicrogramPerMilliliter =
        UNIT(0x11004, (GenericConverter(1e-06) * Gram) / (GenericConverter(0.001) * Liter));
    auto const& MilligramPerMilliliter =
        UNIT(0x11005, (GenericConverter(0.001) * Gram) / (GenericConverter(0.001) * Liter));
    auto const& PoundPerGallon = UNIT(0x11006, Pound_Avoirdupois / Gallon_US_fluid);
    auto const& OuncePerGallon = UNIT(0x11007, Ounce_Avoirdupois / Gallon_US_fluid);
    // 0.45359237 kg over 0.028316846592 m³ is about 16.018 kg/m³. The pound is the mass here,
    // unlike in PoundForcePerCubicFoot of the next group.
    auto const& PoundPerCubicFoot = UNIT(0x11008, Pound_Avoirdupois / CubicFoot);
    auto const& PoundPerCubicInch = UNIT(0x11009, Pound_Avoirdupois / CubicInch);
    // 0.001 kg over 1e-6 m³ gives 1000 kg/m³, the same amount as KilogramPerLiter.
    auto const& GramPerCubicCentimeter = UNIT(0x1100A, Gram / CubicCentimeter);
    // The two times cancel the second squared within the newton, and the two areas are divided out
    // one after the other, not multiplied together first.
    auto const& NewtonSquareSecondPerQuarticMillimeter =
        UNIT(0x1100B, (((Newton * Second) * Second) / SquareMillimeter) / SquareMillimeter);

    // UnitWeight
    build.Group(teGroup{0x12000}, 5, Quantity<-2, 1, -2, 0, 0, 0, 0>(0.0));
    auto const& NewtonPerCubicMeter = UNIT(0x12001, Newton / CubicMeter);
    // About 157087 N/m³. It carries the group's last id, 0x12005, though built second; no other
    // unit depends on it, so its place is not forced.
    auto const& KipPerCubicFoot = UNIT(0x12005, Kip / CubicFoot);
    auto const& KilonewtonPerCubicMeter =
        UNIT(0x12002, (GenericConverter(1000) * Newton) / CubicMeter);
    auto const& PoundForcePerCubicFoot = UNIT(0x12003, PoundForce / CubicFoot);
    auto const& KipPerCubicInch = UNIT(0x12004, Kip / CubicInch);

    // Energy
    build.Group(teGroup{0x13000}, 35, Quantity<2, 1, -2, 0, 0, 0, 0>(0.0));
    // The operand of the calories, thermal units and kilowatt units that follow, and so the first
    // of the group.
    auto const& Joule = UNIT(0x13001, Newton * Meter);
    auto const& Calorie = UNIT(0x13002, GenericConverter(4.1868) * Joule);
    auto const& Kilocalorie = UNIT(0x13003, GenericConverter(1000) * Calorie);
    auto const& BritishThermalUnit_Thermochemical =
        UNIT(0x13004, GenericConverter(1054.350264488889) * Joule);
    auto const& BritishThermalUnit_ISO = UNIT(0x13005, GenericConverter(1054.5) * Joule);
    auto const& BritishThermalUnit_63F = UNIT(0x13006, GenericConverter(1054.6) * Joule);
    auto const& BritishThermalUnit_60F = UNIT(0x13007, GenericConverter(1054.68) * Joule);
    auto const& BritishThermalUnit_59F = UNIT(0x13008, GenericConverter(1054.804) * Joule);
    auto const& BritishThermalUnit_INT = UNIT(0x13009, GenericConverter(1055.05585262) * Joule);
    auto const& BritishThermalUnit_Mean =
        UNIT(0x1300A, GenericConverter(1055.8700000000001) * Joule);
    auto const& BritishThermalUnit_39F =
        UNIT(0x1300B, GenericConverter(1059.6699999999998) * Joule);
    // Built before the ids 0x1300C and 0x1300D, because the kilo and mega versions stored there
    // multiply it.
    auto const& Electronvolt = UNIT(0x1300E, (GenericConverter(1.602176487e-19) * Coulomb) * Volt);
    auto const& KiloElectronVolt = UNIT(0x1300C, GenericConverter(1000) * Electronvolt);
    auto const& MegaElectronVolt = UNIT(0x1300D, GenericConverter(1000000) * Electronvolt);
    auto const& Erg = UNIT(0x1300F, GenericConverter(1e-07) * Joule);
    // Energy of one kilowatt over 3600 s, given as a number of joules, so that no power unit is
    // needed as an operand.
    auto const& KilowattHour = UNIT(0x13010, GenericConverter(3600000) * Joule);
    auto const& KilowattMinute = UNIT(0x13011, GenericConverter(60000) * Joule);
    auto const& KilowattSecond = UNIT(0x13012, GenericConverter(1000) * Joule);
    // Multiplies the 59 °F thermal unit, giving 100000 * 1054.804 J = 105480400 J.
    auto const& Therm_US = UNIT(0x13013, GenericConverter(100000) * BritishThermalUnit_59F);
    // The same product as Joule, stored a second time under its own id; the multiples of the
    // newton metre below start from it.
    auto const& NewtonMeter = UNIT(0x13014, Newton * Meter);
    auto const& DecanewtonMeter = UNIT(0x13015, GenericConverter(10) * NewtonMeter);
    auto const& KilonewtonMeter = UNIT(0x13016, GenericConverter(1000) * NewtonMeter);
    auto const& MeganewtonMeter = UNIT(0x13017, GenericConverter(1000000) * NewtonMeter);
    auto const& KilogramForceMeter = UNIT(0x13018, KilogramForce * Meter);
    // Mixes a metric force with the foot: 9.80665 N * 0.3048 m is about 2.98907 J.
    auto const& KilogramForceFoot = UNIT(0x13019, KilogramForce * Foot);
    auto const& TonForceFoot = UNIT(0x1301A, TonForce * Foot);
    auto const& TonForceMeter = UNIT(0x1301B, TonForce * Meter);
    auto const& FootKilopound = UNIT(0x1301C, Foot * Kilopound);
    // 0.3048 m * 4.44822 N is about 1.35582 J; FootKilopound above is a thousand times that.
    auto const& FootPoundForce = UNIT(0x1301D, Foot * PoundForce);
    // This calorie and the next four differ from Calorie, 4.1868 J, and from each other by
    // definition or temperature, so each is given directly in joules.
    auto const& Calorie_20C = UNIT(0x1301E, GenericConverter(4.1819) * Joule);
    auto const& Calorie_Thermochemical = UNIT(0x1301F, GenericConverter(4.184) * Joule);
    auto const& Calorie_15C = UNIT(0x13020, GenericConverter(4.1855) * Joule);
    auto const& Calorie_mean = UNIT(0x13021, GenericConverter(4.19002) * Joule);
    auto const& Calorie_3p98C = UNIT(0x13022, GenericConverter(4.2045) * Joule);
    auto const& Therm_EC = UNIT(0x13023, GenericConverter(100000) * BritishThermalUnit_INT);

    // Torque
    build.Group(teGroup{0x2D000}, 16, Quantity<2, 1, -2, 0, 0, 0, 0>(0.0));
    // Newton * Meter once more, as for Joule and NewtonMeter, but stored in group 0x2D000. Since
    // both groups have the same exponents, the dimension alone cannot reveal a unit stored under
    // the wrong one.
    auto const& NewtonMeter_Torque = UNIT(0x2D001, Newton * Meter);
    // The number stands between the two units, so the newton is scaled first: 0.01 N times 1 m, or
    // 0.01 N m.
    auto const& NewtonCentimeter_Torque = UNIT(0x2D002, (Newton * GenericConverter(0.01)) * Meter);
    auto const& NewtonDecameter_Torque = UNIT(0x2D003, (Newton * GenericConverter(10)) * Meter);
    auto const& FootPound_Torque = UNIT(0x2D004, Foot * PoundForce);
    auto const& InchPound_Torque = UNIT(0x2D005, Inch * PoundForce);
    auto const& MeterKilogram_Torque = UNIT(0x2D006, Meter * KilogramForce);
    // Here the metre is scaled before the force comes in, whereas GramCentimeter_Torque scales the
    // force and takes CentiMeter as it stands. This one comes to 0.0980665 N m.
    auto const& CentimeterKilogram_Torque =
        UNIT(0x2D007, (GenericConverter(0.01) * Meter) * KilogramForce);
    // 0.0254 m * 0.27801 N is about 0.0070616 N m.
    auto const& InchOunce_Torque = UNIT(0x2D008, Inch * Ounceforce);
    auto const& GramCentimeter_Torque =
        UNIT(0x2D009, (GenericConverter(0.001) * KilogramForce) * CentiMeter);
    auto const& DecanewtonMeter_Torque = UNIT(0x2D00A, (GenericConverter(10) * Newton) * Meter);
    auto const& KilonewtonMeter_Torque = UNIT(0x2D00B, (GenericConverter(1000) * Newton) * Meter);
    auto const& MeganewtonMeter_Torque =
        UNIT(0x2D00C, (GenericConverter(1000000) * Newton) * Meter);
    auto const& KipFoot_Torque = UNIT(0x2D00D, Kip * Foot);
    auto const& KilogramForceMeter_Torque = UNIT(0x2D00E, KilogramForce * Meter);
    auto const& TonForceMeter_Torque = UNIT(0x2D00F, TonForce * Meter);
    // Same amount as FootPound_Torque, about 1.35582 N m, with the operands the other way round
    // and an id of its own.
    auto const& PoundForceFoot_Torque = UNIT(0x2D010, PoundForce * Foot);

    // ComputerStorage
    build.Group(teGroup{0x29000}, 21, Quantity<0, 0, 0, 0, 0, 0, 0>(0.0));
    // Has the second id, 0x29002, but is built before Byte at 0x29001, which is eight times it.
    auto const& Bit = UNIT(0x29002, GenericConverter(Quantity<0, 0, 0, 0, 0, 0, 0>(1)));
    auto const& Byte = UNIT(0x29001, GenericConverter(8) * Bit);
    auto const& Kilobyte = UNIT(0x29003, GenericConverter(1024) * Byte);
    auto const& Megabyte = UNIT(0x29004, GenericConverter(MathUtilities::_pow(1024, 2)) * Byte);
    // 1024³ is 1073741824 bytes, that is 8589934592 bits.
    auto const& Gigabyte = UNIT(0x29005, GenericConverter(MathUtilities::_pow(1024, 3)) * Byte);
    auto const& Terabyte = UNIT(0x29006, GenericConverter(MathUtilities::_pow(1024, 4)) * Byte);
    auto const& Kibibyte = UNIT(0x29007, GenericConverter(1024) * Byte);
    auto const& Mebibyte = UNIT(0x29008, GenericConverter(MathUtilities::_pow(1024, 2)) * Byte);
    auto const& Gibibyte = UNIT(0x29009, GenericConverter(MathUtilities::_pow(1024, 3)) * Byte);
    auto const& Tebibyte = UNIT(0x2900A, GenericConverter(MathUtilities::_pow(1024, 4)) * Byte);
    auto const& Kilobit = UNIT(0x2900B, GenericConverter(1024) * Bit);
    auto const& Megabit = UNIT(0x2900C, GenericConverter(MathUtilities::_pow(1024, 2)) * Bit);
    auto const& Gigabit = UNIT(0x2900D, GenericConverter(MathUtilities::_pow(1024, 3)) * Bit);
    // From here up the ids of the two naming styles alternate: Petabyte has 0x2900E and Pebibyte
    // 0x2900F, Exabyte 0x29010 and Exbibyte 0x29011. The definitions are grouped by style instead,
    // so the ids jump by two.
    auto const& Petabyte = UNIT(0x2900E, GenericConverter(MathUtilities::_pow(1024, 5)) * Byte);
    auto const& Exabyte = UNIT(0x29010, GenericConverter(MathUtilities::_pow(1024, 6)) * Byte);
    auto const& Zettabyte = UNIT(0x29012, GenericConverter(MathUtilities::_pow(1024, 7)) * Byte);
    auto const& Yottabyte = UNIT(0x29014, GenericConverter(MathUtilities::_pow(1024, 8)) * Byte);
    auto const& Pebibyte = UNIT(0x2900F, GenericConverter(MathUtilities::_pow(1024, 5)) * Byte);
    auto const& Exbibyte = UNIT(0x29011, GenericConverter(MathUtilities::_pow(1024, 6)) * Byte);
    auto const& Zebibyte = UNIT(0x29013, GenericConverter(MathUtilities::_pow(1024, 7)) * Byte);
    auto const& Yobibyte = UNIT(0x29015, GenericConverter(MathUtilities::_pow(1024, 8)) * Byte);

    // BitRate
    build.Group(teGroup{0x10000}, 9, Quantity<0, 0, -1, 0, 0, 0, 0>(0.0));
    // The root of the group: the other eight units are plain multiples of it, so their factors
    // read directly as line bits per second.
    auto const& Baud = UNIT(0x10001, GenericConverter(Quantity<0, 0, -1, 0, 0, 0, 0>(1)));
    auto const& BitPerSecond = UNIT(0x10002, GenericConverter(1.25) * Baud);
    auto const& BytePerSecond = UNIT(0x10003, GenericConverter(10) * Baud);
    auto const& Kilobaud = UNIT(0x10004, GenericConverter(1000) * Baud);
    auto const& KilobitsPerSecond = UNIT(0x10005, GenericConverter(1250) * Baud);
    // A kilobyte of 1024 bytes at ten line bits each makes 10240 baud.
    auto const& KilobytesPerSecond = UNIT(0x10006, GenericConverter(10240) * Baud);
    auto const& Megabaud = UNIT(0x10007, GenericConverter(1000000) * Baud);
    // A million data bits at 1.25 baud each; unlike the megabyte below, the prefix is decimal.
    auto const& MegabitPerSec = UNIT(0x10008, GenericConverter(1250000) * Baud);
    auto const& MegabytePerSecond = UNIT(0x10009, GenericConverter(10485760) * Baud);

    // VolumetricFlowRate
    build.Group(teGroup{0x14000}, 38, Quantity<3, 0, -1, 0, 0, 0, 0>(0.0));
    // A litre is 0.001 m³, so the factor is 0.001 m³/s.
    auto const& LiterPerSecond = UNIT(0x14002, Liter / Second);
    auto const& LiterPerMinute = UNIT(0x14003, Liter / Minute);
    auto const& LiterPerHour = UNIT(0x14004, Liter / Hour);
    auto const& GallonPerSecond = UNIT(0x14005, Gallon_US_fluid / Second);
    auto const& GallonPerMinute = UNIT(0x14006, Gallon_US_fluid / Minute);
    auto const& GallonPerHour = UNIT(0x14007, Gallon_US_fluid / Hour);
    auto const& GallonPerDay = UNIT(0x14008, Gallon_US_fluid / Day);
    // 1e-6 m³ over 60 s is about 1.66667e-8 m³/s, the same rate as CubicCentimeterPerMin, reached
    // by scaling the litre.
    auto const& MilliliterPerMinute = UNIT(0x14009, (GenericConverter(0.001) * Liter) / Minute);
    auto const& CubicCentimeterPerMin = UNIT(0x1400A, CubicCentimeter / Minute);
    auto const& CubicFootPerHour = UNIT(0x1400B, CubicFoot / Hour);
    auto const& CubicFootPerMinute = UNIT(0x1400C, CubicFoot / Minute);
    auto const& CubicFootPerSecond = UNIT(0x1400D, CubicFoot / Second);
    auto const& CubicInchPerMinute = UNIT(0x1400E, CubicInch / Minute);
    auto const& CubicMeterPerHour = UNIT(0x1400F, CubicMeter / Hour);
    auto const& CubicMeterPerMinute = UNIT(0x14010, CubicMeter / Minute);
    auto const& CubicCentimeterPerSecond = UNIT(0x14011, CubicCentimeter / Second);
    auto const& CubicCentimeterPerHour = UNIT(0x14012, CubicCentimeter / Hour);
    // First by id, 0x14001, but built among the others, since no unit of the group takes it as an
    // operand.
    auto const& CubicMeterPerSecond = UNIT(0x14001, CubicMeter / Second);
    // Constructed from GallonPerHour without a multiplication, so no further rounding enters; the
    // daily and per-second US units do likewise.
    auto const& UsGallonPerHour = UNIT(0x14013, GenericConverter(GallonPerHour));
    auto const& UsGallonPerSecond = UNIT(0x14014, GenericConverter(GallonPerSecond));
    auto const& ImpGallonPerDay = UNIT(0x14015, Gallon_Imp / Day);
    auto const& ImpGallonPerHour = UNIT(0x14016, Gallon_Imp / Hour);
    auto const& ImpGallonPerMinute = UNIT(0x14017, Gallon_Imp / Minute);
    auto const& ImpGallonPerSecond = UNIT(0x14018, Gallon_Imp / Second);
    // The million is applied to the volume before the division by 86400 s, giving about 0.052617
    // m³/s.
    auto const& ImpMillionGallonPerDay =
        UNIT(0x14019, (GenericConverter(1000000) * Gallon_Imp) / Day);
    auto const& LiterPerDay = UNIT(0x1401A, Liter / Day);
    // A million litres is 1000 m³, and spread over 86400 s that is about 0.011574 m³/s.
    auto const& MillionLiterPerDay = UNIT(0x1401B, (GenericConverter(1000000) * Liter) / Day);
    auto const& UsGallonPerDay = UNIT(0x1401C, GenericConverter(GallonPerDay));
    // Relies on UsGallonPerDay from the line above: a million times it is about 0.043813 m³/s.
    auto const& UsMillionGallonPerDay = UNIT(0x1401D, GenericConverter(1000000) * UsGallonPerDay);
    auto const& CubicFootPerDay = UNIT(0x1401E, CubicFoot / Day);
    auto const& CubicMeterPerDay = UNIT(0x1401F, CubicMeter / Day);
    auto const& CubicYardPerMinute = UNIT(0x14020, CubicYard / Minute);
    auto const& AcreFootPerDay = UNIT(0x14021, AcreFoot / Day);
    auto const& AcreFootPerHour = UNIT(0x14022, AcreFoot / Hour);
    auto const& AcreFootPerMinute = UNIT(0x14023, AcreFoot / Minute);
    auto const& AcreInchPerHour = UNIT(0x14024, AcreInch / Hour);
    auto const& AcreInchPerMinute = UNIT(0x14025, AcreInch / Minute);
    // Takes the last entry, 0x26, which is 38 and so matches the count given when the group was
    // opened.
    auto const& CubicSurveyFootPerSecond = UNIT(0x14026, CubicSurveyFoot / Second);
}

#undef UNIT
#pragma GCC diagnostic pop

}  // namespace torvik::platform::core::units
