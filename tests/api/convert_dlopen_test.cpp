/*
 * Loads and unloads the library three times in one process and converts through the function
 * pointer that the lookup by name returns. The header supplies only the function's type, through
 * decltype, so nothing here needs the symbol at link time.
 */
#include <cstdint>

#include <gtest/gtest.h>

#include "units/convert.h"

#include "support/loaded_library.h"

namespace {

using ConvertFunction = decltype(&Convert);
using units_test::IsMapped;
using units_test::LoadedLibrary;

}  // namespace

// The host links nothing of the library: each dlopen runs its load and each dlclose its unload.
TEST(ConvertDlopen, ConvertsAfterEveryLoadAndUnloadsAtDlclose) {
    ASSERT_FALSE(IsMapped());
    for (int cycle = 0; cycle < 3; ++cycle) {
        SCOPED_TRACE(cycle);
        LoadedLibrary library;
        ASSERT_TRUE(library.Loaded()) << units_test::Error();
        auto const convert = library.Find<ConvertFunction>("Convert");
        ASSERT_NE(convert, nullptr) << units_test::Error();

        double km = -1.0;
        EXPECT_EQ(convert(2.5, 0x2001, &km, 0x2009), 0);
        EXPECT_EQ(km, 0.0025);
        double kelvin = -1.0;
        EXPECT_EQ(convert(0.0, 0x2A002, &kelvin, 0x2A001), 0);
        EXPECT_DOUBLE_EQ(kelvin, 273.15);
        EXPECT_EQ(convert(1.0, 0x2001, nullptr, 0x2009), 1);

        // Closed by hand so that the outcome can be asserted; `convert` must not be called after
        // this.
        ASSERT_TRUE(library.Close()) << units_test::Error();
        EXPECT_FALSE(IsMapped()) << "still mapped after dlclose";
    }
}
