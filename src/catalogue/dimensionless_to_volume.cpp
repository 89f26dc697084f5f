/*
 * Fills the catalogue's groups for pure numbers, lengths, areas and volumes by composing
 * converters instead of listing finished factors. A group is opened with its identifier, the
 * number of units that follow and a zero quantity carrying its dimension, and then its units are
 * stored one by one. Each store hands back a reference that later lines use as an operand, so
 * lengths feed areas, and both feed volumes. An operand therefore has to be stored before the
 * first line that mentions it, whatever order the identifiers have.
 */
#include "units/converters.h"
#include "units/quantity.h"
#include "units/types.h"

#include "catalogue/catalogue_builder.h"
#include "registry/converter_holder.h"

namespace torvik::platform::core::units {

// The units of the groups Dimensionless to Volume, in the order in which they are built. Each keeps
// exactly the operands, nesting and numbers of its definition: every operation rounds once,
// so regrouping one would change its factor's last bits. Every unit is named after itself,
// so that the block reads like its definition table, though most are no other unit's operand.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-variable"
#define UNIT(id, construction) \
    build.Store<GenericConverter>(id, new ConverterHolder(new GenericConverter(construction)))

// Identifiers are the group's number plus a position counted from 1, and in these four groups the
// positions run without gaps up to the count given to Group: lengths go from 0x2001 to 0x2042,
// which is 66 units. A new unit needs a higher count and the next free position. Renumbering would
// break lookups by identifier, such as the one for Meter, 0x2001, in
// CreateMassFlowRateToSpecificHeatOfVaporization.
void CreateDimensionlessToVolume(CatalogueBuilder& build) {
    // Dimensionless
    build.Group(teGroup{0x1000}, 1, Quantity<0, 0, 0, 0, 0, 0, 0>(0.0));
    auto const& Unitless = UNIT(0x1001, GenericConverter(Quantity<0, 0, 0, 0, 0, 0, 0>(1)));

    // Length
    build.Group(teGroup{0x2000}, 66, Quantity<1, 0, 0, 0, 0, 0, 0>(0.0));
    // The anchor of the whole block: factor 1 with a length exponent of 1. The other lengths reach
    // it directly or through another length, and a plain number such as GenericConverter(12) adds
    // no dimension, so the products keep the group's exponent.
    auto const& Meter = UNIT(0x2001, GenericConverter(Quantity<1, 0, 0, 0, 0, 0, 0>(1)));
    // Exactly 0.3048 m. Inch, Yard, Chain, Mile and many areas and volumes are derived from this
    // factor, so a change here moves all of those too.
    auto const& Foot = UNIT(0x2017, GenericConverter(0.3048) * Meter);
    auto const& Foot_Ben = UNIT(0x2018, GenericConverter(0.304799735) * Meter);
    auto const& Foot_Clarke_Cape = UNIT(0x2019, GenericConverter(0.3047972654) * Meter);
    auto const& Foot_Indian = UNIT(0x201A, GenericConverter(0.304799514) * Meter);
    auto const& Foot_Sear = UNIT(0x201B, GenericConverter(0.30479947) * Meter);
    // This is 1200/3937 m, about 0.6 micrometres longer than Foot. The survey units are built on
    // it and must not be switched to Foot, because the difference grows with distance.
    auto const& Foot_US_Survey = UNIT(0x201C, GenericConverter(0.3048006096012192) * Meter);
    // Stored after Foot despite its lower identifier, because it divides Foot: 0.3048 / 12 =
    // 0.0254 m.
    auto const& Inch = UNIT(0x2016, Foot / GenericConverter(12));
    auto const& Yard = UNIT(0x201D, GenericConverter(3) * Foot);
    auto const& Chain = UNIT(0x201E, GenericConverter(66) * Foot);
    auto const& Chain_Engineer = UNIT(0x201F, GenericConverter(100) * Foot);
    // Goes through Chain: 10 * 66 ft = 660 ft, or 201.168 m.
    auto const& Furlong = UNIT(0x2020, GenericConverter(10) * Chain);
    auto const& Mile = UNIT(0x2021, GenericConverter(5280) * Foot);
    // 6082 ft is 1853.7936 m, so this is neither Mile_Nautical_UK, with 6080 ft or 1853.184 m, nor
    // Mile_Nautical_Int, with 1852 m.
    auto const& GeographicalMile = UNIT(0x2022, GenericConverter(6082) * Foot);
    // 5280 survey feet are about 1609.3472 m, some 3 mm more than the 1609.344 m of Mile.
    // Mile_Statute has the same operands and so the same factor, under its own identifier.
    auto const& Mile_US_Survey = UNIT(0x2023, GenericConverter(5280) * Foot_US_Survey);
    auto const& SurveyInch = UNIT(0x203F, Foot_US_Survey / GenericConverter(12));
    auto const& SurveyYard = UNIT(0x2040, GenericConverter(3) * Foot_US_Survey);
    auto const& SurveyRod = UNIT(0x2041, GenericConverter(16.5) * Foot_US_Survey);
    auto const& Mile_Nautical_UK = UNIT(0x2026, GenericConverter(6080) * Foot);
    auto const& Mile_Nautical_Int = UNIT(0x2024, GenericConverter(1852) * Meter);
    auto const& Mile_Statute = UNIT(0x2025, GenericConverter(5280) * Foot_US_Survey);
    // Same factor as MicroMeter further down. The two stay separate entries because each
    // identifier has its own converter.
    auto const& Micron = UNIT(0x2027, GenericConverter(1e-06) * Meter);
    auto const& MicroInch = UNIT(0x2028, GenericConverter(1e-06) * Inch);
    auto const& Angstrom = UNIT(0x2029, GenericConverter(1e-10) * Meter);
    auto const& AstronomicalUnit = UNIT(0x202A, GenericConverter(149597870691) * Meter);
    auto const& Cable = UNIT(0x202B, Mile_Nautical_Int / GenericConverter(10));
    auto const& Cubit = UNIT(0x202C, GenericConverter(18) * Inch);
    // The literal is used as it stands and is not exactly 6 * 0.3048 = 1.8288; the tiny excess
    // also enters SquareFathom and CubicFathom.
    auto const& Fathom = UNIT(0x202D, GenericConverter(1.8288000000000029) * Meter);
    auto const& Hand = UNIT(0x202E, GenericConverter(4) * Inch);
    // The speed of light, 299792458 m/s, times a year of 31557600 s. The number is above 2^53, but
    // a double still holds it exactly because it is even and below 2^54.
    auto const& LightYear = UNIT(0x202F, GenericConverter(9460730472580800) * Meter);
    auto const& Span = UNIT(0x2030, GenericConverter(6) * Inch);
    auto const& Span_Cloth = UNIT(0x2031, GenericConverter(9) * Inch);
    // Depends on AstronomicalUnit, so the two change together: 206264.8062 * 149597870691 m is
    // about 3.0857e16 m.
    auto const& Parsec = UNIT(0x2032, GenericConverter(206264.8062) * AstronomicalUnit);
    auto const& LeagueNautical = UNIT(0x2033, GenericConverter(3) * Mile_Nautical_Int);
    // Three times Mile, 4828.032 m, and not three times the survey-based Mile_Statute.
    auto const& LeagueStatute = UNIT(0x2034, GenericConverter(3) * Mile);
    // A thousandth of an inch, 2.54e-05 m. Mil_SwedenNorway on the next line is 10 km and shares
    // nothing with it but the word.
    auto const& Mil = UNIT(0x2035, GenericConverter(0.001) * Inch);
    auto const& Mil_SwedenNorway = UNIT(0x2036, GenericConverter(10000) * Meter);
    auto const& Link = UNIT(0x2037, Chain / GenericConverter(100));
    // Multiplying by 1 leaves the factor of Foot unchanged but yields a converter of its own,
    // which can be stored under a second identifier. The same device serves for Section, Centare
    // and Peck.
    auto const& Link_RamsdenEngineer = UNIT(0x2038, GenericConverter(1) * Foot);
    auto const& Pace = UNIT(0x2039, GenericConverter(2.5) * Foot);
    auto const& Palm = UNIT(0x203A, GenericConverter(3) * Inch);
    auto const& Rod = UNIT(0x203B, GenericConverter(16.5) * Foot);
    auto const& Rope = UNIT(0x203C, GenericConverter(20) * Foot);
    auto const& Skein = UNIT(0x203D, GenericConverter(360) * Foot);
    auto const& Caliber = UNIT(0x203E, GenericConverter(0.01) * Inch);
    auto const& Bolt = UNIT(0x2042, GenericConverter(36.576) * Meter);
    // The prefixed metres each take one literal times Meter and are not chained through one
    // another, so no prefix inherits the rounding of the one before it.
    auto const& YottaMeter = UNIT(0x2002, GenericConverter(1e+24) * Meter);
    auto const& ZettaMeter = UNIT(0x2003, GenericConverter(1e+21) * Meter);
    auto const& ExaMeter = UNIT(0x2004, GenericConverter(1e+18) * Meter);
    auto const& PetaMeter = UNIT(0x2005, GenericConverter(1000000000000000) * Meter);
    auto const& TeraMeter = UNIT(0x2006, GenericConverter(1000000000000) * Meter);
    auto const& GigaMeter = UNIT(0x2007, GenericConverter(1000000000) * Meter);
    auto const& MegaMeter = UNIT(0x2008, GenericConverter(1000000) * Meter);
    auto const& KiloMeter = UNIT(0x2009, GenericConverter(1000) * Meter);
    auto const& HectoMeter = UNIT(0x200A, GenericConverter(100) * Meter);
    auto const& DecaMeter = UNIT(0x200B, GenericConverter(10) * Meter);
    auto const& DeciMeter = UNIT(0x200C, GenericConverter(0.1) * Meter);
    auto const& CentiMeter = UNIT(0x200D, GenericConverter(0.01) * Meter);
    auto const& MilliMeter = UNIT(0x200E, GenericConverter(0.001) * Meter);
    auto const& MicroMeter = UNIT(0x200F, GenericConverter(1e-06) * Meter);
    auto const& NanoMeter = UNIT(0x2010, GenericConverter(1e-09) * Meter);
    auto const& PicoMeter = UNIT(0x2011, GenericConverter(1e-12) * Meter);
    auto const& FemtoMeter = UNIT(0x2012, GenericConverter(1e-15) * Meter);
    auto const& AttoMeter = UNIT(0x2013, GenericConverter(1e-18) * Meter);
    auto const& ZeptoMeter = UNIT(0x2014, GenericConverter(1e-21) * Meter);
    auto const& YoctoMeter = UNIT(0x2015, GenericConverter(1e-24) * Meter);

    // Area
    build.Group(teGroup{0x3000}, 52, Quantity<2, 0, 0, 0, 0, 0, 0>(0.0));
    // Multiplying converters multiplies their factors and adds their exponents: 1 + 1 gives the
    // length exponent 2 that the group was opened with. A product with any other exponent would
    // not belong in this group.
    auto const& SquareMeter = UNIT(0x3001, Meter * Meter);
    auto const& SquareInch = UNIT(0x3002, Inch * Inch);
    auto const& SquareFoot = UNIT(0x3003, Foot * Foot);
    auto const& SquareYard = UNIT(0x3004, Yard * Yard);
    // Has to come before Acre, which is ten of these: 20.1168 m squared is 404.68564224 m2, so an
    // acre is 4046.8564224 m2.
    auto const& SquareChain = UNIT(0x302C, Chain * Chain);
    auto const& Acre = UNIT(0x3005, GenericConverter(10) * SquareChain);
    auto const& SquareMile = UNIT(0x300A, Mile * Mile);
    auto const& Section = UNIT(0x3006, GenericConverter(1) * SquareMile);
    // The inner parentheses square the survey-based mile first and scale it afterwards. Section
    // uses the international Mile instead, so 36 sections fall about 373 m2 short of one township.
    auto const& Township = UNIT(0x3007, GenericConverter(36) * (Mile_Statute * Mile_Statute));
    auto const& Hectare = UNIT(0x3008, GenericConverter(10000) * SquareMeter);
    auto const& SquareKilometer = UNIT(0x3009, GenericConverter(1000000) * SquareMeter);
    auto const& SquareCentimeter = UNIT(0x300B, GenericConverter(0.0001) * SquareMeter);
    auto const& SquareMillimeter = UNIT(0x300C, GenericConverter(1e-06) * SquareMeter);
    auto const& SquareMil = UNIT(0x302D, Mil * Mil);
    // The factor is pi/4, the share of a square that its inscribed circle covers. With SquareMil
    // at 6.4516e-10 m2 this gives about 5.067e-10 m2, which KiloCircularMil then multiplies by
    // 1000.
    auto const& CircularMil = UNIT(0x300D, GenericConverter(0.7853981633974483) * SquareMil);
    auto const& KiloCircularMil = UNIT(0x300E, GenericConverter(1000) * CircularMil);
    auto const& Are = UNIT(0x300F, GenericConverter(100) * SquareMeter);
    auto const& Barn = UNIT(0x3010, GenericConverter(1e-28) * SquareMeter);
    auto const& Centare = UNIT(0x3011, GenericConverter(1) * SquareMeter);
    auto const& SquareAngstrom = UNIT(0x3012, Angstrom * Angstrom);
    auto const& SquareBolt = UNIT(0x3013, Bolt * Bolt);
    auto const& SquareCable = UNIT(0x3014, Cable * Cable);
    auto const& SquareCaliber = UNIT(0x3015, Caliber * Caliber);
    auto const& SquareCubit = UNIT(0x3016, Cubit * Cubit);
    auto const& SquareDecimeter = UNIT(0x3017, GenericConverter(0.01) * SquareMeter);
    auto const& SquareFathom = UNIT(0x3018, Fathom * Fathom);
    auto const& SquareFurlong = UNIT(0x3019, Furlong * Furlong);
    // The scale has to be squared along with the unit: (1e+09)^2 = 1e+18. SquareMillimicron
    // likewise uses (1e-09)^2 = 1e-18.
    auto const& SquareGigameter = UNIT(0x301A, GenericConverter(1e+18) * SquareMeter);
    auto const& SquareHand = UNIT(0x301B, Hand * Hand);
    auto const& SquareLeagueNautical = UNIT(0x301C, LeagueNautical * LeagueNautical);
    auto const& SquareLeagueStatute = UNIT(0x301D, LeagueStatute * LeagueStatute);
    auto const& SquareLightYear = UNIT(0x301E, LightYear * LightYear);
    auto const& SquareLink = UNIT(0x301F, Link * Link);
    auto const& SquareMicron = UNIT(0x3020, Micron * Micron);
    auto const& SquareMileNautical_UK = UNIT(0x3021, Mile_Nautical_UK * Mile_Nautical_UK);
    auto const& SquareMileStatute = UNIT(0x3022, Mile_Statute * Mile_Statute);
    auto const& SquareMillimicron = UNIT(0x3023, GenericConverter(1e-18) * SquareMeter);
    auto const& SquarePace = UNIT(0x3024, Pace * Pace);
    auto const& SquarePalm = UNIT(0x3025, Palm * Palm);
    auto const& SquareParsec = UNIT(0x3026, Parsec * Parsec);
    auto const& SquarePerch = UNIT(0x3027, Rod * Rod);
    auto const& SquareRope = UNIT(0x3028, Rope * Rope);
    auto const& SquareSkein = UNIT(0x3029, Skein * Skein);
    auto const& SquareSpan = UNIT(0x302A, Span * Span);
    auto const& SquareSurveyFoot = UNIT(0x302B, Foot_US_Survey * Foot_US_Survey);
    auto const& SquareAstronomicalUnit = UNIT(0x302E, AstronomicalUnit * AstronomicalUnit);
    // Equals 43560 square survey feet, given as one literal in square metres. It is about 0.016 m2
    // larger than Acre, which rests on the international foot.
    auto const& SurveyAcre = UNIT(0x302F, GenericConverter(4046.872609874252) * SquareMeter);
    auto const& SquareSurveyYard = UNIT(0x3030, SurveyYard * SurveyYard);
    // An area in spite of the similar Board_foot among the volumes: 0.0254 * 0.3048 = 0.00774192
    // m2, or 12 square inches. Cord is 192 of these, 16 square feet, and is an area as well.
    auto const& Board = UNIT(0x3031, Inch * Foot);
    auto const& Cord = UNIT(0x3032, GenericConverter(192) * Board);
    auto const& SquareMicroinch = UNIT(0x3033, MicroInch * MicroInch);
    auto const& SquareMicrometer = UNIT(0x3034, MicroMeter * MicroMeter);

    // Volume
    build.Group(teGroup{0x4000}, 97, Quantity<3, 0, 0, 0, 0, 0, 0>(0.0));
    // Built first although its identifier is 0x4018, because the litre and the other metric
    // volumes scale it. Cubes in this group multiply the first two operands and then the third.
    auto const& CubicMeter = UNIT(0x4018, (Meter * Meter) * Meter);
    auto const& CubicCentimeter = UNIT(0x4002, GenericConverter(1e-06) * CubicMeter);
    auto const& Liter = UNIT(0x4001, GenericConverter(0.001) * CubicMeter);
    // Scales CubicMeter directly instead of taking 0.001 * Liter, which would round a second time.
    // It has the same operands as CubicCentimeter and so an identical factor.
    auto const& Milliliter = UNIT(0x401C, GenericConverter(1e-06) * CubicMeter);
    auto const& Tablespoon = UNIT(0x4003, GenericConverter(15) * Milliliter);
    auto const& Gallon_Imp = UNIT(0x400E, GenericConverter(4.54609) * Liter);
    auto const& CubicInch = UNIT(0x4017, (Inch * Inch) * Inch);
    // 231 cubic inches, 0.003785411784 m3. The US fluid measures, from the barrel down to the
    // minim, come from this gallon, while the imperial ones come from the 4.54609 litre
    // Gallon_Imp.
    auto const& Gallon_US_fluid = UNIT(0x400F, GenericConverter(231) * CubicInch);
    auto const& Bushel_Imp = UNIT(0x4012, GenericConverter(8) * Gallon_Imp);
    auto const& Bushel_US_dryLevel = UNIT(0x4013, GenericConverter(2150.42) * CubicInch);
    auto const& Bushel_US_dryHeaped = UNIT(0x4014, GenericConverter(1.25) * Bushel_US_dryLevel);
    // The dry gallon is found from the bushel and not the other way round, so Bushel_US_dryLevel
    // must already exist: 2150.42 / 8 = 268.8025 cubic inches, against 231 for the fluid gallon.
    auto const& Gallon_US_dry = UNIT(0x4010, Bushel_US_dryLevel / GenericConverter(8));
    auto const& BeerGallon = UNIT(0x4011, GenericConverter(282) * CubicInch);
    // 4.54609 l / 160 = 28.4130625 ml, whereas the US ounce below is 3.785411784 l / 128 =
    // 29.5735295625 ml. The divisors differ as well as the gallons, so the two chains cannot be
    // merged.
    auto const& FluidOunce_Imp = UNIT(0x4006, Gallon_Imp / GenericConverter(160));
    auto const& FluidOunce_US = UNIT(0x4007, Gallon_US_fluid / GenericConverter(128));
    auto const& Tablespoon_Canadian = UNIT(0x4004, FluidOunce_Imp / GenericConverter(2));
    auto const& Tablespoon_US = UNIT(0x4005, FluidOunce_US / GenericConverter(2));
    auto const& Cup = UNIT(0x4008, GenericConverter(250) * Milliliter);
    auto const& Cup_Canadian = UNIT(0x4009, GenericConverter(8) * FluidOunce_Imp);
    auto const& Cup_US = UNIT(0x400A, GenericConverter(8) * FluidOunce_US);
    auto const& Quart_Imp = UNIT(0x400B, Gallon_Imp / GenericConverter(4));
    auto const& Quart_US_fluid = UNIT(0x400C, Gallon_US_fluid / GenericConverter(4));
    auto const& Quart_US_dry = UNIT(0x400D, Gallon_US_dry / GenericConverter(4));
    auto const& Centiliter = UNIT(0x4015, GenericConverter(0.01) * Liter);
    auto const& CubicFoot = UNIT(0x4016, (Foot * Foot) * Foot);
    auto const& CubicYard = UNIT(0x4019, (Yard * Yard) * Yard);
    // An eighth of the US ounce, about 3.69669 ml. Dram further down takes the rounded literal
    // 3.6967 ml, so the two are close but not equal.
    auto const& FluidDram = UNIT(0x401A, FluidOunce_US / GenericConverter(8));
    auto const& Microliter = UNIT(0x401B, GenericConverter(1e-06) * Liter);
    auto const& Pint_Imp = UNIT(0x401D, Gallon_Imp / GenericConverter(8));
    auto const& Pint_US_fluid = UNIT(0x401E, Gallon_US_fluid / GenericConverter(8));
    auto const& Pint_US_dry = UNIT(0x401F, Gallon_US_dry / GenericConverter(8));
    auto const& Gill_Imp = UNIT(0x4057, GenericConverter(5) * FluidOunce_Imp);
    auto const& Gill_US = UNIT(0x4058, GenericConverter(4) * FluidOunce_US);
    auto const& Teaspoon = UNIT(0x4020, GenericConverter(5) * Milliliter);
    auto const& Teaspoon_Canadian = UNIT(0x4021, FluidOunce_Imp / GenericConverter(6));
    auto const& Teaspoon_US = UNIT(0x4022, FluidOunce_US / GenericConverter(6));
    // Taken from Gill_Imp, which is why the gills stand here despite their high identifiers:
    // 142.0653125 ml / 24 is about 5.919 ml, while the Canadian teaspoon is about 4.736 ml.
    auto const& Teaspoon_Imp = UNIT(0x4023, Gill_Imp / GenericConverter(24));
    auto const& CubicMillimeter = UNIT(0x4024, GenericConverter(1e-09) * CubicMeter);
    auto const& Barrel_Imp = UNIT(0x4025, GenericConverter(36) * Gallon_Imp);
    auto const& Barrel_petroleum = UNIT(0x4026, GenericConverter(42) * Gallon_US_fluid);
    // Counted in level bushels, not gallons: 3.28125 * 2150.42 is about 7056.07 cubic inches, or
    // 115.6 litres.
    auto const& Barrel_US_dry = UNIT(0x4027, GenericConverter(3.28125) * Bushel_US_dryLevel);
    auto const& Barrel_US_fluid = UNIT(0x4028, GenericConverter(31.5) * Gallon_US_fluid);
    auto const& Board_foot = UNIT(0x4029, GenericConverter(144) * CubicInch);
    auto const& Decistere = UNIT(0x402A, GenericConverter(0.1) * CubicMeter);
    auto const& Dekaliter = UNIT(0x402B, GenericConverter(10) * Liter);
    auto const& Dekastere = UNIT(0x402C, GenericConverter(10) * CubicMeter);
    auto const& Dram = UNIT(0x402D, GenericConverter(3.6967e-06) * CubicMeter);
    auto const& Firkin = UNIT(0x402E, GenericConverter(9) * Gallon_US_fluid);
    auto const& CubicAngstrom = UNIT(0x402F, (Angstrom * Angstrom) * Angstrom);
    auto const& CubicAstronomicalUnit =
        UNIT(0x4030, (AstronomicalUnit * AstronomicalUnit) * AstronomicalUnit);
    auto const& CubicBolt = UNIT(0x4031, (Bolt * Bolt) * Bolt);
    auto const& CubicCable = UNIT(0x4032, (Cable * Cable) * Cable);
    auto const& CubicCaliber = UNIT(0x4033, (Caliber * Caliber) * Caliber);
    auto const& CubicChain = UNIT(0x4034, (Chain * Chain) * Chain);
    auto const& CubicCubit = UNIT(0x4035, (Cubit * Cubit) * Cubit);
    auto const& CubicFathom = UNIT(0x4036, (Fathom * Fathom) * Fathom);
    auto const& CubicFurlong = UNIT(0x4037, (Furlong * Furlong) * Furlong);
    // The cube of the prefix, (1e+09)^3 = 1e+27. CubicHectometer follows the same rule with 100^3
    // = 1000000.
    auto const& CubicGigameter = UNIT(0x4038, GenericConverter(1e+27) * CubicMeter);
    auto const& CubicHand = UNIT(0x4039, (Hand * Hand) * Hand);
    auto const& CubicHectometer = UNIT(0x403A, GenericConverter(1000000) * CubicMeter);
    auto const& CubicLeagueNautical =
        UNIT(0x403B, (LeagueNautical * LeagueNautical) * LeagueNautical);
    auto const& CubicLeagueStatute = UNIT(0x403C, (LeagueStatute * LeagueStatute) * LeagueStatute);
    auto const& CubicLightYear = UNIT(0x403D, (LightYear * LightYear) * LightYear);
    auto const& CubicLink = UNIT(0x403E, (Link * Link) * Link);
    auto const& CubicMil = UNIT(0x403F, (Mil * Mil) * Mil);
    auto const& CubicMileNauticalUK =
        UNIT(0x4040, (Mile_Nautical_UK * Mile_Nautical_UK) * Mile_Nautical_UK);
    auto const& CubicMile = UNIT(0x4041, (Mile * Mile) * Mile);
    auto const& CubicMileStatute = UNIT(0x4043, (Mile_Statute * Mile_Statute) * Mile_Statute);
    auto const& CubicMileNauticalInt =
        UNIT(0x4042, (Mile_Nautical_Int * Mile_Nautical_Int) * Mile_Nautical_Int);
    auto const& CubicMillimicron = UNIT(0x4044, GenericConverter(1e-27) * CubicMeter);
    auto const& CubicPace = UNIT(0x4045, (Pace * Pace) * Pace);
    auto const& CubicPalm = UNIT(0x4046, (Palm * Palm) * Palm);
    // About 2.94e+49 m3. A single-precision factor would overflow here, since that type ends near
    // 3.4e+38.
    auto const& CubicParsec = UNIT(0x4047, (Parsec * Parsec) * Parsec);
    auto const& CubicPerch = UNIT(0x4048, (Rod * Rod) * Rod);
    auto const& CubicRope = UNIT(0x4049, (Rope * Rope) * Rope);
    auto const& CubicSkein = UNIT(0x404A, (Skein * Skein) * Skein);
    auto const& CubicSpan = UNIT(0x404B, (Span * Span) * Span);
    auto const& CubicSurveyFoot = UNIT(0x404C, (Foot_US_Survey * Foot_US_Survey) * Foot_US_Survey);
    auto const& CubicDecimeter = UNIT(0x404D, GenericConverter(0.001) * CubicMeter);
    auto const& Tun = UNIT(0x404E, GenericConverter(252) * Gallon_US_fluid);
    auto const& Peck_US_dry = UNIT(0x4050, Bushel_US_dryLevel / GenericConverter(4));
    // Repeats Peck_US_dry with a factor of 1, so the dry peck is stored first although its
    // identifier is one higher.
    auto const& Peck = UNIT(0x404F, GenericConverter(1) * Peck_US_dry);
    auto const& Peck_Imp = UNIT(0x4051, GenericConverter(2) * Gallon_Imp);
    auto const& Minim_Imp = UNIT(0x4052, FluidOunce_Imp / GenericConverter(480));
    auto const& Minim_US = UNIT(0x4053, FluidOunce_US / GenericConverter(480));
    auto const& Kiloliter = UNIT(0x4054, GenericConverter(1000) * Liter);
    // Two barrels of 31.5 gallons make 63 US gallons, so four hogsheads equal the 252 gallons of
    // Tun. The imperial one is 2 * 36 = 72 imperial gallons.
    auto const& Hogshead_US = UNIT(0x4055, GenericConverter(2) * Barrel_US_fluid);
    auto const& Hogshead_Imp = UNIT(0x4056, GenericConverter(2) * Barrel_Imp);
    auto const& CubicSurveyYard = UNIT(0x4059, (SurveyYard * SurveyYard) * SurveyYard);
    auto const& CordFoot = UNIT(0x405A, GenericConverter(16) * CubicFoot);
    // A stack of 8 ft by 4 ft by 4 ft, multiplied strictly from left to right with each number
    // next to its Foot. The result is 128 cubic feet, about 3.6246 m3, or eight times CordFoot.
    auto const& CordFirewood =
        UNIT(0x405B,
             ((((GenericConverter(8) * Foot) * GenericConverter(4)) * Foot) * GenericConverter(4)) *
                 Foot);
    auto const& RegisterTon = UNIT(0x405C, GenericConverter(100) * CubicFoot);
    // An area times a depth, so the exponents 2 + 1 give a volume: 4046.8564224 m2 * 0.3048 m is
    // about 1233.48 m3. AcreInch is a twelfth of that, about 102.79 m3.
    auto const& AcreFoot =
        UNIT(0x405D, ((GenericConverter(1) * Acre) * GenericConverter(1)) * Foot);
    auto const& AcreInch =
        UNIT(0x405E, ((GenericConverter(1) * Acre) * GenericConverter(1)) * Inch);
    auto const& CubicMicroinch = UNIT(0x405F, (MicroInch * MicroInch) * MicroInch);
    auto const& CubicMicrometer = UNIT(0x4060, (MicroMeter * MicroMeter) * MicroMeter);
    auto const& CubicKilometer = UNIT(0x4061, (KiloMeter * KiloMeter) * KiloMeter);
}

#undef UNIT
#pragma GCC diagnostic pop

}  // namespace torvik::platform::core::units
