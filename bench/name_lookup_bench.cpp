// Lookups of a unit and of a symbol by name: hits over the catalogue's words, misses of the
// same lengths (a word with one character changed), and both mixed at random.
#include <random>
#include <set>
#include <string>
#include <vector>

#include "units/units_utilities.h"

#include "bench_support.h"

namespace units_bench {
namespace {

namespace units = torvik::platform::core::units;
using units::ErrorCode;
using units::UnitsUtilities;

// Only Success counts as a hit. The unit found is dropped, because Misses and Words need just the
// yes or no.
bool IsUnitName(wchar_t const* name) {
    lumo::IDesignPropertyUnits::teType unit{};
    return UnitsUtilities::GetUnitType(name, unit) == ErrorCode::Success;
}

// Tells whether a word is taken as a symbol. It is asked apart from IsUnitName because Misses must
// rule out both kinds.
bool IsSymbolName(wchar_t const* name) {
    units::UnitSymbol symbol{};
    return UnitsUtilities::GetUnitSymbol(name, symbol) == ErrorCode::Success;
}

// Names in one contiguous pool, as the library's own tables hold them.
class Names {
public:
    // Works in two passes because m_pool may reallocate while it grows: offsets are noted first,
    // and pointers are made only once the pool has its final size. For {"ab", "c"} the offsets are
    // 0 and 3 in a pool of 5 characters.
    explicit Names(std::vector<std::wstring> const& names) {
        std::vector<std::size_t> offsets;
        for (auto const& name : names) {
            offsets.push_back(m_pool.size());
            // The extra character is the terminator, which the lookups need because they get a
            // bare pointer without a length.
            m_pool.insert(m_pool.end(), name.c_str(), name.c_str() + name.size() + 1);
        }
        for (std::size_t offset : offsets) {
            m_names.push_back(m_pool.data() + offset);
        }
    }
    // A copied m_names would still point into the source's pool. Deleting the copy also leaves the
    // class without a move, so a Names has to be built in place.
    Names(Names const&) = delete;
    Names& operator=(Names const&) = delete;

    std::vector<wchar_t const*> const& Get() const { return m_names; }

private:
    std::vector<wchar_t> m_pool;
    std::vector<wchar_t const*> m_names;
};

// Each word with one character, at a random place, replaced so that no lookup finds it.
std::vector<std::wstring> Misses(std::vector<std::wstring> const& words) {
    std::set<std::wstring> const known(words.begin(), words.end());
    static constexpr wchar_t kAlphabet[] =
        L"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";
    // The fixed seed makes the misses repeat from run to run. Each call starts the sequence
    // afresh.
    std::mt19937 rng(21);
    std::vector<std::wstring> misses;
    for (auto const& word : words) {
        std::wstring miss = word;
        // Every try starts again from the word, so a miss never differs in more than one
        // character. A try is thrown away when the same character was drawn, when it hit another
        // word of the list, or when the library knows it as a unit or symbol.
        do {
            miss = word;
            // The word must not be empty, or size() - 1 would wrap round.
            std::size_t const at =
                std::uniform_int_distribution<std::size_t>(0, word.size() - 1)(rng);
            // The array has 63 letters, digits and underscore plus a terminator, 64 in all, so the
            // last index drawn is 62 and the terminator is never picked.
            miss[at] = kAlphabet[std::uniform_int_distribution<std::size_t>(
                0, sizeof(kAlphabet) / sizeof(kAlphabet[0]) - 2)(rng)];
        } while (miss == word || known.count(miss) != 0 || IsUnitName(miss.c_str()) ||
                 IsSymbolName(miss.c_str()));
        misses.push_back(miss);
    }
    return misses;
}

struct WordSets {
    Names symbolHits;
    Names symbolMisses;
    Names unitHits;
    Names unitMisses;
    Names mixed;  // every word and every miss
};

std::vector<std::wstring> Concatenate(std::vector<std::wstring> a,
                                      std::vector<std::wstring> const& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The sets are built once, on the first call, and shared by all the lookups. That call is
// evaluated as an argument of Lookup, so the building is over before RunBatches starts.
WordSets const& Words() {
    static WordSets const sets = [] {
        std::vector<std::wstring> words;
        std::vector<std::wstring> unitWords;
        for (wchar_t const* word : TheCatalogue().words) {
            words.emplace_back(word);
            if (IsUnitName(word)) {
                unitWords.emplace_back(word);
            }
        }
        auto const misses = Misses(words);
        // The values follow the member order of WordSets, and each Names is constructed directly
        // in its member.
        return WordSets{Names(words),
                        Names(misses),
                        Names(unitWords),
                        Names(Misses(unitWords)),
                        Names(Concatenate(words, misses))};
    }();
    return sets;
}

// Value is named by the caller and Find is deduced. The names to look up are chosen by stream
// before the batches run, so no random numbers are drawn between lookups. k must stay below
// kStreamLength, the size of out.
template <typename Value, typename Find>
void Lookup(benchmark::State& state, Names const& names, Find lookup, unsigned seed) {
    auto const& pointers = names.Get();
    auto const stream = IndexStream(pointers.size(), seed);
    std::vector<int> out(kStreamLength);
    RunBatches(state, [&](std::size_t k) {
        Value value{};
        ErrorCode const code = lookup(pointers[stream[k]], value);
        // Adding the value and the code makes both results of the lookup count, so neither can be
        // optimised away.
        out[k] = static_cast<int>(value) + static_cast<int>(code);
    });
    benchmark::DoNotOptimize(out.data());
}

// A lambda has a type of its own, so Lookup is instantiated for this function and calls it
// directly, not through a function pointer.
auto const kGetUnitType = [](wchar_t const* name, lumo::IDesignPropertyUnits::teType& unit) {
    return UnitsUtilities::GetUnitType(name, unit);
};
auto const kGetUnitSymbol = [](wchar_t const* name, units::UnitSymbol& symbol) {
    return UnitsUtilities::GetUnitSymbol(name, symbol);
};

// Initialising this constant registers the benchmarks before main runs. Words() is called only
// inside the lambdas, so the tables wait until a benchmark runs.
int const kRegistered = [] {
    benchmark::RegisterBenchmark("GetUnitType/by_name/hit", [](benchmark::State& state) {
        Lookup<lumo::IDesignPropertyUnits::teType>(state, Words().unitHits, kGetUnitType, 31);
    });
    benchmark::RegisterBenchmark("GetUnitType/by_name/miss", [](benchmark::State& state) {
        Lookup<lumo::IDesignPropertyUnits::teType>(state, Words().unitMisses, kGetUnitType, 32);
    });
    benchmark::RegisterBenchmark("GetUnitType/by_name/mixed", [](benchmark::State& state) {
        Lookup<lumo::IDesignPropertyUnits::teType>(state, Words().mixed, kGetUnitType, 33);
    });
    benchmark::RegisterBenchmark("GetUnitSymbol/by_name/hit", [](benchmark::State& state) {
        Lookup<units::UnitSymbol>(state, Words().symbolHits, kGetUnitSymbol, 34);
    });
    benchmark::RegisterBenchmark("GetUnitSymbol/by_name/miss", [](benchmark::State& state) {
        Lookup<units::UnitSymbol>(state, Words().symbolMisses, kGetUnitSymbol, 35);
    });
    benchmark::RegisterBenchmark("GetUnitSymbol/by_name/mixed", [](benchmark::State& state) {
        Lookup<units::UnitSymbol>(state, Words().mixed, kGetUnitSymbol, 36);
    });
    return 0;
}();

}  // namespace
}  // namespace units_bench
