/*
 * Tests the registry that maps names to ids and ids back to names. Lookups, counts and the
 * allocation check share one registry built from the built-in tables, while the rules of loading
 * are tried on small tables written for each test. Those cover empty tables, repeated keys and a
 * second load into the same registry. The last test makes chosen allocations fail during
 * construction and checks that nothing stays allocated. Construction and loading go through
 * Access, and the queries use the registry's own methods.
 */
#include "units/units_global_names.h"

#include <climits>
#include <cwchar>
#include <new>
#include <string>

#include <gtest/gtest.h>

#include "names/name_tables.h"
#include "names/units_global_names_access.h"
#include "support/counting_allocator.h"
#include "support/narrow.h"

namespace torvik::platform::core::units {
namespace {

using Access = UnitsGlobalNamesAccess;

// Built at the first call and then shared, since loading the full tables for each test would
// repeat the same work. The tests receive a const reference and only query it.
UnitsGlobalNames const& BuiltIn() {
    static Access::Pointer const names = Access::Create();
    return *names;
}

using units_test::Narrow;

// Compares by content and treats null as a value of its own. The null cases come first because
// constructing a std::wstring from a null pointer is undefined; the assertion leaves this helper
// before that can happen, though the calling test goes on.
void ExpectName(wchar_t const* actual, wchar_t const* expected) {
    if (expected == nullptr) {
        EXPECT_EQ(actual, nullptr) << Narrow(actual);
    } else {
        ASSERT_NE(actual, nullptr);
        EXPECT_EQ(std::wstring(actual), std::wstring(expected)) << Narrow(actual);
    }
}

// Lets one table of rows drive all four kinds of lookup, with ids carried as plain int.
enum class Kind { Group, Unit, Symbol, Format };

// The first three results convert to int by themselves, while the number format needs a cast.
int FindByName(UnitsGlobalNames const& names, Kind kind, wchar_t const* name) {
    switch (kind) {
        case Kind::Group:
            return names.group(name);
        case Kind::Unit:
            return names.unit(name);
        case Kind::Symbol:
            return names.symbol(name);
        case Kind::Format:
            return static_cast<int>(names.GetNumericFormat(name));
    }
    return -1;
}

// The casts accept values that match no enumerator, such as 7 and -1 for a format, so that callers
// can ask for ids that do not exist.
wchar_t const* NameOf(UnitsGlobalNames const& names, Kind kind, int id) {
    switch (kind) {
        case Kind::Group:
            return names.GroupName(teGroup{id});
        case Kind::Unit:
            return names.unitName(teType{id});
        case Kind::Symbol:
            return names.symbolName(UnitSymbol{id});
        case Kind::Format:
            return names.numericFormatName(static_cast<NumberFormat>(id));
    }
    return nullptr;
}

// Number formats need their own answer for an absent name, because 0 is the value of Exponential.
// The other three kinds answer 0.
constexpr int kUnknown = static_cast<int>(kUnknownNumberFormat);
// A bit above those that the ids in these tests use. Setting it on a valid id shows whether a
// lookup compares the whole id or masks it first.
constexpr int kBit28 = 0x10000000;
// INT_MIN is the sign bit alone, so combining it with an id gives a negative number; the literal
// 0x80000000 would not fit an int.
constexpr int kBit31 = INT_MIN;

TEST(UnitsGlobalNames, FindsIdsByExactName) {
    struct Row {
        Kind kind;
        wchar_t const* name;
        int expected;
    };
    // The misses change one thing at a time: the case, a missing last letter, a trailing blank, or
    // a name that belongs to another kind. An alias such as Quart is found as a unit, with the id
    // of Quart_US_fluid, but not as a symbol. Names that differ only in case lead to different
    // codes: PA, Pa and pA give 0x20D005, 0x22100E and 0x20D011.
    Row const rows[] = {
        {Kind::Group, L"Length", 0x2000},
        {Kind::Group, L"length", 0},
        {Kind::Group, L"Lengt", 0},
        {Kind::Group, L"Length ", 0},
        {Kind::Group, L"Meter", 0},
        {Kind::Group, L"SpecificHeatOfVaporization", 0x49000},
        {Kind::Unit, L"Meter", 0x2001},
        {Kind::Unit, L"m", 0},
        {Kind::Unit, L"Length", 0},
        {Kind::Unit, L"Quart_US_fluid", 0x400C},
        {Kind::Unit, L"Quart", 0x400C},
        {Kind::Unit, L"Stere", 0x4018},
        {Kind::Unit, L"Arcminute", 0x8008},
        {Kind::Unit, L"Nit", 0x37001},
        {Kind::Unit, L"Slug", 0x502B},
        {Kind::Unit, L"CubicKilometer", 0x4061},
        {Kind::Unit, L"GigaPascal", 0x21028},
        {Kind::Unit, L"Dram_Avoidupois", 0x5020},
        {Kind::Unit, L"GrainPerSqaureFootHourInchesMercury", 0x47002},
        {Kind::Unit, L"CubicMeterPerSecondSqureMeter", 0x3E001},
        {Kind::Unit, L"Millenium", 0x2C027},
        {Kind::Unit, L"MetricTon", 0x502C},
        {Kind::Symbol, L"Meter", 0x102001},
        {Kind::Symbol, L"m", 0x202001},
        {Kind::Symbol, L"Quart", 0},
        {Kind::Symbol, L"Stere", 0},
        {Kind::Symbol, L"Nit", 0x437001},
        {Kind::Symbol, L"mm", 0x20200E},
        {Kind::Symbol, L"Mm", 0x202008},
        {Kind::Symbol, L"PA", 0x20D005},
        {Kind::Symbol, L"Pa", 0x22100E},
        {Kind::Symbol, L"pA", 0x20D011},
        {Kind::Symbol, L"Degree", 0x108002},
        {Kind::Symbol, L"degree", 0x208002},
        {Kind::Symbol, L"Mg", 0x205009},
        {Kind::Symbol, L"mg", 0x20500E},
        {Kind::Symbol, L"mG", 0x21B002},
        {Kind::Symbol, L"MOA", 0x408008},
        {Kind::Symbol, L"km3", 0x204061},
        {Kind::Symbol, L"drav", 0x205020},
        {Kind::Symbol, L"kmPerm3", 0x211001},
        {Kind::Symbol, L"BTUPers", 0x21D013},
        {Kind::Symbol, L"BtuPers", 0x31D013},
        {Kind::Symbol, L"GPa", 0x221028},
        {Kind::Symbol, L"GrainPerFt2HrInHg", 0x247002},
        {Kind::Symbol, L"mph", 0x32800A},
        {Kind::Symbol, L"MPH", 0x42800A},
        {Kind::Symbol, L"Torr", 0x121015},
        {Kind::Symbol, L"torr", 0x221015},
        {Kind::Symbol, L"MetricTon", 0x10502C},  // its one word, so that its count holds
        {Kind::Format, L"Exponential", 0},
        {Kind::Format, L"exponential", 1},
        {Kind::Format, L"General", 3},
        {Kind::Format, L"general", 4},
        {Kind::Format, L"GENERAL", kUnknown},
        {Kind::Format, L"Fraction", 6},
        {Kind::Format, L"Length", kUnknown},
    };
    for (Row const& row : rows) {
        SCOPED_TRACE(Narrow(row.name));
        EXPECT_EQ(FindByName(BuiltIn(), row.kind, row.name), row.expected);
    }
}

TEST(UnitsGlobalNames, AnswersNullAndEmptyNamesAsAbsent) {
    struct Row {
        Kind kind;
        int absent;
    };
    Row const rows[] = {
        {Kind::Group, 0}, {Kind::Unit, 0}, {Kind::Symbol, 0}, {Kind::Format, kUnknown}};
    // Null must be answered like an unknown name and not be read. The empty string is an ordinary
    // lookup that finds nothing.
    for (Row const& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.kind));
        EXPECT_EQ(FindByName(BuiltIn(), row.kind, nullptr), row.absent);
        EXPECT_EQ(FindByName(BuiltIn(), row.kind, L""), row.absent);
    }
}

