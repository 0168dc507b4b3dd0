#include "base_line_element.h"

#include "base_line_collection.h"
#include "frame/guard.h"

namespace plotwell {

namespace {
const QString kModule = QStringLiteral("lngrfBaseLineEl");
}

// Every value that changes the drawn bar asks the collection (and so the control) to redraw.
void lngrfBaseLineEl::changed(const QString& procedure)
{
    guard(kModule, procedure, [&] {
        if (parent_)
            parent_->RaiseRefresh();
    });
}

void lngrfBaseLineEl::setXYValue(double v)
{
    xyValue_ = v;
    changed(QStringLiteral("XYValue [Let]"));
}

void lngrfBaseLineEl::setDirection(int32_t v)
{
    direction_ = v == bldcVertical ? bldcVertical : bldcHorizontal;
    changed(QStringLiteral("Direction [Let]"));
}

void lngrfBaseLineEl::setThickness(int32_t v)
{
    thickness_ = v < 1 ? 1 : v;
    changed(QStringLiteral("Thickness [Let]"));
}

void lngrfBaseLineEl::setColor(Colour c)
{
    color_ = c;
    changed(QStringLiteral("Color [Let]"));
}

int32_t lngrfBaseLineEl::Index() const
{
    return guard(kModule, QStringLiteral("Index [Get]"),
                 [&] { return parent_ ? parent_->indexOf(this) : 0; });
}

} // namespace plotwell
