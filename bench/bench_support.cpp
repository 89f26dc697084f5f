/*
 * Supplies the benchmark binaries with their input data, the floor measurements, the ratio table
 * and `main`. The catalogue is read once from the library's registry; pair streams and floor
 * factors are derived from it, with fixed seeds wherever something is drawn at random. This data
 * is built on first use, in a benchmark's set-up and ahead of its timed loop. `main` registers the
 * two floors next to the benchmarks registered during static initialisation and runs them through
 * a reporter. That reporter gathers times per item as runs come in and can divide them by a floor
 * only at the end, when the floors have run too.
 */
#include "bench_support.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iomanip>
#include <map>
#include <random>
#include <sstream>
#include <utility>

#include <unistd.h>

#include "units/convert.h"
#include "units/converters.h"
#include "units/units_config.h"
#include "units/units_converter.h"

#include "support/catalogue_walk.h"

namespace units_bench {
namespace {

namespace units = torvik::platform::core::units;

// Ends the whole process with status 1 instead of skipping one benchmark, because the streams and
// the floor both depend on the data whose construction failed.
[[noreturn]] void Fail(char const* what) {
    std::fprintf(stderr, "units bench: %s\n", what);
    std::exit(1);
}

// The vectors `units`, `groupOfUnit` and `affine` run in parallel: one position describes the same
// unit in each. The same holds for `symbols` and `words`. Streams store these positions rather
// than ids, so reordering one vector alone would silently mix up units.
Catalogue BuildCatalogue() {
    units::UnitsConfig const* config = units::UnitsConfig::GetInstance();
    if (config == nullptr) {
        Fail("the library has no registry");
    }
    units_test::CatalogueIds ids = units_test::WalkCatalogue();
    Catalogue catalogue;
    catalogue.groups = std::move(ids.groups);
    catalogue.units = std::move(ids.units);
    catalogue.groupOfUnit = std::move(ids.groupOfUnit);
    catalogue.symbols = std::move(ids.symbols);
    for (int id : catalogue.units) {
        // A unit counts as affine when its converter is a LinearConverter. A null converter also
        // gives a null cast, so such a unit would be listed as not affine.
        catalogue.affine.push_back(
            dynamic_cast<units::LinearConverter const*>(config->FindConverter(id)) != nullptr);
    }
    // Stream entries are 16-bit positions, so neither list may outgrow that type. Empty lists are
    // refused because a random draw needs at least one candidate.
    if (catalogue.units.empty() || catalogue.symbols.empty() ||
        catalogue.units.size() > UINT16_MAX || catalogue.symbols.size() > UINT16_MAX) {
        Fail("the library lists no usable catalogue");
    }

    // Names go into one pool first and get their pointers once it no longer moves.
    std::vector<std::size_t> offsets;
    // Records where each name starts. With names of 2 and 5 characters the offsets are 0 and 3 and
    // the pool ends up with 9 elements, since every name keeps its terminator.
    for (int symbol : catalogue.symbols) {
        wchar_t const* name = config->GetGlobalName(symbol);
        if (name == nullptr) {
            Fail("a listed symbol has no name");
        }
        offsets.push_back(catalogue.pool.size());
        // The extra element is the terminating null, which lets each entry of `words` be used as
        // an ordinary C string.
        catalogue.pool.insert(catalogue.pool.end(), name, name + std::wcslen(name) + 1);
    }
    for (std::size_t offset : offsets) {
        catalogue.words.push_back(catalogue.pool.data() + offset);
    }

    catalogue.namedIds = catalogue.groups;
    catalogue.namedIds.insert(
        catalogue.namedIds.end(), catalogue.units.begin(), catalogue.units.end());
    catalogue.namedIds.insert(
        catalogue.namedIds.end(), catalogue.symbols.begin(), catalogue.symbols.end());
    // Moving the struct out keeps the pool's buffer, so the pointers in `words` stay valid. A copy
    // would get a pool of its own while its `words` still pointed into the source's pool.
    return catalogue;
}

using Rng = std::mt19937_64;

// Uniform over 0 to count - 1, both included. `count` must be at least 1, because 0 - 1 wraps to
// the largest size_t and the result would be no valid position.
std::size_t Draw(Rng& rng, std::size_t count) {
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(rng);
}

// Closed walks inside groups: consecutive pairs chain (the target of one is the source of
// the next) and each walk ends where it began, so a chain of conversions multiplies its value
// by factors whose product is 1. A walk's start is uniform over all candidate units.
template <typename Allowed>
std::vector<Pair> ClosedWalks(std::vector<std::vector<std::uint16_t>> const& members,
                              Allowed allowed,
                              unsigned seed) {
    Catalogue const& catalogue = TheCatalogue();
    std::vector<std::uint16_t> starts;
    // Groups with fewer than two units give no starts. Both callers forbid a step from a unit to
    // itself, so in a group of one the search for a next unit below would never end.
    for (auto const& group : members) {
        if (group.size() >= 2) {
            starts.insert(starts.end(), group.begin(), group.end());
        }
    }
    if (starts.empty()) {
        Fail("no group offers a pair of this kind");
    }
    Rng rng(seed);
    std::vector<Pair> stream;
    while (stream.size() < kStreamLength) {
        std::size_t const remaining = kStreamLength - stream.size();
        // Usually 2, 3 or 4 steps. The last four or fewer positions are taken as one walk, so the
        // stream comes out at exactly kStreamLength.
        std::size_t length = remaining <= 4 ? remaining : 2 + Draw(rng, 3);
        // With 5 positions left and a length of 4, a single position would remain, so the walk
        // grows to 5 and fills the stream. It never exceeds what remains.
        if (remaining - length == 1) {
            ++length;  // a walk needs two steps at the least
        }
        std::uint16_t const start = starts[Draw(rng, starts.size())];
        auto const& group = members[catalogue.groupOfUnit[start]];
        std::vector<std::uint16_t> walk;
        // An attempt fails when its last unit may not step back to the start. Some lengths cannot
        // work at all: in a group of two units a walk of three goes a, b, a and would have to
        // close with a to a. The limit of 100 attempts stops the search there.
        for (int attempt = 0; attempt < 100 && walk.size() != length; ++attempt) {
            walk.assign(1, start);
            while (walk.size() < length) {
                // Draws from the whole group and rejects forbidden steps, so each permitted next
                // unit is equally likely. This relies on every unit of the group having at least
                // one permitted successor.
                std::uint16_t const next = group[Draw(rng, group.size())];
                if (!allowed(walk.back(), next)) {
                    continue;
                }
                walk.push_back(next);
            }
            if (!allowed(walk.back(), start)) {
                // An emptied walk has the wrong length, which both triggers the next attempt and
                // marks failure after the last one.
                walk.clear();
            }
        }
        if (walk.size() != length) {
            continue;  // this group has no closed walk of that length: start elsewhere
        }
        // The modulo closes the walk: for a, b, c with length 3 the pairs are a to b, b to c and,
        // with (2 + 1) % 3 = 0, c to a.
        for (std::size_t s = 0; s < length; ++s) {
            stream.push_back({walk[s], walk[(s + 1) % length]});
        }
    }
    return stream;
}

// Units per group, as indexes into Catalogue::units, keeping those that `keep` accepts.
template <typename Keep>
std::vector<std::vector<std::uint16_t>> Members(Keep keep) {
    Catalogue const& catalogue = TheCatalogue();
    // One entry per catalogue group, even where no unit is kept, because ClosedWalks looks a group
    // up by its catalogue position.
    std::vector<std::vector<std::uint16_t>> members(catalogue.groups.size());
    for (std::size_t u = 0; u < catalogue.units.size(); ++u) {
        if (keep(u)) {
            members[catalogue.groupOfUnit[u]].push_back(static_cast<std::uint16_t>(u));
        }
    }
    return members;
}

// Each kind has its own fixed seed, 1 to 4, so one kind's stream does not depend on which others
// were built before it.
std::vector<Pair> BuildStream(PairKind kind) {
    Catalogue const& catalogue = TheCatalogue();
    auto const& affine = catalogue.affine;
    switch (kind) {
        case PairKind::Generic:
            return ClosedWalks(
                Members([&](std::size_t u) { return !affine[u]; }),
                [](std::uint16_t a, std::uint16_t b) { return a != b; },
                1);
        case PairKind::Temperature: {
            auto members = Members([](std::size_t) { return true; });
            for (auto& group : members) {
                // Groups without an affine unit are emptied rather than erased, which keeps the
                // remaining groups at their catalogue positions. Empty groups offer no starts.
                if (std::none_of(group.begin(), group.end(), [&](auto u) { return affine[u]; })) {
                    group.clear();
                }
            }
            return ClosedWalks(
                members,
                [&](std::uint16_t a, std::uint16_t b) {
                    // Two plain units in a row are refused, so a walk may pass through a plain
                    // unit only between affine ones.
                    return a != b && (affine[a] || affine[b]);
                },
                2);
        }
        case PairKind::SameUnit: {
            std::vector<Pair> stream;
            // No closed walk is needed for a chain here, as the unit never changes.
            for (std::uint16_t u : IndexStream(catalogue.units.size(), 3)) {
                stream.push_back({u, u});
            }
            return stream;
        }
        case PairKind::Incompatible:
            break;
    }
    Rng rng(4);
    std::vector<Pair> stream;
    // Draws pairs from the whole catalogue and lets the library decide: a pair is kept only if
    // Convert itself answers IncompatibleUnits. The loop runs until the stream is full, so the
    // catalogue must contain at least one such pair.
    while (stream.size() < kStreamLength) {
        auto const a = static_cast<std::uint16_t>(Draw(rng, catalogue.units.size()));
        auto const b = static_cast<std::uint16_t>(Draw(rng, catalogue.units.size()));
        double result = 0.0;
        if (Convert(1.0, catalogue.units[a], &result, catalogue.units[b]) ==
            static_cast<std::int32_t>(units::ErrorCode::IncompatibleUnits)) {
            stream.push_back({a, b});
        }
    }
    return stream;
}

std::vector<double> BuildFloorFactors() {
    Catalogue const& catalogue = TheCatalogue();
    std::vector<double> factors;
    for (std::size_t u = 0; u < catalogue.units.size(); ++u) {
        // The first entry in `groupOfUnit` with this unit's group marks the group's first unit.
        // The search always succeeds, at the latest at position u itself.
        int const first = catalogue.units[std::find(catalogue.groupOfUnit.begin(),
                                                    catalogue.groupOfUnit.end(),
                                                    catalogue.groupOfUnit[u]) -
                                          catalogue.groupOfUnit.begin()];
        double const factor = units::UnitsConverter::Factor(catalogue.units[u], first);
        // The factor 1.0 replaces zero and non-finite values, which would otherwise turn the
        // floor's products and quotients into zeros, infinities or NaNs.
        factors.push_back(std::isfinite(factor) && factor != 0.0 ? factor : 1.0);
    }
    return factors;
}

// The floor: what a conversion cannot do without, two loads by index, a multiplication and a
// division, over the same pair stream as the generic conversions. This file is compiled without
// auto-vectorisation: no call into a library can be vectorised, so neither may its floor.
void FloorThroughput(benchmark::State& state) {
    auto const& stream = PairStream(PairKind::Generic);
    auto const& input = Inputs();
    // Two separate copies of one table, so the source and the target factor are loaded from
    // different memory. With a source factor of 1000 and a target factor of 10, an input of 2
    // gives 2 * 1000 / 10 = 200.
    std::vector<double> const fa = FloorFactors();
    std::vector<double> const fb = FloorFactors();
    std::vector<double> out(kStreamLength);
    RunBatches(state, [&](std::size_t k) {
        Pair const p = stream[k];
        out[k] = input[k] * fa[p.from] / fb[p.to];
    });
    // Makes the buffer's address count as used, so that the stored results are not dead values to
    // the compiler.
    benchmark::DoNotOptimize(out.data());
}

// Every step needs the previous `v`, so the steps form one dependency chain and cannot overlap as
// those of the throughput form can. The closed walks keep `v` near 1: with factors 1000 and 10,
// the pair there gives 100 and the pair back gives 100 * 10 / 1000 = 1.
void FloorLatency(benchmark::State& state) {
    auto const& stream = PairStream(PairKind::Generic);
    std::vector<double> const fa = FloorFactors();
    std::vector<double> const fb = FloorFactors();
    double v = 1.0;
    RunBatches(state, [&](std::size_t k) {
        Pair const p = stream[k];
        v = v * fa[p.from] / fb[p.to];
    });
    benchmark::DoNotOptimize(v);
}

// The reporter finds the floors by these names, and the ending "/latency" decides which floor a
// benchmark is divided by. Renaming one affects that choice.
constexpr char kFloorThroughput[] = "Floor/throughput";
constexpr char kFloorLatency[] = "Floor/latency";

// A function-local static, because Compare is called from initialisers in other source files,
// possibly before a namespace-scope vector here would have been constructed.
std::vector<std::pair<std::string, std::string>>& Comparisons() {
    static std::vector<std::pair<std::string, std::string>> comparisons;
    return comparisons;
}

// Takes a copy, as sorting would disturb the caller's samples. It needs at least one value: 3, 1,
// 2 gives 2, and 4, 1, 3, 2 gives (2 + 3) / 2 = 2.5.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    std::size_t const n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

// The size test comes first because the subtraction after it would wrap for a text shorter than
// the suffix.
bool EndsWith(std::string const& text, std::string const& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The console output of Google Benchmark, followed by every benchmark's time per item as a
// multiple of the floor of its form (latency forms over the latency floor, all others over
// the throughput floor), optionally also written as tab-separated rows for bench/run.sh.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter(OutputOptions options, std::string tsvPath)
        : ConsoleReporter(options), m_tsvPath(std::move(tsvPath)) {}

    // May be called many times, so it only prints and collects. Ratios wait for Finalize, since a
    // floor may be measured after the benchmarks that need it.
    void ReportRuns(std::vector<Run> const& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (Run const& run : runs) {
            // The library derives this counter from the item count that RunBatches sets. Runs that
            // failed or have no positive rate are left out, which also keeps the division below
            // from meeting a zero.
            auto const rate = run.counters.find("items_per_second");
            if (run.error_occurred || rate == run.counters.end() || rate->second.value <= 0) {
                continue;
            }
            // The run name carries no aggregate suffix, so the repetitions of a benchmark and
            // their median share one key.
            std::string const name = run.run_name.str();
            // Registration order, whatever order the runs came in.
            m_order[name] = {run.family_index, run.per_family_instance_index};
            // Items per second become nanoseconds per item: a rate of 2.5e8 gives 4 ns.
            double const ns = 1e9 / rate->second.value;
            if (run.run_type == Run::RT_Iteration) {
                m_samples[name].push_back(ns);
            } else if (run.aggregate_name == "median") {
                m_medians[name] = ns;
            }
        }
    }

    // Reduces each benchmark to one figure. Its own median over the single repetitions comes
    // first; the library's median is used when only aggregates were reported.
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::map<std::string, double> ns;
        for (auto const& [name, index] : m_order) {
            auto const samples = m_samples.find(name);
            if (samples != m_samples.end()) {
                ns[name] = Median(samples->second);
            } else if (m_medians.count(name) != 0) {
                ns[name] = m_medians[name];
            }
        }
        // Returns 0 when the floor has no figure, for example because a filter left it out. The
        // table then shows "no floor" instead of a ratio.
        auto const floor = [&](std::string const& name) {
            auto const found =
                ns.find(EndsWith(name, "/latency") ? kFloorLatency : kFloorThroughput);
            return found == ns.end() ? 0.0 : found->second;
        };

        // `m_order` iterates by name, so the entries are sorted again by family and instance index
        // to get the order of registration.
        std::vector<std::pair<std::pair<std::int64_t, std::int64_t>, std::string>> order;
        for (auto const& [name, index] : m_order) {
            if (ns.count(name) != 0) {
                order.emplace_back(index, name);
            }
        }
        std::sort(order.begin(), order.end());

        std::ostringstream table;
        std::ostringstream tsv;
        table << std::fixed;
        table << "\n"
              << std::left << std::setw(48) << "benchmark" << std::right << std::setw(12)
              << "ns/item" << std::setw(12) << "x floor"
              << "\n";
        for (auto const& [index, name] : order) {
            double const reference = floor(name);
            table << std::left << std::setw(48) << name << std::right << std::setw(12)
                  << std::setprecision(3) << ns[name];
            // Unlike the table, the tab-separated stream is not set to fixed notation and keeps
            // the default formatting of doubles.
            tsv << name << "\tns/item\t" << ns[name] << "\n";
            if (reference > 0) {
                table << std::setw(12) << std::setprecision(2) << ns[name] / reference;
                // The floors are their own reference, so their ratio is 1 by construction. The
                // table shows it, the rows for the script leave it out.
                if (name != kFloorThroughput && name != kFloorLatency) {
                    tsv << name << "\tx floor\t" << ns[name] / reference << "\n";
                }
            } else {
                table << std::setw(12) << "no floor";
            }
            table << "\n";
        }
        for (auto const& [name, reference] : Comparisons()) {
            // A comparison needs both figures. If either side was filtered out or skipped with an
            // error, its line is simply absent.
            if (ns.count(name) != 0 && ns.count(reference) != 0) {
                std::string const row = name + " over " + reference;
                double const ratio = ns[name] / ns[reference];
                table << std::left << std::setw(60) << row << std::right << std::setw(12)
                      << std::setprecision(2) << ratio << "\n";
                tsv << row << "\tx\t" << ratio << "\n";
            }
        }
        GetOutputStream() << table.str() << std::flush;
        if (!m_tsvPath.empty()) {
            std::ofstream file(m_tsvPath);
            file << tsv.str();
            // Testing after the write catches a file that could not be opened as well, because the
            // stream then stays in a failed state.
            if (!file) {
                GetErrorStream() << "cannot write " << m_tsvPath << "\n";
            }
        }
    }

private:
    // Empty means that no file is written.
    std::string m_tsvPath;
    // Family index, then instance index within the family, by run name.
    std::map<std::string, std::pair<std::int64_t, std::int64_t>> m_order;
    // Nanoseconds per item, one entry for each reported repetition.
    std::map<std::string, std::vector<double>> m_samples;
    std::map<std::string, double> m_medians;
};

}  // namespace

