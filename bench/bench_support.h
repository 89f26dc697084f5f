#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

// Shared by every benchmark binary: the catalogue as the library lists it, random streams
// drawn from it, and the floor that each figure is divided by. Every binary measures the floor
// in its own run and prints each benchmark's time per item as a multiple of it, so that figures
// from a loaded machine or another CPU stay comparable.
namespace units_bench {

// Items per benchmark iteration: long enough to hide the loop's own cost.
inline constexpr std::size_t kBatch = 1024;
// Positions in every stream; a power of two so that wrapping is a mask.
inline constexpr std::size_t kStreamLength = 16384;

// Ids and names enumerated through the library's own list calls.
struct Catalogue {
    std::vector<int> groups;
    std::vector<int> units;
    std::vector<std::size_t> groupOfUnit;  // index into `groups`, per unit
    std::vector<int> symbols;
    std::vector<wchar_t const*> words;  // the name of each symbol, in a pool of this struct
    std::vector<int> namedIds;          // groups, units and symbols
    std::vector<bool> affine;           // per unit: its converter adds an offset
    std::vector<wchar_t> pool;
};

Catalogue const& TheCatalogue();

// Two indexes into Catalogue::units.
struct Pair {
    std::uint16_t from;
    std::uint16_t to;
};

enum class PairKind {
    // Two different units of one group, both without an offset. Consecutive pairs form
    // closed walks (a -> b -> c -> a) inside a group, so that a chain of conversions keeps
    // the magnitude of its value.
    Generic,
    // Two different units of a group that has affine units, at least one of them affine;
    // closed walks as above.
    Temperature,
    // The same unit on both sides.
    SameUnit,
    // Units of different dimensions, which do not convert.
    Incompatible,
};

// kStreamLength pairs drawn at random from the whole catalogue; the same for every caller.
std::vector<Pair> const& PairStream(PairKind kind);

// kStreamLength random indexes below `count`, the same for every caller with the same seed.
std::vector<std::uint16_t> IndexStream(std::size_t count, unsigned seed);

// kStreamLength input values in [1, 2).
std::vector<double> const& Inputs();

// Per unit, its factor to the first unit of its group, or 1.0 where there is no plain factor:
// the table that the floor multiplies and divides by.
std::vector<double> const& FloorFactors();

// Runs `step(position)` for kBatch consecutive stream positions per iteration and counts each
// position as one item. Throughput forms store every result; latency forms carry a value from
// one step to the next.
template <typename Step>
void RunBatches(benchmark::State& state, Step&& step) {
    std::size_t offset = 0;
    for (auto _ : state) {
        for (std::size_t k = 0; k < kBatch; ++k) {
            step(offset + k);
        }
        offset = (offset + kBatch) & (kStreamLength - 1);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(kBatch));
}

// Asks the ratio table for one more line: the time per item of `name` over that of `reference`.
void Compare(std::string name, std::string reference);

}  // namespace units_bench
