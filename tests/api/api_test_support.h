#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace api_test {

// Catalogue ids used across the tests.
inline constexpr int kUnitless = 0x1001;
inline constexpr int kMeter = 0x2001;
inline constexpr int kKiloMeter = 0x2009;
inline constexpr int kInch = 0x2016;
inline constexpr int kFoot = 0x2017;
inline constexpr int kRadian = 0x8001;
inline constexpr int kDegree = 0x8002;
inline constexpr int kKelvin = 0x2A001;
inline constexpr int kCelsius = 0x2A002;
inline constexpr int kFahrenheit = 0x2A003;
inline constexpr int kSecond = 0x2C001;
inline constexpr int kUnregistered = 0x2FFF;  // "Length" has 66 units
inline constexpr int kBit28 = 0x10000000;

// A name buffer of `size` wide characters between two guard cells, all filled with a guard
// that does not fit in 16 bits, so that any write outside the name shows.
class GuardedBuffer {
public:
    static constexpr wchar_t kGuard = static_cast<wchar_t>(0x1D11E);

    explicit GuardedBuffer(std::size_t size) : m_cells(size + 2, kGuard) {}

    wchar_t* data() { return m_cells.data() + 1; }
    std::size_t size() const { return m_cells.size() - 2; }

    // Every cell, guards included.
    std::wstring Cells() const { return std::wstring(m_cells.begin(), m_cells.end()); }

    // The cells after `name` and its terminator were copied to the start and nothing else.
    std::wstring CellsHolding(std::wstring_view name) const {
        std::wstring cells = Untouched();
        cells.replace(1, name.size() + 1, std::wstring(name) + L'\0');
        return cells;
    }

    std::wstring Untouched() const { return std::wstring(m_cells.size(), kGuard); }

private:
    std::vector<wchar_t> m_cells;
};

}  // namespace api_test
