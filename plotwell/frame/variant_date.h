// Date values across the dispatch face: a date, a number (the day count) or a
// text that reads as a number or as an ISO date ("2001-03-15") becomes a Date.
#pragma once

#include "plotwell_export.h"
#include "variant_convert.h"

namespace plotwell {

PLOTWELL_EXPORT Date toDate(const Variant& v);
template <> inline Date fromVariant<Date>(const Variant& v) { return toDate(v); }

} // namespace plotwell
