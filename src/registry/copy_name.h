#pragma once

#include <cstddef>
#include <cwchar>

#include "units/types.h"

namespace torvik::platform::core::units {

// Copies a name and its terminator into a buffer of `size` wide characters. Failed, with
// nothing written, for a null name or buffer, or a buffer that cannot hold both.
inline ErrorCode CopyName(wchar_t const* name, wchar_t* buffer, std::size_t size) {
    if (name == nullptr || buffer == nullptr) {
        return ErrorCode::Failed;
    }
    std::size_t const length = std::wcslen(name);
    if (size <= length) {
        return ErrorCode::Failed;
    }
    std::wmemcpy(buffer, name, length + 1);
    return ErrorCode::Success;
}

}  // namespace torvik::platform::core::units
