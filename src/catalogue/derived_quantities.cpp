/*
 * Stores the converters of the groups that build on geometry, the base and electric units, and
 * mechanics and storage. The operands are read back from their cells first; each group then sizes
 * its row, registers its dimension tag and stores its units. Many groups also use units made
 * earlier in this same function, such as Weber, Watt, Ohm, Lumen and TonOfRefrigeration, so moving
 * a group can put a name out of reach. Several groups share one dimension tag, and only the group
 * id keeps them apart. Temperature scales enter as intervals, without their zero points.
 */
#include "units/converters.h"
#include "units/quantity.h"
#include "units/types.h"

#include "catalogue/catalogue_builder.h"

namespace torvik::platform::core::units {

// The remaining groups, from mass flow rate to specific heat of vaporization: power,
// magnetism, light, viscosity, heat transfer and the other units derived from earlier groups.
void CreateDerivedQuantities(CatalogueBuilder& build) {
    // Operands from earlier blocks
    OPERAND(Meter);
    // Each of these reads dereferences the holder in the unit's cell, so the three earlier blocks
    // must have run.
    OPERAND(Foot);
    OPERAND(Foot_US_Survey);
    OPERAND(Inch);
    OPERAND(MicroInch);
    OPERAND(MicroMeter);
    OPERAND(SquareMeter);
    OPERAND(SquareFoot);
    OPERAND(SquareCentimeter);
    OPERAND(SquareMillimeter);
    OPERAND(CubicMeter);
    OPERAND(Liter);
    OPERAND(CubicFoot);
    OPERAND(Pint_US_fluid);
    OPERAND(Kilogram);
    OPERAND(Gram);
    OPERAND(Grain);
    OPERAND(Pound_Avoirdupois);
    OPERAND(NanoGram);
    OPERAND(Second);
    OPERAND(Minute);
    OPERAND(Hour);
    OPERAND(Ampere);
    OPERAND(DegreeKelvin);
    // These two cells hold a LinearConverter, and the read is an unchecked static_cast, so they
    // need SCALE_OPERAND. Below they are used only through build.Interval, which drops the offset.
    SCALE_OPERAND(DegreeCelsius);
    SCALE_OPERAND(DegreeFahrenheit);
    OPERAND(Degree);
    OPERAND(Steradian);
    OPERAND(Volt);
    OPERAND(Kilovolt);
    OPERAND(Millivolt);
    OPERAND(Newton);
    OPERAND(PoundForce);
    OPERAND(Kilopound);
    OPERAND(KilogramForce);
    OPERAND(Kip);
    OPERAND(TonForce);
    OPERAND(Dyne);
    OPERAND(MegaNewton);
    OPERAND(KiloNewton);
    OPERAND(DecaNewton);
    OPERAND(Pascal);
    OPERAND(InchOfMercury);
    OPERAND(Joule);
    OPERAND(Calorie);
    OPERAND(Kilocalorie);
    OPERAND(BritishThermalUnit_INT);
    OPERAND(Erg);

    build.SizeRowAndRegisterTag(group_ids::MassFlowRate, Quantity<0, 1, -1, 0, 0, 0, 0>(0.0));
    UNIT(KilogramPerSecond, Kilogram / Second);
    UNIT(KilogramPerMinute, Kilogram / Minute);
    UNIT(KilogramPerHour, Kilogram / Hour);
    UNIT(GramPerSecond, Gram / Second);
    UNIT(GramPerMinute, Gram / Minute);
    UNIT(GramPerHour, Gram / Hour);
    // 0.45359237 kg per second; the per-minute and per-hour units divide the same pound by 60 and
    // 3600 seconds.
    UNIT(PoundPerSecond, Pound_Avoirdupois / Second);
    UNIT(PoundPerMinute, Pound_Avoirdupois / Minute);
    UNIT(PoundPerHour, Pound_Avoirdupois / Hour);

    // A stroke is a mere count, so the tag is that of a volume, length cubed.
    build.SizeRowAndRegisterTag(group_ids::FlowRatePerStroke, Quantity<3, 0, 0, 0, 0, 0, 0>(0.0));
    UNIT(PintPerStroke, GenericConverter(1) * Pint_US_fluid);
    // Two US fluid pints of about 0.473 litre make the quart of about 0.946 litre.
    UNIT(QuartPerStroke, GenericConverter(2) * PintPerStroke);

    // Force over length: the length exponent 1 - 1 cancels and leaves mass per second squared.
    build.SizeRowAndRegisterTag(group_ids::LinearForce, Quantity<0, 1, -2, 0, 0, 0, 0>(0.0));
    UNIT(NewtonPerMeter, Newton / Meter);
    UNIT(KilopoundPerFoot, Kilopound / Foot);
    UNIT(KilogramForcePerMeter, KilogramForce / Meter);
    UNIT(TonForcePerMeter, TonForce / Meter);
    UNIT(PoundForcePerFoot, PoundForce / Foot);
    // The multiple is spelt out from Newton although DecaNewton is at hand; replacing it would
    // change the sequence of rounded operations.
    UNIT(DecanewtonPerMeter, (GenericConverter(10) * Newton) / Meter);
    UNIT(KilonewtonPerMeter, (GenericConverter(1000) * Newton) / Meter);
    UNIT(MeganewtonPerMeter, (GenericConverter(1000000) * Newton) / Meter);
    UNIT(KipPerFoot, Kip / Foot);
    // Twelve times KipPerFoot, since the same force is spread over a twelfth of the length.
    UNIT(KipPerInch, Kip / Inch);

    build.SizeRowAndRegisterTag(group_ids::Frequency, Quantity<0, 0, -1, 0, 0, 0, 0>(0.0));
    // Built directly from its dimension with factor 1, not as a reciprocal of Second.
    UNIT(Hertz, GenericConverter(Quantity<0, 0, -1, 0, 0, 0, 0>(1)));
    UNIT(Kilohertz, GenericConverter(1000) * Hertz);
    UNIT(Megahertz, GenericConverter(1000000) * Hertz);
    UNIT(Gigahertz, GenericConverter(1000000000) * Hertz);
    UNIT(Terahertz, GenericConverter(1000000000000) * Hertz);
    UNIT(CyclePerSecond, GenericConverter(1) * Hertz);
    // One sixtieth, so 3000 revolutions per minute are 50 hertz. A revolution counts as one cycle,
    // not as 2 pi radians.
    UNIT(RevolutionPerMinute, GenericConverter(0.016666666666666666) * Hertz);
    UNIT(FlashPerSecond, GenericConverter(1) * Hertz);
    UNIT(FlashPerMinute, GenericConverter(0.016666666666666666) * FlashPerSecond);

    build.SizeRowAndRegisterTag(group_ids::MagneticFlux, Quantity<2, 1, -2, -1, 0, 0, 0>(0.0));
    // The volt's time exponent of -3 rises to -2 here, which gives the tag above.
    UNIT(Weber, Volt * Second);
    UNIT(Maxwell, GenericConverter(1e-08) * Weber);

    build.SizeRowAndRegisterTag(group_ids::Inductance, Quantity<2, 1, -2, -2, 0, 0, 0>(0.0));
    UNIT(Henry, Weber / Ampere);
    UNIT(NanoHenry, GenericConverter(1e-09) * Henry);
    UNIT(MicroHenry, GenericConverter(1e-06) * Henry);
    UNIT(MilliHenry, GenericConverter(0.001) * Henry);

    build.SizeRowAndRegisterTag(group_ids::MagneticFluxDensity,
                                Quantity<0, 1, -2, -1, 0, 0, 0>(0.0));
    // 1e-08 weber over 1e-04 square metre is 1e-04 tesla. Maxwell comes from the MagneticFlux
    // group, which therefore has to stand earlier.
    UNIT(Gauss, Maxwell / SquareCentimeter);
    UNIT(Milligauss, GenericConverter(0.001) * Gauss);
    UNIT(Tesla, Weber / SquareMeter);
    UNIT(Gamma, GenericConverter(1e-09) * Tesla);

    build.SizeRowAndRegisterTag(group_ids::Power, Quantity<2, 1, -3, 0, 0, 0, 0>(0.0));
    UNIT(Watt, Joule / Second);
    // With a kilogram-force of 9.80665 N this is 75 * 9.80665 = 735.49875 W.
    UNIT(Horsepower_Metric, ((GenericConverter(75) * Meter) * KilogramForce) / Second);
    // 75 kilopond (kilogram-force) metres per second, the same factor as Horsepower_Metric.
    UNIT(Horsepower_European_Electrical, ((GenericConverter(75) * KilogramForce) * Meter) / Second);
    // About 745.7 W, so close to the electrical horsepower's flat 746 W that the two are easily
    // mixed up.
    UNIT(Horsepower_Imperial_Mechanical, ((GenericConverter(550) * Foot) * PoundForce) / Second);
    UNIT(Horsepower_Imperial_Electrical, GenericConverter(746) * Watt);
    UNIT(KilocaloriePerHour, Kilocalorie / Hour);
    UNIT(Kilowatt, GenericConverter(1000) * Watt);
    UNIT(Megawatt, GenericConverter(1000000) * Watt);
    UNIT(Microwatt, GenericConverter(1e-06) * Watt);
    // Volt times ampere has the dimension of the watt, so the volt-ampere units share the Power
    // group and its conversions.
    UNIT(VoltAmpere, Volt * Ampere);
    UNIT(MillivoltAmpere, Millivolt * Ampere);
    UNIT(KilovoltAmpere, Kilovolt * Ampere);
    UNIT(MegavoltAmpere, (GenericConverter(1000000) * Volt) * Ampere);
    UNIT(Milliwatt, GenericConverter(0.001) * Watt);
    UNIT(KilogramForceMeterPerSecond, (KilogramForce * Meter) / Second);
    UNIT(FootPoundForcePerSecond, (Foot * PoundForce) / Second);
    UNIT(IntlCaloriePerSecond, Calorie / Second);
    UNIT(IntlKilocaloriePerSecond, Kilocalorie / Second);
    UNIT(IntlBritishThermalUnitPerSecond, BritishThermalUnit_INT / Second);
    UNIT(IntlBritishThermalUnitPerHour, BritishThermalUnit_INT / Hour);
    UNIT(IntlMillionBritishThermalUnitPerHour,
         (GenericConverter(1000000) * BritishThermalUnit_INT) / Hour);
    UNIT(IntlThousandBritishThermalUnitPerHour,
         (GenericConverter(1000) * BritishThermalUnit_INT) / Hour);
    // 12000 BTU per hour, about 3517 W. AirflowDividedByPower and AreaDividedByPower below use it
    // as an operand.
    UNIT(TonOfRefrigeration, (GenericConverter(12000) * BritishThermalUnit_INT) / Hour);

    build.SizeRowAndRegisterTag(group_ids::PowerPerUnitOfVolume,
                                Quantity<-1, 1, -3, 0, 0, 0, 0>(0.0));
    UNIT(WattPerCubicMeter, Watt / CubicMeter);
    UNIT(WattPerCubicFoot, Watt / CubicFoot);
    // The hourly rate is formed first and then spread over the volume; the parentheses fix the
    // order of the two roundings.
    UNIT(BritishThermalUnitsPerHourCubicFoot, (BritishThermalUnit_INT / Hour) / CubicFoot);

    build.SizeRowAndRegisterTag(group_ids::PowerPerUnitOfMass, Quantity<2, 0, -3, 0, 0, 0, 0>(0.0));
    UNIT(WattPerKilogram, Watt / Kilogram);

    build.SizeRowAndRegisterTag(group_ids::PowerPerUnitOfArea, Quantity<0, 1, -3, 0, 0, 0, 0>(0.0));
    UNIT(WattPerSquareMeter, Watt / SquareMeter);
    UNIT(KilowattPerSquareMeter, Kilowatt / SquareMeter);
    UNIT(KilowattPerSquareFoot, Kilowatt / SquareFoot);
    UNIT(WattPerSquareFoot, Watt / SquareFoot);
    UNIT(BritishThermalUnitsPerHourSquareFoot, (BritishThermalUnit_INT / Hour) / SquareFoot);

    // Length per force, the inverse of a force per length, so the exponents are those of
    // LinearForce with their signs turned. The next two groups put an area and a volume in place
    // of the length.
    build.SizeRowAndRegisterTag(group_ids::ForceScale, Quantity<0, -1, 2, 0, 0, 0, 0>(0.0));
    UNIT(MeterPerNewton, Meter / Newton);
    UNIT(MeterPerKilonewton, Meter / (GenericConverter(1000) * Newton));
    UNIT(FootPerKip, Foot / Kip);

    build.SizeRowAndRegisterTag(group_ids::LinearForceScale, Quantity<1, -1, 2, 0, 0, 0, 0>(0.0));
    UNIT(SquareMeterPerNewton, SquareMeter / Newton);
    UNIT(SquareMeterPerKilonewton, SquareMeter / (GenericConverter(1000) * Newton));
    UNIT(SquareFootPerKip, SquareFoot / Kip);

    build.SizeRowAndRegisterTag(group_ids::AreaForceScale, Quantity<2, -1, 2, 0, 0, 0, 0>(0.0));
    UNIT(CubicMeterPerNewton, CubicMeter / Newton);
    UNIT(CubicMeterPerKilonewton, CubicMeter / (GenericConverter(1000) * Newton));
    UNIT(CubicFootPerKip, CubicFoot / Kip);

    // A plain inverse force: the exponents of Newton, 1, 1, -2, with their signs turned.
    build.SizeRowAndRegisterTag(group_ids::MomentScale, Quantity<-1, -1, 2, 0, 0, 0, 0>(0.0));
    // A newton is a kilogram metre per second squared, so this is one per newton, and
    // InvKilonewton is a thousandth of it.
    UNIT(SquareSecondPerMeterKilogram, ((Second * Second) / Meter) / Kilogram);
    UNIT(InvKilonewton, GenericConverter(1) / KiloNewton);
    UNIT(InvKip, GenericConverter(1) / Kip);

    // A moment spread over a length has the dimension of a force, which is what the tag shows.
    build.SizeRowAndRegisterTag(group_ids::LinearMoment, Quantity<1, 1, -2, 0, 0, 0, 0>(0.0));
    // The length cancels in dimension and, apart from rounding, in value. Both steps stay because
    // a multiplication followed by a division need not give back the same bits.
    UNIT(NewtonMeterPerMeter, (Newton * Meter) / Meter);
    UNIT(DecanewtonMeterPerMeter, (DecaNewton * Meter) / Meter);
    UNIT(KilonewtonMeterPerMeter, (KiloNewton * Meter) / Meter);
    UNIT(MeganewtonMeterPerMeter, (MegaNewton * Meter) / Meter);
    UNIT(KipFootPerFoot, (Kip * Foot) / Foot);
    UNIT(KilogramForceMeterPerMeter, (KilogramForce * Meter) / Meter);
    UNIT(TonForceMeterPerMeter, (TonForce * Meter) / Meter);
    UNIT(PoundForceFootPerFoot, (PoundForce * Foot) / Foot);

    build.SizeRowAndRegisterTag(group_ids::ElectricalResistance,
                                Quantity<2, 1, -3, -2, 0, 0, 0>(0.0));
    // Multiplying by 1 leaves the factor as it is; many constructions below start in this way.
    UNIT(Ohm, (GenericConverter(1) * Volt) / Ampere);
    UNIT(Kiloohm, GenericConverter(1000) * Ohm);
    // The order of the multiples is free, as each needs only Ohm and its cell comes from its id.
    UNIT(Gigaohm, GenericConverter(1000000000) * Ohm);
    UNIT(Megohm, GenericConverter(1000000) * Ohm);
    UNIT(Microohm, GenericConverter(1e-06) * Ohm);
    UNIT(Milliohm, GenericConverter(0.001) * Ohm);

    build.SizeRowAndRegisterTag(group_ids::ElectricConductance,
                                Quantity<-2, -1, 3, 2, 0, 0, 0>(0.0));
    // Ampere over volt, the inverse of the ohm, so each exponent has the opposite sign.
    UNIT(Siemens, (GenericConverter(1) * Ampere) / Volt);
    UNIT(Mho, GenericConverter(1) * Siemens);

    build.SizeRowAndRegisterTag(group_ids::TemperatureRate, Quantity<0, 0, -1, 0, 1, 0, 0>(0.0));
    // A rate concerns differences in temperature, so the offset of 273.15 must stay out: one
    // degree per minute is 1 / 60 K per second. For Fahrenheit it is 5/9 of that.
    UNIT(DegreeCelsiusPerMinute, build.Interval(DegreeCelsius) / Minute);
    UNIT(DegreeFahrenheitPerMinute, build.Interval(DegreeFahrenheit) / Minute);

    build.SizeRowAndRegisterTag(group_ids::DynamicViscosity, Quantity<-1, 1, -1, 0, 0, 0, 0>(0.0));
    UNIT(PascalSecond, Pascal * Second);
    UNIT(Poise, (GenericConverter(0.1) * Pascal) * Second);
    // 0.01 * 0.1 = 0.001 pascal second, that is one millipascal second.
    UNIT(Centipoise, GenericConverter(0.01) * Poise);
    UNIT(PoundMassPerFootSecond, Pound_Avoirdupois / (Foot * Second));
    // The pound per foot-second is about 1.488 pascal seconds; per foot-hour it is 3600 times
    // smaller, about 4.13e-04.
    UNIT(PoundsMassPerFootHour, Pound_Avoirdupois / (Foot * Hour));

    build.SizeRowAndRegisterTag(group_ids::KinematicViscosity, Quantity<2, 0, -1, 0, 0, 0, 0>(0.0));
    UNIT(Stokes, ((GenericConverter(0.0001) * Meter) * Meter) / Second);
    // 0.01 * 1e-04 = 1e-06 square metre per second, one square millimetre per second.
    UNIT(Centistokes, GenericConverter(0.01) * Stokes);

    build.SizeRowAndRegisterTag(group_ids::LuminousIntensity, Quantity<0, 0, 0, 0, 0, 0, 1>(0.0));
    UNIT(Candela, GenericConverter(Quantity<0, 0, 0, 0, 0, 0, 1>(1)));
    UNIT(LumenPerSteradian, GenericConverter(1) * Candela);
    UNIT(Candlepower, GenericConverter(1) * Candela);

    build.SizeRowAndRegisterTag(group_ids::LuminousFlux, Quantity<0, 0, 0, 0, 0, 0, 1>(0.0));
    // The steradian has no dimension and factor 1, so a lumen equals a candela in tag and factor.
    // Only its group marks it as a flux.
    UNIT(Lumen, Candela * Steradian);
    UNIT(LuminousPower, GenericConverter(1) * Lumen);

    build.SizeRowAndRegisterTag(group_ids::Illuminance, Quantity<-2, 0, 0, 0, 0, 0, 1>(0.0));
    // Lux_LE below has the same construction in another group. UNIT declares a local named after
    // the unit, so two units in this function cannot share a name.
    UNIT(Lux_I, Lumen / SquareMeter);
    // One lumen per square foot: 1 / 0.09290304 square metre gives 10.7639104 lux.
    UNIT(Footcandle, GenericConverter(10.7639104) * Lux_I);

    build.SizeRowAndRegisterTag(group_ids::LuminousEnergy, Quantity<0, 0, 1, 0, 0, 0, 1>(0.0));
    UNIT(LumenSecond, Lumen * Second);
    UNIT(Talbots, GenericConverter(1) * LumenSecond);

    build.SizeRowAndRegisterTag(group_ids::Luminance, Quantity<-2, 0, 0, 0, 0, 0, 1>(0.0));
    UNIT(CandelasPerSquareMeter, Candela / SquareMeter);
    // The number is 1 / pi, which makes this about 3.426 candelas per square metre, against 10.764
    // for CandelaPerSquareFoot.
    UNIT(Footlambert, (GenericConverter(0.3183098861837907) * Candela) / SquareFoot);
    UNIT(CandelaPerSquareFoot, Candela / SquareFoot);

    build.SizeRowAndRegisterTag(group_ids::LuminousEmittance, Quantity<-2, 0, 0, 0, 0, 0, 1>(0.0));
    UNIT(Lux_LE, Lumen / SquareMeter);

    build.SizeRowAndRegisterTag(group_ids::LuminousEfficacy, Quantity<-2, -1, 3, 0, 0, 0, 1>(0.0));
    UNIT(LumenPerWatt, Lumen / Watt);

    build.SizeRowAndRegisterTag(group_ids::RotationalPointSpringCoefficient,
                                Quantity<2, 1, -2, 0, 0, 0, 0>(0.0));
    // Degree is stored in radians, so dividing by it gives about 57.3 newton metres per radian.
    // The angle adds nothing to the tag, which is that of a plain moment.
    UNIT(NewtonMeterPerDegree, (Newton * Meter) / Degree);
    UNIT(KipFootPerDegree, (Kip * Foot) / Degree);
    UNIT(KilonewtonMeterPerDegree, ((GenericConverter(1000) * Newton) * Meter) / Degree);

    build.SizeRowAndRegisterTag(group_ids::RotationalLineSpringCoefficient,
                                Quantity<1, 1, -2, 0, 0, 0, 0>(0.0));
    // The extra division by a length lowers the length exponent from 2 to 1.
    UNIT(NewtonMeterPerDegreePerMeter, ((Newton * Meter) / Degree) / Meter);
    UNIT(KipFootPerDegreePerFoot, ((Kip * Foot) / Degree) / Foot);
    UNIT(KilonewtonMeterPerDegreePerMeter,
         (((GenericConverter(1000) * Newton) * Meter) / Degree) / Meter);

    build.SizeRowAndRegisterTag(group_ids::HeatTransferCoefficient,
                                Quantity<0, 1, -3, 0, -1, 0, 0>(0.0));
    UNIT(WattPerSquareMeterKelvin, (Watt / SquareMeter) / DegreeKelvin);
    // The degree in the divisor is an interval of 5/9 K; the result is about 5.678 W per square
    // metre kelvin.
    UNIT(BritishThermalUnitPerHourSquareFootFahrenheit,
         ((BritishThermalUnit_INT / Hour) / SquareFoot) / build.Interval(DegreeFahrenheit));

    build.SizeRowAndRegisterTag(group_ids::AirflowDensity, Quantity<1, 0, -1, 0, 0, 0, 0>(0.0));
    UNIT(CubicMeterPerSecondSqureMeter, (CubicMeter / Second) / SquareMeter);
    // Volume flow through an area is a speed, here a foot per minute: 0.3048 / 60 = 0.00508 m per
    // second.
    UNIT(CubicFootPerMinuteSquareFoot, (CubicFoot / Minute) / SquareFoot);
    UNIT(LiterPerSecondSquareMeter, (Liter / Second) / SquareMeter);

    // The volumes cancel, so the tag is the same as Frequency's.
    build.SizeRowAndRegisterTag(group_ids::AirflowDividedByVolume,
                                Quantity<0, 0, -1, 0, 0, 0, 0>(0.0));
    UNIT(CubicMeterPerSecondCubicMeter, (CubicMeter / Second) / CubicMeter);
    // One air change per minute, a factor of about 1 / 60 whatever the size of the foot.
    UNIT(CubicFootPerMinuteCubicFoot, (CubicFoot / Minute) / CubicFoot);
    UNIT(LiterPerSecondCubicMeter, (Liter / Second) / CubicMeter);

    // The tag equals that of LinearForceScale above, although the quantities are unrelated.
    build.SizeRowAndRegisterTag(group_ids::AirflowDividedByPower,
                                Quantity<1, -1, 2, 0, 0, 0, 0>(0.0));
    UNIT(CubicMeterPerSecondWatt, (CubicMeter / Second) / Watt);
    UNIT(CubicFootPerMinuteTonOfRefrigeration, (CubicFoot / Minute) / TonOfRefrigeration);
    // 0.001 cubic metre per second over 1000 W gives 1e-06.
    UNIT(LiterPerSecondKilowatt, (Liter / Second) / (GenericConverter(1000) * Watt));

    build.SizeRowAndRegisterTag(group_ids::AreaDividedByPower, Quantity<0, -1, 3, 0, 0, 0, 0>(0.0));
    UNIT(SquareMeterPerWatt, SquareMeter / Watt);
    UNIT(SquareFootPerTonOfRefrigeration, SquareFoot / TonOfRefrigeration);
    UNIT(SquareMeterPerKilowatt, SquareMeter / Kilowatt);
    // 1000 BTU per hour is a twelfth of a ton of refrigeration, so this factor is twelve times
    // SquareFootPerTonOfRefrigeration.
    UNIT(SquareFootPerThousandBritishThermalUnitsPerHour,
         SquareFoot / ((GenericConverter(1000) * BritishThermalUnit_INT) / Hour));

    build.SizeRowAndRegisterTag(group_ids::Friction, Quantity<-2, 1, -2, 0, 0, 0, 0>(0.0));
    UNIT(PascalPerMeter, Pascal / Meter);
    // Pressure lost along 100 feet, or 30.48 m: 8.164042 * 30.48 is about 248.84 Pa for an inch of
    // water. The mercury units below work alike, with about 3386.4 Pa for an inch and 133.32 Pa
    // for a millimetre.
    UNIT(InchOfWaterPer100Foot, GenericConverter(8.164042) * PascalPerMeter);
    UNIT(FootOfWaterPer100Foot, GenericConverter(12) * InchOfWaterPer100Foot);
    UNIT(InchOfMercuryPer100Foot, GenericConverter(111.10193) * PascalPerMeter);
    UNIT(MillimeterOfMercuryPer100Foot, GenericConverter(4.374093) * PascalPerMeter);

    build.SizeRowAndRegisterTag(group_ids::Acceleration, Quantity<1, 0, -2, 0, 0, 0, 0>(0.0));
    UNIT(MeterPerSecondSquared, (Meter / Second) / Second);
    UNIT(FootPerSecondSquared, (Foot / Second) / Second);
    UNIT(SurveyFootPerSecondSquared, (Foot_US_Survey / Second) / Second);

    build.SizeRowAndRegisterTag(group_ids::CoefficientOfThermalExpansion,
                                Quantity<0, 0, 0, 0, -1, 0, 0>(0.0));
    // The inverse of a 5/9 K interval, so 1.8 per kelvin; a smaller degree gives a larger
    // coefficient.
    UNIT(InvFahrenheit, GenericConverter(1) / build.Interval(DegreeFahrenheit));
    UNIT(InvCelsius, GenericConverter(1) / build.Interval(DegreeCelsius));
    UNIT(MicrometerPerMeterCelsius, (MicroMeter / Meter) / build.Interval(DegreeCelsius));
    // The inches cancel to 1e-06, and the Fahrenheit interval raises it to 1.8e-06 per kelvin. The
    // Celsius unit above stays at 1e-06.
    UNIT(MicroinchPerInchFahrenheit, (MicroInch / Inch) / build.Interval(DegreeFahrenheit));

    build.SizeRowAndRegisterTag(group_ids::MagneticFieldIntensity,
                                Quantity<-1, 0, 0, 1, 0, 0, 0>(0.0));
    // The number is 1000 / (4 pi), in amperes per metre.
    UNIT(Oersted, (GenericConverter(79.5774715) * Ampere) / Meter);
    UNIT(AmperePerMeter, (GenericConverter(1) * Ampere) / Meter);

    build.SizeRowAndRegisterTag(group_ids::ElectricalResistivity,
                                Quantity<3, 1, -3, -2, 0, 0, 0>(0.0));
    UNIT(OhmMeter, (GenericConverter(1) * Meter) * Ohm);

    build.SizeRowAndRegisterTag(group_ids::ThermalConductivity,
                                Quantity<1, 1, -3, 0, -1, 0, 0>(0.0));
    UNIT(WattPerMeterKelvin, ((GenericConverter(1) * Watt) / Meter) / DegreeKelvin);
    // The Celsius interval is one kelvin, so this has the same value as WattPerMeterKelvin.
    UNIT(WattPerMeterCelsius,
         ((GenericConverter(1) * Watt) / Meter) / build.Interval(DegreeCelsius));
    // A newton per second is a watt per metre, so this too equals WattPerMeterKelvin.
    UNIT(NewtonPerSecondCelsius,
         ((GenericConverter(1) * Newton) / Second) / build.Interval(DegreeCelsius));
    UNIT(DynePerSecondCelsius,
         ((GenericConverter(1) * Dyne) / Second) / build.Interval(DegreeCelsius));
    // The inch is the thickness of the material and the square foot the area crossed; the result
    // is a twelfth of BTUPerFootHourFahrenheit below.
    UNIT(BTUInchPerSquareFootHourFahrenheit,
         ((((GenericConverter(1) * BritishThermalUnit_INT) * Inch) / SquareFoot) / Hour) /
             build.Interval(DegreeFahrenheit));
    UNIT(BTUPerInchSecondFahrenheit,
         (((GenericConverter(1) * BritishThermalUnit_INT) / Inch) / Second) /
             build.Interval(DegreeFahrenheit));
    UNIT(BTUPerFootSecondFahrenheit,
         (((GenericConverter(1) * BritishThermalUnit_INT) / Foot) / Second) /
             build.Interval(DegreeFahrenheit));
    UNIT(BTUPerFootHourFahrenheit,
         (((GenericConverter(1) * BritishThermalUnit_INT) / Foot) / Hour) /
             build.Interval(DegreeFahrenheit));

    build.SizeRowAndRegisterTag(group_ids::SpecificHeat, Quantity<2, 0, -2, 0, -1, 0, 0>(0.0));
    UNIT(JoulePerGramCelsius,
         ((GenericConverter(1) * Joule) / Gram) / build.Interval(DegreeCelsius));
    UNIT(JoulePerKilogramCelsius,
         ((GenericConverter(1) * Joule) / Kilogram) / build.Interval(DegreeCelsius));
    // A joule per kilogram is a square metre per second squared, so a square millimetre gives
    // 1e-06 here.
    UNIT(SquareMillimeterPerSquareSecondCelsius,
         (((GenericConverter(1) * SquareMillimeter) / Second) / Second) /
             build.Interval(DegreeCelsius));
    // 1e-07 joule over 0.001 kg is 1e-04 joule per kilogram kelvin.
    UNIT(ErgPerGramCelsius, ((GenericConverter(1) * Erg) / Gram) / build.Interval(DegreeCelsius));
    // The area is formed by multiplying MicroMeter twice, which gives about 1e-12.
    UNIT(SquareMicrometerPerSquareSecondCelsius,
         ((((GenericConverter(1) * MicroMeter) * MicroMeter) / Second) / Second) /
             build.Interval(DegreeCelsius));
    // About 4186.8 joules per kilogram kelvin, the specific heat of water on which the BTU rests.
    UNIT(BTUPerPoundFahrenheit,
         ((GenericConverter(1) * BritishThermalUnit_INT) / Pound_Avoirdupois) /
             build.Interval(DegreeFahrenheit));

    build.SizeRowAndRegisterTag(group_ids::Permeability, Quantity<-1, 0, 1, 0, 0, 0, 0>(0.0));
    // A nanogram is 1e-12 kg and the other operands have factor 1, so the result is about 1e-12.
    // Dividing by a pressure cancels the mass and leaves seconds per metre.
    UNIT(NanogramPerPascalSecondSquareMeter,
         (((GenericConverter(1) * NanoGram) / Pascal) / Second) / SquareMeter);
    // The inch of mercury is the vapour pressure difference driving the flow; the result is about
    // 57.2 times the unit above.
    UNIT(GrainPerSqaureFootHourInchesMercury,
         (((GenericConverter(1) * Grain) / InchOfMercury) / Hour) / SquareFoot);

    // The exponents of SpecificHeat without the temperature, since vaporization takes up heat at a
    // constant temperature. No interval appears in this group.
    build.SizeRowAndRegisterTag(group_ids::SpecificHeatOfVaporization,
                                Quantity<2, 0, -2, 0, 0, 0, 0>(0.0));
    UNIT(JoulePerGram, (GenericConverter(1) * Joule) / Gram);
    UNIT(JoulePerKilogram, (GenericConverter(1) * Joule) / Kilogram);
    // About 2326 joules per kilogram.
    UNIT(BTUPerPound, (GenericConverter(1) * BritishThermalUnit_INT) / Pound_Avoirdupois);
}

}  // namespace torvik::platform::core::units
