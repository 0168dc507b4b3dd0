/*
 * Keeps the line graph's base lines in order and tells the one listener when they change. Add
 * parents and configures a new line before appending it, Remove takes a line out by 1-based
 * position, and Clear empties the collection with one refresh at the end.
 */
#include "base_line_collection.h"

#include "frame/scope_exit.h"

namespace plotwell {

void lngrfBaseLineCol::RaiseRefresh()
{
    if (listener_)
        listener_->BaseLinesRefresh();
}

Ref<lngrfBaseLineEl> lngrfBaseLineCol::Add(const QString& xyValue, int32_t direction,
                                           int32_t thickness, Colour color)
{
    return guard(className(), QStringLiteral("Add"), [&] {
        Ref<lngrfBaseLineEl> line;
        {
            clearing_ = true;
            // The ScopeExit resets the flag even when parsing throws.
            ScopeExit reset([&] { clearing_ = false; });
            line = makeRef<lngrfBaseLineEl>();
            line->setParent(this);
            const auto value = parseNumber(xyValue);
            // An unparsable value detaches the new line and throws, so nothing is appended.
            if (!value) {
                line->setParent(nullptr);
                throw Error::typeMismatch();
            }
            // Each assignment already asks for a redraw through the element.
            line->setXYValue(*value);
            line->setDirection(direction);
            line->setColor(color);
            line->setThickness(thickness);
        }
        items_.append(line);
        // The new line's 1-based position: appended after three lines, NewIndex is 4.
        newIndex_ = items_.count();
        RaiseRefresh();
        return line;
    });
}

void lngrfBaseLineCol::Remove(int16_t index)
{
    guard(className(), QStringLiteral("Remove"), [&] {
        takeItem(index);
        newIndex_ = 0;
        // Inside Clear, the refresh for each line is skipped.
        if (!clearing_)
            RaiseRefresh();
    });
}

void lngrfBaseLineCol::Clear()
{
    guard(className(), QStringLiteral("Clear"), [&] {
        {
            clearing_ = true;
            ScopeExit reset([&] { clearing_ = false; });
            items_.removeEachFirst([&] { Remove(1); });
        }
        RaiseRefresh();
    });
}

} // namespace plotwell
