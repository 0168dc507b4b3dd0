// AmbientHost: what a control asks of the container it sits in: the user mode (run or
// design), the ambient font, and the notice that one of its properties changed.
#pragma once

#include "plotwell_export.h"

#include <QFont>
#include <QString>

#include <optional>

namespace plotwell {

class PLOTWELL_EXPORT AmbientHost {
public:
    virtual ~AmbientHost() = default;
    // True at run time, False in a designer; nullopt when the host cannot tell.
    virtual std::optional<bool> userMode() const = 0;
    virtual QFont font() const = 0;
    virtual void propertyChanged(const QString& name) = 0;
};

// The host assumed when none is given: it cannot tell its user mode (so the control
// runs in run mode), gives the application font and ignores change notices.
class PLOTWELL_EXPORT DefaultAmbientHost final : public AmbientHost {
public:
    std::optional<bool> userMode() const override { return std::nullopt; }
    QFont font() const override;
    void propertyChanged(const QString&) override {}
};

} // namespace plotwell
