// Writes docs/units.md, the reference of the built-in catalogue, from what the loaded library
// answers: its group, unit and symbol lists, its names and its converters. A CTest test runs it
// and compares the result with the committed file, so the reference cannot drift from the code.
//
//     units_reference <output file>
//
// Everything but the aliases comes through the exported queries. No query lists a unit's
// second names (the by-name map of units is not enumerable), so the aliases are read from the
// unit name table the library is built from, and each one is checked against the library's
// own lookup before it is written.
#include <cctype>
#include <charconv>
#include <cstddef>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "units/units.h"

#include "names/name_tables.h"
#include "names/unit_id.h"

namespace units = torvik::platform::core::units;
namespace unit_id = units::unit_id;
using lumo::IDesignPropertyUnits::teGroup;
using lumo::IDesignPropertyUnits::teType;
using units::DimTag;
using units::ErrorCode;
using units::GenericConverter;
using units::LinearConverter;
using units::UnitConverter;
using units::UnitsConfig;
using units::UnitsGlobalNames;
using units::UnitSymbol;

namespace {

// Reports what the library answered unexpectedly; the document is not written then.
class Inconsistent : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string Hex(int id) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", static_cast<unsigned>(id));
    return text;
}

// The shortest text that reads back as the same double.
std::string Number(double value) {
    char text[64];
    auto const [end, error] = std::to_chars(text, text + sizeof text, value);
    if (error != std::errc()) {
        throw Inconsistent("cannot print a factor");
    }
    return std::string(text, end);
}

// A library name as it is written in the document: printable ASCII, in backticks. Anything
// else would need escaping in a Markdown table, and no built-in name has it.
std::string Code(wchar_t const* name, int id) {
    if (name == nullptr) {
        throw Inconsistent("no name for " + Hex(id));
    }
    std::string text = "`";
    for (wchar_t const* c = name; *c != 0; ++c) {
        if (*c < 0x20 || *c > 0x7E || *c == L'`' || *c == L'|') {
            throw Inconsistent("a name of " + Hex(id) + " needs escaping");
        }
        text += static_cast<char>(*c);
    }
    return text + "`";
}

// A count-then-fill list of the registry.
template <typename Query>
std::vector<int> List(Query query) {
    std::vector<int> ids(query(nullptr));
    if (query(ids.data()) != ids.size()) {
        throw Inconsistent("a list changed its length");
    }
    return ids;
}

// A dimension tag in SI base units: positive exponents first, each part in the order kg m s A K
// mol cd, as in "kg m^2 s^-3"; "1" when dimensionless.
std::string Dimension(DimTag const& tag) {
    struct Base {
        int index;
        char const* symbol;
    };
    static constexpr Base kOrder[] = {
        {1, "kg"}, {0, "m"}, {2, "s"}, {3, "A"}, {4, "K"}, {5, "mol"}, {6, "cd"}};
    std::string text;
    for (bool const positive : {true, false}) {
        for (Base const& base : kOrder) {
            int const exponent = tag[base.index];
            if (exponent == 0 || (exponent > 0) != positive) {
                continue;
            }
            if (!text.empty()) {
                text += ' ';
            }
            text += base.symbol;
            if (exponent != 1) {
                text += '^' + std::to_string(exponent);
            }
        }
    }
    return text.empty() ? "1" : text;
}

bool SameTag(DimTag const& a, DimTag const& b) {
    return UnitConverter::CheckTag(a, b);
}

// How a unit maps to the coherent unit of its tag: base value = value * factor + offset.
struct Scale {
    double factor;
    double offset;
    bool affine;  // a LinearConverter: the offset column applies
};

