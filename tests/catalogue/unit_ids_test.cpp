#include "names/unit_ids.h"

#include <cstddef>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "units/types.h"
#include "units/units_config.h"
#include "units/units_global_names.h"

#include "names/unit_id.h"
#include "support/registry.h"

namespace units = torvik::platform::core::units;
namespace unit_id = units::unit_id;

namespace {

struct NamedId {
    char const* name;
    int id;
};

#define UNITS_NAMED_ID(Name, id) {#Name, id},
NamedId const kGroupIds[] = {UNITS_GROUP_IDS(UNITS_NAMED_ID)};
NamedId const kUnitIds[] = {UNITS_UNIT_IDS(UNITS_NAMED_ID)};
#undef UNITS_NAMED_ID

// The names are ASCII identifiers, so each character widens to itself.
std::wstring Wide(char const* name) {
    return std::wstring(name, name + std::char_traits<char>::length(name));
}

units::UnitsGlobalNames const& Names() {
    return units_test::Registry().GetUnitsGlobalNames();
}

std::wstring NameOr(wchar_t const* name) {
    return name == nullptr ? L"(none)" : name;
}

}  // namespace

// The catalogue stores each unit under the id of its local's name, so these names must be the
// registry's: each maps to its id, and the id's name is it.
TEST(UnitIds, EveryGroupNameIsTheRegistrysNameOfItsId) {
    ASSERT_EQ(std::size(kGroupIds), static_cast<std::size_t>(units::kGroupCount));
    std::set<int> ids;
    for (auto const& group : kGroupIds) {
        SCOPED_TRACE(group.name);
        EXPECT_TRUE(unit_id::IsGroupId(group.id));
        EXPECT_TRUE(ids.insert(group.id).second);
        EXPECT_EQ(Names().group(Wide(group.name).c_str()), group.id);
        EXPECT_EQ(NameOr(Names().GroupName(units::teGroup{group.id})), Wide(group.name));
    }
}

TEST(UnitIds, EveryUnitNameIsTheRegistrysFirstNameOfItsId) {
    std::set<int> ids;
    for (auto const& unit : kUnitIds) {
        SCOPED_TRACE(unit.name);
        EXPECT_TRUE(unit_id::IsUnitId(unit.id));
        EXPECT_TRUE(ids.insert(unit.id).second);
        EXPECT_EQ(Names().unit(Wide(unit.name).c_str()), unit.id);
        EXPECT_EQ(NameOr(Names().unitName(units::teType{unit.id})), Wide(unit.name));
        // Within its group's range, so that the list leaves no unit of the registry out.
        units::teGroup const group{unit_id::GroupPart(unit.id)};
        EXPECT_NE(Names().GroupName(group), nullptr);
        EXPECT_LE(static_cast<std::size_t>(unit_id::UnitIndex(unit.id)), Names().unitCount(group));
    }
    std::size_t registered = 0;
    for (auto const& group : kGroupIds) {
        registered += Names().unitCount(units::teGroup{group.id});
    }
    EXPECT_EQ(registered, 807u);
    EXPECT_EQ(ids.size(), registered);
}
