// Names by id: copied into the caller's buffer, as a borrowed pointer, and their lengths, over
// random group, unit and symbol ids of the whole catalogue.
#include <cstddef>
#include <vector>

#include "units/units_config.h"
#include "units/units_utilities.h"

#include "bench_support.h"

namespace units_bench {
namespace {

using torvik::platform::core::units::UnitsConfig;
using torvik::platform::core::units::UnitsUtilities;

// Longer than any name of the catalogue.
constexpr std::size_t kBufferSize = 256;

// Groups, units and symbols are drawn in proportion to their numbers, since all sit in one list.
// With 10 groups, 90 units and 100 symbols, about half of the items would be symbols.
std::vector<std::uint16_t> const& Ids() {
    static std::vector<std::uint16_t> const stream =
        IndexStream(TheCatalogue().namedIds.size(), 41);
    return stream;
}

// One stack buffer serves every item, so no allocation is part of the loop.
void ConfigBuffer(benchmark::State& state) {
    UnitsConfig const* config = UnitsConfig::GetInstance();
    int const* ids = TheCatalogue().namedIds.data();
    auto const& stream = Ids();
    wchar_t buffer[kBufferSize];
    std::vector<int> out(kStreamLength);
    RunBatches(state, [&](std::size_t k) {
        out[k] = static_cast<int>(config->GetGlobalName(ids[stream[k]], buffer, kBufferSize));
        // Marks the buffer as used after each item. Storing the return value alone would not make
        // the copied characters count as a result.
        benchmark::DoNotOptimize(buffer);
    });
    benchmark::DoNotOptimize(out.data());
}

// The same ids, sequence and buffer size as ConfigBuffer, but through the static helper, which
// takes no registry pointer from the caller.
void UtilitiesBuffer(benchmark::State& state) {
    int const* ids = TheCatalogue().namedIds.data();
    auto const& stream = Ids();
    wchar_t buffer[kBufferSize];
    std::vector<int> out(kStreamLength);
    RunBatches(state, [&](std::size_t k) {
        out[k] =
            static_cast<int>(UnitsUtilities::GetGlobalName(ids[stream[k]], buffer, kBufferSize));
        benchmark::DoNotOptimize(buffer);
    });
    benchmark::DoNotOptimize(out.data());
}

// Nothing is copied here: the loop stores only the returned pointers, so the difference to
// ConfigBuffer shows what filling a buffer costs.
void Pointer(benchmark::State& state) {
    UnitsConfig const* config = UnitsConfig::GetInstance();
    int const* ids = TheCatalogue().namedIds.data();
    auto const& stream = Ids();
    std::vector<wchar_t const*> out(kStreamLength);
    RunBatches(state, [&](std::size_t k) { out[k] = config->GetGlobalName(ids[stream[k]]); });
    benchmark::DoNotOptimize(out.data());
}

// The length arrives through the reference argument, so it is written straight into its output
// slot and the call's own return value is not used.
void Length(benchmark::State& state) {
    int const* ids = TheCatalogue().namedIds.data();
    auto const& stream = Ids();
    std::vector<std::size_t> out(kStreamLength);
    RunBatches(state,
               [&](std::size_t k) { UnitsUtilities::GetGlobalNameLength(ids[stream[k]], out[k]); });
    benchmark::DoNotOptimize(out.data());
}

// The throughput floor applies to these names, as none carries the latency ending.
int const kRegistered = [] {
    benchmark::RegisterBenchmark("UnitsConfig/GetGlobalName/buffer", ConfigBuffer);
    benchmark::RegisterBenchmark("UnitsConfig/GetGlobalName/pointer", Pointer);
    benchmark::RegisterBenchmark("UnitsUtilities/GetGlobalName/buffer", UtilitiesBuffer);
    benchmark::RegisterBenchmark("UnitsUtilities/GetGlobalNameLength", Length);
    return 0;
}();

}  // namespace
}  // namespace units_bench