// The exact factor and offset, each read as the library holds it: the offset is the base value
// of 0, and the factor is GetFactor against a probe of factor 1 with the same tag and offset,
// so neither passes through a rounded difference.
Scale ScaleOf(UnitConverter const& converter, int id) {
    DimTag const& tag = converter.GetDimTag();
    double factor = 0.0;
    if (dynamic_cast<LinearConverter const*>(&converter) == nullptr) {
        GenericConverter const probe(1.0, tag);
        if (converter.GetFactor(&probe, factor) != ErrorCode::Success) {
            throw Inconsistent("no factor for " + Hex(id));
        }
        return {factor, 0.0, false};
    }
    double offset = 0.0;
    if (converter.ConvertFrom(0.0, offset, tag) != ErrorCode::Success) {
        throw Inconsistent("no offset for " + Hex(id));
    }
    // The typed constructor is the only public one of an affine converter, so its tag is
    // fixed here: temperature scales are the only affine units.
    using Temperature = units::Quantity<0, 0, 0, 0, 1, 0, 0>;
    LinearConverter const probe(Temperature(1.0), Temperature(offset));
    if (!SameTag(probe.GetDimTag(), tag) ||
        converter.GetFactor(&probe, factor) != ErrorCode::Success) {
        throw Inconsistent("an affine unit that is not a temperature scale: " + Hex(id));
    }
    return {factor, offset, true};
}

struct Unit {
    int id;
    std::string name;
    std::vector<std::string> aliases;
    std::vector<std::pair<std::string, int>> words;  // with their UnitSymbol codes, by k
    Scale scale;
};

struct Group {
    int id;
    std::string name;
    DimTag tag;  // the tag of all its units
    std::vector<Unit> units;
};

// The alias rows of the unit name table: every row whose name is not its unit's first name.
// Each must be what the library finds for that name.
std::map<int, std::vector<std::string>> Aliases(UnitsGlobalNames const& names) {
    std::map<int, std::vector<std::string>> aliases;
    for (auto const* row = units::UnitTable(); row->name != nullptr; ++row) {
        wchar_t const* first = names.unitName(row->unit);
        if (first == nullptr) {
            throw Inconsistent("a unit name row of " + Hex(row->unit) + " has no unit");
        }
        if (std::wstring(first) == row->name) {
            continue;
        }
        if (names.unit(row->name) != row->unit) {
            throw Inconsistent("the library does not find an alias of " + Hex(row->unit));
        }
        aliases[row->unit].push_back(Code(row->name, row->unit));
    }
    return aliases;
}

std::vector<Group> ReadCatalogue(UnitsConfig const& config) {
    UnitsGlobalNames const& names = config.GetUnitsGlobalNames();
    auto aliases = Aliases(names);
    std::vector<Group> groups;
    for (int const groupId : List([&](int* ids) { return config.GetUnitGroups(ids); })) {
        Group group{groupId, Code(config.GetGlobalName(groupId), groupId), {}, {}};
        auto const unitIds = List([&](int* ids) { return config.GetUnitTypes(groupId, ids); });
        for (int const unitId : unitIds) {
            UnitConverter const* converter = config.FindConverter(unitId);
            if (converter == nullptr) {
                throw Inconsistent("no converter for " + Hex(unitId));
            }
            if (unitId == unitIds.front()) {
                UnitConverter::CopyTag(group.tag, converter->GetDimTag());
            } else if (!SameTag(converter->GetDimTag(), group.tag)) {
                throw Inconsistent(Hex(unitId) + " has another dimension than its group");
            }
            Unit unit{unitId, Code(config.GetGlobalName(unitId), unitId), {}, {}, {}};
            if (auto const found = aliases.find(unitId); found != aliases.end()) {
                unit.aliases = found->second;
                aliases.erase(found);
            }
            for (int const code :
                 List([&](int* ids) { return config.GetUnitSymbols(unitId, ids); })) {
                unit.words.emplace_back(Code(config.GetGlobalName(code), code), code);
            }
            unit.scale = ScaleOf(*converter, unitId);
            group.units.push_back(std::move(unit));
        }
        if (group.units.empty()) {
            throw Inconsistent("group " + Hex(groupId) + " has no units");
        }
        groups.push_back(std::move(group));
    }
    if (!aliases.empty()) {
        throw Inconsistent("an alias of " + Hex(aliases.begin()->first) + " names no listed unit");
    }
    return groups;
}

