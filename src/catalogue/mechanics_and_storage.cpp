/*
 * Builds ten groups of derived units out of lengths, areas, volumes, masses, times and electrical
 * units that earlier blocks have put in the catalogue. Each group opens by registering its tag
 * with a zero Quantity whose template arguments give the dimension, and its units follow as
 * products and quotients of converters. A finished unit serves as an operand for later ones, so
 * data runs from Velocity and Force through Pressure, Density, UnitWeight, Energy and Torque.
 * Force must come before these last five, since they use Newton, PoundForce and their kin. Storage
 * and bit rate start from dimensionless or per-second ones instead.
 */
#include "units/converters.h"
#include "units/math_utilities.h"
#include "units/quantity.h"
#include "units/types.h"

#include "catalogue/catalogue_builder.h"

namespace torvik::platform::core::units {

// Velocity, force, pressure, density, energy and torque; computer storage and bit rate;
// volumetric flow rate.
void CreateMechanicsAndStorage(CatalogueBuilder& build) {
    // Operands from earlier blocks
    OPERAND(Meter);
    // The survey foot and mile are fetched beside the ordinary ones because they are slightly
    // different lengths; swapping one for the other would shift a velocity by about two parts in a
    // million.
    OPERAND(Foot);
    OPERAND(Foot_US_Survey);
    OPERAND(Inch);
    OPERAND(Mile);
    OPERAND(Mile_US_Survey);
    OPERAND(Mile_Nautical_UK);
    OPERAND(Mile_Nautical_Int);
    OPERAND(CentiMeter);
    OPERAND(MicroMeter);
    OPERAND(SquareMeter);
    OPERAND(SquareInch);
    OPERAND(SquareFoot);
    OPERAND(SquareMillimeter);
    OPERAND(CubicMeter);
    OPERAND(CubicCentimeter);
    OPERAND(Liter);
    OPERAND(Gallon_Imp);
    OPERAND(CubicInch);
    OPERAND(Gallon_US_fluid);
    OPERAND(CubicFoot);
    OPERAND(CubicYard);
    OPERAND(CubicSurveyFoot);
    OPERAND(AcreFoot);
    OPERAND(AcreInch);
    OPERAND(Kilogram);
    OPERAND(Gram);
    OPERAND(Pound_Avoirdupois);
    OPERAND(Ounce_Avoirdupois);
    OPERAND(MetricTon);
    OPERAND(Second);
    OPERAND(Minute);
    OPERAND(Hour);
    OPERAND(Day);
    // Volt and Coulomb serve a single unit below, Electronvolt, the one place where the mechanical
    // groups draw on electrical operands.
    OPERAND(Volt);
    OPERAND(Coulomb);

    // The first three exponents stand for length, mass and time, as Meter / Second gives <1, 0,
    // -1> here and Kilogram * Meter / Second² gives <1, 1, -2> for Force. The other four stay zero
    // in all ten groups.
    build.SizeRowAndRegisterTag(group_ids::Velocity, Quantity<1, 0, -1, 0, 0, 0, 0>(0.0));
    UNIT(MeterPerSecond, Meter / Second);
    UNIT(MillimeterPerSecond, GenericConverter(0.001) * MeterPerSecond);
    UNIT(CentimeterPerSecond, GenericConverter(0.01) * MeterPerSecond);
    UNIT(MeterPerMinute, Meter / Minute);
    UNIT(InchPerSecond, Inch / Second);
    UNIT(FootPerSecond, Foot / Second);
    UNIT(InchPerMinute, Inch / Minute);
    UNIT(FootPerMinute, Foot / Minute);
    // The thousand scales the metre before the division by the hour: 1000 m over 3600 s gives
    // about 0.27778 m/s.
    UNIT(KilometerPerHour, (GenericConverter(1000) * Meter) / Hour);
    UNIT(MilePerHour, Mile / Hour);
    UNIT(CentimeterPerMinute, (GenericConverter(0.01) * Meter) / Minute);
    UNIT(FootPerHour, Foot / Hour);
    UNIT(InchPerHour, Inch / Hour);
    UNIT(KilometerPerMinute, (GenericConverter(1000) * Meter) / Minute);
    UNIT(KilometerPerSecond, (GenericConverter(1000) * Meter) / Second);
    // The two knots differ in the nautical mile they divide by the hour, so each needs its own
    // operand.
    UNIT(Knot, Mile_Nautical_Int / Hour);
    UNIT(Knot_UK, Mile_Nautical_UK / Hour);
    UNIT(MeterPerHour, Meter / Hour);
    UNIT(MilePerMinute, Mile / Minute);
    UNIT(MilePerSecond, Mile / Second);
    UNIT(SurveyMilePerHour, Mile_US_Survey / Hour);
    UNIT(SurveyFootPerSecond, Foot_US_Survey / Second);

    build.SizeRowAndRegisterTag(group_ids::Force, Quantity<1, 1, -2, 0, 0, 0, 0>(0.0));
    // With kilogram, metre and second as operands the newton needs no number of its own. The
    // prefixed newtons, Pascal and Joule all derive from it, which is why it opens the group.
    UNIT(Newton, (Kilogram * Meter) / (Second * Second));
    // 9.80665 is standard gravity in m/s², so this is the weight of one pound of mass: 0.45359237
    // kg * 9.80665 gives about 4.44822 N. The metre over second squared supplies the dimension of
    // the acceleration, without which the result would still be a mass.
    UNIT(PoundForce, ((GenericConverter(9.80665) * Pound_Avoirdupois) * Meter) / (Second * Second));
    UNIT(Kilopound, GenericConverter(1000) * PoundForce);
    UNIT(KilogramForce, ((GenericConverter(9.80665) * Kilogram) * Meter) / (Second * Second));
    // Same amount as Kilopound, about 4448.22 N, kept as a unit in its own right; the later groups
    // use both names as operands.
    UNIT(Kip, GenericConverter(1000) * PoundForce);
    // The ton is the metric one, so a ton-force is 1000 kg * 9.80665 = 9806.65 N, also where it is
    // later combined with feet.
    UNIT(TonForce, ((GenericConverter(9.80665) * MetricTon) * Meter) / (Second * Second));
    UNIT(Dyne, GenericConverter(1e-05) * Newton);
    UNIT(Lbforce, GenericConverter(1) * PoundForce);
    UNIT(Ounceforce, ((GenericConverter(9.80665) * Ounce_Avoirdupois) * Meter) / (Second * Second));
    // A double cannot hold 10 to the power 24 exactly, as 5 to the power 24 needs more than 53
    // bits, while the factors from zetta down to deca are exact.
    UNIT(YottaNewton, GenericConverter(1e+24) * Newton);
    UNIT(ZettaNewton, GenericConverter(1e+21) * Newton);
    UNIT(ExaNewton, GenericConverter(1e+18) * Newton);
    UNIT(PetaNewton, GenericConverter(1000000000000000) * Newton);
    UNIT(TeraNewton, GenericConverter(1000000000000) * Newton);
    UNIT(GigaNewton, GenericConverter(1000000000) * Newton);
    UNIT(MegaNewton, GenericConverter(1000000) * Newton);
    UNIT(KiloNewton, GenericConverter(1000) * Newton);
    UNIT(HectoNewton, GenericConverter(100) * Newton);
    UNIT(DecaNewton, GenericConverter(10) * Newton);
    UNIT(DeciNewton, GenericConverter(0.1) * Newton);
    UNIT(CentiNewton, GenericConverter(0.01) * Newton);
    UNIT(MilliNewton, GenericConverter(0.001) * Newton);
    UNIT(MicroNewton, GenericConverter(1e-06) * Newton);
    UNIT(NanoNewton, GenericConverter(1e-09) * Newton);
    UNIT(PicoNewton, GenericConverter(1e-12) * Newton);
    UNIT(FemtoNewton, GenericConverter(1e-15) * Newton);
    UNIT(AttoNewton, GenericConverter(1e-18) * Newton);
    UNIT(ZeptoNewton, GenericConverter(1e-21) * Newton);
    UNIT(YoctoNewton, GenericConverter(1e-24) * Newton);

    build.SizeRowAndRegisterTag(group_ids::Pressure, Quantity<-1, 1, -2, 0, 0, 0, 0>(0.0));
    // The other pressures given as plain numbers are multiples of this one or of Bar, so it has to
    // be built ahead of them.
    UNIT(Pascal, Newton / SquareMeter);
    UNIT(Bar, GenericConverter(100000) * Pascal);
    UNIT(Bar_Absolute, GenericConverter(1) * Bar);
    // Gauge and absolute readings share the factor: the catalogue knows no ambient offset.
    UNIT(Bar_Gauge, GenericConverter(1) * Bar);
    // Columns of mercury and water are fixed conventional pressures here; no density, temperature
    // or local gravity enters the conversion.
    UNIT(InchOfMercury, GenericConverter(3386.389) * Pascal);
    UNIT(InchOfWater, GenericConverter(249.082) * Pascal);
    UNIT(Kilobar, GenericConverter(1000) * Bar);
    // Despite the name the operand is the force, not the mass: Kilogram over an area would lack
    // the length and time exponents of a pressure. There are 10000 cm² in a square metre, so the
    // result is 98066.5 Pa.
    UNIT(KilogramPerSquareCentimeter, (GenericConverter(10000) * KilogramForce) / SquareMeter);
    UNIT(Kilopascal, GenericConverter(1000) * Pascal);
    UNIT(KilopoundPerSquareInch, Kilopound / SquareInch);
    UNIT(MegaPascal, GenericConverter(1000000) * Pascal);
    UNIT(Millibar, GenericConverter(0.001) * Bar);
    UNIT(MillimeterOfMercury, GenericConverter(133.3224) * Pascal);
    UNIT(MilliPascal, GenericConverter(0.001) * Pascal);
    UNIT(PoundPerSqInch_Atmosphere, PoundForce / SquareInch);
    UNIT(PoundPerSqInch_Gauge, GenericConverter(1) * PoundPerSqInch_Atmosphere);
    UNIT(PoundPerSquareFoot, PoundForce / SquareFoot);
    UNIT(PoundPerSquareInch, GenericConverter(1) * PoundPerSqInch_Atmosphere);
    // The standard atmosphere is 101325 Pa and the metric one below is 98066.5 Pa, about 3 % less,
    // so the two are not interchangeable.
    UNIT(Atmosphere_Standard, GenericConverter(101325) * Pascal);
    // Here the area is scaled down to a square centimetre, where KilogramPerSquareCentimeter
    // scales the force up. Both mean 98066.5 Pa, but 0.0001 has no exact binary form and 10000
    // has, so the last bits may differ.
    UNIT(Atmosphere_Metric, KilogramForce / (GenericConverter(0.0001) * SquareMeter));
    // The factor is 101325 / 760, a 760th of the standard atmosphere. MillimeterOfMercury above
    // uses the rounded 133.3224 and is therefore larger by about 0.00003 Pa.
    UNIT(Torr, GenericConverter(133.32236842105263) * Pascal);
    UNIT(NewtonPerSquareMillimeter, GenericConverter(1000000) * Pascal);
    UNIT(NewtonPerSquareMeter, GenericConverter(1) * Pascal);
    // Ten newtons on one square millimetre, which is 1e-6 m², make 1e7 Pa.
    UNIT(DecanewtonPerSquareMillimeter, GenericConverter(10000000) * Pascal);
    UNIT(DecanewtonPerSquareMeter, GenericConverter(10) * Pascal);
    UNIT(KilonewtonPerSquareMeter, GenericConverter(1000) * Pascal);
    UNIT(MeganewtonPerSquareMeter, GenericConverter(1000000) * Pascal);
    UNIT(KilopoundPerSquareFoot, Kilopound / (Foot * Foot));
    UNIT(KilogramForcePerSquareMillimeter,
         (GenericConverter(1000000) * KilogramForce) / (Meter * Meter));
    UNIT(KilogramForcePerSquareCentimeter,
         (GenericConverter(10000) * KilogramForce) / (Meter * Meter));
    UNIT(KilogramForcePerSquareMeter, KilogramForce / (Meter * Meter));
    UNIT(TonForcePerSquareCentimeter, (GenericConverter(10000) * TonForce) / (Meter * Meter));
    UNIT(TonForcePerSquareMeter, TonForce / (Meter * Meter));
    // A metric ton-force on a square foot: 9806.65 N over 0.09290304 m² is about 105558 Pa.
    UNIT(TonForcePerSquareFoot, TonForce / (Foot * Foot));
    UNIT(PoundForcePerSquareInch, PoundForce / (Inch * Inch));
    // Twelve inches of water, 12 * 249.082 = 2988.984 Pa, so a change to InchOfWater carries over
    // to this unit.
    UNIT(FootOfWater, GenericConverter(12) * InchOfWater);
    UNIT(KipPerSquareInch, Kip / (Inch * Inch));
    UNIT(KipPerSquareFoot, Kip / (Foot * Foot));
    UNIT(PoundForcePerSquareFoot, PoundForce / (Foot * Foot));
    UNIT(GigaPascal, GenericConverter(1000000000) * Pascal);
    // 1e-5 N over 1e-4 m² comes to 0.1 Pa.
    UNIT(DynePerSquareCentimeter, Dyne / (CentiMeter * CentiMeter));
    UNIT(NewtonPerSquareMicrometer, Newton / (MicroMeter * MicroMeter));

    build.SizeRowAndRegisterTag(group_ids::Density, Quantity<-3, 1, 0, 0, 0, 0, 0>(0.0));
    UNIT(KilogramPerCubicMeter, Kilogram / CubicMeter);
    UNIT(KilogramPerLiter, Kilogram / Liter);
    // A kilogram per litre is 1000 kg/m³, and a thousandth of it brings the gram per litre back to
    // 1 kg/m³.
    UNIT(GramPerLiter, GenericConverter(0.001) * KilogramPerLiter);
    // Numerator and denominator are both scaled down: 1e-9 kg over 1e-6 m³ gives 0.001 kg/m³. The
    // milligram version below comes to 1 kg/m³ in the same way.
    UNIT(MicrogramPerMilliliter,
         (GenericConverter(1e-06) * Gram) / (GenericConverter(0.001) * Liter));
    UNIT(MilligramPerMilliliter,
         (GenericConverter(0.001) * Gram) / (GenericConverter(0.001) * Liter));
    // The gallon is the US fluid one, giving about 119.83 kg/m³; Gallon_Imp would give a smaller
    // density, as it is the larger volume.
    UNIT(PoundPerGallon, Pound_Avoirdupois / Gallon_US_fluid);
    UNIT(OuncePerGallon, Ounce_Avoirdupois / Gallon_US_fluid);
    UNIT(PoundPerCubicFoot, Pound_Avoirdupois / CubicFoot);
    UNIT(PoundPerCubicInch, Pound_Avoirdupois / CubicInch);
    UNIT(GramPerCubicCentimeter, Gram / CubicCentimeter);
    // A density in disguise: a newton times second squared is a kilogram metre, and dividing by
    // length to the fourth power leaves kg/m³. Each SquareMillimeter contributes 1e6, so the
    // factor is 1e12.
    UNIT(NewtonSquareSecondPerQuarticMillimeter,
         (((Newton * Second) * Second) / SquareMillimeter) / SquareMillimeter);

    // Weight per volume, not mass per volume: dividing Force by a cubed length leaves <-2, 1, -2>,
    // so these units cannot share the Density group.
    build.SizeRowAndRegisterTag(group_ids::UnitWeight, Quantity<-2, 1, -2, 0, 0, 0, 0>(0.0));
    UNIT(NewtonPerCubicMeter, Newton / CubicMeter);
    UNIT(KipPerCubicFoot, Kip / CubicFoot);
    UNIT(KilonewtonPerCubicMeter, (GenericConverter(1000) * Newton) / CubicMeter);
    UNIT(PoundForcePerCubicFoot, PoundForce / CubicFoot);
    UNIT(KipPerCubicInch, Kip / CubicInch);

    build.SizeRowAndRegisterTag(group_ids::Energy, Quantity<2, 1, -2, 0, 0, 0, 0>(0.0));
    UNIT(Joule, Newton * Meter);
    UNIT(Calorie, GenericConverter(4.1868) * Joule);
    UNIT(Kilocalorie, GenericConverter(1000) * Calorie);
    // The thermal units that follow differ by their definition or reference temperature, from
    // about 1054.35 J to 1059.67 J. The spread is about half a percent, so a unit built on one of
    // them must name the right one.
    UNIT(BritishThermalUnit_Thermochemical, GenericConverter(1054.350264488889) * Joule);
    UNIT(BritishThermalUnit_ISO, GenericConverter(1054.5) * Joule);
    UNIT(BritishThermalUnit_63F, GenericConverter(1054.6) * Joule);
    UNIT(BritishThermalUnit_60F, GenericConverter(1054.68) * Joule);
    UNIT(BritishThermalUnit_59F, GenericConverter(1054.804) * Joule);
    UNIT(BritishThermalUnit_INT, GenericConverter(1055.05585262) * Joule);
    // This factor and the next are one unit in the last place off the doubles nearest 1055.87
    // and 1059.67, above and below, hence all seventeen digits.
    UNIT(BritishThermalUnit_Mean, GenericConverter(1055.8700000000001) * Joule);
    UNIT(BritishThermalUnit_39F, GenericConverter(1059.6699999999998) * Joule);
    // The number is the elementary charge in coulombs. Charge times potential is energy, so the
    // electrical exponents cancel and the product fits the group's dimension.
    UNIT(Electronvolt, (GenericConverter(1.602176487e-19) * Coulomb) * Volt);
    UNIT(KiloElectronVolt, GenericConverter(1000) * Electronvolt);
    UNIT(MegaElectronVolt, GenericConverter(1000000) * Electronvolt);
    UNIT(Erg, GenericConverter(1e-07) * Joule);
    // 1000 W for 3600 s is 3.6e6 J; the minute and second versions below use 60 s and 1 s.
    UNIT(KilowattHour, GenericConverter(3600000) * Joule);
    UNIT(KilowattMinute, GenericConverter(60000) * Joule);
    UNIT(KilowattSecond, GenericConverter(1000) * Joule);
    // The US therm rests on the 59 °F thermal unit, 1.05480e8 J, while Therm_EC at the end of the
    // group rests on the INT one, 1.05506e8 J.
    UNIT(Therm_US, GenericConverter(100000) * BritishThermalUnit_59F);
    UNIT(NewtonMeter, Newton * Meter);
    UNIT(DecanewtonMeter, GenericConverter(10) * NewtonMeter);
    UNIT(KilonewtonMeter, GenericConverter(1000) * NewtonMeter);
    UNIT(MeganewtonMeter, GenericConverter(1000000) * NewtonMeter);
    UNIT(KilogramForceMeter, KilogramForce * Meter);
    UNIT(KilogramForceFoot, KilogramForce * Foot);
    UNIT(TonForceFoot, TonForce * Foot);
    UNIT(TonForceMeter, TonForce * Meter);
    UNIT(FootKilopound, Foot * Kilopound);
    UNIT(FootPoundForce, Foot * PoundForce);
    UNIT(Calorie_20C, GenericConverter(4.1819) * Joule);
    UNIT(Calorie_Thermochemical, GenericConverter(4.184) * Joule);
    UNIT(Calorie_15C, GenericConverter(4.1855) * Joule);
    UNIT(Calorie_mean, GenericConverter(4.19002) * Joule);
    UNIT(Calorie_3p98C, GenericConverter(4.2045) * Joule);
    UNIT(Therm_EC, GenericConverter(100000) * BritishThermalUnit_INT);

    // The exponents equal those of Energy, as both are force times length. Only the group tag
    // tells a torque from an energy, hence the separate units with the _Torque suffix.
    build.SizeRowAndRegisterTag(group_ids::Torque, Quantity<2, 1, -2, 0, 0, 0, 0>(0.0));
    UNIT(NewtonMeter_Torque, Newton * Meter);
    UNIT(NewtonCentimeter_Torque, (Newton * GenericConverter(0.01)) * Meter);
    UNIT(NewtonDecameter_Torque, (Newton * GenericConverter(10)) * Meter);
    UNIT(FootPound_Torque, Foot * PoundForce);
    UNIT(InchPound_Torque, Inch * PoundForce);
    UNIT(MeterKilogram_Torque, Meter * KilogramForce);
    UNIT(CentimeterKilogram_Torque, (GenericConverter(0.01) * Meter) * KilogramForce);
    UNIT(InchOunce_Torque, Inch * Ounceforce);
    // The gram is a gram-force, taken as a thousandth of KilogramForce: 0.001 * 9.80665 N * 0.01 m
    // is 9.80665e-5 N m.
    UNIT(GramCentimeter_Torque, (GenericConverter(0.001) * KilogramForce) * CentiMeter);
    UNIT(DecanewtonMeter_Torque, (GenericConverter(10) * Newton) * Meter);
    UNIT(KilonewtonMeter_Torque, (GenericConverter(1000) * Newton) * Meter);
    UNIT(MeganewtonMeter_Torque, (GenericConverter(1000000) * Newton) * Meter);
    UNIT(KipFoot_Torque, Kip * Foot);
    UNIT(KilogramForceMeter_Torque, KilogramForce * Meter);
    UNIT(TonForceMeter_Torque, TonForce * Meter);
    UNIT(PoundForceFoot_Torque, PoundForce * Foot);

    build.SizeRowAndRegisterTag(group_ids::ComputerStorage, Quantity<0, 0, 0, 0, 0, 0, 0>(0.0));
    // Information has no base unit among the seven exponents, so the bit is made directly from a
    // dimensionless Quantity of 1, and the rest of the group counts in bits.
    UNIT(Bit, GenericConverter(Quantity<0, 0, 0, 0, 0, 0, 0>(1)));
    UNIT(Byte, GenericConverter(8) * Bit);
    // The decimal prefixes count in binary multiples here, like the -bi- names below.
    UNIT(Kilobyte, GenericConverter(1024) * Byte);
    // 1024² is 1048576 bytes, or 8388608 bits once Byte brings in its eight.
    UNIT(Megabyte, GenericConverter(MathUtilities::_pow(1024, 2)) * Byte);
    UNIT(Gigabyte, GenericConverter(MathUtilities::_pow(1024, 3)) * Byte);
    UNIT(Terabyte, GenericConverter(MathUtilities::_pow(1024, 4)) * Byte);
    UNIT(Kibibyte, GenericConverter(1024) * Byte);
    UNIT(Mebibyte, GenericConverter(MathUtilities::_pow(1024, 2)) * Byte);
    UNIT(Gibibyte, GenericConverter(MathUtilities::_pow(1024, 3)) * Byte);
    UNIT(Tebibyte, GenericConverter(MathUtilities::_pow(1024, 4)) * Byte);
    // The bit multiples scale Bit rather than Byte, so a Kilobit is 1024 bits where a Kilobyte is
    // 8192.
    UNIT(Kilobit, GenericConverter(1024) * Bit);
    UNIT(Megabit, GenericConverter(MathUtilities::_pow(1024, 2)) * Bit);
    UNIT(Gigabit, GenericConverter(MathUtilities::_pow(1024, 3)) * Bit);
    UNIT(Petabyte, GenericConverter(MathUtilities::_pow(1024, 5)) * Byte);
    UNIT(Exabyte, GenericConverter(MathUtilities::_pow(1024, 6)) * Byte);
    UNIT(Zettabyte, GenericConverter(MathUtilities::_pow(1024, 7)) * Byte);
    // 1024 to the power 8 is 2 to the power 80, beyond a 64-bit integer, though a double holds a
    // power of two of this size exactly.
    UNIT(Yottabyte, GenericConverter(MathUtilities::_pow(1024, 8)) * Byte);
    UNIT(Pebibyte, GenericConverter(MathUtilities::_pow(1024, 5)) * Byte);
    UNIT(Exbibyte, GenericConverter(MathUtilities::_pow(1024, 6)) * Byte);
    UNIT(Zebibyte, GenericConverter(MathUtilities::_pow(1024, 7)) * Byte);
    UNIT(Yobibyte, GenericConverter(MathUtilities::_pow(1024, 8)) * Byte);

    build.SizeRowAndRegisterTag(group_ids::BitRate, Quantity<0, 0, -1, 0, 0, 0, 0>(0.0));
    // Like the bit, the baud is made from a bare Quantity of 1, here with the time exponent -1, so
    // that it is one per second.
    UNIT(Baud, GenericConverter(Quantity<0, 0, -1, 0, 0, 0, 0>(1)));
    // Framed serial data: a byte takes 10 line bits with its start and stop bits, so a data bit
    // per second is 1.25 baud.
    UNIT(BitPerSecond, GenericConverter(1.25) * Baud);
    UNIT(BytePerSecond, GenericConverter(10) * Baud);
    UNIT(Kilobaud, GenericConverter(1000) * Baud);
    // Bit rates take decimal prefixes, 1000 * 1.25 = 1250 baud, while byte rates take binary ones:
    // the next factor is 1024 * 10 = 10240.
    UNIT(KilobitsPerSecond, GenericConverter(1250) * Baud);
    UNIT(KilobytesPerSecond, GenericConverter(10240) * Baud);
    UNIT(Megabaud, GenericConverter(1000000) * Baud);
    UNIT(MegabitPerSec, GenericConverter(1250000) * Baud);
    // 1024 * 1024 * 10 = 10485760 baud, the framing again counted in the ten bits per byte.
    UNIT(MegabytePerSecond, GenericConverter(10485760) * Baud);

    build.SizeRowAndRegisterTag(group_ids::VolumetricFlowRate, Quantity<3, 0, -1, 0, 0, 0, 0>(0.0));
    UNIT(LiterPerSecond, Liter / Second);
    UNIT(LiterPerMinute, Liter / Minute);
    UNIT(LiterPerHour, Liter / Hour);
    UNIT(GallonPerSecond, Gallon_US_fluid / Second);
    UNIT(GallonPerMinute, Gallon_US_fluid / Minute);
    UNIT(GallonPerHour, Gallon_US_fluid / Hour);
    UNIT(GallonPerDay, Gallon_US_fluid / Day);
    UNIT(MilliliterPerMinute, (GenericConverter(0.001) * Liter) / Minute);
    UNIT(CubicCentimeterPerMin, CubicCentimeter / Minute);
    UNIT(CubicFootPerHour, CubicFoot / Hour);
    UNIT(CubicFootPerMinute, CubicFoot / Minute);
    UNIT(CubicFootPerSecond, CubicFoot / Second);
    UNIT(CubicInchPerMinute, CubicInch / Minute);
    UNIT(CubicMeterPerHour, CubicMeter / Hour);
    UNIT(CubicMeterPerMinute, CubicMeter / Minute);
    UNIT(CubicCentimeterPerSecond, CubicCentimeter / Second);
    UNIT(CubicCentimeterPerHour, CubicCentimeter / Hour);
    UNIT(CubicMeterPerSecond, CubicMeter / Second);
    // Made from GallonPerHour itself without a factor, as the plain gallon of this group is
    // already the US one. GallonPerHour therefore has to be built earlier.
    UNIT(UsGallonPerHour, GenericConverter(GallonPerHour));
    UNIT(UsGallonPerSecond, GenericConverter(GallonPerSecond));
    UNIT(ImpGallonPerDay, Gallon_Imp / Day);
    UNIT(ImpGallonPerHour, Gallon_Imp / Hour);
    UNIT(ImpGallonPerMinute, Gallon_Imp / Minute);
    UNIT(ImpGallonPerSecond, Gallon_Imp / Second);
    UNIT(ImpMillionGallonPerDay, (GenericConverter(1000000) * Gallon_Imp) / Day);
    UNIT(LiterPerDay, Liter / Day);
    UNIT(MillionLiterPerDay, (GenericConverter(1000000) * Liter) / Day);
    UNIT(UsGallonPerDay, GenericConverter(GallonPerDay));
    // Scales the finished daily rate, whereas ImpMillionGallonPerDay scales the volume before
    // dividing by the day; the order of rounding differs between the two.
    UNIT(UsMillionGallonPerDay, GenericConverter(1000000) * UsGallonPerDay);
    UNIT(CubicFootPerDay, CubicFoot / Day);
    UNIT(CubicMeterPerDay, CubicMeter / Day);
    UNIT(CubicYardPerMinute, CubicYard / Minute);
    UNIT(AcreFootPerDay, AcreFoot / Day);
    UNIT(AcreFootPerHour, AcreFoot / Hour);
    UNIT(AcreFootPerMinute, AcreFoot / Minute);
    UNIT(AcreInchPerHour, AcreInch / Hour);
    UNIT(AcreInchPerMinute, AcreInch / Minute);
    UNIT(CubicSurveyFootPerSecond, CubicSurveyFoot / Second);
}

}  // namespace torvik::platform::core::units