TEST(UnitsGlobalNames, NamesWholeIdsOfTheirOwnKind) {
    struct Row {
        Kind kind;
        int id;
        wchar_t const* expected;
    };
    // An id shared with an alias gives the unit's own name, so 0x400C answers Quart_US_fluid and
    // never Quart. Several misses lie just past a valid range: 0x4A000 follows the last of the 73
    // groups, 0xB02016 would be the eleventh word of a unit with ten, and 0x20502C the second word
    // of a unit with one.
    Row const rows[] = {
        {Kind::Group, 0x2000, L"Length"},
        {Kind::Group, 0, nullptr},
        {Kind::Group, 0x2001, nullptr},
        {Kind::Group, 0x4A000, nullptr},
        {Kind::Group, 0x2000 | kBit28, nullptr},
        {Kind::Unit, 0x2001, L"Meter"},
        {Kind::Unit, 0x400C, L"Quart_US_fluid"},
        {Kind::Unit, 0x4018, L"CubicMeter"},
        {Kind::Unit, 0x8008, L"AngleMinute"},
        {Kind::Unit, 0x37001, L"CandelasPerSquareMeter"},
        {Kind::Unit, 0x502C, L"MetricTon"},
        {Kind::Unit, 0x2000, nullptr},    // a group id
        {Kind::Unit, 0x102001, nullptr},  // a UnitSymbol
        {Kind::Unit, 0x2001 | kBit28, nullptr},
        {Kind::Unit, 0x2001 | kBit31, nullptr},
        {Kind::Symbol, 0x202001, L"m"},
        {Kind::Symbol, 0x504018, L"cc_OneChar"},
        {Kind::Symbol, 0xA02016, L"Inch_DoublePrimeDash_Fraction"},
        {Kind::Symbol, 0xB02016, nullptr},
        {Kind::Symbol, 0x2001, nullptr},  // a plain unit id
        {Kind::Symbol, 0x10502C, L"MetricTon"},
        {Kind::Symbol, 0x20502C, nullptr},
        {Kind::Symbol, 0x202001 | kBit28, nullptr},
        {Kind::Symbol, 0x202001 | kBit31, nullptr},
        {Kind::Format, 0, L"Exponential"},
        {Kind::Format, 6, L"Fraction"},
        {Kind::Format, 7, nullptr},
        {Kind::Format, -1, nullptr},
    };
    for (Row const& row : rows) {
        // Rows are told apart by id here, since the expected name is null in many of them.
        SCOPED_TRACE(testing::Message() << std::hex << row.id);
        ExpectName(NameOf(BuiltIn(), row.kind, row.id), row.expected);
    }
}

