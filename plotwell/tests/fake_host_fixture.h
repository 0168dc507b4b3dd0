// A host whose user mode and change notices a test controls, and a timer the test
// ticks by hand (as the event loop would while it runs).
#pragma once

#include "frame/ambient_host.h"
#include "frame/redraw_timer.h"

#include <QStringList>

namespace plotwell::test {

class FakeHost final : public AmbientHost {
public:
    std::optional<bool> mode;
    QFont ambientFont{QStringLiteral("DejaVu Sans"), 11};
    QStringList notices;
    std::optional<bool> userMode() const override { return mode; }
    QFont font() const override { return ambientFont; }
    void propertyChanged(const QString& name) override { notices << name; }
};

class ManualTimer final : public RedrawTimer {
public:
    void start() override { active = true; }
    void stop() override { active = false; }
    bool isActive() const override { return active; }
    void fire()
    {
        if (active)
            tick();
    }
    bool active = false;
};

} // namespace plotwell::test
