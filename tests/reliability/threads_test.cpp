/*
 * Runs the whole catalogue through conversions and name lookups on many threads at once and
 * compares each pass with one made beforehand on a single thread. A pass appends its values, names
 * and ids in a fixed order, so equal passes have equal vectors. The threads share the expected
 * pass, which they only read, and an atomic count of differing passes, which the test checks after
 * joining them.
 */
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "units/units.h"

#include "support/catalogue_walk.h"

namespace units = torvik::platform::core::units;
using units::ErrorCode;
using units::UnitsConverter;
using units::UnitsUtilities;

namespace {

// 16 threads of 4 rounds make 64 passes to compare.
constexpr int kThreads = 16;
constexpr int kRounds = 4;

// What one pass over the whole catalogue gives; every thread must get exactly this.
struct Pass {
    std::vector<double> values;
    std::vector<std::wstring> names;
    std::vector<int> ids;

    // Values are compared with ==, without tolerance, and a NaN would make a pass differ even from
    // itself.
    bool operator==(Pass const& other) const {
        return values == other.values && names == other.names && ids == other.ids;
    }
};

// The length includes the terminating null: a five-letter name gives 6, and the last resize drops
// the null again. A failed call yields a marker instead of a name, so a failure in one pass alone
// shows as a mismatch.
std::wstring NameOf(int id) {
    std::size_t length = 0;
    if (UnitsUtilities::GetGlobalNameLength(id, length) != ErrorCode::Success) {
        return L"?";
    }
    std::wstring name(length, L'\0');
    if (UnitsUtilities::GetGlobalName(id, name.data(), length) != ErrorCode::Success) {
        return L"!";
    }
    name.resize(length - 1);
    return name;
}

// Lists the catalogue, converts every unit to and from the first unit of its group, copies
// every group, unit and symbol name, and looks every name up again.
Pass RunPass() {
    Pass pass;
    units_test::CatalogueIds const catalogue = units_test::WalkCatalogue();
    for (auto const* ids : {&catalogue.groups, &catalogue.units, &catalogue.symbols}) {
        pass.ids.insert(pass.ids.end(), ids->begin(), ids->end());
    }
    for (int group : catalogue.groups) {
        pass.names.push_back(NameOf(group));
    }
    for (std::size_t u = 0; u < catalogue.units.size(); ++u) {
        int const unit = catalogue.units[u];
        // With groups of 2 and 3 units, unit index 3 lies in group index 1, whose first unit is at
        // index 2.
        int const first = catalogue.units[catalogue.firstUnitOfGroup[catalogue.groupOfUnit[u]]];
        double result = 0.0;
        // The returned status is recorded with the ids, so a differing error code also counts as a
        // mismatch.
        pass.ids.push_back(Convert(1.5, unit, &result, first));
        pass.values.push_back(result);
        pass.values.push_back(UnitsConverter(first, unit).Convert(2.5));
        pass.values.push_back(UnitsConverter::Factor(unit, first));

        std::wstring const name = NameOf(unit);
        pass.names.push_back(name);
        lumo::IDesignPropertyUnits::teType found{};
        UnitsUtilities::GetUnitType(name.c_str(), found);
        pass.ids.push_back(found);
    }
    for (int symbol : catalogue.symbols) {
        std::wstring const word = NameOf(symbol);
        pass.names.push_back(word);
        units::UnitSymbol code{};
        UnitsUtilities::GetUnitSymbol(word.c_str(), code);
        pass.ids.push_back(code);
    }
    return pass;
}

}  // namespace

TEST(Threads, ConcurrentConversionsAndLookupsMatchASingleThreadedRun) {
    Pass const expected = RunPass();
    // Three values per unit make 2421 for 807 units; an empty catalogue would otherwise match
    // itself and pass.
    ASSERT_EQ(expected.values.size(), 3u * 807u);

    std::atomic<int> mismatches{0};
    std::vector<std::thread> threads;
    threads.reserve(kThreads);
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&] {
            for (int round = 0; round < kRounds; ++round) {
                if (!(RunPass() == expected)) {
                    ++mismatches;
                }
            }
        });
    }
    // The threads capture locals by reference, so they must end before the count is read and the
    // locals go away.
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(mismatches.load(), 0);
}
