/*
 * Fills the catalogue's groups for derived quantities, from mass flow through power, light,
 * springs and heat transfer to heat of vaporization. It first fetches converters that earlier
 * blocks stored, then combines them by multiplication and division, and stores each result under
 * its own identifier. Units made here, such as Weber, Watt, Ohm and Lumen, become operands for
 * later groups. That dependency decides where groups may stand, so their numbers do not rise
 * steadily and a group cannot be moved ahead of one it draws on.
 */
#include "units/converters.h"
#include "units/quantity.h"
#include "units/types.h"

#include "catalogue/catalogue_builder.h"
#include "registry/converter_holder.h"

namespace torvik::platform::core::units {

// The units of the groups MassFlowRate to SpecificHeatOfVaporization, in the order in which they
// are built. Each keeps exactly the operands, nesting and numbers of its definition: every
// operation rounds once, so regrouping one would change its factor's last bits. Every unit is named
// after itself, so that the block reads like its definition table, though most are no other unit's
// operand.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-variable"
#define UNIT(id, construction) \
    build.Store<GenericConverter>(id, new ConverterHolder(new GenericConverter(construction)))

// Needs the blocks that store lengths, areas, volumes, mass, time, temperature, force, pressure,
// energy and the other fetched operands to have run on the same builder. In a Quantity the first
// five exponents are length, mass, time, current and temperature, and the last is luminous
// intensity. Several groups share one dimension, so the group number, not the exponents, tells
// such quantities apart.
void CreateMassFlowRateToSpecificHeatOfVaporization(CatalogueBuilder& build) {
    // Operands from earlier blocks
    auto const& Meter = build.Unit(0x2001);
    // The international foot. Foot_US_Survey on the next line is a separate operand that serves
    // only the survey acceleration.
    auto const& Foot = build.Unit(0x2017);
    auto const& Foot_US_Survey = build.Unit(0x201C);
    auto const& Inch = build.Unit(0x2016);
    auto const& MicroInch = build.Unit(0x2028);
    auto const& MicroMeter = build.Unit(0x200F);
    auto const& SquareMeter = build.Unit(0x3001);
    auto const& SquareFoot = build.Unit(0x3003);
    auto const& SquareCentimeter = build.Unit(0x300B);
    auto const& SquareMillimeter = build.Unit(0x300C);
    auto const& CubicMeter = build.Unit(0x4018);
    auto const& Liter = build.Unit(0x4001);
    auto const& CubicFoot = build.Unit(0x4016);
    auto const& Pint_US_fluid = build.Unit(0x401E);
    auto const& Kilogram = build.Unit(0x5001);
    auto const& Gram = build.Unit(0x5002);
    auto const& Grain = build.Unit(0x5027);
    auto const& Pound_Avoirdupois = build.Unit(0x5017);
    auto const& NanoGram = build.Unit(0x5010);
    auto const& Second = build.Unit(0x2C001);
    auto const& Minute = build.Unit(0x2C016);
    auto const& Hour = build.Unit(0x2C017);
    auto const& Ampere = build.Unit(0xD001);
    auto const& DegreeKelvin = build.Unit(0x2A001);
    // Celsius and Fahrenheit are fetched as LinearConverter because their scales have a shifted
    // zero as well as a degree size. The compound units below need only the size of a degree, so
    // they pass these two through build.Interval instead of using them as direct operands.
    auto const& DegreeCelsius = build.Unit<LinearConverter>(0x2A002);
    auto const& DegreeFahrenheit = build.Unit<LinearConverter>(0x2A003);
    auto const& Degree = build.Unit(0x8002);
    auto const& Steradian = build.Unit(0x9001);
    auto const& Volt = build.Unit(0x31001);
    auto const& Kilovolt = build.Unit(0x31002);
    auto const& Millivolt = build.Unit(0x31004);
    auto const& Newton = build.Unit(0x17001);
    auto const& PoundForce = build.Unit(0x17018);
    // Kilopound and Kip have separate identifiers and are fetched separately: the first serves
    // KilopoundPerFoot, the second the units named after the kip.
    auto const& Kilopound = build.Unit(0x17016);
    auto const& KilogramForce = build.Unit(0x17017);
    auto const& Kip = build.Unit(0x17019);
    auto const& TonForce = build.Unit(0x1701A);
    auto const& Dyne = build.Unit(0x1701B);
    auto const& MegaNewton = build.Unit(0x17008);
    auto const& KiloNewton = build.Unit(0x17009);
    auto const& DecaNewton = build.Unit(0x1700B);
    auto const& Pascal = build.Unit(0x2100E);
    auto const& InchOfMercury = build.Unit(0x21004);
    auto const& Joule = build.Unit(0x13001);
    auto const& Calorie = build.Unit(0x13002);
    auto const& Kilocalorie = build.Unit(0x13003);
    auto const& BritishThermalUnit_INT = build.Unit(0x13009);
    auto const& Erg = build.Unit(0x1300F);

    // MassFlowRate
    build.Group(teGroup{0x15000}, 9, Quantity<0, 1, -1, 0, 0, 0, 0>(0.0));
    // Mass over time gives the exponents 1 and -1 of the group. For the minute and hour forms the
    // time unit is the divisor, so one kilogram per hour comes out as 1/3600 kg/s.
    auto const& KilogramPerSecond = UNIT(0x15001, Kilogram / Second);
    auto const& KilogramPerMinute = UNIT(0x15002, Kilogram / Minute);
    auto const& KilogramPerHour = UNIT(0x15003, Kilogram / Hour);
    auto const& GramPerSecond = UNIT(0x15004, Gram / Second);
    auto const& GramPerMinute = UNIT(0x15005, Gram / Minute);
    auto const& GramPerHour = UNIT(0x15006, Gram / Hour);
    auto const& PoundPerSecond = UNIT(0x15007, Pound_Avoirdupois / Second);
    auto const& PoundPerMinute = UNIT(0x15008, Pound_Avoirdupois / Minute);
    auto const& PoundPerHour = UNIT(0x15009, Pound_Avoirdupois / Hour);

    // FlowRatePerStroke
    build.Group(teGroup{0x16000}, 2, Quantity<3, 0, 0, 0, 0, 0, 0>(0.0));
    // A stroke is a count without dimension, so this group has the exponents of a volume. The
    // factor is that of the US fluid pint, about 0.000473 m3, and QuartPerStroke doubles it.
    auto const& PintPerStroke = UNIT(0x16001, GenericConverter(1) * Pint_US_fluid);
    auto const& QuartPerStroke = UNIT(0x16002, GenericConverter(2) * PintPerStroke);

    // LinearForce
    build.Group(teGroup{0x18000}, 10, Quantity<0, 1, -2, 0, 0, 0, 0>(0.0));
    // Force per length loses its length exponent: kg m/s2 divided by m leaves kg/s2, hence 0, 1,
    // -2.
    auto const& NewtonPerMeter = UNIT(0x18001, Newton / Meter);
    auto const& KilopoundPerFoot = UNIT(0x18002, Kilopound / Foot);
    auto const& KilogramForcePerMeter = UNIT(0x18003, KilogramForce / Meter);
    auto const& TonForcePerMeter = UNIT(0x18004, TonForce / Meter);
    auto const& PoundForcePerFoot = UNIT(0x18005, PoundForce / Foot);
    // The multiple is applied to Newton before dividing by Meter. LinearMoment below starts from
    // the stored DecaNewton, KiloNewton and MegaNewton instead.
    auto const& DecanewtonPerMeter = UNIT(0x18006, (GenericConverter(10) * Newton) / Meter);
    auto const& KilonewtonPerMeter = UNIT(0x18007, (GenericConverter(1000) * Newton) / Meter);
    auto const& MeganewtonPerMeter = UNIT(0x18008, (GenericConverter(1000000) * Newton) / Meter);
    auto const& KipPerFoot = UNIT(0x18009, Kip / Foot);
    // The shorter divisor gives the larger factor: a kip per inch is twelve times a kip per foot.
    auto const& KipPerInch = UNIT(0x1800A, Kip / Inch);

    // Frequency
    build.Group(teGroup{0x19000}, 9, Quantity<0, 0, -1, 0, 0, 0, 0>(0.0));
    // Built from a bare quantity with time exponent -1 and not as 1 / Second, so the group has an
    // anchor of its own with factor exactly 1.
    auto const& Hertz = UNIT(0x19001, GenericConverter(Quantity<0, 0, -1, 0, 0, 0, 0>(1)));
    auto const& Kilohertz = UNIT(0x19002, GenericConverter(1000) * Hertz);
    auto const& Megahertz = UNIT(0x19003, GenericConverter(1000000) * Hertz);
    auto const& Gigahertz = UNIT(0x19004, GenericConverter(1000000000) * Hertz);
    auto const& Terahertz = UNIT(0x19005, GenericConverter(1000000000000) * Hertz);
    auto const& CyclePerSecond = UNIT(0x19006, GenericConverter(1) * Hertz);
    // The factor is 1/60, so 3000 revolutions per minute give 50 Hz. Whole revolutions are counted
    // here, with no 2 pi for radians.
    auto const& RevolutionPerMinute = UNIT(0x19007, GenericConverter(0.016666666666666666) * Hertz);
    auto const& FlashPerSecond = UNIT(0x19008, GenericConverter(1) * Hertz);
    auto const& FlashPerMinute =
        UNIT(0x19009, GenericConverter(0.016666666666666666) * FlashPerSecond);

    // MagneticFlux
    build.Group(teGroup{0x1C000}, 2, Quantity<2, 1, -2, -1, 0, 0, 0>(0.0));
    // Volt times second raises the time exponent from -3 to -2. This group stands before
    // Inductance and MagneticFluxDensity despite its higher number because Henry and Tesla divide
    // Weber, and Gauss divides Maxwell.
    auto const& Weber = UNIT(0x1C001, Volt * Second);
    auto const& Maxwell = UNIT(0x1C002, GenericConverter(1e-08) * Weber);

    // Inductance
    build.Group(teGroup{0x1A000}, 4, Quantity<2, 1, -2, -2, 0, 0, 0>(0.0));
    // Dividing flux by current takes the current exponent from -1 to -2. The other inductances
    // scale this one.
    auto const& Henry = UNIT(0x1A001, Weber / Ampere);
    auto const& NanoHenry = UNIT(0x1A002, GenericConverter(1e-09) * Henry);
    auto const& MicroHenry = UNIT(0x1A003, GenericConverter(1e-06) * Henry);
    auto const& MilliHenry = UNIT(0x1A004, GenericConverter(0.001) * Henry);

    // MagneticFluxDensity
    build.Group(teGroup{0x1B000}, 4, Quantity<0, 1, -2, -1, 0, 0, 0>(0.0));
    // Checks against Tesla: 1e-08 Wb over 0.0001 m2 is 0.0001 T.
    auto const& Gauss = UNIT(0x1B001, Maxwell / SquareCentimeter);
    auto const& Milligauss = UNIT(0x1B002, GenericConverter(0.001) * Gauss);
    auto const& Tesla = UNIT(0x1B003, Weber / SquareMeter);
    // Scales Tesla and not Gauss, so one of these is 1e-09 T, or 1e-05 gauss.
    auto const& Gamma = UNIT(0x1B004, GenericConverter(1e-09) * Tesla);

    // Power
    build.Group(teGroup{0x1D000}, 23, Quantity<2, 1, -3, 0, 0, 0, 0>(0.0));
    // The operand for later power densities, luminous efficacy, heat transfer and conductivity,
    // which is why Power has to precede all of them.
    auto const& Watt = UNIT(0x1D001, Joule / Second);
    auto const& Horsepower_Metric =
        UNIT(0x1D002, ((GenericConverter(75) * Meter) * KilogramForce) / Second);
    // 75 kilopond (kilogram-force) metres per second, the same factor as Horsepower_Metric.
    auto const& Horsepower_European_Electrical =
        UNIT(0x1D003, ((GenericConverter(75) * KilogramForce) * Meter) / Second);
    // 550 foot-pounds of force per second, about 745.7 W. The electrical horsepower below is set
    // at 746 W, so the two are not interchangeable.
    auto const& Horsepower_Imperial_Mechanical =
        UNIT(0x1D004, ((GenericConverter(550) * Foot) * PoundForce) / Second);
    auto const& Horsepower_Imperial_Electrical = UNIT(0x1D005, GenericConverter(746) * Watt);
    auto const& KilocaloriePerHour = UNIT(0x1D006, Kilocalorie / Hour);
    auto const& Kilowatt = UNIT(0x1D007, GenericConverter(1000) * Watt);
    auto const& Megawatt = UNIT(0x1D008, GenericConverter(1000000) * Watt);
    auto const& Microwatt = UNIT(0x1D009, GenericConverter(1e-06) * Watt);
    // Volt times ampere has the dimension of the watt, so apparent power shares this group with
    // real power.
    auto const& VoltAmpere = UNIT(0x1D00A, Volt * Ampere);
    auto const& MillivoltAmpere = UNIT(0x1D00B, Millivolt * Ampere);
    auto const& KilovoltAmpere = UNIT(0x1D00C, Kilovolt * Ampere);
    // No megavolt is among the fetched operands, so the million is applied to Volt here, while the
    // milli and kilo forms use stored volts.
    auto const& MegavoltAmpere = UNIT(0x1D00D, (GenericConverter(1000000) * Volt) * Ampere);
    auto const& Milliwatt = UNIT(0x1D00E, GenericConverter(0.001) * Watt);
    auto const& KilogramForceMeterPerSecond = UNIT(0x1D00F, (KilogramForce * Meter) / Second);
    auto const& FootPoundForcePerSecond = UNIT(0x1D010, (Foot * PoundForce) / Second);
    auto const& IntlCaloriePerSecond = UNIT(0x1D011, Calorie / Second);
    auto const& IntlKilocaloriePerSecond = UNIT(0x1D012, Kilocalorie / Second);
    auto const& IntlBritishThermalUnitPerSecond = UNIT(0x1D013, BritishThermalUnit_INT / Second);
    auto const& IntlBritishThermalUnitPerHour = UNIT(0x1D014, BritishThermalUnit_INT / Hour);
    auto const& IntlMillionBritishThermalUnitPerHour =
        UNIT(0x1D015, (GenericConverter(1000000) * BritishThermalUnit_INT) / Hour);
    auto const& IntlThousandBritishThermalUnitPerHour =
        UNIT(0x1D016, (GenericConverter(1000) * BritishThermalUnit_INT) / Hour);
    // 12000 BTU per hour, about 3517 W. AirflowDividedByPower and AreaDividedByPower divide by
    // this unit, so a change here reaches both.
    auto const& TonOfRefrigeration =
        UNIT(0x1D017, (GenericConverter(12000) * BritishThermalUnit_INT) / Hour);

    // PowerPerUnitOfVolume
    build.Group(teGroup{0x1E000}, 3, Quantity<-1, 1, -3, 0, 0, 0, 0>(0.0));
    // Dividing power by a volume lowers the length exponent from 2 to -1 and leaves mass and time
    // alone.
    auto const& WattPerCubicMeter = UNIT(0x1E001, Watt / CubicMeter);
    auto const& WattPerCubicFoot = UNIT(0x1E002, Watt / CubicFoot);
    auto const& BritishThermalUnitsPerHourCubicFoot =
        UNIT(0x1E003, (BritishThermalUnit_INT / Hour) / CubicFoot);

    // PowerPerUnitOfMass
    build.Group(teGroup{0x1F000}, 1, Quantity<2, 0, -3, 0, 0, 0, 0>(0.0));
    // The kilogram cancels the mass in the watt, leaving m2/s3.
    auto const& WattPerKilogram = UNIT(0x1F001, Watt / Kilogram);

    // PowerPerUnitOfArea
    build.Group(teGroup{0x20000}, 5, Quantity<0, 1, -3, 0, 0, 0, 0>(0.0));
    auto const& WattPerSquareMeter = UNIT(0x20001, Watt / SquareMeter);
    auto const& KilowattPerSquareMeter = UNIT(0x20002, Kilowatt / SquareMeter);
    auto const& KilowattPerSquareFoot = UNIT(0x20003, Kilowatt / SquareFoot);
    auto const& WattPerSquareFoot = UNIT(0x20004, Watt / SquareFoot);
    auto const& BritishThermalUnitsPerHourSquareFoot =
        UNIT(0x20005, (BritishThermalUnit_INT / Hour) / SquareFoot);

    // ForceScale
    build.Group(teGroup{0x22000}, 3, Quantity<0, -1, 2, 0, 0, 0, 0>(0.0));
    // A length per force, the inverse of LinearForce: the lengths cancel and mass and time change
    // sign, giving 0, -1, 2. The next two groups put an area and then a volume on top, adding one
    // length exponent each time.
    auto const& MeterPerNewton = UNIT(0x22001, Meter / Newton);
    // The parentheses keep the thousand in the divisor, giving 0.001 m/N. Without them the
    // expression would divide by 1000 and then multiply by Newton, which has another dimension.
    auto const& MeterPerKilonewton = UNIT(0x22002, Meter / (GenericConverter(1000) * Newton));
    auto const& FootPerKip = UNIT(0x22003, Foot / Kip);

    // LinearForceScale
    build.Group(teGroup{0x23000}, 3, Quantity<1, -1, 2, 0, 0, 0, 0>(0.0));
    auto const& SquareMeterPerNewton = UNIT(0x23001, SquareMeter / Newton);
    auto const& SquareMeterPerKilonewton =
        UNIT(0x23002, SquareMeter / (GenericConverter(1000) * Newton));
    auto const& SquareFootPerKip = UNIT(0x23003, SquareFoot / Kip);

    // AreaForceScale
    build.Group(teGroup{0x24000}, 3, Quantity<2, -1, 2, 0, 0, 0, 0>(0.0));
    auto const& CubicMeterPerNewton = UNIT(0x24001, CubicMeter / Newton);
    auto const& CubicMeterPerKilonewton =
        UNIT(0x24002, CubicMeter / (GenericConverter(1000) * Newton));
    auto const& CubicFootPerKip = UNIT(0x24003, CubicFoot / Kip);

    // MomentScale
    build.Group(teGroup{0x42000}, 3, Quantity<-1, -1, 2, 0, 0, 0, 0>(0.0));
    // This is one over a newton spelled out in base units: s2/(m kg). InvKilonewton and InvKip
    // below take the reciprocal of a stored force instead.
    auto const& SquareSecondPerMeterKilogram =
        UNIT(0x42001, ((Second * Second) / Meter) / Kilogram);
    auto const& InvKilonewton = UNIT(0x42002, GenericConverter(1) / KiloNewton);
    auto const& InvKip = UNIT(0x42003, GenericConverter(1) / Kip);

    // LinearMoment
    build.Group(teGroup{0x25000}, 8, Quantity<1, 1, -2, 0, 0, 0, 0>(0.0));
    // The length multiplied in is divided out again, so the result has the dimension and size of a
    // force and is told apart by its group alone. The foot-based forms do the same with Foot on
    // both sides.
    auto const& NewtonMeterPerMeter = UNIT(0x25001, (Newton * Meter) / Meter);
    auto const& DecanewtonMeterPerMeter = UNIT(0x25002, (DecaNewton * Meter) / Meter);
    auto const& KilonewtonMeterPerMeter = UNIT(0x25003, (KiloNewton * Meter) / Meter);
    auto const& MeganewtonMeterPerMeter = UNIT(0x25004, (MegaNewton * Meter) / Meter);
    auto const& KipFootPerFoot = UNIT(0x25005, (Kip * Foot) / Foot);
    auto const& KilogramForceMeterPerMeter = UNIT(0x25006, (KilogramForce * Meter) / Meter);
    auto const& TonForceMeterPerMeter = UNIT(0x25007, (TonForce * Meter) / Meter);
    auto const& PoundForceFootPerFoot = UNIT(0x25008, (PoundForce * Foot) / Foot);

    // ElectricalResistance
    build.Group(teGroup{0x26000}, 6, Quantity<2, 1, -3, -2, 0, 0, 0>(0.0));
    // Volt over ampere gives a current exponent of -2. The leading 1 changes nothing in the
    // factor, and OhmMeter needs this unit later.
    auto const& Ohm = UNIT(0x26001, (GenericConverter(1) * Volt) / Ampere);
    auto const& Kiloohm = UNIT(0x26002, GenericConverter(1000) * Ohm);
    auto const& Gigaohm = UNIT(0x26003, GenericConverter(1000000000) * Ohm);
    auto const& Megohm = UNIT(0x26004, GenericConverter(1000000) * Ohm);
    auto const& Microohm = UNIT(0x26005, GenericConverter(1e-06) * Ohm);
    auto const& Milliohm = UNIT(0x26006, GenericConverter(0.001) * Ohm);

    // ElectricConductance
    build.Group(teGroup{0x27000}, 2, Quantity<-2, -1, 3, 2, 0, 0, 0>(0.0));
    // The reciprocal of Ohm, with each exponent of the resistance negated. Mho is the same factor
    // under another identifier.
    auto const& Siemens = UNIT(0x27001, (GenericConverter(1) * Ampere) / Volt);
    auto const& Mho = UNIT(0x27002, GenericConverter(1) * Siemens);

    // TemperatureRate
    build.Group(teGroup{0x2B000}, 2, Quantity<0, 0, -1, 0, 1, 0, 0>(0.0));
    // A rate concerns temperature differences, so the interval is divided by the minute: one
    // degree per minute is 1/60 K/s. The 273.15 offset of the scale must not enter.
    auto const& DegreeCelsiusPerMinute = UNIT(0x2B001, build.Interval(DegreeCelsius) / Minute);
    // A Fahrenheit degree is 5/9 of a kelvin, so this is 5/9 / 60, about 0.00926 K/s.
    auto const& DegreeFahrenheitPerMinute =
        UNIT(0x2B002, build.Interval(DegreeFahrenheit) / Minute);

    // DynamicViscosity
    build.Group(teGroup{0x2E000}, 5, Quantity<-1, 1, -1, 0, 0, 0, 0>(0.0));
    auto const& PascalSecond = UNIT(0x2E003, Pascal * Second);
    // 0.1 Pa s, formed from Pascal and Second and not from PascalSecond. Centipoise takes a
    // hundredth of it, 0.001 Pa s.
    auto const& Poise = UNIT(0x2E001, (GenericConverter(0.1) * Pascal) * Second);
    auto const& Centipoise = UNIT(0x2E002, GenericConverter(0.01) * Poise);
    // The parentheses put both length and time in the divisor; without them the second would
    // multiply. The result is about 1.488 Pa s, and the hourly form is 3600 times smaller.
    auto const& PoundMassPerFootSecond = UNIT(0x2E004, Pound_Avoirdupois / (Foot * Second));
    auto const& PoundsMassPerFootHour = UNIT(0x2E005, Pound_Avoirdupois / (Foot * Hour));

    // KinematicViscosity
    build.Group(teGroup{0x2F000}, 2, Quantity<2, 0, -1, 0, 0, 0, 0>(0.0));
    // Writes a square centimetre as 0.0001 * Meter * Meter and divides by time, giving 0.0001
    // m2/s; Centistokes is then 1e-06 m2/s.
    auto const& Stokes = UNIT(0x2F001, ((GenericConverter(0.0001) * Meter) * Meter) / Second);
    auto const& Centistokes = UNIT(0x2F002, GenericConverter(0.01) * Stokes);

    // LuminousIntensity
    build.Group(teGroup{0x33000}, 3, Quantity<0, 0, 0, 0, 0, 0, 1>(0.0));
    // The anchor of the light units: factor 1 with the last exponent set. The flux, illuminance,
    // luminance and efficacy groups below all lead back to it.
    auto const& Candela = UNIT(0x33001, GenericConverter(Quantity<0, 0, 0, 0, 0, 0, 1>(1)));
    auto const& LumenPerSteradian = UNIT(0x33002, GenericConverter(1) * Candela);
    auto const& Candlepower = UNIT(0x33003, GenericConverter(1) * Candela);

    // LuminousFlux
    build.Group(teGroup{0x36000}, 2, Quantity<0, 0, 0, 0, 0, 0, 1>(0.0));
    // The solid angle adds no dimension, so flux has the same exponents as intensity. It is stored
    // before LuminousPower, which repeats it, and before Illuminance, LuminousEnergy and
    // LuminousEfficacy, which use it.
    auto const& Lumen = UNIT(0x36002, Candela * Steradian);
    auto const& LuminousPower = UNIT(0x36001, GenericConverter(1) * Lumen);

    // Illuminance
    build.Group(teGroup{0x34000}, 2, Quantity<-2, 0, 0, 0, 0, 0, 1>(0.0));
    auto const& Lux_I = UNIT(0x34001, Lumen / SquareMeter);
    // The literal is a rounded 1 / 0.09290304. CandelaPerSquareFoot below divides by SquareFoot
    // instead, so the two factors part after about nine digits.
    auto const& Footcandle = UNIT(0x34002, GenericConverter(10.7639104) * Lux_I);

    // LuminousEnergy
    build.Group(teGroup{0x35000}, 2, Quantity<0, 0, 1, 0, 0, 0, 1>(0.0));
    auto const& LumenSecond = UNIT(0x35001, Lumen * Second);
    auto const& Talbots = UNIT(0x35002, GenericConverter(1) * LumenSecond);

    // Luminance
    build.Group(teGroup{0x37000}, 3, Quantity<-2, 0, 0, 0, 0, 0, 1>(0.0));
    auto const& CandelasPerSquareMeter = UNIT(0x37001, Candela / SquareMeter);
    // The literal is 1/pi: 0.31831 cd over 0.09290304 m2 is about 3.426 cd/m2.
    auto const& Footlambert =
        UNIT(0x37002, (GenericConverter(0.3183098861837907) * Candela) / SquareFoot);
    auto const& CandelaPerSquareFoot = UNIT(0x37003, Candela / SquareFoot);

    // LuminousEmittance
    build.Group(teGroup{0x38000}, 1, Quantity<-2, 0, 0, 0, 0, 0, 1>(0.0));
    // Same operands as Lux_I, but light leaving a surface has its own group, so the unit is stored
    // a second time.
    auto const& Lux_LE = UNIT(0x38001, Lumen / SquareMeter);

    // LuminousEfficacy
    build.Group(teGroup{0x39000}, 1, Quantity<-2, -1, 3, 0, 0, 0, 1>(0.0));
    // Dividing by the watt negates its exponents 2, 1, -3, which yields -2, -1, 3 beside the
    // luminous 1.
    auto const& LumenPerWatt = UNIT(0x39001, Lumen / Watt);

    // RotationalPointSpringCoefficient
    build.Group(teGroup{0x3B000}, 3, Quantity<2, 1, -2, 0, 0, 0, 0>(0.0));
    // An angle has no dimension, so the group has the exponents of a moment, yet the degree still
    // scales the factor: 1 / 0.0174533 is about 57.3 N m per radian.
    auto const& NewtonMeterPerDegree = UNIT(0x3B001, (Newton * Meter) / Degree);
    auto const& KipFootPerDegree = UNIT(0x3B002, (Kip * Foot) / Degree);
    auto const& KilonewtonMeterPerDegree =
        UNIT(0x3B003, ((GenericConverter(1000) * Newton) * Meter) / Degree);

    // RotationalLineSpringCoefficient
    build.Group(teGroup{0x3C000}, 3, Quantity<1, 1, -2, 0, 0, 0, 0>(0.0));
    // One more division by length than the point spring, which lowers the length exponent from 2
    // to 1. The foot form divides by the same Foot that its moment uses.
    auto const& NewtonMeterPerDegreePerMeter = UNIT(0x3C001, ((Newton * Meter) / Degree) / Meter);
    auto const& KipFootPerDegreePerFoot = UNIT(0x3C002, ((Kip * Foot) / Degree) / Foot);
    auto const& KilonewtonMeterPerDegreePerMeter =
        UNIT(0x3C003, (((GenericConverter(1000) * Newton) * Meter) / Degree) / Meter);

    // HeatTransferCoefficient
    build.Group(teGroup{0x3D000}, 2, Quantity<0, 1, -3, 0, -1, 0, 0>(0.0));
    auto const& WattPerSquareMeterKelvin = UNIT(0x3D001, (Watt / SquareMeter) / DegreeKelvin);
    // Uses the Fahrenheit interval where the unit above divides by the kelvin itself. Together the
    // conversions give about 5.678 W/(m2 K).
    auto const& BritishThermalUnitPerHourSquareFootFahrenheit = UNIT(
        0x3D002, ((BritishThermalUnit_INT / Hour) / SquareFoot) / build.Interval(DegreeFahrenheit));

    // AirflowDensity
    build.Group(teGroup{0x3E000}, 3, Quantity<1, 0, -1, 0, 0, 0, 0>(0.0));
    // Volume flow over area reduces to a speed, length 1 and time -1. For the foot form this is
    // 0.3048 / 60 = 0.00508 m/s.
    auto const& CubicMeterPerSecondSqureMeter = UNIT(0x3E001, (CubicMeter / Second) / SquareMeter);
    auto const& CubicFootPerMinuteSquareFoot = UNIT(0x3E002, (CubicFoot / Minute) / SquareFoot);
    auto const& LiterPerSecondSquareMeter = UNIT(0x3E003, (Liter / Second) / SquareMeter);

    // AirflowDividedByVolume
    build.Group(teGroup{0x3F000}, 3, Quantity<0, 0, -1, 0, 0, 0, 0>(0.0));
    // The volumes cancel and leave the exponents of Frequency. A cubic foot per minute in each
    // cubic foot is 1/60 per second, while the litre form gives 0.001 per second because its
    // volumes differ.
    auto const& CubicMeterPerSecondCubicMeter = UNIT(0x3F001, (CubicMeter / Second) / CubicMeter);
    auto const& CubicFootPerMinuteCubicFoot = UNIT(0x3F002, (CubicFoot / Minute) / CubicFoot);
    auto const& LiterPerSecondCubicMeter = UNIT(0x3F003, (Liter / Second) / CubicMeter);

    // AirflowDividedByPower
    build.Group(teGroup{0x40000}, 3, Quantity<1, -1, 2, 0, 0, 0, 0>(0.0));
    auto const& CubicMeterPerSecondWatt = UNIT(0x40001, (CubicMeter / Second) / Watt);
    auto const& CubicFootPerMinuteTonOfRefrigeration =
        UNIT(0x40002, (CubicFoot / Minute) / TonOfRefrigeration);
    // Numerator and denominator each bring a thousand: 0.001 m3/s over 1000 W is 1e-06.
    auto const& LiterPerSecondKilowatt =
        UNIT(0x40003, (Liter / Second) / (GenericConverter(1000) * Watt));

    // AreaDividedByPower
    build.Group(teGroup{0x41000}, 4, Quantity<0, -1, 3, 0, 0, 0, 0>(0.0));
    auto const& SquareMeterPerWatt = UNIT(0x41001, SquareMeter / Watt);
    auto const& SquareFootPerTonOfRefrigeration = UNIT(0x41002, SquareFoot / TonOfRefrigeration);
    auto const& SquareMeterPerKilowatt = UNIT(0x41003, SquareMeter / Kilowatt);
    // The divisor is the whole rate, the thousand BTU over the hour, so it needs its own
    // parentheses. A ton of refrigeration is twelve times that rate, making this factor twelve
    // times the one per ton.
    auto const& SquareFootPerThousandBritishThermalUnitsPerHour =
        UNIT(0x41004, SquareFoot / ((GenericConverter(1000) * BritishThermalUnit_INT) / Hour));

    // Friction
    build.Group(teGroup{0x3A000}, 5, Quantity<-2, 1, -2, 0, 0, 0, 0>(0.0));
    auto const& PascalPerMeter = UNIT(0x3A001, Pascal / Meter);
    // The literal already contains the division by 100 ft: 8.164042 * 30.48 m is about 248.84 Pa,
    // one inch of water. The two mercury units below follow the same scheme, with about 3386.39 Pa
    // for the inch and 133.32 Pa for the millimetre.
    auto const& InchOfWaterPer100Foot = UNIT(0x3A002, GenericConverter(8.164042) * PascalPerMeter);
    auto const& FootOfWaterPer100Foot = UNIT(0x3A003, GenericConverter(12) * InchOfWaterPer100Foot);
    auto const& InchOfMercuryPer100Foot =
        UNIT(0x3A004, GenericConverter(111.10193) * PascalPerMeter);
    auto const& MillimeterOfMercuryPer100Foot =
        UNIT(0x3A005, GenericConverter(4.374093) * PascalPerMeter);

    // Acceleration
    build.Group(teGroup{0x30000}, 3, Quantity<1, 0, -2, 0, 0, 0, 0>(0.0));
    // Divides by Second twice, since no squared second is stored as an operand.
    auto const& MeterPerSecondSquared = UNIT(0x30001, (Meter / Second) / Second);
    auto const& FootPerSecondSquared = UNIT(0x30002, (Foot / Second) / Second);
    auto const& SurveyFootPerSecondSquared = UNIT(0x30003, (Foot_US_Survey / Second) / Second);

    // CoefficientOfThermalExpansion
    build.Group(teGroup{0x43000}, 4, Quantity<0, 0, 0, 0, -1, 0, 0>(0.0));
    // The inverse of the degree size, 1 / (5/9) = 1.8 per kelvin. Using the scale with its offset
    // here would make no sense for an expansion per degree.
    auto const& InvFahrenheit =
        UNIT(0x43001, GenericConverter(1) / build.Interval(DegreeFahrenheit));
    auto const& InvCelsius = UNIT(0x43002, GenericConverter(1) / build.Interval(DegreeCelsius));
    // The lengths cancel, leaving 1e-06 per kelvin. The inch form below has the same ratio but a
    // smaller degree, so it comes to 1.8e-06.
    auto const& MicrometerPerMeterCelsius =
        UNIT(0x43003, (MicroMeter / Meter) / build.Interval(DegreeCelsius));
    auto const& MicroinchPerInchFahrenheit =
        UNIT(0x43004, (MicroInch / Inch) / build.Interval(DegreeFahrenheit));

    // MagneticFieldIntensity
    build.Group(teGroup{0x44000}, 2, Quantity<-1, 0, 0, 1, 0, 0, 0>(0.0));
    // The literal is 1000 / (4 pi) rounded to nine digits, in amperes per metre.
    auto const& Oersted = UNIT(0x44001, (GenericConverter(79.5774715) * Ampere) / Meter);
    auto const& AmperePerMeter = UNIT(0x44002, (GenericConverter(1) * Ampere) / Meter);

    // ElectricalResistivity
    build.Group(teGroup{0x48000}, 1, Quantity<3, 1, -3, -2, 0, 0, 0>(0.0));
    auto const& OhmMeter = UNIT(0x48001, (GenericConverter(1) * Meter) * Ohm);

    // ThermalConductivity
    build.Group(teGroup{0x45000}, 8, Quantity<1, 1, -3, 0, -1, 0, 0>(0.0));
    // Kelvin divides directly, while the Celsius unit below goes through its interval. A degree
    // has the same size on both scales, so the two describe the same conductivity.
    auto const& WattPerMeterKelvin =
        UNIT(0x45001, ((GenericConverter(1) * Watt) / Meter) / DegreeKelvin);
    auto const& WattPerMeterCelsius =
        UNIT(0x45002, ((GenericConverter(1) * Watt) / Meter) / build.Interval(DegreeCelsius));
    // A newton per second and degree reduces to the same base units as a watt per metre and
    // degree, so it belongs in this group; the dyne form is 1e-05 of it.
    auto const& NewtonPerSecondCelsius =
        UNIT(0x45003, ((GenericConverter(1) * Newton) / Second) / build.Interval(DegreeCelsius));
    auto const& DynePerSecondCelsius =
        UNIT(0x45004, ((GenericConverter(1) * Dyne) / Second) / build.Interval(DegreeCelsius));
    // The inch is layer thickness and the square foot is area, so one inverse length remains. The
    // factor is about 0.1442 W/(m K), a twelfth of BTUPerFootHourFahrenheit.
    auto const& BTUInchPerSquareFootHourFahrenheit =
        UNIT(0x45005,
             ((((GenericConverter(1) * BritishThermalUnit_INT) * Inch) / SquareFoot) / Hour) /
                 build.Interval(DegreeFahrenheit));
    auto const& BTUPerInchSecondFahrenheit =
        UNIT(0x45006,
             (((GenericConverter(1) * BritishThermalUnit_INT) / Inch) / Second) /
                 build.Interval(DegreeFahrenheit));
    // A twelfth of the per-inch unit above and 3600 times the hourly one below, which is about
    // 1.731 W/(m K).
    auto const& BTUPerFootSecondFahrenheit =
        UNIT(0x45007,
             (((GenericConverter(1) * BritishThermalUnit_INT) / Foot) / Second) /
                 build.Interval(DegreeFahrenheit));
    auto const& BTUPerFootHourFahrenheit =
        UNIT(0x45008,
             (((GenericConverter(1) * BritishThermalUnit_INT) / Foot) / Hour) /
                 build.Interval(DegreeFahrenheit));

    // SpecificHeat
    build.Group(teGroup{0x46000}, 6, Quantity<2, 0, -2, 0, -1, 0, 0>(0.0));
    // Because the gram is the divisor, this is 1000 times JoulePerKilogramCelsius.
    auto const& JoulePerGramCelsius =
        UNIT(0x46001, ((GenericConverter(1) * Joule) / Gram) / build.Interval(DegreeCelsius));
    auto const& JoulePerKilogramCelsius =
        UNIT(0x46002, ((GenericConverter(1) * Joule) / Kilogram) / build.Interval(DegreeCelsius));
    // Energy per mass is a squared speed, so an area divided twice by time fits the group without
    // any mass: 1e-06 J/(kg K).
    auto const& SquareMillimeterPerSquareSecondCelsius =
        UNIT(0x46003,
             (((GenericConverter(1) * SquareMillimeter) / Second) / Second) /
                 build.Interval(DegreeCelsius));
    // 1e-07 J over 0.001 kg gives 0.0001 J/(kg K).
    auto const& ErgPerGramCelsius =
        UNIT(0x46004, ((GenericConverter(1) * Erg) / Gram) / build.Interval(DegreeCelsius));
    // The micrometre is multiplied in twice, so its scale is squared to 1e-12.
    auto const& SquareMicrometerPerSquareSecondCelsius =
        UNIT(0x46005,
             ((((GenericConverter(1) * MicroMeter) * MicroMeter) / Second) / Second) /
                 build.Interval(DegreeCelsius));
    // The pound and the Fahrenheit interval both enlarge the factor, which comes to about 4186.8
    // J/(kg K).
    auto const& BTUPerPoundFahrenheit =
        UNIT(0x46006,
             ((GenericConverter(1) * BritishThermalUnit_INT) / Pound_Avoirdupois) /
                 build.Interval(DegreeFahrenheit));

    // Permeability
    build.Group(teGroup{0x47000}, 2, Quantity<-1, 0, 1, 0, 0, 0, 0>(0.0));
    // Mass over pressure, time and area collapses to s/m, hence the exponents -1, 0, 1. A nanogram
    // is 1e-12 kg, and that is the factor.
    auto const& NanogramPerPascalSecondSquareMeter =
        UNIT(0x47001, (((GenericConverter(1) * NanoGram) / Pascal) / Second) / SquareMeter);
    // The same quantity in grains, inches of mercury, hours and square feet, about 57 times the
    // nanogram unit above.
    auto const& GrainPerSqaureFootHourInchesMercury =
        UNIT(0x47002, (((GenericConverter(1) * Grain) / InchOfMercury) / Hour) / SquareFoot);

    // SpecificHeatOfVaporization
    build.Group(teGroup{0x49000}, 3, Quantity<2, 0, -2, 0, 0, 0, 0>(0.0));
    // The exponents of SpecificHeat without the temperature, so no interval is needed. Per gram
    // the factor is 1000 J/kg.
    auto const& JoulePerGram = UNIT(0x49001, (GenericConverter(1) * Joule) / Gram);
    auto const& JoulePerKilogram = UNIT(0x49002, (GenericConverter(1) * Joule) / Kilogram);
    // About 2326 J/kg. Times 1.8 this gives the 4186.8 of BTUPerPoundFahrenheit, a quick check on
    // both.
    auto const& BTUPerPound =
        UNIT(0x49003, (GenericConverter(1) * BritishThermalUnit_INT) / Pound_Avoirdupois);
}

#undef UNIT
#pragma GCC diagnostic pop

}  // namespace torvik::platform::core::units
