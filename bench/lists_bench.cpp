// The count-then-fill list calls over random units and groups of the whole catalogue, each
// item being one count and one fill, as callers use them.
#include <vector>

#include "units/units_config.h"

#include "bench_support.h"

namespace units_bench {
namespace {

using torvik::platform::core::units::UnitsConfig;

// Units are drawn at random, so the figure averages over short and long symbol lists, weighted by
// how many units have each.
void UnitSymbols(benchmark::State& state) {
    UnitsConfig const* config = UnitsConfig::GetInstance();
    int const* ids = TheCatalogue().units.data();
    auto const stream = IndexStream(TheCatalogue().units.size(), 51);
    // Sized for every symbol in the catalogue, the upper bound for one unit's list, so the loop
    // never has to resize it.
    std::vector<int> buffer(TheCatalogue().symbols.size());
    std::vector<std::size_t> out(kStreamLength);
    RunBatches(state, [&](std::size_t k) {
        int const unit = ids[stream[k]];
        // A null buffer asks for the count alone; the second call writes the ids. Together they
        // are one item.
        out[k] = config->GetUnitSymbols(unit, nullptr);
        config->GetUnitSymbols(unit, buffer.data());
        // Keeps the filled list observable, since only the count is stored in `out`.
        benchmark::DoNotOptimize(buffer.data());
    });
    benchmark::DoNotOptimize(out.data());
}

void UnitTypes(benchmark::State& state) {
    UnitsConfig const* config = UnitsConfig::GetInstance();
    int const* ids = TheCatalogue().groups.data();
    auto const stream = IndexStream(TheCatalogue().groups.size(), 52);
    // No group can list more units than the catalogue holds, so this size fits every fill.
    std::vector<int> buffer(TheCatalogue().units.size());
    std::vector<std::size_t> out(kStreamLength);
    RunBatches(state, [&](std::size_t k) {
        int const group = ids[stream[k]];
        out[k] = config->GetUnitTypes(group, nullptr);
        config->GetUnitTypes(group, buffer.data());
        benchmark::DoNotOptimize(buffer.data());
    });
    benchmark::DoNotOptimize(out.data());
}

// The call takes no id, so there is no stream: each item repeats the same list and `k` only picks
// the output slot.
void UnitGroups(benchmark::State& state) {
    UnitsConfig const* config = UnitsConfig::GetInstance();
    std::vector<int> buffer(TheCatalogue().groups.size());
    std::vector<std::size_t> out(kStreamLength);
    RunBatches(state, [&](std::size_t k) {
        out[k] = config->GetUnitGroups(nullptr);
        config->GetUnitGroups(buffer.data());
        benchmark::DoNotOptimize(buffer.data());
    });
    benchmark::DoNotOptimize(out.data());
}

// Registered without a latency form, so all three are set against the throughput floor.
int const kRegistered = [] {
    benchmark::RegisterBenchmark("UnitsConfig/GetUnitSymbols", UnitSymbols);
    benchmark::RegisterBenchmark("UnitsConfig/GetUnitTypes", UnitTypes);
    benchmark::RegisterBenchmark("UnitsConfig/GetUnitGroups", UnitGroups);
    return 0;
}();

}  // namespace
}  // namespace units_bench
