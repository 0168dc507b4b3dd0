#include "variant_date.h"

#include "error.h"

#include <QDate>

namespace plotwell {

Date toDate(const Variant& v)
{
    if (const auto* d = v.peek<Date>())
        return *d;
    if (const auto* text = v.peek<QString>()) {
        if (!isNumeric(v)) {
            const QDate day = QDate::fromString(text->trimmed(), Qt::ISODate);
            if (!day.isValid())
                throw Error::typeMismatch();
            // The day count runs from 30 December 1899, so "1899-12-31" gives 1.
            return Date{double(QDate(1899, 12, 30).daysTo(day))};
        }
    }
    return Date{toDouble(v)};
}

} // namespace plotwell
