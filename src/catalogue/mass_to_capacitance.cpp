/*
 * Builds one block of a unit catalogue, running from mass and time through current, temperature
 * and angle to voltage, charge and capacitance. Each group is opened with an id, a unit count and
 * a zero quantity of its dimension, and its units are then stored one by one. Base units wrap a
 * Quantity of 1, while most others are products or quotients of units stored before them, so the
 * converter arithmetic carries factor and dimension together. The stored references serve as those
 * operands, which fixes the order: a unit has to follow everything it is made of.
 */
#include "units/converters.h"
#include "units/quantity.h"
#include "units/types.h"

#include "catalogue/catalogue_builder.h"
#include "registry/converter_holder.h"

namespace torvik::platform::core::units {

// The units of the groups Mass to Capacitance, in the order in which they are built. Each keeps
// exactly the operands, nesting and numbers of its definition: every operation rounds once,
// so regrouping one would change its factor's last bits. Every unit is named after itself,
// so that the block reads like its definition table, though most are no other unit's operand.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-variable"
#define UNIT(id, construction) \
    build.Store<GenericConverter>(id, new ConverterHolder(new GenericConverter(construction)))

// The builder must already hold units 0x2001, 0x3001, 0x3002 and 0x4001. The first six Quantity
// parameters are the exponents of length, mass, time, current, temperature and amount of
// substance; the seventh stays 0 throughout. In each group the count passed to Group equals the
// number of units stored, and the ids fill the range from group id plus 1 without gaps: the 44
// mass units end at 0x5000 + 44 = 0x502C. Adding or removing a unit therefore means changing the
// count as well. Ids do not follow build order, so never derive one from a line's position.
void CreateMassToCapacitance(CatalogueBuilder& build) {
    // Operands from earlier blocks
    auto const& Meter = build.Unit(0x2001);
    // The two areas are needed only by AreaDensity and the liter only by Concentration, whereas
    // Meter goes into both LinearWeight and Volt.
    auto const& SquareMeter = build.Unit(0x3001);
    auto const& SquareInch = build.Unit(0x3002);
    auto const& Liter = build.Unit(0x4001);

    // Mass
    build.Group(teGroup{0x5000}, 44, Quantity<0, 1, 0, 0, 0, 0, 0>(0.0));
    // The kilogram, not the gram, is the base here, so mass factors come out in kilograms. UNIT
    // puts the finished expression into a heap-allocated GenericConverter, wraps it in a
    // ConverterHolder and hands that to the builder; nothing in this function deletes either
    // object.
    auto const& Kilogram = UNIT(0x5001, GenericConverter(Quantity<0, 1, 0, 0, 0, 0, 0>(1)));
    // Every unit defined through Gram inherits this 0.001, so its literal is in grams while its
    // resulting factor is in kilograms.
    auto const& Gram = UNIT(0x5002, GenericConverter(0.001) * Kilogram);
    // The avoirdupois and troy systems share this grain, which makes it the root of both pounds
    // and of the units derived from them. A change here moves all of those, but not Pound, which
    // is defined straight from Gram.
    auto const& Grain = UNIT(0x5027, GenericConverter(0.06479891) * Gram);
    auto const& PearlGrain = UNIT(0x5028, GenericConverter(0.05) * Gram);
    auto const& Pound = UNIT(0x5016, GenericConverter(453.59237) * Gram);
    // 7000 × 0.06479891 g is 453.59237 g, the same mass as Pound. It is reached through an extra
    // multiplication, so the two factors may differ in the last bits and should not be merged or
    // compared for exact equality.
    auto const& Pound_Avoirdupois = UNIT(0x5017, GenericConverter(7000) * Grain);
    auto const& Pound_Troy = UNIT(0x5018, GenericConverter(5760) * Grain);
    auto const& Ounce_Avoirdupois = UNIT(0x5019, Pound_Avoirdupois / GenericConverter(16));
    // The troy pound has 12 ounces against 16 for the avoirdupois one. The troy ounce is thus
    // 373.2417216 / 12 = 31.1034768 g, heavier than the avoirdupois ounce of 453.59237 / 16 =
    // 28.349523125 g, although the troy pound is the lighter pound.
    auto const& Ounce_Troy = UNIT(0x501A, Pound_Troy / GenericConverter(12));
    auto const& Stone = UNIT(0x501B, GenericConverter(14) * Pound_Avoirdupois);
    auto const& ShortTon = UNIT(0x501C, GenericConverter(2000) * Pound_Avoirdupois);
    auto const& LongTon = UNIT(0x501D, GenericConverter(2240) * Pound_Avoirdupois);
    // Equal in size to MegaGram below, 1000 kg being 1000000 g, but with its own id and its own
    // route from the base unit.
    auto const& MetricTon = UNIT(0x502C, GenericConverter(1000) * Kilogram);
    auto const& Carat = UNIT(0x501E, GenericConverter(3) * Grain);
    auto const& Carat_Metric = UNIT(0x501F, GenericConverter(0.2) * Gram);
    auto const& Dram_Avoidupois = UNIT(0x5020, GenericConverter(27) * Grain);
    auto const& Dram_Troy = UNIT(0x5021, GenericConverter(60) * Grain);
    // 31.1034768 g / 20 gives 1.55517384 g, which is 24 grains.
    auto const& Pennyweight = UNIT(0x5022, Ounce_Troy / GenericConverter(20));
    auto const& Tael = UNIT(0x5023, GenericConverter(50) * Gram);
    // Three eighths of a troy ounce is 180 grains, or about 11.664 g.
    auto const& Tola = UNIT(0x5024, GenericConverter(0.375) * Ounce_Troy);
    auto const& Hundredweight_Long = UNIT(0x5025, GenericConverter(112) * Pound_Avoirdupois);
    auto const& Hundredweight_Short = UNIT(0x5026, GenericConverter(100) * Pound_Avoirdupois);
    auto const& Dalton = UNIT(0x5029, GenericConverter(1.6609021e-27) * Kilogram);
    auto const& Kilodalton = UNIT(0x502A, GenericConverter(1000) * Dalton);
    // The prefix ladder has no kilo step, because Kilogram already exists as the base unit 0x5001.
    auto const& YottaGram = UNIT(0x5003, GenericConverter(1e+24) * Gram);
    auto const& ZettaGram = UNIT(0x5004, GenericConverter(1e+21) * Gram);
    auto const& ExaGram = UNIT(0x5005, GenericConverter(1e+18) * Gram);
    // The integer literals in these ladders stop at 10^15, which is below 2^53 and so exact as a
    // double. Larger powers are written as floating-point literals.
    auto const& PetaGram = UNIT(0x5006, GenericConverter(1000000000000000) * Gram);
    auto const& TeraGram = UNIT(0x5007, GenericConverter(1000000000000) * Gram);
    auto const& GigaGram = UNIT(0x5008, GenericConverter(1000000000) * Gram);
    auto const& MegaGram = UNIT(0x5009, GenericConverter(1000000) * Gram);
    auto const& HectoGram = UNIT(0x500A, GenericConverter(100) * Gram);
    auto const& DecaGram = UNIT(0x500B, GenericConverter(10) * Gram);
    auto const& DeciGram = UNIT(0x500C, GenericConverter(0.1) * Gram);
    auto const& CentiGram = UNIT(0x500D, GenericConverter(0.01) * Gram);
    auto const& MilliGram = UNIT(0x500E, GenericConverter(0.001) * Gram);
    auto const& MicroGram = UNIT(0x500F, GenericConverter(1e-06) * Gram);
    auto const& NanoGram = UNIT(0x5010, GenericConverter(1e-09) * Gram);
    auto const& PicoGram = UNIT(0x5011, GenericConverter(1e-12) * Gram);
    auto const& FemtoGram = UNIT(0x5012, GenericConverter(1e-15) * Gram);
    auto const& AttoGram = UNIT(0x5013, GenericConverter(1e-18) * Gram);
    auto const& ZeptoGram = UNIT(0x5014, GenericConverter(1e-21) * Gram);
    auto const& YoctoGram = UNIT(0x5015, GenericConverter(1e-24) * Gram);
    auto const& Slug = UNIT(0x502B, GenericConverter(14.5939) * Kilogram);

    // LinearWeight
    build.Group(teGroup{0x6000}, 2, Quantity<-1, 1, 0, 0, 0, 0, 0>(0.0));
    auto const& KilogramPerMeter = UNIT(0x6001, Kilogram / Meter);
    // The factor is the pound over the foot in metric terms: 0.45359237 kg / 0.3048 m =
    // 1.488163943569554 kg/m. It is a literal because no foot is among the operands fetched above.
    auto const& PoundPerFoot = UNIT(0x6002, GenericConverter(1.488163943569554) * KilogramPerMeter);

    // Time
    build.Group(teGroup{0x2C000}, 41, Quantity<0, 0, 1, 0, 0, 0, 0>(0.0));
    auto const& Second = UNIT(0x2C001, GenericConverter(Quantity<0, 0, 1, 0, 0, 0, 0>(1)));
    auto const& Minute = UNIT(0x2C016, GenericConverter(60) * Second);
    // Taken directly from Second rather than from Minute, so changing Minute would not affect
    // Hour, Day or the longer units.
    auto const& Hour = UNIT(0x2C017, GenericConverter(3600) * Second);
    auto const& Day = UNIT(0x2C018, GenericConverter(24) * Hour);
    auto const& Week = UNIT(0x2C019, GenericConverter(7) * Day);
    auto const& Fortnight = UNIT(0x2C01A, GenericConverter(2) * Week);
    // Month and Month_Full are both 30 days and Month_Hollow is 29. They are fixed lengths that
    // take no account of the calendar.
    auto const& Month = UNIT(0x2C01B, GenericConverter(30) * Day);
    auto const& Month_Hollow = UNIT(0x2C01C, GenericConverter(29) * Day);
    auto const& Month_Full = UNIT(0x2C01D, GenericConverter(30) * Day);
    // The plain year is exactly 365 days, or 31536000 s, with no leap days. The variants below
    // differ only in mean length: the Gregorian year is 31556952 s and the Julian 31557600 s.
    auto const& Year = UNIT(0x2C01E, GenericConverter(365) * Day);
    auto const& Year_Gregorian = UNIT(0x2C01F, GenericConverter(365.2425) * Day);
    auto const& Year_Julian = UNIT(0x2C020, GenericConverter(365.25) * Day);
    auto const& SiderealYear = UNIT(0x2C021, GenericConverter(365.256363) * Day);
    auto const& TropicalYear = UNIT(0x2C022, GenericConverter(365.24219) * Day);
    // The Julian year, the annum of astronomy: the same construction as Year_Julian.
    auto const& Annum = UNIT(0x2C023, GenericConverter(365.25) * Day);
    // Decade, Century and Millenium are multiples of the 365-day Year, so ten years are 3650 days.
    // Only the variants with a calendar suffix include leap days, as in 1000 × 365.2425 = 365242.5
    // days.
    auto const& Decade = UNIT(0x2C024, GenericConverter(3650) * Day);
    auto const& Century = UNIT(0x2C025, GenericConverter(36500) * Day);
    auto const& Century_Julian = UNIT(0x2C026, GenericConverter(36525) * Day);
    auto const& Millenium = UNIT(0x2C027, GenericConverter(365000) * Day);
    auto const& Millenium_Gregorian = UNIT(0x2C028, GenericConverter(365242.5) * Day);
    auto const& Millenium_Julian = UNIT(0x2C029, GenericConverter(365250) * Day);
    auto const& YottaSecond = UNIT(0x2C002, GenericConverter(1e+24) * Second);
    auto const& ZettaSecond = UNIT(0x2C003, GenericConverter(1e+21) * Second);
    auto const& ExaSecond = UNIT(0x2C004, GenericConverter(1e+18) * Second);
    auto const& PetaSecond = UNIT(0x2C005, GenericConverter(1000000000000000) * Second);
    auto const& TeraSecond = UNIT(0x2C006, GenericConverter(1000000000000) * Second);
    auto const& GigaSecond = UNIT(0x2C007, GenericConverter(1000000000) * Second);
    auto const& MegaSecond = UNIT(0x2C008, GenericConverter(1000000) * Second);
    auto const& KiloSecond = UNIT(0x2C009, GenericConverter(1000) * Second);
    auto const& HectoSecond = UNIT(0x2C00A, GenericConverter(100) * Second);
    auto const& DecaSecond = UNIT(0x2C00B, GenericConverter(10) * Second);
    auto const& DeciSecond = UNIT(0x2C00C, GenericConverter(0.1) * Second);
    auto const& CentiSecond = UNIT(0x2C00D, GenericConverter(0.01) * Second);
    auto const& MilliSecond = UNIT(0x2C00E, GenericConverter(0.001) * Second);
    auto const& MicroSecond = UNIT(0x2C00F, GenericConverter(1e-06) * Second);
    auto const& NanoSecond = UNIT(0x2C010, GenericConverter(1e-09) * Second);
    auto const& PicoSecond = UNIT(0x2C011, GenericConverter(1e-12) * Second);
    auto const& FemtoSecond = UNIT(0x2C012, GenericConverter(1e-15) * Second);
    auto const& AttoSecond = UNIT(0x2C013, GenericConverter(1e-18) * Second);
    auto const& ZeptoSecond = UNIT(0x2C014, GenericConverter(1e-21) * Second);
    auto const& YoctoSecond = UNIT(0x2C015, GenericConverter(1e-24) * Second);

    // ElectricCurrent
    build.Group(teGroup{0xD000}, 21, Quantity<0, 0, 0, 1, 0, 0, 0>(0.0));
    auto const& Ampere = UNIT(0xD001, GenericConverter(Quantity<0, 0, 0, 1, 0, 0, 0>(1)));
    auto const& YottaAmpere = UNIT(0xD002, GenericConverter(1e+24) * Ampere);
    auto const& ZettaAmpere = UNIT(0xD003, GenericConverter(1e+21) * Ampere);
    auto const& ExaAmpere = UNIT(0xD004, GenericConverter(1e+18) * Ampere);
    auto const& PetaAmpere = UNIT(0xD005, GenericConverter(1000000000000000) * Ampere);
    auto const& TeraAmpere = UNIT(0xD006, GenericConverter(1000000000000) * Ampere);
    auto const& GigaAmpere = UNIT(0xD007, GenericConverter(1000000000) * Ampere);
    auto const& MegaAmpere = UNIT(0xD008, GenericConverter(1000000) * Ampere);
    auto const& KiloAmpere = UNIT(0xD009, GenericConverter(1000) * Ampere);
    auto const& HectoAmpere = UNIT(0xD00A, GenericConverter(100) * Ampere);
    auto const& DecaAmpere = UNIT(0xD00B, GenericConverter(10) * Ampere);
    auto const& DeciAmpere = UNIT(0xD00C, GenericConverter(0.1) * Ampere);
    auto const& CentiAmpere = UNIT(0xD00D, GenericConverter(0.01) * Ampere);
    auto const& MilliAmpere = UNIT(0xD00E, GenericConverter(0.001) * Ampere);
    auto const& MicroAmpere = UNIT(0xD00F, GenericConverter(1e-06) * Ampere);
    auto const& NanoAmpere = UNIT(0xD010, GenericConverter(1e-09) * Ampere);
    auto const& PicoAmpere = UNIT(0xD011, GenericConverter(1e-12) * Ampere);
    auto const& FemtoAmpere = UNIT(0xD012, GenericConverter(1e-15) * Ampere);
    auto const& AttoAmpere = UNIT(0xD013, GenericConverter(1e-18) * Ampere);
    auto const& ZeptoAmpere = UNIT(0xD014, GenericConverter(1e-21) * Ampere);
    auto const& YoctoAmpere = UNIT(0xD015, GenericConverter(1e-24) * Ampere);

    // Temperature
    build.Group(teGroup{0x2A000}, 4, Quantity<0, 0, 0, 0, 1, 0, 0>(0.0));
    auto const& DegreeKelvin = UNIT(0x2A001, GenericConverter(Quantity<0, 0, 0, 0, 1, 0, 0>(1)));
    // Celsius needs an offset as well as a scale, so it is stored as a LinearConverter and
    // bypasses UNIT, which is fixed to GenericConverter. The second quantity is the kelvin
    // temperature at the scale's zero: 0 °C is 273.15 K.
    auto const& DegreeCelsius = build.Store<LinearConverter>(
        0x2A002,
        new ConverterHolder(new LinearConverter(Quantity<0, 0, 0, 0, 1, 0, 0>(1),
                                                Quantity<0, 0, 0, 0, 1, 0, 0>(273.15))));
    // The scale is 5/9 and the offset is 0 °F in kelvin, 459.67 × 5/9 = 255.3722. As a check, 212
    // °F gives 117.7778 + 255.3722 = 373.15 K. The two numbers belong together, so change neither
    // alone.
    auto const& DegreeFahrenheit = build.Store<LinearConverter>(
        0x2A003,
        new ConverterHolder(new LinearConverter(Quantity<0, 0, 0, 0, 1, 0, 0>(0.5555555555555556),
                                                Quantity<0, 0, 0, 0, 1, 0, 0>(255.3722222222222))));
    // Rankine has the Fahrenheit step but starts at absolute zero, so a pure factor is enough:
    // 491.67 × 5/9 = 273.15 K.
    auto const& Rankine =
        UNIT(0x2A004, GenericConverter(Quantity<0, 0, 0, 0, 1, 0, 0>(0.5555555555555556)));

    // AmountOfSubstance
    build.Group(teGroup{0x7000}, 21, Quantity<0, 0, 0, 0, 0, 1, 0>(0.0));
    auto const& Mole = UNIT(0x7001, GenericConverter(Quantity<0, 0, 0, 0, 0, 1, 0>(1)));
    auto const& YottaMole = UNIT(0x7002, GenericConverter(1e+24) * Mole);
    auto const& ZettaMole = UNIT(0x7003, GenericConverter(1e+21) * Mole);
    auto const& ExaMole = UNIT(0x7004, GenericConverter(1e+18) * Mole);
    auto const& PetaMole = UNIT(0x7005, GenericConverter(1000000000000000) * Mole);
    auto const& TeraMole = UNIT(0x7006, GenericConverter(1000000000000) * Mole);
    auto const& GigaMole = UNIT(0x7007, GenericConverter(1000000000) * Mole);
    auto const& MegaMole = UNIT(0x7008, GenericConverter(1000000) * Mole);
    auto const& KiloMole = UNIT(0x7009, GenericConverter(1000) * Mole);
    auto const& HectoMole = UNIT(0x700A, GenericConverter(100) * Mole);
    auto const& DecaMole = UNIT(0x700B, GenericConverter(10) * Mole);
    auto const& DeciMole = UNIT(0x700C, GenericConverter(0.1) * Mole);
    auto const& CentiMole = UNIT(0x700D, GenericConverter(0.01) * Mole);
    auto const& MilliMole = UNIT(0x700E, GenericConverter(0.001) * Mole);
    auto const& MicroMole = UNIT(0x700F, GenericConverter(1e-06) * Mole);
    auto const& NanoMole = UNIT(0x7010, GenericConverter(1e-09) * Mole);
    auto const& PicoMole = UNIT(0x7011, GenericConverter(1e-12) * Mole);
    auto const& FemtoMole = UNIT(0x7012, GenericConverter(1e-15) * Mole);
    auto const& AttoMole = UNIT(0x7013, GenericConverter(1e-18) * Mole);
    auto const& ZeptoMole = UNIT(0x7014, GenericConverter(1e-21) * Mole);
    auto const& YoctoMole = UNIT(0x7015, GenericConverter(1e-24) * Mole);

    // Angle
    build.Group(teGroup{0x8000}, 10, Quantity<0, 0, 0, 0, 0, 0, 0>(0.0));
    // Angles have all exponents zero, as do SolidAngle and PartsPer. The dimension therefore
    // cannot tell these three groups apart; only the group and unit ids do.
    auto const& Radian = UNIT(0x8001, GenericConverter(Quantity<0, 0, 0, 0, 0, 0, 0>(1)));
    // This is π/180, and Grad below is π/200.
    auto const& Degree = UNIT(0x8002, GenericConverter(0.017453292519943295) * Radian);
    auto const& Milliradian = UNIT(0x8003, GenericConverter(0.001) * Radian);
    auto const& Grad = UNIT(0x8004, GenericConverter(0.015707963267948967) * Radian);
    // The three mils divide the full circle differently: 2π/6400 for Nato, 2π/6300 for Sweden and
    // 2π/6000 for Ussr.
    auto const& AngularMil_Nato = UNIT(0x8005, GenericConverter(0.0009817477042468104) * Radian);
    auto const& AngularMil_Sweden = UNIT(0x8006, GenericConverter(0.0009973310011396168) * Radian);
    auto const& AngularMil_Ussr = UNIT(0x8007, GenericConverter(0.0010471975511965976) * Radian);
    auto const& AngleMinute = UNIT(0x8008, Degree / GenericConverter(60));
    // Divides Degree by 3600 instead of AngleMinute by 60, so the value is rounded once from
    // Degree. Milliarcsecond continues from this result.
    auto const& AngleSecond = UNIT(0x8009, Degree / GenericConverter(3600));
    auto const& Milliarcsecond = UNIT(0x800A, AngleSecond / GenericConverter(1000));

    // SolidAngle
    build.Group(teGroup{0x9000}, 1, Quantity<0, 0, 0, 0, 0, 0, 0>(0.0));
    auto const& Steradian = UNIT(0x9001, GenericConverter(Quantity<0, 0, 0, 0, 0, 0, 0>(1)));

    // AreaDensity
    build.Group(teGroup{0xA000}, 2, Quantity<-2, 1, 0, 0, 0, 0, 0>(0.0));
    auto const& GramPerSquareMeter = UNIT(0xA001, Gram / SquareMeter);
    auto const& GramPerSquareInch = UNIT(0xA002, Gram / SquareInch);

    // Concentration
    build.Group(teGroup{0xB000}, 4, Quantity<-3, 1, 0, 0, 0, 0, 0>(0.0));
    auto const& NanogramPerLiter = UNIT(0xB001, (GenericConverter(1e-09) * Gram) / Liter);
    // The volume prefix is folded into the mass, so each unit in this group divides by the same
    // Liter. For this one, 1e-9 g in 0.1 L is 1e-8 g/L; a microliter likewise turns 1e-9 g into
    // 0.001 g/L.
    auto const& NanogramPerDeciliter = UNIT(0xB002, (GenericConverter(1e-08) * Gram) / Liter);
    auto const& NanogramPerMilliliter = UNIT(0xB003, (GenericConverter(1e-06) * Gram) / Liter);
    auto const& NanogramPerMicroliter = UNIT(0xB004, (GenericConverter(0.001) * Gram) / Liter);

    // PartsPer
    build.Group(teGroup{0xC000}, 2, Quantity<0, 0, 0, 0, 0, 0, 0>(0.0));
    // One part per million is stored as 1, not as 1e-6, so factors in this group count millionths.
    // A part per billion is accordingly 0.001.
    auto const& PartPerMillion = UNIT(0xC001, GenericConverter(Quantity<0, 0, 0, 0, 0, 0, 0>(1)));
    auto const& PartPerBillion = UNIT(0xC002, GenericConverter(0.001) * PartPerMillion);

    // Voltage
    build.Group(teGroup{0x31000}, 4, Quantity<2, 1, -3, -1, 0, 0, 0>(0.0));
    // Spells out kg·m²/(A·s³), which yields the exponents <2, 1, -3, -1> declared for the group.
    // It needs Ampere and Second, so Voltage cannot move above the Time or ElectricCurrent groups.
    auto const& Volt =
        UNIT(0x31001, ((Kilogram * Meter) * Meter) / (((Ampere * Second) * Second) * Second));
    auto const& Kilovolt = UNIT(0x31002, GenericConverter(1000) * Volt);
    auto const& Microvolt = UNIT(0x31003, GenericConverter(1e-06) * Volt);
    auto const& Millivolt = UNIT(0x31004, GenericConverter(0.001) * Volt);

    // ElectricPotential
    build.Group(teGroup{0x32000}, 3, Quantity<2, 1, -3, -1, 0, 0, 0>(0.0));
    // ElectricPotential has the same dimension as Voltage but is a separate group. Multiplying by
    // 1 gives the volt a second converter under its own id, and the other units of this group
    // build on that one.
    auto const& Volt_ElectricPotential = UNIT(0x32001, GenericConverter(1) * Volt);
    auto const& Abvolt = UNIT(0x32002, GenericConverter(1e-08) * Volt_ElectricPotential);
    auto const& Statvolt = UNIT(0x32003, GenericConverter(299.792458) * Volt_ElectricPotential);

    // ElectricCharge
    build.Group(teGroup{0xE000}, 4, Quantity<0, 0, 1, 1, 0, 0, 0>(0.0));
    auto const& Coulomb = UNIT(0xE001, Ampere * Second);
    // One ampere for 3600 s is 3600 C, so MilliampereHour comes to 3.6 C.
    auto const& AmpereHour = UNIT(0xE002, Ampere * Hour);
    auto const& MilliampereHour = UNIT(0xE003, GenericConverter(0.001) * AmpereHour);
    auto const& Faraday = UNIT(0xE004, GenericConverter(96485.3383) * Coulomb);

    // Capacitance
    build.Group(teGroup{0xF000}, 22, Quantity<-2, -1, 4, 2, 0, 0, 0>(0.0));
    // Subtracting the exponents of Volt from those of Coulomb gives <0-2, 0-1, 1+3, 1+1> = <-2,
    // -1, 4, 2>, the dimension declared for the group. This dependency is why Capacitance comes
    // last, after Voltage and ElectricCharge, even though its id is lower than Voltage's.
    auto const& Farad = UNIT(0xF001, Coulomb / Volt);
    // A thousand picofarads are 1000 × 1e-12 = 1e-9 F, the same construction as NanoFarad below.
    // The two keep separate ids, so both entries count towards the group's 22.
    auto const& KilopicoFarad = UNIT(0xF016, GenericConverter(1e-09) * Farad);
    auto const& YottaFarad = UNIT(0xF002, GenericConverter(1e+24) * Farad);
    auto const& ZettaFarad = UNIT(0xF003, GenericConverter(1e+21) * Farad);
    auto const& ExaFarad = UNIT(0xF004, GenericConverter(1e+18) * Farad);
    auto const& PetaFarad = UNIT(0xF005, GenericConverter(1000000000000000) * Farad);
    auto const& TeraFarad = UNIT(0xF006, GenericConverter(1000000000000) * Farad);
    auto const& GigaFarad = UNIT(0xF007, GenericConverter(1000000000) * Farad);
    auto const& MegaFarad = UNIT(0xF008, GenericConverter(1000000) * Farad);
    auto const& KiloFarad = UNIT(0xF009, GenericConverter(1000) * Farad);
    auto const& HectoFarad = UNIT(0xF00A, GenericConverter(100) * Farad);
    auto const& DecaFarad = UNIT(0xF00B, GenericConverter(10) * Farad);
    auto const& DeciFarad = UNIT(0xF00C, GenericConverter(0.1) * Farad);
    auto const& CentiFarad = UNIT(0xF00D, GenericConverter(0.01) * Farad);
    auto const& MilliFarad = UNIT(0xF00E, GenericConverter(0.001) * Farad);
    auto const& MicroFarad = UNIT(0xF00F, GenericConverter(1e-06) * Farad);
    auto const& NanoFarad = UNIT(0xF010, GenericConverter(1e-09) * Farad);
    auto const& PicoFarad = UNIT(0xF011, GenericConverter(1e-12) * Farad);
    auto const& FemtoFarad = UNIT(0xF012, GenericConverter(1e-15) * Farad);
    auto const& AttoFarad = UNIT(0xF013, GenericConverter(1e-18) * Farad);
    auto const& ZeptoFarad = UNIT(0xF014, GenericConverter(1e-21) * Farad);
    auto const& YoctoFarad = UNIT(0xF015, GenericConverter(1e-24) * Farad);
}

#undef UNIT
#pragma GCC diagnostic pop

}  // namespace torvik::platform::core::units
