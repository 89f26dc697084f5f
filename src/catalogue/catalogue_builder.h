#pragma once

#include <cstddef>
#include <vector>

#include "units/converters.h"
#include "units/quantity.h"
#include "units/types.h"
#include "units/units_config.h"

#include "names/unit_id.h"
#include "registry/converter_holder.h"

namespace torvik::platform::core::units {

// What the catalogue's group blocks need of the registry under construction. The blocks live in
// a few translation units, since one function of all 807 units takes minutes to optimise, so a
// block reads the operands of earlier blocks back from their cells. The builder is the friend of
// the registry that fills its table and of the affine converter whose factor it reads.
class CatalogueBuilder {
public:
    explicit CatalogueBuilder(UnitsConfig& config) : m_config(config) {}

    CatalogueBuilder(CatalogueBuilder const&) = delete;
    CatalogueBuilder& operator=(CatalogueBuilder const&) = delete;

    // Sizes the table to every group, each row empty until its group is built.
    void Groups(std::size_t count) { m_config.m_converters.resize(count); }

    // Sizes the group's row, its cells null until their units are stored, and registers the
    // group's dimension tag.
    template <int L, int M, int T, int I, int K, int N, int J>
    void Group(teGroup group, std::size_t units, Quantity<L, M, T, I, K, N, J> tag) {
        m_config.m_converters[unit_id::GroupRow(group)].resize(units);
        m_config.RegisterUnitGroup(tag, group);
    }

    // Puts a new unit's holder into the cell of its id and hands back the stored converter,
    // which the units built on it take as their operand.
    template <class Converter>
    Converter const& Store(int id, ConverterHolder* holder) {
        Cell(id) = holder;
        return static_cast<Converter const&>(*holder->m_converter);
    }

    // The converter stored for a unit of an earlier block.
    template <class Converter = GenericConverter>
    Converter const& Unit(int id) const {
        return static_cast<Converter const&>(*Cell(id)->m_converter);
    }

    // The degree of a temperature scale, without its zero point: its factor and tag only.
    static GenericConverter Interval(LinearConverter const& scale) {
        return GenericConverter(scale.m_factor, scale.GetDimTag());
    }

private:
    ConverterHolder*& Cell(int id) const {
        return m_config.m_converters[unit_id::GroupRow(id)][unit_id::UnitCell(id)];
    }

    UnitsConfig& m_config;
};

// The group blocks, in the order in which they must run: each uses units of the earlier ones.
void CreateDimensionlessToVolume(CatalogueBuilder& build);
void CreateMassToCapacitance(CatalogueBuilder& build);
void CreateVelocityToVolumetricFlowRate(CatalogueBuilder& build);
void CreateMassFlowRateToSpecificHeatOfVaporization(CatalogueBuilder& build);

}  // namespace torvik::platform::core::units
