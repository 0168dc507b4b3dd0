// Conversions of Variants to the types of the members, with the platform's rules:
// numbers convert to integers by rounding half to even, out-of-range values are an
// overflow (error 6), values of the wrong kind a type mismatch (error 13). Text
// converts to a number when it reads as one.
#pragma once

#include "plotwell_export.h"
#include "variant.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace plotwell {

// Nearest integer value, halves to even (2.5 -> 2, 3.5 -> 4).
PLOTWELL_EXPORT double roundHalfEven(double v);

// The number a text reads as (the locale's format first, then the C format); none when
// it does not read as a number.
PLOTWELL_EXPORT std::optional<double> parseNumber(const QString& text);

// True for a number, or a text that reads as a number.
PLOTWELL_EXPORT bool isNumeric(const Variant& v);

PLOTWELL_EXPORT bool toBool(const Variant& v);
PLOTWELL_EXPORT int16_t toInt16(const Variant& v);
PLOTWELL_EXPORT int32_t toInt32(const Variant& v);
PLOTWELL_EXPORT double toDouble(const Variant& v);
PLOTWELL_EXPORT QString toText(const Variant& v);
PLOTWELL_EXPORT Colour toColour(const Variant& v);
PLOTWELL_EXPORT QImage toPicture(const Variant& v);
PLOTWELL_EXPORT QFont toFont(const Variant& v);

// Typed access used by the dispatch tables and the persisted-property table.
template <class T> T fromVariant(const Variant& v);
template <> inline bool fromVariant<bool>(const Variant& v) { return toBool(v); }
template <> inline int16_t fromVariant<int16_t>(const Variant& v) { return toInt16(v); }
template <> inline int32_t fromVariant<int32_t>(const Variant& v) { return toInt32(v); }
template <> inline double fromVariant<double>(const Variant& v) { return toDouble(v); }
template <> inline QString fromVariant<QString>(const Variant& v) { return toText(v); }
template <> inline Colour fromVariant<Colour>(const Variant& v) { return toColour(v); }
template <> inline QImage fromVariant<QImage>(const Variant& v) { return toPicture(v); }
template <> inline QFont fromVariant<QFont>(const Variant& v) { return toFont(v); }
template <> inline Variant fromVariant<Variant>(const Variant& v) { return v; }

} // namespace plotwell
