#include "redraw_timer.h"

#include <QDateTime>

namespace plotwell {

QtRedrawTimer::QtRedrawTimer(int intervalMs)
{
    timer_.setInterval(intervalMs);
    QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
}

Date systemWholeSecondClock()
{
    // Day 0 is 30 December 1899; local time, as the platform's clock gives it.
    static const QDateTime epoch(QDate(1899, 12, 30), QTime(0, 0));
    const QDateTime now = QDateTime::currentDateTime();
    const qint64 seconds = epoch.secsTo(now);
    return Date{static_cast<double>(seconds) / 86400.0};
}

} // namespace plotwell