// Built on the first call, then shared for the rest of the process. BuildCatalogue and what it
// calls must not call this function, since re-entering the initialisation of a local static is
// undefined.
Catalogue const& TheCatalogue() {
    static Catalogue const catalogue = BuildCatalogue();
    return catalogue;
}

// Streams are built one kind at a time on demand. Map nodes do not move, so references handed out
// earlier survive the insertion of another kind. The map has no lock, so calls must not run
// concurrently.
std::vector<Pair> const& PairStream(PairKind kind) {
    static std::map<PairKind, std::vector<Pair>> streams;
    auto found = streams.find(kind);
    if (found == streams.end()) {
        found = streams.emplace(kind, BuildStream(kind)).first;
    }
    return found->second;
}

// Returns a fresh vector on each call, so callers should fetch it outside their timed loop.
// `count` must be at least 1 and at most 65536, or positions would be cut to 16 bits.
std::vector<std::uint16_t> IndexStream(std::size_t count, unsigned seed) {
    Rng rng(seed);
    std::vector<std::uint16_t> stream(kStreamLength);
    for (auto& index : stream) {
        index = static_cast<std::uint16_t>(Draw(rng, count));
    }
    return stream;
}

std::vector<double> const& Inputs() {
    static std::vector<double> const inputs = [] {
        Rng rng(5);
        // All values share one binary exponent and none is zero, so no input is a special case for
        // the arithmetic.
        std::uniform_real_distribution<double> value(1.0, 2.0);
        std::vector<double> values(kStreamLength);
        for (double& v : values) {
            v = value(rng);
        }
        return values;
    }();
    return inputs;
}

