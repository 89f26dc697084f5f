#include <cstdint>

#include <dlfcn.h>
#include <gtest/gtest.h>

#include "units/convert.h"

namespace {

using ConvertFunction = decltype(&Convert);

bool Mapped() {
    void* handle = dlopen(UNITS_LIBRARY_PATH, RTLD_NOW | RTLD_NOLOAD);
    if (handle != nullptr) {
        dlclose(handle);
    }
    return handle != nullptr;
}

}  // namespace

// The host links nothing of the library: each dlopen runs its load and each dlclose its unload.
TEST(ConvertDlopen, ConvertsAfterEveryLoadAndUnloadsAtDlclose) {
    ASSERT_FALSE(Mapped());
    for (int cycle = 0; cycle < 3; ++cycle) {
        SCOPED_TRACE(cycle);
        void* library = dlopen(UNITS_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(library, nullptr) << dlerror();
        auto const convert = reinterpret_cast<ConvertFunction>(dlsym(library, "Convert"));
        ASSERT_NE(convert, nullptr) << dlerror();

        double km = -1.0;
        EXPECT_EQ(convert(2.5, 0x2001, &km, 0x2009), 0);
        EXPECT_EQ(km, 0.0025);
        double kelvin = -1.0;
        EXPECT_EQ(convert(0.0, 0x2A002, &kelvin, 0x2A001), 0);
        EXPECT_DOUBLE_EQ(kelvin, 273.15);
        EXPECT_EQ(convert(1.0, 0x2001, nullptr, 0x2009), 1);

        ASSERT_EQ(dlclose(library), 0) << dlerror();
        EXPECT_FALSE(Mapped()) << "still mapped after dlclose";
    }
}
