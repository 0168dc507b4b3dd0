// Calendar days of date values (day counts from 30 December 1899, the fraction
// being the time of day).
#pragma once

#include <QDate>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace plotwell {

// The day part of a date value, within the years 100 to 9999 that date values hold.
inline int64_t dayNumber(double serial)
{
    constexpr double first = -657434; // 1 January 100
    constexpr double last = 2958465;  // 31 December 9999
    return int64_t(std::floor(std::isnan(serial) ? 0.0 : std::clamp(serial, first, last)));
}

inline QDate dayOfSerial(double serial)
{
    return QDate(1899, 12, 30).addDays(dayNumber(serial));
}

// The number of calendar days from `from` to `to`, both included (the
// difference of their day parts, plus one).
inline int64_t daysIncluded(double from, double to)
{
    return dayNumber(to) - dayNumber(from) + 1;
}

} // namespace plotwell
