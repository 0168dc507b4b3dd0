#include "base_line_element.h"

#include "base_line_collection.h"
#include "frame/guard.h"

namespace plotwell {

// Every value that changes the drawn bar asks the collection (and so the control) to redraw.
void lngrfBaseLineEl::changed(const QString& procedure)
{
    guard(className(), procedure, [&] {
        if (Parent())
            Parent()->RaiseRefresh();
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

} // namespace plotwell
