#pragma once

// The whole public interface of the units library in one include.

#include "units/convert.h"
#include "units/converters.h"
#include "units/export.h"
#include "units/math_utilities.h"
#include "units/quantity.h"
#include "units/types.h"
#include "units/units_config.h"
#include "units/units_converter.h"
#include "units/units_global_names.h"
#include "units/units_utilities.h"
