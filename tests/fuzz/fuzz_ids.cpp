// Names arbitrary ids into buffers of arbitrary size with guard characters around them:
// nothing may be written outside the buffer, and a copy is exactly the name and its terminator.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <vector>

#include "units/units.h"

namespace units = torvik::platform::core::units;
using units::ErrorCode;
using units::UnitsUtilities;

namespace {

constexpr wchar_t kGuard = static_cast<wchar_t>(0x5A5A5A5A);
constexpr std::size_t kGuards = 8;

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// Copies with `copy` into a guarded buffer of `size` and checks what was written.
template <typename CopyFn>
void CheckCopy(wchar_t const* expected, std::size_t size, CopyFn copy) {
    // Eight guards lie on each side of the buffer. With a size of 0 the buffer pointer lands
    // directly on the rear guards, so even a lone terminator would be noticed.
    std::vector<wchar_t> memory(size + 2 * kGuards, kGuard);
    wchar_t* buffer = memory.data() + kGuards;
    ErrorCode const status = copy(buffer, size);
    std::size_t const length = expected == nullptr ? 0 : std::wcslen(expected);
    // Strictly greater, because the terminator needs a place too: a name of 5 characters fits from
    // size 6 on.
    bool const fits = expected != nullptr && size > length;
    Check((status == ErrorCode::Success) == fits);
    // Zero after a failure, which makes the loop below demand that a refused copy left the whole
    // buffer untouched. After a success, the unused tail behind the terminator must still hold
    // guards.
    std::size_t const written = fits ? length + 1 : 0;
    if (fits) {
        Check(std::wmemcmp(buffer, expected, length + 1) == 0);
    }
    for (std::size_t i = 0; i < memory.size(); ++i) {
        bool const inside = i >= kGuards && i < kGuards + written;
        Check(inside || memory[i] == kGuard);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    if (size < 5) {
        return 0;
    }
    std::int32_t id = 0;
    std::memcpy(&id, data, sizeof(id));
    // Gives sizes from 0 to 47.
    std::size_t const bufferSize = data[4] % 48;

    auto const* registry = units::UnitsConfig::GetInstance();
    wchar_t const* name = registry->GetGlobalName(id);
    CheckCopy(name, bufferSize, [&](wchar_t* buffer, std::size_t n) {
        return UnitsUtilities::GetGlobalName(id, buffer, n);
    });
    // An arbitrary start value that must survive a failed lookup; on success the length counts the
    // terminator.
    std::size_t length = 12345;
    ErrorCode const status = UnitsUtilities::GetGlobalNameLength(id, length);
    Check((status == ErrorCode::Success) == (name != nullptr));
    Check(name == nullptr ? length == 12345 : length == std::wcslen(name) + 1);

    // The same number picks the NumberFormat overloads, so values outside the enumerators are
    // tried as well.
    auto const format = static_cast<units::NumberFormat>(id);
    wchar_t const* formatName = registry->GetGlobalName(format);
    CheckCopy(formatName, bufferSize, [&](wchar_t* buffer, std::size_t n) {
        return UnitsUtilities::GetGlobalName(format, buffer, n);
    });
    // A null buffer must fail even when the id has a name.
    Check(UnitsUtilities::GetGlobalName(id, nullptr, bufferSize) == ErrorCode::Failed);
    return 0;
}
