// Saves a painter's state on construction and restores it on destruction, so
// a drawing helper can change pen, brush or clip without pairing calls by hand.
#pragma once

#include <QPainter>

namespace plotwell {

class PainterStateGuard {
public:
    explicit PainterStateGuard(QPainter& painter) : painter_(painter) { painter_.save(); }
    ~PainterStateGuard() { painter_.restore(); }
    PainterStateGuard(const PainterStateGuard&) = delete;
    PainterStateGuard& operator=(const PainterStateGuard&) = delete;

private:
    QPainter& painter_;
};

}  // namespace plotwell
