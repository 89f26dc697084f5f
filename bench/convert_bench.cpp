// The C entry point Convert, called the way a host calls it: through the shared library's
// exported symbol, over pairs drawn from the whole catalogue.
#include <cstdint>
#include <vector>

#include <dlfcn.h>

#include "units/convert.h"

#include "bench_support.h"

namespace units_bench {
namespace {

// No call depends on the result of another, so the processor may overlap them. The catalogue, the
// stream and the inputs are fetched before RunBatches and stay out of the measured time.
void ConvertThroughput(benchmark::State& state, PairKind kind) {
    int const* ids = TheCatalogue().units.data();
    auto const& stream = PairStream(kind);
    auto const& input = Inputs();
    std::vector<double> out(kStreamLength);
    RunBatches(state, [&](std::size_t k) {
        Pair const p = stream[k];
        // The returned code is ignored on purpose of measurement: for incompatible pairs the item
        // is the refusal itself.
        Convert(input[k], ids[p.from], &out[k], ids[p.to]);
    });
    benchmark::DoNotOptimize(out.data());
}

// Each result is the next input.
void ConvertLatency(benchmark::State& state, PairKind kind) {
    // Feeding results back works only for kinds that convert, and the closed walks bring the value
    // back near its start. That is why the incompatible kind is registered for throughput alone.
    int const* ids = TheCatalogue().units.data();
    auto const& stream = PairStream(kind);
    double v = 1.0;
    RunBatches(state, [&](std::size_t k) {
        Pair const p = stream[k];
        double r = 0.0;
        Convert(v, ids[p.from], &r, ids[p.to]);
        v = r;
    });
    benchmark::DoNotOptimize(v);
}

// The cost of any call into a shared library, for reference: the empty library's Convert only
// copies the value, as a same-unit pass-through does.
void EmptyLibraryCall(benchmark::State& state) {
    using ConvertFn = std::int32_t (*)(double, std::int32_t, double*, std::int32_t);
    // RTLD_LOCAL keeps this library's Convert out of the global symbol scope, apart from the one
    // the other benchmarks call.
    void* library = dlopen(UNITS_EMPTY_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
    auto const call =
        library == nullptr ? nullptr : reinterpret_cast<ConvertFn>(dlsym(library, "Convert"));
    // One test covers both a library that did not load and a symbol that was not found.
    if (call == nullptr) {
        state.SkipWithError("cannot load the empty library");
        return;
    }
    int const* ids = TheCatalogue().units.data();
    // The same pairs and inputs as the same-unit throughput benchmark, so that the two can be
    // compared directly.
    auto const& stream = PairStream(PairKind::SameUnit);
    auto const& input = Inputs();
    std::vector<double> out(kStreamLength);
    RunBatches(state, [&](std::size_t k) {
        Pair const p = stream[k];
        call(input[k], ids[p.from], &out[k], ids[p.to]);
    });
    benchmark::DoNotOptimize(out.data());
    // Must follow the last use of `call`, which points into the library.
    dlclose(library);
}

// The initialiser runs the registration before `main` starts the benchmarks; the value itself has
// no meaning.
int const kRegistered = [] {
    benchmark::RegisterBenchmark(
        "Convert/generic/throughput", ConvertThroughput, PairKind::Generic);
    benchmark::RegisterBenchmark("Convert/generic/latency", ConvertLatency, PairKind::Generic);
    benchmark::RegisterBenchmark(
        "Convert/temperature/throughput", ConvertThroughput, PairKind::Temperature);
    benchmark::RegisterBenchmark(
        "Convert/temperature/latency", ConvertLatency, PairKind::Temperature);
    benchmark::RegisterBenchmark(
        "Convert/same_unit/throughput", ConvertThroughput, PairKind::SameUnit);
    benchmark::RegisterBenchmark("Convert/same_unit/latency", ConvertLatency, PairKind::SameUnit);
    benchmark::RegisterBenchmark(
        "Convert/incompatible/throughput", ConvertThroughput, PairKind::Incompatible);
    benchmark::RegisterBenchmark("EmptyLibrary/call/throughput", EmptyLibraryCall);
    Compare("Convert/temperature/throughput", "Convert/generic/throughput");
    Compare("Convert/temperature/latency", "Convert/generic/latency");
    // Sets the same-unit path against a bare library call that also only passes the value through.
    // Without the empty library this line is missing from the table.
    Compare("Convert/same_unit/throughput", "EmptyLibrary/call/throughput");
    return 0;
}();

}  // namespace
}  // namespace units_bench
