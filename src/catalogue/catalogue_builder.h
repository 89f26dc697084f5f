#pragma once

#include <cstddef>
#include <vector>

#include "units/converters.h"
#include "units/quantity.h"
#include "units/types.h"
#include "units/units_config.h"

#include "names/name_tables.h"
#include "names/unit_id.h"
#include "names/unit_ids.h"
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

    // Gives the registry's converter table one row per group, each empty until its group's
    // row is sized.
    void SizeTable(std::size_t groupCount) { m_config.m_converters.resize(groupCount); }

    // Sizes the group's row to its unit count in GroupTable(), the one place that gives it, its
    // cells null until their units are stored, and registers the group's dimension tag.
    // GroupTable() lists the groups by number without gaps, so the row indexes it too.
    template <int L, int M, int T, int I, int K, int N, int J>
    void SizeRowAndRegisterTag(int group, Quantity<L, M, T, I, K, N, J> tag) {
        teGroup const id{group};
        unsigned int const row = unit_id::GroupRow(id);
        m_config.m_converters[row].resize(GroupTable()[row].unitCount);
        m_config.RegisterUnitGroup(tag, id);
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

// The notation of the group blocks, which use a CatalogueBuilder named `build`. Each statement
// declares a local named after its unit, so that a block reads as a list of its units and a
// unit names its operands; the id comes from that name, so the compiler ties the two. Every
// operation rounds once, so a unit's operands, nesting and numbers are exactly those that give
// its factor's bits, which the catalogue test holds: regrouping one would change the last bits.
// Most units are no other unit's operand, hence [[maybe_unused]].
//
// UNIT(Name, construction): stores a GenericConverter built from the expression.
// SCALE(Name, factor, offset): stores a temperature scale, a LinearConverter.
// OPERAND(Name), SCALE_OPERAND(Name): the stored converter of a unit of an earlier block.
// A name is a declarator and an enumerator's name, which take no parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define UNIT(Name, construction)                                       \
    [[maybe_unused]] auto const& Name = build.Store<GenericConverter>( \
        unit_ids::Name, new ConverterHolder(new GenericConverter(construction)))
#define SCALE(Name, factor, offset)                                                    \
    [[maybe_unused]] auto const& Name = build.Store<LinearConverter>(                  \
        unit_ids::Name,                                                                \
        new ConverterHolder(new LinearConverter(Quantity<0, 0, 0, 0, 1, 0, 0>(factor), \
                                                Quantity<0, 0, 0, 0, 1, 0, 0>(offset))))
#define OPERAND(Name) auto const& Name = build.Unit(unit_ids::Name)
#define SCALE_OPERAND(Name) auto const& Name = build.Unit<LinearConverter>(unit_ids::Name)
// NOLINTEND(bugprone-macro-parentheses)

// The group blocks, in the order in which they must run: each uses units of the earlier ones.
void CreateGeometry(CatalogueBuilder& build);
void CreateBaseAndElectric(CatalogueBuilder& build);
void CreateMechanicsAndStorage(CatalogueBuilder& build);
void CreateDerivedQuantities(CatalogueBuilder& build);

}  // namespace torvik::platform::core::units
