// Calendar days of date values (day counts from 30 December 1899, the fraction
// being the time of day).
#pragma once

#include <QDate>

#include <cmath>
#include <cstdint>

namespace plotwell {

inline QDate dayOfSerial(double serial)
{
    return QDate(1899, 12, 30).addDays(int64_t(std::floor(serial)));
}

// The number of calendar days from `from` to `to`, both included (the
// difference of their day parts, plus one).
inline int64_t daysIncluded(double from, double to)
{
    return int64_t(std::floor(to)) - int64_t(std::floor(from)) + 1;
}

} // namespace plotwell
