#pragma once

#include <vector>

namespace torvik::platform::core::units {

// The records of a name table before its null-name record, copied, for code that sorts or
// rearranges them; a null table has none.
template <typename Record>
std::vector<Record> Rows(Record const* table) {
    std::vector<Record> rows;
    for (; table != nullptr && table->name != nullptr; ++table) {
        rows.push_back(*table);
    }
    return rows;
}

}  // namespace torvik::platform::core::units
