/*
 * Keeps one table of control classes, filled by registration objects at library load, and looks
 * classes up by ProgID or class identifier. Registration skips a class whose ProgID or identifier
 * is already known, so the first entry wins. Queries are trimmed and stripped of one pair of
 * surrounding braces, then compared without regard to case.
 */
#include "class_registry.h"

#include <algorithm>
#include <deque>

namespace plotwell {

namespace {

QString bare(QString id)
{
    id = id.trimmed();
    // "{ABC}" becomes "ABC"; a brace on only one side stays.
    if (id.startsWith(QLatin1Char('{')) && id.endsWith(QLatin1Char('}')))
        id = id.mid(1, id.size() - 2);
    return id;
}

bool names(const ControlClass& c, const QString& wanted)
{
    // The stored identifier is stripped as well, so a braced constant matches a query without
    // braces.
    return wanted.compare(QLatin1String(c.info.progId), Qt::CaseInsensitive) == 0
        || wanted.compare(bare(QLatin1String(c.info.classId)), Qt::CaseInsensitive) == 0;
}

// A deque: entries never move, so findControlClass can hand out pointers.
std::deque<ControlClass>& table()
{
    // Built on first use, so registrations that run from other files' static initialisers find it
    // ready.
    static std::deque<ControlClass> classes;
    return classes;
}

} // namespace

void registerControlClass(const ControlClass& cls)
{
    if (findControlClass(QLatin1String(cls.info.progId)) || findControlClass(QLatin1String(cls.info.classId)))
        return;
    table().push_back(cls);
}

std::vector<ControlClass> controlClasses()
{
    // Sorts a copy; the table keeps insertion order, and qstrcmp compares case-sensitively.
    std::vector<ControlClass> v(table().begin(), table().end());
    std::sort(v.begin(), v.end(),
              [](const ControlClass& a, const ControlClass& b) { return qstrcmp(a.info.progId, b.info.progId) < 0; });
    return v;
}

const ControlClass* findControlClass(const QString& progIdOrClassId)
{
    const QString wanted = bare(progIdOrClassId);
    for (const auto& c : table())
        if (names(c, wanted))
            return &c;
    return nullptr;
}

} // namespace plotwell
