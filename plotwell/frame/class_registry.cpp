#include "class_registry.h"

#include "line/line_graph.h"

namespace plotwell {

namespace {

ControlBase* createLineGraph(QWidget* parent)
{
    return new LineGraph(parent);
}

QString bare(QString id)
{
    id = id.trimmed();
    if (id.startsWith(QLatin1Char('{')) && id.endsWith(QLatin1Char('}')))
        id = id.mid(1, id.size() - 2);
    return id;
}

} // namespace

const std::vector<ControlClass>& controlClasses()
{
    // Plotwell.BarGraph and Plotwell.GanttGraph join this list when they are built.
    static const std::vector<ControlClass> classes = {
        {{"Plotwell.LineGraph", "{68DBA0F7-1661-4E47-A4B3-B67601596DFC}"}, &createLineGraph},
    };
    return classes;
}

const ControlClass* findControlClass(const QString& progIdOrClassId)
{
    const QString wanted = bare(progIdOrClassId);
    for (const auto& c : controlClasses()) {
        if (wanted.compare(QLatin1String(c.info.progId), Qt::CaseInsensitive) == 0
            || wanted.compare(bare(QLatin1String(c.info.classId)), Qt::CaseInsensitive) == 0)
            return &c;
    }
    return nullptr;
}

} // namespace plotwell
