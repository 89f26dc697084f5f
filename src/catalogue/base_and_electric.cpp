/*
 * Stores the converters for the base quantities other than length, and for the groups that can be
 * built from them and from a few geometry units. Each group first sizes its row and registers its
 * dimension tag, then stores its units, starting from one whose factor is set directly or composed
 * from earlier units. The later units multiply or divide converters already stored, so statements
 * within a group and the groups themselves depend on their order. Voltage needs mass and current,
 * for example, and capacitance needs both charge and voltage.
 */
#include "units/converters.h"
#include "units/quantity.h"
#include "units/types.h"

#include "catalogue/catalogue_builder.h"

namespace torvik::platform::core::units {

// The other base quantities (mass, time, electric current, temperature, amount of substance),
// the angles, the units of mass per length, area and volume, and the electric units up to
// capacitance.
void CreateBaseAndElectric(CatalogueBuilder& build) {
    // Operands from earlier blocks
    OPERAND(Meter);
    // The two areas serve only AreaDensity and the litre only Concentration. Reading an operand
    // dereferences the holder in its cell, so the geometry block must have stored these first.
    OPERAND(SquareMeter);
    OPERAND(SquareInch);
    OPERAND(Liter);

    // The exponents stand in the order L, M, T, I, K, N, J, so the 1 in second place marks mass.
    // The row has to be sized before the first UNIT, because storing a unit indexes into it.
    build.SizeRowAndRegisterTag(group_ids::Mass, Quantity<0, 1, 0, 0, 0, 0, 0>(0.0));
    // Mass is counted in kilograms: this factor is 1, and the gram below it is 0.001.
    UNIT(Kilogram, GenericConverter(Quantity<0, 1, 0, 0, 0, 0, 0>(1)));
    UNIT(Gram, GenericConverter(0.001) * Kilogram);
    UNIT(Grain, GenericConverter(0.06479891) * Gram);
    // A quarter of Carat_Metric: 0.05 g against 0.2 g.
    UNIT(PearlGrain, GenericConverter(0.05) * Gram);
    UNIT(Pound, GenericConverter(453.59237) * Gram);
    // 7000 grains of 0.06479891 g come to 453.59237 g, the same mass as Pound reached by another
    // route, so the last bits of the two factors need not agree.
    UNIT(Pound_Avoirdupois, GenericConverter(7000) * Grain);
    // The troy pound is the lighter one: 5760 grains, or 373.2417216 g.
    UNIT(Pound_Troy, GenericConverter(5760) * Grain);
    UNIT(Ounce_Avoirdupois, Pound_Avoirdupois / GenericConverter(16));
    // 5760 / 12 = 480 grains, or 31.1034768 g, against 437.5 grains for the avoirdupois ounce.
    UNIT(Ounce_Troy, Pound_Troy / GenericConverter(12));
    UNIT(Stone, GenericConverter(14) * Pound_Avoirdupois);
    UNIT(ShortTon, GenericConverter(2000) * Pound_Avoirdupois);
    UNIT(LongTon, GenericConverter(2240) * Pound_Avoirdupois);
    UNIT(MetricTon, GenericConverter(1000) * Kilogram);
    // 3 grains (0.19439673 g); the metric carat of 0.2 g is Carat_Metric.
    UNIT(Carat, GenericConverter(3) * Grain);
    UNIT(Carat_Metric, GenericConverter(0.2) * Gram);
    // 27 grains, not 1/16 ounce (27.34375 grains); the name is spelt as unit_table.cpp has it.
    UNIT(Dram_Avoidupois, GenericConverter(27) * Grain);
    // An eighth of the troy ounce: 480 / 8 = 60 grains.
    UNIT(Dram_Troy, GenericConverter(60) * Grain);
    // 480 / 20 = 24 grains, or 1.55517384 g.
    UNIT(Pennyweight, Ounce_Troy / GenericConverter(20));
    UNIT(Tael, GenericConverter(50) * Gram);
    // 0.375 of 480 grains is 180 grains, about 11.664 g.
    UNIT(Tola, GenericConverter(0.375) * Ounce_Troy);
    // Twenty of these make a LongTon (20 * 112 = 2240 pounds), as twenty short ones make a
    // ShortTon (20 * 100 = 2000).
    UNIT(Hundredweight_Long, GenericConverter(112) * Pound_Avoirdupois);
    UNIT(Hundredweight_Short, GenericConverter(100) * Pound_Avoirdupois);
    // 1.6609021e-27 kg, which differs from today's value (1.66053907e-27 kg) in the fifth figure.
    UNIT(Dalton, GenericConverter(1.6609021e-27) * Kilogram);
    UNIT(Kilodalton, GenericConverter(1000) * Dalton);
    // The prefixed masses scale Gram, not the group's base unit, so a yottagram is 1e+24 * 0.001 =
    // 1e+21 kg.
    UNIT(YottaGram, GenericConverter(1e+24) * Gram);
    UNIT(ZettaGram, GenericConverter(1e+21) * Gram);
    UNIT(ExaGram, GenericConverter(1e+18) * Gram);
    UNIT(PetaGram, GenericConverter(1000000000000000) * Gram);
    UNIT(TeraGram, GenericConverter(1000000000000) * Gram);
    UNIT(GigaGram, GenericConverter(1000000000) * Gram);
    // The same mass as MetricTon, 1000 kg, but a unit with its own id and its own construction.
    UNIT(MegaGram, GenericConverter(1000000) * Gram);
    UNIT(HectoGram, GenericConverter(100) * Gram);
    UNIT(DecaGram, GenericConverter(10) * Gram);
    UNIT(DeciGram, GenericConverter(0.1) * Gram);
    UNIT(CentiGram, GenericConverter(0.01) * Gram);
    UNIT(MilliGram, GenericConverter(0.001) * Gram);
    UNIT(MicroGram, GenericConverter(1e-06) * Gram);
    UNIT(NanoGram, GenericConverter(1e-09) * Gram);
    UNIT(PicoGram, GenericConverter(1e-12) * Gram);
    UNIT(FemtoGram, GenericConverter(1e-15) * Gram);
    UNIT(AttoGram, GenericConverter(1e-18) * Gram);
    UNIT(ZeptoGram, GenericConverter(1e-21) * Gram);
    UNIT(YoctoGram, GenericConverter(1e-24) * Gram);
    // 14.5939 kg, the slug (14.5939029 kg) rounded to six figures.
    UNIT(Slug, GenericConverter(14.5939) * Kilogram);

    build.SizeRowAndRegisterTag(group_ids::LinearWeight, Quantity<-1, 1, 0, 0, 0, 0, 0>(0.0));
    UNIT(KilogramPerMeter, Kilogram / Meter);
    // The factor is 0.45359237 kg over 0.3048 m, given as one number instead of being divided out
    // from a pound and a foot.
    UNIT(PoundPerFoot, GenericConverter(1.488163943569554) * KilogramPerMeter);

    build.SizeRowAndRegisterTag(group_ids::Time, Quantity<0, 0, 1, 0, 0, 0, 0>(0.0));
    UNIT(Second, GenericConverter(Quantity<0, 0, 1, 0, 0, 0, 0>(1)));
    UNIT(Minute, GenericConverter(60) * Second);
    UNIT(Hour, GenericConverter(3600) * Second);
    // 24 * 3600 = 86400 seconds; the longer calendar units below are counts of this day.
    UNIT(Day, GenericConverter(24) * Hour);
    UNIT(Week, GenericConverter(7) * Day);
    UNIT(Fortnight, GenericConverter(2) * Week);
    // A fixed 30 days, the same length as Month_Full, whatever the calendar month.
    UNIT(Month, GenericConverter(30) * Day);
    UNIT(Month_Hollow, GenericConverter(29) * Day);
    UNIT(Month_Full, GenericConverter(30) * Day);
    // A year without leap days, 31536000 seconds. Decade, Century and Millenium are 10, 100 and
    // 1000 of these, so a Century falls 25 days short of a Century_Julian.
    UNIT(Year, GenericConverter(365) * Day);
    // 97 leap years in 400 give 365 + 97 / 400 = 365.2425 days.
    UNIT(Year_Gregorian, GenericConverter(365.2425) * Day);
    UNIT(Year_Julian, GenericConverter(365.25) * Day);
    // Longer than the tropical year by 0.014173 day, a little over 20 minutes.
    UNIT(SiderealYear, GenericConverter(365.256363) * Day);
    UNIT(TropicalYear, GenericConverter(365.24219) * Day);
    // The Julian year, the annum of astronomy: the same construction as Year_Julian.
    UNIT(Annum, GenericConverter(365.25) * Day);
    UNIT(Decade, GenericConverter(3650) * Day);
    UNIT(Century, GenericConverter(36500) * Day);
    UNIT(Century_Julian, GenericConverter(36525) * Day);
    UNIT(Millenium, GenericConverter(365000) * Day);
    UNIT(Millenium_Gregorian, GenericConverter(365242.5) * Day);
    UNIT(Millenium_Julian, GenericConverter(365250) * Day);
    UNIT(YottaSecond, GenericConverter(1e+24) * Second);
    UNIT(ZettaSecond, GenericConverter(1e+21) * Second);
    UNIT(ExaSecond, GenericConverter(1e+18) * Second);
    UNIT(PetaSecond, GenericConverter(1000000000000000) * Second);
    UNIT(TeraSecond, GenericConverter(1000000000000) * Second);
    UNIT(GigaSecond, GenericConverter(1000000000) * Second);
    UNIT(MegaSecond, GenericConverter(1000000) * Second);
    UNIT(KiloSecond, GenericConverter(1000) * Second);
    UNIT(HectoSecond, GenericConverter(100) * Second);
    UNIT(DecaSecond, GenericConverter(10) * Second);
    UNIT(DeciSecond, GenericConverter(0.1) * Second);
    UNIT(CentiSecond, GenericConverter(0.01) * Second);
    UNIT(MilliSecond, GenericConverter(0.001) * Second);
    UNIT(MicroSecond, GenericConverter(1e-06) * Second);
    UNIT(NanoSecond, GenericConverter(1e-09) * Second);
    UNIT(PicoSecond, GenericConverter(1e-12) * Second);
    UNIT(FemtoSecond, GenericConverter(1e-15) * Second);
    UNIT(AttoSecond, GenericConverter(1e-18) * Second);
    UNIT(ZeptoSecond, GenericConverter(1e-21) * Second);
    UNIT(YoctoSecond, GenericConverter(1e-24) * Second);

    build.SizeRowAndRegisterTag(group_ids::ElectricCurrent, Quantity<0, 0, 0, 1, 0, 0, 0>(0.0));
    UNIT(Ampere, GenericConverter(Quantity<0, 0, 0, 1, 0, 0, 0>(1)));
    // As with seconds above and moles below, each prefixed unit is one multiplication away from
    // the base unit, so no rounding is carried from one prefix to the next.
    UNIT(YottaAmpere, GenericConverter(1e+24) * Ampere);
    UNIT(ZettaAmpere, GenericConverter(1e+21) * Ampere);
    UNIT(ExaAmpere, GenericConverter(1e+18) * Ampere);
    UNIT(PetaAmpere, GenericConverter(1000000000000000) * Ampere);
    UNIT(TeraAmpere, GenericConverter(1000000000000) * Ampere);
    UNIT(GigaAmpere, GenericConverter(1000000000) * Ampere);
    UNIT(MegaAmpere, GenericConverter(1000000) * Ampere);
    UNIT(KiloAmpere, GenericConverter(1000) * Ampere);
    UNIT(HectoAmpere, GenericConverter(100) * Ampere);
    UNIT(DecaAmpere, GenericConverter(10) * Ampere);
    UNIT(DeciAmpere, GenericConverter(0.1) * Ampere);
    UNIT(CentiAmpere, GenericConverter(0.01) * Ampere);
    UNIT(MilliAmpere, GenericConverter(0.001) * Ampere);
    UNIT(MicroAmpere, GenericConverter(1e-06) * Ampere);
    UNIT(NanoAmpere, GenericConverter(1e-09) * Ampere);
    UNIT(PicoAmpere, GenericConverter(1e-12) * Ampere);
    UNIT(FemtoAmpere, GenericConverter(1e-15) * Ampere);
    UNIT(AttoAmpere, GenericConverter(1e-18) * Ampere);
    UNIT(ZeptoAmpere, GenericConverter(1e-21) * Ampere);
    UNIT(YoctoAmpere, GenericConverter(1e-24) * Ampere);

    build.SizeRowAndRegisterTag(group_ids::Temperature, Quantity<0, 0, 0, 0, 1, 0, 0>(0.0));
    UNIT(DegreeKelvin, GenericConverter(Quantity<0, 0, 0, 0, 1, 0, 0>(1)));
    // The offset is the kelvin value of zero on the scale, so 25 degrees Celsius is 25 * 1 +
    // 273.15 = 298.15 K.
    SCALE(DegreeCelsius, 1, 273.15);
    // A Fahrenheit degree is 5/9 K and 0 degrees lies at 459.67 * 5/9 K. Check: 32 * 0.5556 +
    // 255.3722 gives 273.15 K, the freezing point of water.
    SCALE(DegreeFahrenheit, 0.5555555555555556, 255.3722222222222);
    // The same 5/9 K degree as Fahrenheit, but counted from absolute zero, so a plain factor is
    // enough: 491.67 Rankine is 273.15 K.
    UNIT(Rankine, GenericConverter(Quantity<0, 0, 0, 0, 1, 0, 0>(0.5555555555555556)));

    build.SizeRowAndRegisterTag(group_ids::AmountOfSubstance, Quantity<0, 0, 0, 0, 0, 1, 0>(0.0));
    UNIT(Mole, GenericConverter(Quantity<0, 0, 0, 0, 0, 1, 0>(1)));
    UNIT(YottaMole, GenericConverter(1e+24) * Mole);
    UNIT(ZettaMole, GenericConverter(1e+21) * Mole);
    UNIT(ExaMole, GenericConverter(1e+18) * Mole);
    UNIT(PetaMole, GenericConverter(1000000000000000) * Mole);
    UNIT(TeraMole, GenericConverter(1000000000000) * Mole);
    UNIT(GigaMole, GenericConverter(1000000000) * Mole);
    UNIT(MegaMole, GenericConverter(1000000) * Mole);
    UNIT(KiloMole, GenericConverter(1000) * Mole);
    UNIT(HectoMole, GenericConverter(100) * Mole);
    UNIT(DecaMole, GenericConverter(10) * Mole);
    UNIT(DeciMole, GenericConverter(0.1) * Mole);
    UNIT(CentiMole, GenericConverter(0.01) * Mole);
    UNIT(MilliMole, GenericConverter(0.001) * Mole);
    UNIT(MicroMole, GenericConverter(1e-06) * Mole);
    UNIT(NanoMole, GenericConverter(1e-09) * Mole);
    UNIT(PicoMole, GenericConverter(1e-12) * Mole);
    UNIT(FemtoMole, GenericConverter(1e-15) * Mole);
    UNIT(AttoMole, GenericConverter(1e-18) * Mole);
    UNIT(ZeptoMole, GenericConverter(1e-21) * Mole);
    UNIT(YoctoMole, GenericConverter(1e-24) * Mole);

    // Angles have no dimension, so this tag is all zeros, as are those of SolidAngle and PartsPer
    // below. The dimension cannot tell the three apart; the group id does.
    build.SizeRowAndRegisterTag(group_ids::Angle, Quantity<0, 0, 0, 0, 0, 0, 0>(0.0));
    UNIT(Radian, GenericConverter(Quantity<0, 0, 0, 0, 0, 0, 0>(1)));
    UNIT(Degree, GenericConverter(0.017453292519943295) * Radian);
    UNIT(Milliradian, GenericConverter(0.001) * Radian);
    // Pi / 200, so 400 grads make a full turn.
    UNIT(Grad, GenericConverter(0.015707963267948967) * Radian);
    // The three mils divide a full turn differently: 6400 parts here, 6300 for Sweden and 6000 for
    // Ussr.
    UNIT(AngularMil_Nato, GenericConverter(0.0009817477042468104) * Radian);
    UNIT(AngularMil_Sweden, GenericConverter(0.0009973310011396168) * Radian);
    UNIT(AngularMil_Ussr, GenericConverter(0.0010471975511965976) * Radian);
    UNIT(AngleMinute, Degree / GenericConverter(60));
    // Divided from Degree and not from AngleMinute, so only one division is rounded; the result is
    // about 4.848e-06 rad.
    UNIT(AngleSecond, Degree / GenericConverter(3600));
    UNIT(Milliarcsecond, AngleSecond / GenericConverter(1000));

    build.SizeRowAndRegisterTag(group_ids::SolidAngle, Quantity<0, 0, 0, 0, 0, 0, 0>(0.0));
    UNIT(Steradian, GenericConverter(Quantity<0, 0, 0, 0, 0, 0, 0>(1)));

    build.SizeRowAndRegisterTag(group_ids::AreaDensity, Quantity<-2, 1, 0, 0, 0, 0, 0>(0.0));
    UNIT(GramPerSquareMeter, Gram / SquareMeter);
    // With an inch of 0.0254 m this is 0.001 / 0.00064516, about 1.55 kg per square metre.
    UNIT(GramPerSquareInch, Gram / SquareInch);

    build.SizeRowAndRegisterTag(group_ids::Concentration, Quantity<-3, 1, 0, 0, 0, 0, 0>(0.0));
    UNIT(NanogramPerLiter, (GenericConverter(1e-09) * Gram) / Liter);
    // The smaller volume is folded into the number and the divisor stays Liter: a nanogram in 0.1
    // litre is 1e-08 g per litre, in a millilitre 1e-06 and in a microlitre 0.001.
    UNIT(NanogramPerDeciliter, (GenericConverter(1e-08) * Gram) / Liter);
    UNIT(NanogramPerMilliliter, (GenericConverter(1e-06) * Gram) / Liter);
    UNIT(NanogramPerMicroliter, (GenericConverter(0.001) * Gram) / Liter);

    build.SizeRowAndRegisterTag(group_ids::PartsPer, Quantity<0, 0, 0, 0, 0, 0, 0>(0.0));
    // The group counts in parts per million, so this factor is 1 and not 1e-06. A value of 500
    // parts per billion becomes 0.5 here, not a pure fraction.
    UNIT(PartPerMillion, GenericConverter(Quantity<0, 0, 0, 0, 0, 0, 0>(1)));
    UNIT(PartPerBillion, GenericConverter(0.001) * PartPerMillion);

    build.SizeRowAndRegisterTag(group_ids::Voltage, Quantity<2, 1, -3, -1, 0, 0, 0>(0.0));
    // Kilogram square metre per ampere cubed second, which matches the tag's exponents 2, 1, -3,
    // -1. Powers are written as repeated products.
    UNIT(Volt, ((Kilogram * Meter) * Meter) / (((Ampere * Second) * Second) * Second));
    UNIT(Kilovolt, GenericConverter(1000) * Volt);
    UNIT(Microvolt, GenericConverter(1e-06) * Volt);
    UNIT(Millivolt, GenericConverter(0.001) * Volt);

    // The same dimension as Voltage but a group of its own, with its own volt built from the one
    // above.
    build.SizeRowAndRegisterTag(group_ids::ElectricPotential, Quantity<2, 1, -3, -1, 0, 0, 0>(0.0));
    UNIT(Volt_ElectricPotential, GenericConverter(1) * Volt);
    UNIT(Abvolt, GenericConverter(1e-08) * Volt_ElectricPotential);
    // The number is the speed of light in metres per second times 1e-06.
    UNIT(Statvolt, GenericConverter(299.792458) * Volt_ElectricPotential);

    build.SizeRowAndRegisterTag(group_ids::ElectricCharge, Quantity<0, 0, 1, 1, 0, 0, 0>(0.0));
    UNIT(Coulomb, Ampere * Second);
    // 3600 coulombs, which makes the MilliampereHour 3.6 coulombs.
    UNIT(AmpereHour, Ampere * Hour);
    UNIT(MilliampereHour, GenericConverter(0.001) * AmpereHour);
    UNIT(Faraday, GenericConverter(96485.3383) * Coulomb);

    build.SizeRowAndRegisterTag(group_ids::Capacitance, Quantity<-2, -1, 4, 2, 0, 0, 0>(0.0));
    // Subtracting the volt's exponents from the coulomb's gives the tag: length 0 - 2, mass 0 - 1,
    // time 1 + 3, current 1 + 1.
    UNIT(Farad, Coulomb / Volt);
    // A thousand picofarads, so the factor equals NanoFarad's.
    UNIT(KilopicoFarad, GenericConverter(1e-09) * Farad);
    UNIT(YottaFarad, GenericConverter(1e+24) * Farad);
    UNIT(ZettaFarad, GenericConverter(1e+21) * Farad);
    UNIT(ExaFarad, GenericConverter(1e+18) * Farad);
    UNIT(PetaFarad, GenericConverter(1000000000000000) * Farad);
    UNIT(TeraFarad, GenericConverter(1000000000000) * Farad);
    UNIT(GigaFarad, GenericConverter(1000000000) * Farad);
    UNIT(MegaFarad, GenericConverter(1000000) * Farad);
    UNIT(KiloFarad, GenericConverter(1000) * Farad);
    UNIT(HectoFarad, GenericConverter(100) * Farad);
    UNIT(DecaFarad, GenericConverter(10) * Farad);
    UNIT(DeciFarad, GenericConverter(0.1) * Farad);
    UNIT(CentiFarad, GenericConverter(0.01) * Farad);
    UNIT(MilliFarad, GenericConverter(0.001) * Farad);
    UNIT(MicroFarad, GenericConverter(1e-06) * Farad);
    UNIT(NanoFarad, GenericConverter(1e-09) * Farad);
    UNIT(PicoFarad, GenericConverter(1e-12) * Farad);
    UNIT(FemtoFarad, GenericConverter(1e-15) * Farad);
    UNIT(AttoFarad, GenericConverter(1e-18) * Farad);
    UNIT(ZeptoFarad, GenericConverter(1e-21) * Farad);
    UNIT(YoctoFarad, GenericConverter(1e-24) * Farad);
}

}  // namespace torvik::platform::core::units
