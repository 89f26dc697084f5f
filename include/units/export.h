#pragma once

// Marks the exported surface; everything else is built with hidden visibility.
#if defined(_WIN32)
#    if defined(UNITS_BUILDING_LIBRARY)
#        define UNITS_API __declspec(dllexport)
#    else
#        define UNITS_API __declspec(dllimport)
#    endif
#else
#    define UNITS_API __attribute__((visibility("default")))
#endif
