// UnitsConverter: the static and member Convert, and Factor, over pairs drawn from the whole
// catalogue.
#include <vector>

#include "units/units_converter.h"

#include "bench_support.h"

namespace units_bench {
namespace {

using torvik::platform::core::units::UnitsConverter;

// One converter object per stream position, set up before the clock runs.
std::vector<UnitsConverter> Converters() {
    // The pairs of the stream hold positions in this array, not unit ids, so both sides go through
    // ids before they reach the library.
    int const* ids = TheCatalogue().units.data();
    std::vector<UnitsConverter> converters(kStreamLength);
    // The static benchmarks read the same stream, so converter k stands for the same pair as call
    // k there.
    auto const& stream = PairStream(PairKind::Generic);
    for (std::size_t k = 0; k < kStreamLength; ++k) {
        converters[k].SetUnit(ids[stream[k].from], ids[stream[k].to]);
    }
    return converters;
}

// Each call reads its own input and writes its own output, so the processor may overlap
// neighbouring calls. The unit ids are passed afresh every time, unlike in the member version.
void StaticConvertThroughput(benchmark::State& state) {
    int const* ids = TheCatalogue().units.data();
    auto const& stream = PairStream(PairKind::Generic);
    auto const& input = Inputs();
    std::vector<double> out(kStreamLength);
    RunBatches(state, [&](std::size_t k) {
        Pair const p = stream[k];
        UnitsConverter::Convert(input[k], ids[p.from], out[k], ids[p.to]);
    });
    benchmark::DoNotOptimize(out.data());
}

// Each result is the next call's input, so a call cannot finish ahead of the one before it. The
// value is simply carried on as a number, whatever unit the next pair starts from.
void StaticConvertLatency(benchmark::State& state) {
    int const* ids = TheCatalogue().units.data();
    auto const& stream = PairStream(PairKind::Generic);
    double v = 1.0;
    RunBatches(state, [&](std::size_t k) {
        Pair const p = stream[k];
        double r = 0.0;
        UnitsConverter::Convert(v, ids[p.from], r, ids[p.to]);
        v = r;
    });
    benchmark::DoNotOptimize(v);
}

// The converters are set up before RunBatches, so the batches hold only the conversion itself and
// not the choice of units.
void MemberConvertThroughput(benchmark::State& state) {
    std::vector<UnitsConverter> const converters = Converters();
    auto const& input = Inputs();
    std::vector<double> out(kStreamLength);
    RunBatches(state, [&](std::size_t k) { out[k] = converters[k].Convert(input[k]); });
    benchmark::DoNotOptimize(out.data());
}

// Chains the calls through v as StaticConvertLatency does, but with the units already held by the
// converters.
void MemberConvertLatency(benchmark::State& state) {
    std::vector<UnitsConverter> const converters = Converters();
    double v = 1.0;
    RunBatches(state, [&](std::size_t k) { v = converters[k].Convert(v); });
    benchmark::DoNotOptimize(v);
}

// Factor takes no value, so no inputs are read and the calls do not depend on each other.
void StaticFactorThroughput(benchmark::State& state) {
    int const* ids = TheCatalogue().units.data();
    auto const& stream = PairStream(PairKind::Generic);
    std::vector<double> out(kStreamLength);
    RunBatches(state, [&](std::size_t k) {
        Pair const p = stream[k];
        out[k] = UnitsConverter::Factor(ids[p.from], ids[p.to]);
    });
    benchmark::DoNotOptimize(out.data());
}

// Asks each prepared converter for its factor, for comparison with the static call that gets both
// ids.
void MemberFactorThroughput(benchmark::State& state) {
    std::vector<UnitsConverter> const converters = Converters();
    std::vector<double> out(kStreamLength);
    RunBatches(state, [&](std::size_t k) { out[k] = converters[k].Factor(); });
    benchmark::DoNotOptimize(out.data());
}

// Runs before main and only registers the functions. Their streams and converters are prepared
// when a benchmark is run.
int const kRegistered = [] {
    benchmark::RegisterBenchmark("UnitsConverter/static_convert/throughput",
                                 StaticConvertThroughput);
    benchmark::RegisterBenchmark("UnitsConverter/static_convert/latency", StaticConvertLatency);
    benchmark::RegisterBenchmark("UnitsConverter/member_convert/throughput",
                                 MemberConvertThroughput);
    benchmark::RegisterBenchmark("UnitsConverter/member_convert/latency", MemberConvertLatency);
    benchmark::RegisterBenchmark("UnitsConverter/static_factor/throughput", StaticFactorThroughput);
    benchmark::RegisterBenchmark("UnitsConverter/member_factor/throughput", MemberFactorThroughput);
    return 0;
}();

}  // namespace
}  // namespace units_bench
