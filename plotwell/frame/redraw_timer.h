// The deferred redraw after a resize: a timer that ticks while enabled, and the
// whole-second clock it compares against. Both are replaceable so that tests drive
// ticks and time by hand instead of sleeping.
#pragma once

#include "plotwell_export.h"
#include "variant.h"

#include <QTimer>

#include <functional>

namespace plotwell {

class PLOTWELL_EXPORT RedrawTimer {
public:
    virtual ~RedrawTimer() = default;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    void setOnTick(std::function<void()> f) { onTick_ = std::move(f); }

protected:
    void tick()
    {
        if (onTick_)
            onTick_();
    }

private:
    std::function<void()> onTick_;
};

// The real timer: a QTimer with the control's interval.
class PLOTWELL_EXPORT QtRedrawTimer final : public RedrawTimer {
public:
    explicit QtRedrawTimer(int intervalMs);
    void start() override { timer_.start(); }
    void stop() override { timer_.stop(); }
    bool isActive() const override { return timer_.isActive(); }

private:
    QTimer timer_;
};

// The current date and time as a day count, in whole seconds.
using WholeSecondClock = std::function<Date()>;
PLOTWELL_EXPORT Date systemWholeSecondClock();

} // namespace plotwell
