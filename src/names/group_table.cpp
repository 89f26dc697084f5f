// Group names: {name, group id, number of units}, in ascending id order. The null-name
// row ends the table.
#include <iterator>

#include "names/name_tables.h"

namespace torvik::platform::core::units {
namespace {

// The ids are consecutive multiples of 0x1000 with no gaps, so the row at index i holds (i + 1) *
// 0x1000: Velocity, at index 39, has 0x28000, and the last group, at index 72, has 0x49000. Rows
// follow the ids and not the names, so Length stands before Area, and a lookup by name needs an
// order of its own. A new group goes before the null-name row, because readers stop there and
// would miss anything after it.
constexpr GroupRecord kGroups[] = {
    {L"Dimensionless", teGroup{0x1000}, 1},
    {L"Length", teGroup{0x2000}, 66},
    {L"Area", teGroup{0x3000}, 52},
    {L"Volume", teGroup{0x4000}, 97},
    {L"Mass", teGroup{0x5000}, 44},
    {L"LinearWeight", teGroup{0x6000}, 2},
    {L"AmountOfSubstance", teGroup{0x7000}, 21},
    {L"Angle", teGroup{0x8000}, 10},
    {L"SolidAngle", teGroup{0x9000}, 1},
    {L"AreaDensity", teGroup{0xA000}, 2},
    {L"Concentration", teGroup{0xB000}, 4},
    {L"PartsPer", teGroup{0xC000}, 2},
    {L"ElectricCurrent", teGroup{0xD000}, 21},
    {L"ElectricCharge", teGroup{0xE000}, 4},
    {L"Capacitance", teGroup{0xF000}, 22},
    {L"BitRate", teGroup{0x10000}, 9},
    {L"Density", teGroup{0x11000}, 11},
    {L"UnitWeight", teGroup{0x12000}, 5},
    {L"Energy", teGroup{0x13000}, 35},
    {L"VolumetricFlowRate", teGroup{0x14000}, 38},
    {L"MassFlowRate", teGroup{0x15000}, 9},
    {L"FlowRatePerStroke", teGroup{0x16000}, 2},
    {L"Force", teGroup{0x17000}, 29},
    {L"LinearForce", teGroup{0x18000}, 10},
    {L"Frequency", teGroup{0x19000}, 9},
    {L"Inductance", teGroup{0x1A000}, 4},
    {L"MagneticFluxDensity", teGroup{0x1B000}, 4},
    {L"MagneticFlux", teGroup{0x1C000}, 2},
    {L"Power", teGroup{0x1D000}, 23},
    {L"PowerPerUnitOfVolume", teGroup{0x1E000}, 3},
    {L"PowerPerUnitOfMass", teGroup{0x1F000}, 1},
    {L"PowerPerUnitOfArea", teGroup{0x20000}, 5},
    {L"Pressure", teGroup{0x21000}, 42},
    {L"ForceScale", teGroup{0x22000}, 3},
    {L"LinearForceScale", teGroup{0x23000}, 3},
    {L"AreaForceScale", teGroup{0x24000}, 3},
    {L"LinearMoment", teGroup{0x25000}, 8},
    {L"ElectricalResistance", teGroup{0x26000}, 6},
    {L"ElectricConductance", teGroup{0x27000}, 2},
    {L"Velocity", teGroup{0x28000}, 22},
    {L"ComputerStorage", teGroup{0x29000}, 21},
    {L"Temperature", teGroup{0x2A000}, 4},
    {L"TemperatureRate", teGroup{0x2B000}, 2},
    {L"Time", teGroup{0x2C000}, 41},
    {L"Torque", teGroup{0x2D000}, 16},
    {L"DynamicViscosity", teGroup{0x2E000}, 5},
    {L"KinematicViscosity", teGroup{0x2F000}, 2},
    {L"Acceleration", teGroup{0x30000}, 3},
    {L"Voltage", teGroup{0x31000}, 4},
    {L"ElectricPotential", teGroup{0x32000}, 3},
    {L"LuminousIntensity", teGroup{0x33000}, 3},
    {L"Illuminance", teGroup{0x34000}, 2},
    {L"LuminousEnergy", teGroup{0x35000}, 2},
    {L"LuminousFlux", teGroup{0x36000}, 2},
    {L"Luminance", teGroup{0x37000}, 3},
    {L"LuminousEmittance", teGroup{0x38000}, 1},
    {L"LuminousEfficacy", teGroup{0x39000}, 1},
    {L"Friction", teGroup{0x3A000}, 5},
    {L"RotationalPointSpringCoefficient", teGroup{0x3B000}, 3},
    {L"RotationalLineSpringCoefficient", teGroup{0x3C000}, 3},
    {L"HeatTransferCoefficient", teGroup{0x3D000}, 2},
    {L"AirflowDensity", teGroup{0x3E000}, 3},
    {L"AirflowDividedByVolume", teGroup{0x3F000}, 3},
    {L"AirflowDividedByPower", teGroup{0x40000}, 3},
    {L"AreaDividedByPower", teGroup{0x41000}, 4},
    {L"MomentScale", teGroup{0x42000}, 3},
    {L"CoefficientOfThermalExpansion", teGroup{0x43000}, 4},
    {L"MagneticFieldIntensity", teGroup{0x44000}, 2},
    {L"ThermalConductivity", teGroup{0x45000}, 8},
    {L"SpecificHeat", teGroup{0x46000}, 6},
    {L"Permeability", teGroup{0x47000}, 2},
    {L"ElectricalResistivity", teGroup{0x48000}, 1},
    {L"SpecificHeatOfVaporization", teGroup{0x49000}, 3},
    {nullptr, teGroup{0}, 0},
};

// std::size counts the terminating row too, hence the + 1. Adding or removing a group without
// changing 73 stops the build. The check covers the number of rows only: the ids, their order and
// the unit counts in the third column are not tested here, so a change to a group's units has to
// be carried into its count by hand.
static_assert(std::size(kGroups) == 73 + 1, "73 groups and the terminating row");

}  // namespace

// The array decays to a pointer and its length is lost, so a caller has to walk the rows until it
// meets the null name. The rows are constant and have static storage, so the pointer stays valid
// for the whole run, is the same on each call and must not be freed. BuiltInNameTables puts it in
// the groups field.
GroupRecord const* GroupTable() noexcept {
    return kGroups;
}

}  // namespace torvik::platform::core::units
