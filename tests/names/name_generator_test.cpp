// The generator of the name tables' key orders and id lists, fed small tables of its own.
#include "name_generator.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "names/name_tables.h"

namespace torvik::platform::core::units {
namespace {

using units_tools::KeyOrders;
using units_tools::Order;
using units_tools::Unusable;

constexpr GroupRecord kNoGroups[] = {{nullptr, teGroup{0}, 0}};

// Throws Unusable with a message that holds `part`; any other outcome fails.
template <typename Call>
void ExpectRefused(Call const& call, std::string const& part) {
    try {
        call();
        ADD_FAILURE() << "accepted; expected a refusal naming " << part;
    } catch (Unusable const& refusal) {
        EXPECT_NE(std::string(refusal.what()).find(part), std::string::npos) << refusal.what();
    }
}

TEST(NameGenerator, OrdersRowsByEachMapsKeysWithEqualKeysInRowOrder) {
    // An alias after its unit, and a unit of a lower id after both.
    UnitRecord const units[] = {{L"Quart_US_fluid", teType{0x400C}, 1},
                                {L"Quart", teType{0x400C}, 1},
                                {L"Foot", teType{0x2017}, 1},
                                {nullptr, teType{0}, 0}};
    auto const orders = KeyOrders({kNoGroups, units, nullptr, nullptr});
    ASSERT_EQ(orders.size(), 4u);
    EXPECT_EQ(orders[1].rows, 3u);
    EXPECT_EQ(orders[1].byName, (Order{2, 1, 0}));
    EXPECT_EQ(orders[1].byId, (Order{2, 0, 1}));
    EXPECT_EQ(orders[0].rows, 0u);
    EXPECT_TRUE(orders[2].byName.empty());
}

TEST(NameGenerator, RefusesIdsThatOrderDifferentlyAsSignedAndUnsigned) {
    // The id map orders the negative id first, the count map last: one order cannot serve both.
    GroupRecord const groups[] = {
        {L"Length", teGroup{0x2000}, 1}, {L"Odd", teGroup{-0x2000}, 1}, {nullptr, teGroup{0}, 0}};
    ExpectRefused([&] { KeyOrders({groups, nullptr, nullptr, nullptr}); }, "group table");

    UnitRecord const units[] = {
        {L"Meter", teType{0x2001}, 1}, {L"Odd", teType{-0x2001}, 1}, {nullptr, teType{0}, 0}};
    ExpectRefused([&] { KeyOrders({kNoGroups, units, nullptr, nullptr}); }, "unit table");

    // Negative ids that keep their order both ways are fine.
    GroupRecord const negative[] = {
        {L"A", teGroup{-0x3000}, 1}, {L"B", teGroup{-0x2000}, 1}, {nullptr, teGroup{0}, 0}};
    EXPECT_EQ(KeyOrders({negative, nullptr, nullptr, nullptr})[0].byId, (Order{0, 1}));
}

TEST(NameGenerator, RefusesGroupAndUnitNamesThatAreNoIdentifiers) {
    for (wchar_t const* name : {L"Foot Pound", L"2Foot", L"", L"Grad\u00B0", L"Meter-Second"}) {
        UnitRecord const units[] = {{name, teType{0x2001}, 1}, {nullptr, teType{0}, 0}};
        ExpectRefused(
            [&] {
                units_tools::IdListsHeader({kNoGroups, units, nullptr, nullptr});
            },
            "no identifier");
        GroupRecord const groups[] = {{name, teGroup{0x2000}, 1}, {nullptr, teGroup{0}, 0}};
        ExpectRefused(
            [&] {
                units_tools::IdListsHeader({groups, nullptr, nullptr, nullptr});
            },
            "no identifier");
    }
    UnitRecord const units[] = {{L"_Meter2", teType{0x2001}, 1}, {nullptr, teType{0}, 0}};
    std::string const header = units_tools::IdListsHeader({kNoGroups, units, nullptr, nullptr});
    EXPECT_NE(header.find("X(_Meter2, 0x2001)"), std::string::npos);
}

TEST(NameGenerator, RewritesAFileOnlyWhenItsContentChanges) {
    namespace fs = std::filesystem;
    fs::path const dir = fs::path(testing::TempDir()) / "name_sources_test";
    fs::create_directories(dir);
    std::string const path = (dir / "out.h").string();
    fs::remove(path);

    EXPECT_TRUE(units_tools::WriteIfChanged(path, "one\n"));
    auto const written = fs::last_write_time(path);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(units_tools::WriteIfChanged(path, "one\n"));
    EXPECT_EQ(fs::last_write_time(path), written);

    EXPECT_TRUE(units_tools::WriteIfChanged(path, "two\n"));
    std::ifstream in(path);
    std::string text;
    std::getline(in, text);
    EXPECT_EQ(text, "two");
    EXPECT_FALSE(fs::exists(path + ".partial"));
    fs::remove_all(dir);
}

}  // namespace
}  // namespace torvik::platform::core::units