// The group's coherent unit: factor 1 and no offset.
Unit const* CoherentUnit(Group const& group) {
    for (Unit const& unit : group.units) {
        if (unit.scale.factor == 1.0 && unit.scale.offset == 0.0) {
            return &unit;
        }
    }
    return nullptr;
}

std::string Thousands(std::size_t n) {
    std::string digits = std::to_string(n);
    for (auto i = static_cast<std::ptrdiff_t>(digits.size()) - 3; i > 0; i -= 3) {
        digits.insert(static_cast<std::size_t>(i), ",");
    }
    return digits;
}

// Replaces the one occurrence of `name` in `text`.
void Replace(std::string& text, std::string const& name, std::string const& value) {
    auto const at = text.find(name);
    if (at == std::string::npos) {
        throw Inconsistent("the head has no " + name);
    }
    text.replace(at, name.size(), value);
}

// The examples of the head, each checked against the library so that the head cannot lie.
void WriteHead(std::ostream& out, UnitsConfig const& config, std::string const& totals) {
    UnitsGlobalNames const& names = config.GetUnitsGlobalNames();
    auto const expect = [](bool holds, char const* example) {
        if (!holds) {
            throw Inconsistent(std::string("the example no longer holds: ") + example);
        }
    };
    auto const named = [&](int id, wchar_t const* name) {
        wchar_t const* found = config.GetGlobalName(id);
        return found != nullptr && std::wstring(found) == name;
    };
    expect(named(0x2000, L"Length") && named(0x2001, L"Meter") && named(0x202001, L"m"),
           "ids of Length, Meter and m");
    UnitSymbol const psi = names.symbol(L"psi");
    teType const psiUnit{unit_id::UnitPart(psi)};
    expect(psi != 0 && names.unit(L"psi") == 0 && names.unitName(psiUnit) != nullptr, "psi");
    expect(names.unit(L"KiloMeter") != 0 && names.unit(L"KilometerPerHour") != 0 &&
               names.unit(L"Kilometer") == 0 && names.unit(L"KiloMeterPerHour") == 0,
           "KiloMeter and KilometerPerHour");
    int const pa = unit_id::UnitPart(names.symbol(L"Pa"));
    int const peta = unit_id::UnitPart(names.symbol(L"PA"));
    int const pico = unit_id::UnitPart(names.symbol(L"pA"));
    expect(pa != 0 && peta != 0 && pico != 0 && pa != peta && peta != pico && pa != pico,
           "Pa, PA and pA");

    // The head as it reads; each $name is replaced by the value that the library answers.
    std::string head = R"(# Units reference

<!-- Generated by tools/units_reference.cpp from the library itself; do not edit.
     Regenerate: cmake --build <build dir> --target units_reference_update -->

The built-in catalogue: $totals.

- Ids: a group id is the group number shifted left by 12 (`0x2000` "Length"); a unit id is
  its group id ORed with the unit's index (`0x2001` "Meter"); the code of a symbol word is the
  unit id ORed with k << 20 (`0x202001` "m"). k = 1 is the unit's own name, k >= 2 its
  symbols and spelled-out variants. Conversions read bits 0-19 only, so a code converts like
  its unit.
- Names and symbol words: `UnitsUtilities::GetUnitType` takes a unit's name or alias and
  gives its unit id; `UnitsUtilities::GetUnitSymbol` takes any of its symbol words, its own
  name included, and gives that word's code. So `GetUnitType(L"psi")` fails while
  `GetUnitSymbol(L"psi")` gives $psiCode, a code of $psiName ($psiUnit).
- Lookups are exact, ordinal and case-sensitive, and the spellings are the catalogue's own:
  `KiloMeter` but `KilometerPerHour`; `Pa`, `PA` and `pA` are three different units. Look the
  spelling up here.
- Factor: a value in the unit times its factor is the value in the coherent SI unit of the
  group's dimension, the group's unit of factor 1 where it has one; the two temperature
  scales then add their offset. Each number is the shortest text that reads back as the
  library's double. Groups of the same dimension convert into each other.

)";
    Replace(head, "$totals", totals);
    Replace(head, "$psiCode", Hex(psi));
    Replace(head, "$psiName", Code(names.unitName(psiUnit), psiUnit));
    Replace(head, "$psiUnit", Hex(psiUnit));
    out << head;
}