TEST(UnitsGlobalNames, CountsUnitsOfGroupsAndWordsOfUnits) {
    UnitsGlobalNames const& names = BuiltIn();
    EXPECT_EQ(names.GroupCount(), 73u);
    struct Row {
        int id;
        std::size_t units;  // unitCount of the id as a group
        std::size_t words;  // symbolCount of the id as a unit
    };
    // Each id is asked for both counts, so a group id must have no words and a unit id no units. A
    // symbol code such as 0x102001 is neither and gets 0 twice, as do ids with an extra high bit.
    Row const rows[] = {
        {0x1000, 1, 0},
        {0x4000, 97, 0},
        {0x49000, 3, 0},
        {0x2001, 0, 2},
        {0x2016, 0, 10},
        {0x4018, 0, 5},
        {0x502B, 0, 1},
        {0x502C, 0, 1},
        {0x102001, 0, 0},
        {0, 0, 0},
        {0x4000 | kBit28, 0, 0},
        {0x2016 | kBit28, 0, 0},
        {0x2016 | kBit31, 0, 0},
    };
    for (Row const& row : rows) {
        SCOPED_TRACE(testing::Message() << std::hex << row.id);
        EXPECT_EQ(names.unitCount(teGroup{row.id}), row.units);
        EXPECT_EQ(names.symbolCount(teType{row.id}), row.words);
    }
}

