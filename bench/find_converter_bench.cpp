// The registry's constant-time converter lookup, and the tag-to-group lookup, over random
// units of the whole catalogue.
#include <vector>

#include "units/converters.h"
#include "units/units_config.h"

#include "bench_support.h"

namespace units_bench {
namespace {

using torvik::platform::core::units::DimTag;
using torvik::platform::core::units::UnitConverter;
using torvik::platform::core::units::UnitsConfig;

// Positions in the catalogue's unit list, not ids. The benchmarks here share one sequence, so
// their figures differ by the lookup and not by the units visited.
std::vector<std::uint16_t> const& Units() {
    static std::vector<std::uint16_t> const stream = IndexStream(TheCatalogue().units.size(), 11);
    return stream;
}

// The registry pointer is fetched once before the loop, which leaves the lookup and the id load as
// the measured work.
void FindConverter(benchmark::State& state) {
    UnitsConfig const* config = UnitsConfig::GetInstance();
    int const* ids = TheCatalogue().units.data();
    auto const& units = Units();
    std::vector<UnitConverter const*> out(kStreamLength);
    RunBatches(state, [&](std::size_t k) { out[k] = config->FindConverter(ids[units[k]]); });
    benchmark::DoNotOptimize(out.data());
}

// As a caller without a cached registry pointer does it.
void FindConverterWithInstance(benchmark::State& state) {
    int const* ids = TheCatalogue().units.data();
    auto const& units = Units();
    std::vector<UnitConverter const*> out(kStreamLength);
    // Differs from FindConverter only in calling GetInstance for each item, so the gap between the
    // two figures is the price of not keeping the pointer.
    RunBatches(state, [&](std::size_t k) {
        out[k] = UnitsConfig::GetInstance()->FindConverter(ids[units[k]]);
    });
    benchmark::DoNotOptimize(out.data());
}

void FindUnitGroup(benchmark::State& state) {
    UnitsConfig const* config = UnitsConfig::GetInstance();
    struct Tag {
        DimTag exponents;
    };
    // Tags are collected in the order of the catalogue's units, so a stream position selects the
    // tag of the same unit. Copying them beforehand keeps the converter lookup out of the timed
    // loop.
    std::vector<Tag> tags;
    for (int id : TheCatalogue().units) {
        Tag tag{};
        // The converter is dereferenced without a test, so every listed unit must have one.
        UnitConverter::CopyTag(tag.exponents, config->FindConverter(id)->GetDimTag());
        tags.push_back(tag);
    }
    auto const& units = Units();
    std::vector<int> out(kStreamLength);
    RunBatches(state,
               [&](std::size_t k) { out[k] = config->FindUnitGroup(tags[units[k]].exponents); });
    benchmark::DoNotOptimize(out.data());
}

// None of these names ends in "/latency", so the table divides them by the throughput floor.
int const kRegistered = [] {
    benchmark::RegisterBenchmark("UnitsConfig/FindConverter", FindConverter);
    benchmark::RegisterBenchmark("UnitsConfig/GetInstance+FindConverter",
                                 FindConverterWithInstance);
    benchmark::RegisterBenchmark("UnitsConfig/FindUnitGroup", FindUnitGroup);
    return 0;
}();

}  // namespace
}  // namespace units_bench
