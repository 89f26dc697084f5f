// Number-format names: {name, value}; each value is its row's position. The null-name row
// ends the table.
#include <iterator>

#include "names/name_tables.h"

namespace torvik::platform::core::units {
namespace {

constexpr NumberFormatRecord kFormats[] = {
    {L"Exponential", NumberFormat::Exponential},
    {L"exponential", NumberFormat::exponential},
    {L"FixedPoint", NumberFormat::FixedPoint},
    {L"General", NumberFormat::General},
    {L"general", NumberFormat::general},
    {L"Number", NumberFormat::Number},
    {L"Fraction", NumberFormat::Fraction},
    {nullptr, NumberFormat{0}},
};

static_assert(std::size(kFormats) == 7 + 1, "7 formats and the terminating row");

}  // namespace

NumberFormatRecord const* NumberFormatTable() noexcept {
    return kFormats;
}

}  // namespace torvik::platform::core::units
