// Conversions, lookups, name copies and list calls take no memory: the registry is complete
// at load. The counting allocator of this executable stands in for operator new of the whole
// process, the shared library's included, and nothing of GoogleTest runs while it counts.
#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "units/units.h"

#include "support/catalogue_walk.h"
#include "support/counting_allocator.h"
#include "support/private_access.h"

namespace units = torvik::platform::core::units;
using lumo::IDesignPropertyUnits::teGroup;
using lumo::IDesignPropertyUnits::teType;
using units::DimTag;
using units::ErrorCode;
using units::NumberFormat;
using units::UnitConverter;
using units::UnitsConfig;
using units::UnitsConverter;
using units::UnitsUtilities;
using units::UnitSymbol;

namespace {

// Ids no lookup knows: unset, zero, an unregistered index, bit 28 set, an unknown group.
constexpr int kStrangeIds[] = {-1, 0, 0x2FFF, 0x10002001, 0xFF001, 0x7FFFFFFF};

// The catalogue as the library lists it, with the names of its ids, gathered before counting.
struct Catalogue : units_test::CatalogueIds {
    std::vector<std::wstring> names;   // of every group, unit, symbol and number format
    std::vector<std::wstring> misses;  // each of those names with its last character changed
    // Ordered pairs of units in one group, each unit paired with itself too: a group of 3 units
    // adds 9.
    std::size_t sameGroupPairs = 0;
};

// Built on the first call and kept, since gathering the names allocates. A test has to make that
// first call outside its counted block, or the catalogue's own strings would be counted.
Catalogue const& TheCatalogue() {
    static Catalogue const catalogue = [] {
        Catalogue c;
        static_cast<units_test::CatalogueIds&>(c) = units_test::WalkCatalogue();
        std::vector<std::size_t> unitsOfGroup(c.groups.size());
        // Each entry of groupOfUnit is a position in c.groups, not a group id, so it can index the
        // tally directly.
        for (std::size_t g : c.groupOfUnit) {
            ++unitsOfGroup[g];
        }
        for (std::size_t count : unitsOfGroup) {
            c.sameGroupPairs += count * count;
        }
        UnitsConfig const* config = UnitsConfig::GetInstance();
        for (auto const* ids : {&c.groups, &c.units, &c.symbols}) {
            for (int id : *ids) {
                // A wstring cannot be built from a null pointer, so this relies on every listed id
                // having a name.
                c.names.emplace_back(config->GetGlobalName(id));
            }
        }
        for (int format = 0; format < 7; ++format) {
            c.names.emplace_back(config->GetGlobalName(static_cast<NumberFormat>(format)));
        }
        // Takes each name by value, because the last character is overwritten and c.names must
        // keep the real ones.
        for (std::wstring name : c.names) {
            name.back() = static_cast<wchar_t>(0x1D11E);  // in no name of the catalogue
            c.misses.push_back(name);
        }
        return c;
    }();
    return catalogue;
}

// Every unit of the catalogue and the strange ids.
std::vector<int> ConversionOperands() {
    // A copy, so that the strange ids join the operands without changing the shared catalogue.
    std::vector<int> operands = TheCatalogue().units;
    operands.insert(operands.end(), std::begin(kStrangeIds), std::end(kStrangeIds));
    return operands;
}

// Every id of the catalogue and the strange ids.
std::vector<int> AllIds() {
    Catalogue const& c = TheCatalogue();
    std::vector<int> ids = c.groups;
    ids.insert(ids.end(), c.units.begin(), c.units.end());
    ids.insert(ids.end(), c.symbols.begin(), c.symbols.end());
    ids.insert(ids.end(), std::begin(kStrangeIds), std::end(kStrangeIds));
    return ids;
}

// Gives the other tests their meaning: if the counter missed the library's allocations, their
// expected zeros would hold whatever the library did. The live count of 0 shows that the delete is
// seen as well.
TEST(Allocation, CountingSeesTheLibrarysOwnAllocations) {
    // Clone is the one call that allocates: it shows that the library's operator new is ours.
    UnitConverter const* converter = UnitsConfig::GetInstance()->FindConverter(0x2001);
    ASSERT_NE(converter, nullptr);
    auto const stats = units_test::Count([&] { delete converter->Clone(); });
    EXPECT_EQ(stats.allocations, 1u);
    EXPECT_EQ(stats.live, 0);
}

// Runs every ordered pair of operands through each form of conversion. The operands are built
// before counting starts, and the block only adds to a plain counter, so whatever is counted comes
// from the conversions.
TEST(Allocation, ConversionsBetweenAnyTwoUnitsAllocateNothing) {
    std::vector<int> const operands = ConversionOperands();
    std::size_t converted = 0;
    auto const stats = units_test::Count([&] {
        for (int from : operands) {
            for (int to : operands) {
                double result = 0.0;
                converted += Convert(1.5, from, &result, to) == 0 ? 1 : 0;
                UnitsConverter::Convert(1.5, from, result, to);
                UnitsConverter::Convert(1.5, from, result, to, false);
                UnitsConverter::Factor(from, to);
                UnitsConverter converter(from, to);
                converter.Convert(1.5);
                converter.Factor();
                // Id 0 has no group bits and so no converter. These two calls put it on each side
                // in turn, to cover changing a live converter to a pair that lacks a unit.
                converter.SetUnit(0, from);
                converter.SetUnit(to, 0);
            }
        }
    });
    EXPECT_EQ(stats.allocations, 0u);
    // Shows that conversions really took place. It is a lower bound because a strange id can
    // convert too: 0x10002001 has bit 28 set, but conversions look at bits 0-19 and see 0x2001.
    EXPECT_GE(converted, TheCatalogue().sameGroupPairs);
}

TEST(Allocation, ConversionsOfSymbolIdsAllocateNothing) {
    Catalogue const& c = TheCatalogue();
    std::size_t converted = 0;
    auto const stats = units_test::Count([&] {
        for (int symbol : c.symbols) {
            // Dropping the symbol bits leaves the symbol's unit, and index 1 gives the first unit
            // of the same group: 0x102017 yields 0x2017 and 0x2001.
            int const unit = symbol & units::kUnitTypeMask;
            int const first = (symbol & units::kGroupMask) | 1;
            double result = 0.0;
            converted += Convert(2.0, symbol, &result, first) == 0 ? 1 : 0;
            converted += Convert(2.0, first, &result, symbol) == 0 ? 1 : 0;
            UnitsConverter::Convert(2.0, symbol, result, unit);
            UnitsConverter converter(symbol, first);
            converter.Convert(2.0);
            converter.Factor();
        }
    });
    EXPECT_EQ(stats.allocations, 0u);
    // Unlike the test above, this one can demand equality: each symbol is converted once in each
    // direction within its own group, and no strange ids are mixed in.
    EXPECT_EQ(converted, 2 * c.symbols.size());
}

TEST(Allocation, RegistryLookupsAllocateNothing) {
    std::vector<int> const ids = AllIds();
    UnitsConfig const* config = UnitsConfig::GetInstance();
    // Sized before counting, so that storing the results in the block takes no memory.
    std::vector<UnitConverter const*> converters(ids.size());
    DimTag const unregistered = {9, 9, 9, 9, 9, 9, 9};
    std::size_t found = 0;
    auto const stats = units_test::Count([&] {
        for (std::size_t i = 0; i < ids.size(); ++i) {
            converters[i] = UnitsConfig::GetInstance()->FindConverter(ids[i]);
            if (converters[i] != nullptr) {
                found += config->FindUnitGroup(converters[i]->GetDimTag()) != 0 ? 1 : 0;
            }
        }
        // Covers the search that ends without an entry, which the tags taken from converters do
        // not.
        found += config->FindUnitGroup(unregistered) != 0 ? 1 : 0;
    });
    EXPECT_EQ(stats.allocations, 0u);
    // No exact number is expected, because FindUnitGroup also returns 0 for a tag that several
    // groups share.
    EXPECT_GT(found, 0u);
}

TEST(Allocation, NamesByIdCopiedOrBorrowedAllocateNothing) {
    std::vector<int> const ids = AllIds();
    UnitsConfig const* config = UnitsConfig::GetInstance();
    std::vector<wchar_t> buffer(1024);
    std::size_t copied = 0;
    auto const stats = units_test::Count([&] {
        for (int id : ids) {
            std::size_t length = 0;
            UnitsUtilities::GetGlobalNameLength(id, length);
            config->GetGlobalNameLength(id, length);
            copied += config->GetGlobalName(id, buffer.data(), length) == ErrorCode::Success;
            // One character short, so the copy has to fail. For a strange id the length is still 0
            // and the subtraction wraps to the largest size_t, which does no harm: the null name
            // is refused before the size is looked at.
            config->GetGlobalName(id, buffer.data(), length - 1);
            config->GetGlobalName(id, nullptr, buffer.size());
            copied += UnitsUtilities::GetGlobalName(id, buffer.data(), buffer.size()) ==
                      ErrorCode::Success;
            UnitsUtilities::GetGlobalName(id, buffer.data(), 1);
            // Null for the strange ids, so the copy below is also tried with a null source.
            wchar_t const* name = config->GetGlobalName(id);
            units::UnitsUtilitiesAccess::Copy(name, buffer.data(), buffer.size());
        }
        // Values 0 to 6 are the formats that have names; the rest lie outside them and cover the
        // failing path.
        for (int value : {0, 1, 2, 3, 4, 5, 6, 7, -1, 0x7FFFFFFF}) {
            auto const format = static_cast<NumberFormat>(value);
            std::size_t length = 0;
            UnitsUtilities::GetGlobalNameLength(format, length);
            copied += UnitsUtilities::GetGlobalName(format, buffer.data(), buffer.size()) ==
                      ErrorCode::Success;
            UnitsUtilities::GetGlobalName(format, buffer.data(), 1);
            config->GetGlobalName(format);
        }
    });
    EXPECT_EQ(stats.allocations, 0u);
    Catalogue const& c = TheCatalogue();
    // Each named id is copied twice, once into exactly its length and once into the full buffer,
    // and each of the 7 formats once. The strange ids and the short buffers must add nothing.
    EXPECT_EQ(copied, 2 * (c.groups.size() + c.units.size() + c.symbols.size()) + 7);
}

TEST(Allocation, LookupsByNameHitOrMissAllocateNothing) {
    Catalogue const& c = TheCatalogue();
    units::UnitsGlobalNames const& names = UnitsConfig::GetInstance()->GetUnitsGlobalNames();
    std::size_t hits = 0;
    auto const stats = units_test::Count([&] {
        // A miss differs from a real name only in its last character, so comparing the two has to
        // read to the end before it can tell them apart.
        for (auto const* list : {&c.names, &c.misses}) {
            // Bound by reference, since a copied string could allocate and be counted against the
            // library.
            for (std::wstring const& name : *list) {
                teType unit{};
                teGroup group{};
                UnitSymbol symbol{};
                NumberFormat format{};
                hits += UnitsUtilities::GetUnitType(name.c_str(), unit) == ErrorCode::Success;
                hits += UnitsUtilities::GetUnitSymbol(name.c_str(), symbol) == ErrorCode::Success;
                hits += UnitsUtilities::GetUnitGroup(name.c_str(), group) == ErrorCode::Success;
                hits +=
                    UnitsUtilities::GetNumericFormat(name.c_str(), format) == ErrorCode::Success;
                names.unit(name.c_str());
                names.symbol(name.c_str());
                names.group(name.c_str());
                names.GetNumericFormat(name.c_str());
            }
        }
        teType unit{};
        UnitSymbol symbol{};
        // A null name has to be turned away before any comparison, as it has no characters to
        // read.
        UnitsUtilities::GetUnitType(nullptr, unit);
        UnitsUtilities::GetUnitSymbol(L"", symbol);
    });
    EXPECT_EQ(stats.allocations, 0u);
    // Every symbol and every group is found by its name; the misses find nothing.
    EXPECT_GE(hits, c.symbols.size() + c.groups.size());
}

TEST(Allocation, IdTestsAllocateNothing) {
    std::vector<int> const ids = AllIds();
    std::size_t symbols = 0;
    auto const stats = units_test::Count([&] {
        for (int id : ids) {
            teType unit{};
            teGroup group{};
            symbols += UnitsUtilities::IsUnitSymbol(id) ? 1 : 0;
            UnitsUtilities::IsGroup(id);
            UnitsUtilities::IsUnit(id);
            UnitsUtilities::GetUnitType(static_cast<UnitSymbol>(id), unit);
            UnitsUtilities::GetUnitGroup(static_cast<teType>(id), group);
        }
    });
    EXPECT_EQ(stats.allocations, 0u);
    // Equality also checks the strange ids: -1 and 0x7FFFFFFF have symbol bits set, yet must not
    // pass as symbols.
    EXPECT_EQ(symbols, TheCatalogue().symbols.size());
}

TEST(Allocation, ListCallsAllocateNothing) {
    std::vector<int> const ids = AllIds();
    UnitsConfig const* config = UnitsConfig::GetInstance();
    // The list calls take no buffer size, so the buffer must hold the longest single list. The
    // number of all symbols serves as that bound.
    std::vector<int> buffer(TheCatalogue().symbols.size());
    std::size_t listed = 0;
    auto const stats = units_test::Count([&] {
        // Only the calls with a null array add to the total; those that fill the buffer would
        // count the same entries again.
        listed += UnitsUtilities::GetUnitGroups(nullptr);
        UnitsUtilities::GetUnitGroups(buffer.data());
        config->GetUnitGroups(buffer.data());
        for (int id : ids) {
            listed += UnitsUtilities::GetUnitTypes(id, nullptr);
            UnitsUtilities::GetUnitTypes(id, buffer.data());
            config->GetUnitTypes(id, buffer.data());
            listed += UnitsUtilities::GetUnitSymbols(id, nullptr);
            UnitsUtilities::GetUnitSymbols(id, buffer.data());
            config->GetUnitSymbols(id, buffer.data());
        }
    });
    EXPECT_EQ(stats.allocations, 0u);
    Catalogue const& c = TheCatalogue();
    // Every id goes to both list calls, whatever its kind. The sum is right only if ids that are
    // not groups list no units, and ids that are not units list no symbols.
    EXPECT_EQ(listed, c.groups.size() + c.units.size() + c.symbols.size());
}

}  // namespace