std::string Heading(Group const& group) {
    return group.name.substr(1, group.name.size() - 2);
}

void Write(std::ostream& out, UnitsConfig const& config, std::vector<Group> const& groups) {
    std::size_t unitCount = 0;
    std::size_t nameCount = 0;
    std::size_t wordCount = 0;
    for (Group const& group : groups) {
        unitCount += group.units.size();
        for (Unit const& unit : group.units) {
            nameCount += 1 + unit.aliases.size();
            wordCount += unit.words.size();
        }
    }
    WriteHead(out,
              config,
              std::to_string(groups.size()) + " groups, " + Thousands(unitCount) + " units, " +
                  Thousands(nameCount) + " unit names and " + Thousands(wordCount) +
                  " symbol words");

    out << "## Groups\n\n"
        << "| id | group | dimension | units | coherent unit |\n"
        << "|---|---|---|---|---|\n";
    for (Group const& group : groups) {
        Unit const* coherent = CoherentUnit(group);
        std::string anchor = Heading(group);
        for (char& c : anchor) {
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        out << "| " << Hex(group.id) << " | [" << group.name << "](#" << anchor << ") | `"
            << Dimension(group.tag) << "` | " << group.units.size() << " | "
            << (coherent != nullptr ? coherent->name : "none in the group") << " |\n";
    }

    for (Group const& group : groups) {
        bool affine = false;
        for (Unit const& unit : group.units) {
            affine = affine || unit.scale.affine;
        }
        std::string shared;
        for (Group const& other : groups) {
            if (&other != &group && SameTag(other.tag, group.tag)) {
                shared += (shared.empty() ? "; the same as " : ", ") + other.name;
            }
        }
        out << "\n## " << Heading(group) << "\n\n"
            << Hex(group.id) << ", " << group.units.size()
            << (group.units.size() == 1 ? " unit" : " units") << ", dimension `"
            << Dimension(group.tag) << '`' << shared << ".\n\n"
            << "| id | name | aliases | symbol words | factor |" << (affine ? " offset |" : "")
            << "\n|---|---|---|---|---|" << (affine ? "---|" : "") << "\n";
        for (Unit const& unit : group.units) {
            out << "| " << Hex(unit.id) << " | " << unit.name << " | ";
            for (std::size_t i = 0; i < unit.aliases.size(); ++i) {
                out << (i == 0 ? "" : ", ") << unit.aliases[i];
            }
            out << " | ";
            for (std::size_t i = 0; i < unit.words.size(); ++i) {
                out << (i == 0 ? "" : ", ") << unit.words[i].first << ' '
                    << Hex(unit.words[i].second);
            }
            out << " | " << Number(unit.scale.factor) << " |";
            if (affine) {
                out << ' ' << (unit.scale.affine ? Number(unit.scale.offset) : "") << " |";
            }
            out << '\n';
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: units_reference <output file>\n";
        return 2;
    }
    UnitsConfig const* config = UnitsConfig::GetInstance();
    if (config == nullptr) {
        std::cerr << "units_reference: the library has no registry\n";
        return 1;
    }
    std::ostringstream text;
    try {
        Write(text, *config, ReadCatalogue(*config));
    } catch (Inconsistent const& e) {
        std::cerr << "units_reference: " << e.what() << '\n';
        return 1;
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << text.str();
    out.close();
    if (!out) {
        std::cerr << "units_reference: cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
