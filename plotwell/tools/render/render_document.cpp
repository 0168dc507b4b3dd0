/*
 * Parses the bytes of a graph file into a RenderDocument, throwing DocumentError at the first
 * problem. readRenderDocument checks JSON syntax, reporting line and column, requires the root
 * keys "control", "width" and "height", and reads "control" first because it decides which other
 * root keys are allowed and how each series is read. Each list then goes through its own reader,
 * which passes a path such as "series[2].points[0][1]" down to the value readers so messages point
 * at the exact spot. Lists absent from the file read as empty.
 */
#include "render_document.h"

#include "json_values.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

namespace plotwell::render {

namespace {

// at("series", 2) gives "series[2]".
QString at(const QString& list, qsizetype index)
{
    return QStringLiteral("%1[%2]").arg(list).arg(index);
}

// An absent key gives an empty list; a present value that is not an array throws.
QJsonArray readList(const QJsonObject& o, const QString& key)
{
    const QJsonValue v = o.value(key);
    if (v.isUndefined())
        return {};
    if (!v.isArray())
        throw DocumentError(QStringLiteral("%1: expected a list").arg(key));
    return v.toArray();
}

QJsonObject readObject(const QJsonValue& v, const QString& where)
{
    if (!v.isObject())
        throw DocumentError(QStringLiteral("%1: expected an object").arg(where));
    return v.toObject();
}

// Line and column of a byte offset, for JSON syntax errors.
QString position(const QByteArray& json, int offset)
{
    int line = 1, column = 1;
    for (int i = 0; i < offset && i < json.size(); ++i) {
        if (json[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return QStringLiteral("line %1, column %2").arg(line).arg(column);
}

bool isBarGraph(const QString& control)
{
    return control == QLatin1String("BarGraph");
}

// A bar graph's series: "values", a list of numbers, and its "description".
void readBarValues(const QJsonObject& o, const QString& where, SeriesEntry& s)
{
    if (o.contains(QLatin1String("description")))
        s.description = readText(o.value(QLatin1String("description")), where + QStringLiteral(".description"));
    const QString valuesWhere = where + QStringLiteral(".values");
    // Absent "values" passes the check and toArray gives an empty list, so the series has no
    // values.
    const QJsonValue values = o.value(QLatin1String("values"));
    if (!values.isUndefined() && !values.isArray())
        throw DocumentError(QStringLiteral("%1: expected a list of numbers").arg(valuesWhere));
    const QJsonArray list = values.toArray();
    s.values.reserve(list.size());
    for (qsizetype i = 0; i < list.size(); ++i)
        s.values.push_back(readNumber(list.at(i), at(valuesWhere, i)));
}

SeriesEntry readSeries(const QJsonValue& v, const QString& where, const QString& control)
{
    const QJsonObject o = readObject(v, where);
    SeriesEntry s;
    // The allowed keys depend on the control: a bar series takes "description" and "values", any
    // other takes "style" and "points", so for a bar graph the style and points reads below find
    // nothing.
    if (isBarGraph(control)) {
        requireKnownKeys(o, {QStringLiteral("name"), QStringLiteral("color"), QStringLiteral("description"),
                             QStringLiteral("values")},
                         where);
        readBarValues(o, where, s);
    } else {
        requireKnownKeys(o, {QStringLiteral("name"), QStringLiteral("color"), QStringLiteral("style"), QStringLiteral("points")},
                         where);
    }
    if (o.contains(QLatin1String("name")))
        s.name = readText(o.value(QLatin1String("name")), where + QStringLiteral(".name"));
    if (o.contains(QLatin1String("color")))
        s.color = readColour(o.value(QLatin1String("color")), where + QStringLiteral(".color"));
    // A style must be a whole number 0 to 6.
    if (o.contains(QLatin1String("style")))
        s.style = readInteger(o.value(QLatin1String("style")), where + QStringLiteral(".style"), 0, 6);
    const QString pointsWhere = where + QStringLiteral(".points");
    const QJsonValue points = o.value(QLatin1String("points"));
    if (!points.isUndefined() && !points.isArray())
        throw DocumentError(QStringLiteral("%1: expected a list of [x, y] pairs").arg(pointsWhere));
    const QJsonArray list = points.toArray();
    s.points.reserve(list.size());
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QJsonArray pair = list.at(i).toArray();
        // The isArray test is needed because toArray turns a non-array into an empty array; the
        // size test rejects [1] and [1, 2, 3].
        if (!list.at(i).isArray() || pair.size() != 2)
            throw DocumentError(QStringLiteral("%1: expected a pair [x, y]").arg(at(pointsWhere, i)));
        // Each coordinate gets its own path, e.g. "series[0].points[3][1]".
        s.points.emplace_back(readNumber(pair.at(0), at(pointsWhere, i) + QStringLiteral("[0]")),
                              readNumber(pair.at(1), at(pointsWhere, i) + QStringLiteral("[1]")));
    }
    return s;
}

BaseLineEntry readBaseLine(const QJsonValue& v, const QString& where)
{
    const QJsonObject o = readObject(v, where);
    requireKnownKeys(o,
                     {QStringLiteral("value"), QStringLiteral("direction"), QStringLiteral("thickness"),
                      QStringLiteral("color"), QStringLiteral("toolTip")},
                     where);
    BaseLineEntry b;
    // "value" is the one required key; the other fields keep BaseLineEntry's defaults when absent.
    if (!o.contains(QLatin1String("value")))
        throw DocumentError(QStringLiteral("%1: a base line needs its \"value\"").arg(where));
    b.value = readNumber(o.value(QLatin1String("value")), where + QStringLiteral(".value"));
    if (o.contains(QLatin1String("direction"))) {
        const QString d = readText(o.value(QLatin1String("direction")), where + QStringLiteral(".direction"));
        // "horizontal" is stored as 1 and "vertical" as 2; any other text throws.
        if (d == QLatin1String("horizontal"))
            b.direction = 1;
        else if (d == QLatin1String("vertical"))
            b.direction = 2;
        else
            throw DocumentError(QStringLiteral("%1.direction: expected \"horizontal\" or \"vertical\", found \"%2\"")
                                    .arg(where, d));
    }
    if (o.contains(QLatin1String("thickness")))
        b.thickness = readInteger(o.value(QLatin1String("thickness")), where + QStringLiteral(".thickness"), 1, kMaxSide);
    if (o.contains(QLatin1String("color")))
        b.color = readColour(o.value(QLatin1String("color")), where + QStringLiteral(".color"));
    if (o.contains(QLatin1String("toolTip")))
        b.toolTip = readText(o.value(QLatin1String("toolTip")), where + QStringLiteral(".toolTip"));
    return b;
}

TaskEntry readTask(const QJsonValue& v, const QString& where)
{
    const QJsonObject o = readObject(v, where);
    requireKnownKeys(o,
                     {QStringLiteral("start"), QStringLiteral("end"), QStringLiteral("description"),
                      QStringLiteral("category")},
                     where);
    TaskEntry t;
    // Presence of both is checked before either is read, so a missing key is reported as missing
    // rather than as a wrong type; both are then read as plain numbers.
    for (const char* key : {"start", "end"})
        if (!o.contains(QLatin1String(key)))
            throw DocumentError(QStringLiteral("%1: a task needs its \"%2\"").arg(where, QLatin1String(key)));
    t.start = readNumber(o.value(QLatin1String("start")), where + QStringLiteral(".start"));
    t.end = readNumber(o.value(QLatin1String("end")), where + QStringLiteral(".end"));
    if (o.contains(QLatin1String("description")))
        t.description = readText(o.value(QLatin1String("description")), where + QStringLiteral(".description"));
    if (o.contains(QLatin1String("category")))
        t.category = readText(o.value(QLatin1String("category")), where + QStringLiteral(".category"));
    return t;
}

ResourceEntry readResource(const QJsonValue& v, const QString& where)
{
    const QJsonObject o = readObject(v, where);
    requireKnownKeys(o, {QStringLiteral("name"), QStringLiteral("color"), QStringLiteral("tasks")}, where);
    ResourceEntry r;
    if (o.contains(QLatin1String("name")))
        r.name = readText(o.value(QLatin1String("name")), where + QStringLiteral(".name"));
    if (o.contains(QLatin1String("color")))
        r.color = readColour(o.value(QLatin1String("color")), where + QStringLiteral(".color"));
    const QJsonArray tasks = readList(o, QStringLiteral("tasks"));
    // Task paths take the form "resources[1].tasks[0]".
    for (qsizetype i = 0; i < tasks.size(); ++i)
        r.tasks.push_back(readTask(tasks.at(i), at(where + QStringLiteral(".tasks"), i)));
    return r;
}

CategoryEntry readCategory(const QJsonValue& v, const QString& where)
{
    const QJsonObject o = readObject(v, where);
    requireKnownKeys(o, {QStringLiteral("name"), QStringLiteral("color")}, where);
    CategoryEntry c;
    // A category without a name is an error, while a resource may leave its name out.
    if (!o.contains(QLatin1String("name")))
        throw DocumentError(QStringLiteral("%1: a category needs its \"name\"").arg(where));
    c.name = readText(o.value(QLatin1String("name")), where + QStringLiteral(".name"));
    if (o.contains(QLatin1String("color")))
        c.color = readColour(o.value(QLatin1String("color")), where + QStringLiteral(".color"));
    return c;
}

} // namespace

RenderDocument readRenderDocument(const QByteArray& json)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    // The error offset is turned into a line and column so the user can find the spot.
    if (error.error != QJsonParseError::NoError)
        throw DocumentError(QStringLiteral("not valid JSON at %1: %2").arg(position(json, error.offset), error.errorString()));
    if (!doc.isObject())
        throw DocumentError(QStringLiteral("the file must hold one JSON object"));
    const QJsonObject root = doc.object();
    RenderDocument d;
    // Presence of the three keys is checked before any type, so a missing one reports "the file
    // needs".
    for (const char* key : {"control", "width", "height"})
        if (!root.contains(QLatin1String(key)))
            throw DocumentError(QStringLiteral("the file needs \"%1\"").arg(QLatin1String(key)));
    // Any control other than "BarGraph" and "GanttGraph" gets the line graph's keys here; an
    // unknown control passes this point and is rejected by the caller that picks the loader.
    d.control = readText(root.value(QLatin1String("control")), QStringLiteral("control"));
    QStringList keys{QStringLiteral("control"), QStringLiteral("width"), QStringLiteral("height"),
                     QStringLiteral("properties"), QStringLiteral("series")};
    if (isBarGraph(d.control))
        keys << QStringLiteral("pointDescriptions");
    else if (d.control == QLatin1String("GanttGraph"))
        keys << QStringLiteral("resources") << QStringLiteral("categories") << QStringLiteral("axisLabels");
    else
        keys << QStringLiteral("baseLines") << QStringLiteral("definedCaptions");
    requireKnownKeys(root, keys, QStringLiteral("the file"));
    // Width and height must be whole numbers from 1 to kMaxSide.
    d.size = QSize(readInteger(root.value(QLatin1String("width")), QStringLiteral("width"), 1, kMaxSide),
                   readInteger(root.value(QLatin1String("height")), QStringLiteral("height"), 1, kMaxSide));
    if (root.contains(QLatin1String("properties")))
        d.properties = readObject(root.value(QLatin1String("properties")), QStringLiteral("properties"));
    // Every list is read whatever the control; the key check above has already rejected lists
    // foreign to the control, so those come back empty.
    const QJsonArray series = readList(root, QStringLiteral("series"));
    for (qsizetype i = 0; i < series.size(); ++i)
        d.series.push_back(readSeries(series.at(i), at(QStringLiteral("series"), i), d.control));
    const QJsonArray baseLines = readList(root, QStringLiteral("baseLines"));
    for (qsizetype i = 0; i < baseLines.size(); ++i)
        d.baseLines.push_back(readBaseLine(baseLines.at(i), at(QStringLiteral("baseLines"), i)));
    const QJsonArray captions = readList(root, QStringLiteral("definedCaptions"));
    for (qsizetype i = 0; i < captions.size(); ++i)
        d.definedCaptions << readText(captions.at(i), at(QStringLiteral("definedCaptions"), i));
    const QJsonArray resources = readList(root, QStringLiteral("resources"));
    for (qsizetype i = 0; i < resources.size(); ++i)
        d.resources.push_back(readResource(resources.at(i), at(QStringLiteral("resources"), i)));
    const QJsonArray categories = readList(root, QStringLiteral("categories"));
    for (qsizetype i = 0; i < categories.size(); ++i)
        d.categories.push_back(readCategory(categories.at(i), at(QStringLiteral("categories"), i)));
    const QJsonArray labels = readList(root, QStringLiteral("axisLabels"));
    for (qsizetype i = 0; i < labels.size(); ++i)
        d.axisLabels << readText(labels.at(i), at(QStringLiteral("axisLabels"), i));
    const QJsonArray descriptions = readList(root, QStringLiteral("pointDescriptions"));
    for (qsizetype i = 0; i < descriptions.size(); ++i)
        d.pointDescriptions << readText(descriptions.at(i), at(QStringLiteral("pointDescriptions"), i));
    return d;
}

} // namespace plotwell::render
