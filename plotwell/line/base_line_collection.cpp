#include "base_line_collection.h"

#include "frame/guard.h"
#include "frame/scope_exit.h"

namespace plotwell {

namespace {
const QString kModule = QStringLiteral("lngrfBaseLineCol");
}

lngrfBaseLineCol::~lngrfBaseLineCol()
{
    lines_.detachAll();
}

void lngrfBaseLineCol::RaiseRefresh()
{
    if (listener_)
        listener_->BaseLinesRefresh();
}

Ref<lngrfBaseLineEl> lngrfBaseLineCol::Add(const QString& xyValue, int32_t direction,
                                           int32_t thickness, Colour color)
{
    return guard(kModule, QStringLiteral("Add"), [&] {
        Ref<lngrfBaseLineEl> line;
        {
            clearing_ = true;
            ScopeExit reset([&] { clearing_ = false; });
            line = makeRef<lngrfBaseLineEl>();
            line->setParent(this);
            const auto value = parseNumber(xyValue);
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
        lines_.append(line);
        newIndex_ = lines_.count();
        RaiseRefresh();
        return line;
    });
}

void lngrfBaseLineCol::Remove(int16_t index)
{
    guard(kModule, QStringLiteral("Remove"), [&] {
        const Ref<lngrfBaseLineEl> line = Item(index);
        if (!line)
            throw Error::objectRequired();
        line->setParent(nullptr);
        lines_.removeAt(index);
        newIndex_ = 0;
        if (!clearing_)
            RaiseRefresh();
    });
}

void lngrfBaseLineCol::Clear()
{
    guard(kModule, QStringLiteral("Clear"), [&] {
        {
            clearing_ = true;
            ScopeExit reset([&] { clearing_ = false; });
            lines_.removeEachFirst([&] { Remove(1); });
        }
        RaiseRefresh();
    });
}

int32_t lngrfBaseLineCol::Count() const
{
    return lines_.count();
}

Ref<lngrfBaseLineEl> lngrfBaseLineCol::Item(int16_t index) const
{
    return guard(kModule, QStringLiteral("Item"), [&] { return lines_.at(index); });
}

int32_t lngrfBaseLineCol::Index(const Variant& key) const
{
    // Base lines have no names: a text key never matches.
    return guard(kModule, QStringLiteral("GetIndex"), [&] {
        return isNumeric(key) ? lines_.indexByKey(key, [](const lngrfBaseLineEl&) { return QString(); }) : 0;
    });
}

Ref<Enumerator> lngrfBaseLineCol::NewEnum() const
{
    return guard(kModule, QStringLiteral("NewEnum"), [&] { return Enumerator::over(lines_); });
}

} // namespace plotwell