TEST(UnitsGlobalNames, QueriesAllocateNothing) {
    // Fetched before counting starts, because the first call may have to build the registry, and
    // that allocates.
    UnitsGlobalNames const& names = BuiltIn();
    std::size_t found = 0;
    // Adding up the results shows that the queries really found something, so that the zero
    // allocations are not those of lookups that gave up early.
    auto const stats = units_test::Count([&] {
        found += names.group(L"Length") != 0;
        found += names.unit(L"Quart") != 0;
        found += names.symbol(L"Nit") != 0;
        // A miss is measured as well; it adds 0 to the sum.
        found += names.symbol(L"NoSuchWord") != 0;
        found += names.GetNumericFormat(L"general") != kUnknownNumberFormat;
        found += names.GroupName(teGroup{0x2000}) != nullptr;
        found += names.unitName(teType{0x400C}) != nullptr;
        found += names.symbolName(UnitSymbol{0x437001}) != nullptr;
        found += names.numericFormatName(NumberFormat::Fraction) != nullptr;
        found += names.unitCount(teGroup{0x4000}) + names.symbolCount(teType{0x2016});
    });
    EXPECT_EQ(stats.allocations, 0u);
    // Eight of the nine yes-or-no queries succeed, group 0x4000 has 97 units and unit 0x2016 has
    // 10 words, which makes 115.
    EXPECT_EQ(found, 8u + 97u + 10u);
}

TEST(UnitsGlobalNames, ComparesWholeCodeUnitsAsUnsigned) {
    // Code units by their unsigned values, which mean the same whether wchar_t is signed
    // (x86-64, where both are negative) or not (aarch64).
    wchar_t const high[] = {static_cast<wchar_t>(0xFFFFFFFFu), 0};
    // The lowest value with the top bit set. It must sort after the letter z and before the array
    // above, whose bits are all set.
    wchar_t const topBit[] = {static_cast<wchar_t>(0x80000000u), 0};
    struct Row {
        wchar_t const* a;
        wchar_t const* b;
        bool less;
    };
    Row const rows[] = {
        {L"a", L"b", true},
        {L"b", L"a", false},
        {L"a", L"a", false},
        {L"a", L"ab", true},
        {L"ab", L"a", false},
        {L"B", L"a", true},
        {L"", L"a", true},
        {L"", L"", false},
        {L"\uF600", L"\U0001F600", true},  // equal if cut to 16 bits
        {L"\U0001F600", L"\uF600", false},
        {L"z", high, true},
        {high, L"z", false},
        {L"z", topBit, true},
        {topBit, high, true},
        // Keys decide by their first two code units, then by the rest of the strings.
        {L"m", L"mm", true},
        {L"mm", L"m", false},
        {L"mm", L"mm", false},
        {L"mm", L"mmm", true},
        {L"mmm", L"mm", false},
        {L"mum", L"mm", false},
        {L"Meter", L"Metre", true},
        {L"Meter", L"Meter", false},
        {L"Me\U0001F600", L"Me\uF600", false},
        {L"a\U0001F600", L"a\uF600", false},
    };
    WideStringLess const less;
    for (Row const& row : rows) {
        SCOPED_TRACE(Narrow(row.a) + " < " + Narrow(row.b));
        // The same answer is required for plain strings and for prepared keys, since a map ordered
        // by one and searched with the other would miss entries if they disagreed.
        EXPECT_EQ(less(row.a, row.b), row.less);
        EXPECT_EQ(less(NameKey(row.a), NameKey(row.b)), row.less);
    }

    // Repeats the 16-bit case through a real map: the stored name is found by its full code unit
    // 0x1F600, and 0xF600, which equals its lower half, finds nothing.
    GroupRecord const groups[] = {{L"\U0001F600", teGroup{0x1000}, 1}, {nullptr, teGroup{0}, 0}};
    auto const names = Access::Create({groups, nullptr, nullptr, nullptr});
    EXPECT_EQ(names->group(L"\U0001F600"), 0x1000);
    EXPECT_EQ(names->group(L"\uF600"), 0);
}

