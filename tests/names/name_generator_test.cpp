// The generator of the name tables' key orders and id lists, fed small tables of its own.
#include "name_generator.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <stdlib.h>  // mkdtemp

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

TEST(NameGenerator, KeepsManyRowsOfOneKeyInRowOrder) {
    // Past 16 rows a sort that is not stable reorders equal keys; names and ids repeat here
    // with different periods, so each key's rows lie scattered among the others.
    wchar_t const* const names[] = {L"Quart", L"Foot"};
    teType const ids[] = {teType{0x400C}, teType{0x2017}, teType{0x3001}};
    constexpr std::size_t kCount = 40;
    std::vector<UnitRecord> units;
    for (std::size_t row = 0; row < kCount; ++row) {
        units.push_back({names[row % 2], ids[row % 3], 1});
    }
    units.push_back({nullptr, teType{0}, 0});

    // For each first row in `keys`, it and every `period`-th row after it: one key's rows.
    auto const grouped = [](std::vector<std::size_t> const& keys, std::size_t period) {
        Order order;
        for (std::size_t key : keys) {
            for (std::size_t row = key; row < kCount; row += period) {
                order.push_back(static_cast<std::uint16_t>(row));
            }
        }
        return order;
    };
    auto const orders = KeyOrders({kNoGroups, units.data(), nullptr, nullptr});
    EXPECT_EQ(orders[1].byName, grouped({1, 0}, 2));   // Foot, Quart
    EXPECT_EQ(orders[1].byId, grouped({1, 2, 0}, 3));  // 0x2017, 0x3001, 0x400C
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

TEST(NameGenerator, RefusesATableWithMoreRowsThan16BitIndicesReach) {
    // 65536 rows take the indices up to 0xFFFF; one more row would have none.
    std::vector<GroupRecord> groups(65536, {L"Length", teGroup{0x2000}, 1});
    groups.push_back({nullptr, teGroup{0}, 0});
    auto const orders = KeyOrders({groups.data(), nullptr, nullptr, nullptr});
    EXPECT_EQ(orders[0].rows, 65536u);
    EXPECT_EQ(orders[0].byId.back(), 0xFFFF);

    groups.back() = {L"Length", teGroup{0x2000}, 1};
    groups.push_back({nullptr, teGroup{0}, 0});
    ExpectRefused(
        [&] {
            KeyOrders({groups.data(), nullptr, nullptr, nullptr});
        },
        "more rows than 16-bit indices reach");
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
    // A folder of this run's own: test runs of other build trees may be writing beside it.
    std::string dir = (fs::path(testing::TempDir()) / "name_generator_test.XXXXXX").string();
    ASSERT_NE(mkdtemp(dir.data()), nullptr) << dir;
    std::string const path = (fs::path(dir) / "out.h").string();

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
