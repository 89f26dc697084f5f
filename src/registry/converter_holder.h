#pragma once

#include "units/converters.h"

namespace torvik::platform::core::units {

// Owns one converter of the registry's table and deletes it through its virtual destructor.
class ConverterHolder {
public:
    explicit ConverterHolder(UnitConverter* converter) noexcept : m_converter(converter) {}
    ~ConverterHolder() {
        delete m_converter;
        m_converter = nullptr;
    }

    ConverterHolder(ConverterHolder const&) = delete;
    ConverterHolder& operator=(ConverterHolder const&) = delete;

    UnitConverter* m_converter;
};

}  // namespace torvik::platform::core::units