TEST(UnitsGlobalNames, TablesWithOnlyTheTerminatorLeaveEverythingAbsent) {
    // Terminators with stray fields: nothing but the null name may be read.
    GroupRecord const groups[] = {{nullptr, teGroup{0x2000}, 66}};
    UnitRecord const units[] = {{nullptr, teType{0x2001}, 2}};
    SymbolRecord const symbols[] = {{nullptr, UnitSymbol{0x102001}}};
    NumberFormatRecord const formats[] = {{nullptr, NumberFormat::General}};
    // A table with no named row and a null table pointer must leave the registry in the same
    // state.
    NameTables const cases[] = {{groups, units, symbols, formats},
                                {nullptr, nullptr, nullptr, nullptr}};
    for (NameTables const& tables : cases) {
        auto const names = Access::Create(tables);
        auto const entries = Access::Entries(*names);
        // The sizes are unsigned and cannot cancel out, so a sum of 0 means that each map is
        // empty.
        EXPECT_EQ(entries.unitsByName + entries.unitNames + entries.groupsByName +
                      entries.groupNames + entries.symbolsByName + entries.symbolNames +
                      entries.formatsByName + entries.formatNames + entries.unitCounts +
                      entries.symbolCounts,
                  0u);
        auto const flags = Access::LoadedFlags(*names);
        // A table without names does not count as loaded, which leaves it open for a later load.
        EXPECT_FALSE(flags.groups || flags.units || flags.symbols || flags.formats);
        EXPECT_EQ(names->GroupCount(), 0u);
        EXPECT_EQ(names->group(L"Length"), 0);
        EXPECT_EQ(names->GroupName(teGroup{0x2000}), nullptr);
        EXPECT_EQ(names->unitCount(teGroup{0x2000}), 0u);
        EXPECT_EQ(names->unit(L"Meter"), 0);
        EXPECT_EQ(names->unitName(teType{0x2001}), nullptr);
        EXPECT_EQ(names->symbolCount(teType{0x2001}), 0u);
        EXPECT_EQ(names->symbol(L"Meter"), 0);
        EXPECT_EQ(names->symbolName(UnitSymbol{0x102001}), nullptr);
        EXPECT_EQ(names->GetNumericFormat(L"General"), kUnknownNumberFormat);
        EXPECT_EQ(names->numericFormatName(NumberFormat::General), nullptr);
    }
}

// Distinct arrays, so that pointer equality shows which record a map entry came from.
wchar_t const kA1[] = L"A";
// The same text as kA1 at another address. Two equal string literals may share storage, but two
// named arrays may not.
wchar_t const kA2[] = L"A";
wchar_t const kB[] = L"B";

