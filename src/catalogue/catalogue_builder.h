#pragma once

#include <cstddef>
#include <vector>

#include "units/converters.h"
#include "units/quantity.h"
#include "units/types.h"
#include "units/units_config.h"

#include "registry/converter_holder.h"
#include "registry/units_config_access.h"

namespace torvik::platform::core::units {

// What the catalogue's group blocks need of the registry under construction. The blocks live in
// a few translation units, since one function of all 807 units takes minutes to optimise, so a
// block reads the operands of earlier blocks back from their cells.
class CatalogueBuilder {
public:
    using ConverterTable = std::vector<std::vector<ConverterHolder*>>;
    // A temperature scale's degree as a plain operand. Only the registry can read a scale's
    // factor, so it supplies this.
    using IntervalFunction = GenericConverter (*)(LinearConverter const& scale);

    CatalogueBuilder(UnitsConfig& config, ConverterTable& table, IntervalFunction interval)
        : m_config(config), m_table(table), m_interval(interval) {}

    CatalogueBuilder(CatalogueBuilder const&) = delete;
    CatalogueBuilder& operator=(CatalogueBuilder const&) = delete;

    // Sizes the group's row, its cells null until their units are stored, and registers the
    // group's dimension tag.
    template <int L, int M, int T, int I, int K, int N, int J>
    void Group(teGroup group, std::size_t units, Quantity<L, M, T, I, K, N, J> tag) {
        m_table[Row(group)].resize(units);
        UnitsConfigAccess::RegisterUnitGroup(m_config, tag, group);
    }

    // Puts a new unit's holder into the cell of its id and hands back the stored converter,
    // which the units built on it take as their operand.
    template <class Converter>
    Converter const& Store(int id, ConverterHolder* holder) {
        m_table[Row(id)][Cell(id)] = holder;
        return static_cast<Converter const&>(*holder->m_converter);
    }

    // The converter stored for a unit of an earlier block.
    template <class Converter = GenericConverter>
    Converter const& Unit(int id) const {
        return static_cast<Converter const&>(*m_table[Row(id)][Cell(id)]->m_converter);
    }

    // The degree of a temperature scale, without its zero point: its factor and tag only.
    GenericConverter Interval(LinearConverter const& scale) const { return m_interval(scale); }

private:
    static std::size_t Row(int id) {
        return static_cast<std::size_t>((id & kGroupMask) >> kGroupShift) - 1;
    }
    static std::size_t Cell(int id) { return static_cast<std::size_t>(id & kUnitIndexMask) - 1; }

    UnitsConfig& m_config;
    ConverterTable& m_table;
    IntervalFunction m_interval;
};

// The group blocks, in the order in which they must run: each uses units of the earlier ones.
void CreateDimensionlessToVolume(CatalogueBuilder& build);
void CreateMassToCapacitance(CatalogueBuilder& build);
void CreateVelocityToVolumetricFlowRate(CatalogueBuilder& build);
void CreateMassFlowRateToSpecificHeatOfVaporization(CatalogueBuilder& build);

}  // namespace torvik::platform::core::units
