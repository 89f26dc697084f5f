#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace units_test {

// A wide name as ASCII for test messages: every other code unit shows as '?'.
inline std::string Narrow(std::wstring_view name) {
    std::string out;
    out.reserve(name.size());
    for (wchar_t const c : name) {
        out += static_cast<std::uint32_t>(c) < 0x80 ? static_cast<char>(c) : '?';
    }
    return out;
}

inline std::string Narrow(wchar_t const* name) {
    return name == nullptr ? std::string("(null)") : Narrow(std::wstring_view(name));
}

}  // namespace units_test