TEST(UnitsGlobalNames, KeepsTheFirstRecordOfEachKeyInEachMap) {
    // Record 2 repeats record 1's name, record 3 its id.
    GroupRecord const groups[] = {{kA1, teGroup{0x1000}, 1},
                                  {kA2, teGroup{0x2000}, 2},
                                  {kB, teGroup{0x1000}, 3},
                                  {nullptr, teGroup{0}, 0}};
    // The expected result is worked out for each map separately. By name, A comes from record 1
    // and B from record 3; by id, 0x1001 comes from record 1 and 0x1002 from record 2. A record
    // dropped from one map can still supply an entry in another, and each map ends with two
    // entries from three records.
    UnitRecord const units[] = {{kA1, teType{0x1001}, 1},
                                {kA2, teType{0x1002}, 2},
                                {kB, teType{0x1001}, 3},
                                {nullptr, teType{0}, 0}};
    SymbolRecord const symbols[] = {{kA1, UnitSymbol{0x101001}},
                                    {kA2, UnitSymbol{0x201001}},
                                    {kB, UnitSymbol{0x101001}},
                                    {nullptr, UnitSymbol{0}}};
    NumberFormatRecord const formats[] = {{kA1, NumberFormat::Exponential},
                                          {kA2, NumberFormat::exponential},
                                          {kB, NumberFormat::Exponential},
                                          {nullptr, NumberFormat{0}}};
    auto const names = Access::Create({groups, units, symbols, formats});

    EXPECT_EQ(names->group(L"A"), 0x1000);
    EXPECT_EQ(names->group(L"B"), 0x1000);
    // Pointers are compared here, so kA1 and kA2 count as different although both read A.
    EXPECT_EQ(names->GroupName(teGroup{0x1000}), kA1);
    EXPECT_EQ(names->GroupName(teGroup{0x2000}), kA2);
    // Record 3 has the same id with a count of 3; the answer 1 shows that the count stays with the
    // first record, like the name.
    EXPECT_EQ(names->unitCount(teGroup{0x1000}), 1u);
    EXPECT_EQ(names->unitCount(teGroup{0x2000}), 2u);
    // Counts distinct ids, not rows: three records share two ids.
    EXPECT_EQ(names->GroupCount(), 2u);

    EXPECT_EQ(names->unit(L"A"), 0x1001);
    EXPECT_EQ(names->unit(L"B"), 0x1001);
    EXPECT_EQ(names->unitName(teType{0x1001}), kA1);
    EXPECT_EQ(names->unitName(teType{0x1002}), kA2);
    EXPECT_EQ(names->symbolCount(teType{0x1001}), 1u);
    EXPECT_EQ(names->symbolCount(teType{0x1002}), 2u);

    EXPECT_EQ(names->symbol(L"A"), 0x101001);
    EXPECT_EQ(names->symbol(L"B"), 0x101001);
    EXPECT_EQ(names->symbolName(UnitSymbol{0x101001}), kA1);
    EXPECT_EQ(names->symbolName(UnitSymbol{0x201001}), kA2);

    EXPECT_EQ(names->GetNumericFormat(L"A"), NumberFormat::Exponential);
    EXPECT_EQ(names->GetNumericFormat(L"B"), NumberFormat::Exponential);
    EXPECT_EQ(names->numericFormatName(NumberFormat::Exponential), kA1);
    // Record 2 lost its name to record 1 but still answers for its own id, so a name found by id
    // need not lead back to that id: A gives Exponential.
    EXPECT_EQ(names->numericFormatName(NumberFormat::exponential), kA2);

    auto const entries = Access::Entries(*names);
    EXPECT_EQ(entries.groupsByName, 2u);
    EXPECT_EQ(entries.groupNames, 2u);
    EXPECT_EQ(entries.unitCounts, 2u);
    EXPECT_EQ(entries.unitsByName, 2u);
    EXPECT_EQ(entries.unitNames, 2u);
    EXPECT_EQ(entries.symbolCounts, 2u);
    EXPECT_EQ(entries.symbolsByName, 2u);
    EXPECT_EQ(entries.symbolNames, 2u);
    EXPECT_EQ(entries.formatsByName, 2u);
    EXPECT_EQ(entries.formatNames, 2u);
}