std::vector<double> const& FloorFactors() {
    static std::vector<double> const factors = BuildFloorFactors();
    return factors;
}

// Lines appear in the order of these calls. Both names must match the reported run names exactly,
// otherwise no line is printed.
void Compare(std::string name, std::string reference) {
    Comparisons().emplace_back(std::move(name), std::move(reference));
}

}  // namespace units_bench

// Google Benchmark's flags, plus --ratio_out=FILE for the ratio rows.
int main(int argc, char** argv) {
    std::string tsvPath;
    // Position 0, the program name, always stays. The loop compacts `argv` in place: with
    // --ratio_out=r.tsv followed by one library flag, `argc` drops from 3 to 2 and the flag moves
    // to position 1. This must precede the library's own parsing, which would report the unknown
    // flag as an error.
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        constexpr char kFlag[] = "--ratio_out=";
        // sizeof counts the terminating null, hence the - 1 both here and where the path starts.
        if (std::strncmp(argv[i], kFlag, sizeof(kFlag) - 1) == 0) {
            tsvPath = argv[i] + sizeof(kFlag) - 1;
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;

    // Registered in `main`, hence after the benchmarks of the static initialisers, so the floors
    // come last in the ratio table.
    benchmark::RegisterBenchmark(units_bench::kFloorThroughput, units_bench::FloorThroughput);
    benchmark::RegisterBenchmark(units_bench::kFloorLatency, units_bench::FloorLatency);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    // Passing a reporter of our own means choosing the colour option here. Output to a file or a
    // pipe stays free of colour codes.
    bool const color = isatty(STDOUT_FILENO) != 0;
    units_bench::RatioReporter reporter(
        color ? benchmark::ConsoleReporter::OO_Color : benchmark::ConsoleReporter::OO_None,
        tsvPath);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