TEST(UnitsGlobalNames, LoadsEachTableOnlyUntilItHoldsAName) {
    GroupRecord const groups[] = {{kA1, teGroup{0x1000}, 1}, {nullptr, teGroup{0}, 0}};
    GroupRecord const moreGroups[] = {{kB, teGroup{0x2000}, 2}, {nullptr, teGroup{0}, 0}};
    GroupRecord const noGroups[] = {{nullptr, teGroup{0}, 0}};
    UnitRecord const units[] = {{kA1, teType{0x1001}, 1}, {nullptr, teType{0}, 0}};

    // Groups loaded, units empty: a second run adds the units but no further groups.
    auto const names = Access::Create({groups, nullptr, nullptr, nullptr});
    // The unit table was null in the first run and gets its data now, while the group table
    // already has a name and ignores the new rows, even though B and 0x2000 would clash with
    // nothing.
    Access::Load(*names, {moreGroups, units, nullptr, nullptr});
    EXPECT_EQ(names->group(L"A"), 0x1000);
    EXPECT_EQ(names->group(L"B"), 0);
    EXPECT_EQ(names->unit(L"A"), 0x1001);
    auto const flags = Access::LoadedFlags(*names);
    EXPECT_TRUE(flags.groups);
    EXPECT_TRUE(flags.units);
    EXPECT_FALSE(flags.symbols);
    EXPECT_FALSE(flags.formats);

    // Here the first run did get a group table, but one with only its terminator, so the second
    // run still fills it.
    auto const empty = Access::Create({noGroups, nullptr, nullptr, nullptr});
    Access::Load(*empty, {moreGroups, nullptr, nullptr, nullptr});
    EXPECT_EQ(empty->group(L"B"), 0x2000);
}

// Builds a registry with the n-th allocation failing, for n = 1, 2, ... until one build
// succeeds; every failed build must throw and leave nothing allocated.
template <typename Build>
void ExpectCleanFailures(Build build, std::size_t step) {
    // The loop has no upper bound of its own; it ends once the failure point lies beyond the
    // allocations that a build makes. A step of 1 tries each of them, a step of 397 tries the 1st,
    // 398th, 795th and so on.
    for (std::size_t failAt = 1;; failAt += step) {
        SCOPED_TRACE(failAt);
        bool threw = false;
        // Armed after the trace message has been set up, so that an allocation made for the
        // message is not the one that fails.
        units_test::Arm(failAt);
        try {
            // The lambdas passed in discard the registry they create, so it is destroyed before
            // the count of live allocations is read. A successful build therefore has to leave
            // nothing behind either.
            build();
        } catch (std::bad_alloc const&) {
            threw = true;
        }
        // Counting stops before the assertions, which may allocate for themselves. The exception
        // has been handled by now, so the destructors of a partly built registry have already run.
        auto const stats = units_test::Disarm();
        bool const injected = units_test::FailureInjected();
        // Holds both ways: an injected failure must not be swallowed, and without one no bad_alloc
        // may appear.
        EXPECT_EQ(threw, injected);
        EXPECT_EQ(stats.live, 0);
        // No injected failure means that the build ran to its end. HasFailure looks at the whole
        // running test, so one broken round stops the loop instead of repeating the report, and a
        // later call in the same test then ends after its first round.
        if (!injected || ::testing::Test::HasFailure()) {
            return;
        }
    }
}

TEST(UnitsGlobalNames, ReleasesEverythingWhenMemoryRunsOut) {
    GroupRecord const groups[] = {
        {kA1, teGroup{0x1000}, 1}, {kB, teGroup{0x2000}, 2}, {nullptr, teGroup{0}, 0}};
    // Both rows have the same id, so the failing builds include a record that the maps keyed by
    // unit id do not keep.
    UnitRecord const units[] = {
        {kA1, teType{0x1001}, 1}, {kB, teType{0x1001}, 1}, {nullptr, teType{0}, 0}};
    SymbolRecord const symbols[] = {{kA1, UnitSymbol{0x101001}}, {nullptr, UnitSymbol{0}}};
    NumberFormatRecord const formats[] = {{kA1, NumberFormat::Number}, {nullptr, NumberFormat{0}}};
    // These tables are small enough to fail each allocation in turn, with all four kinds of table
    // taking part.
    ExpectCleanFailures([&] { Access::Create({groups, units, symbols, formats}); }, 1);
    // The built-in tables take thousands of nodes: sample the failure points.
    ExpectCleanFailures([] { Access::Create(); }, 397);
}

}  // namespace
}  // namespace torvik::platform::core::units
