#include "line_graph_loader.h"

#include "json_values.h"
#include "line/line_graph.h"

#include <QImageReader>

#include <vector>

namespace plotwell::render {

namespace {

// Runs the control as a host at run time would, with the tool's font.
class RenderHost final : public AmbientHost {
public:
    std::optional<bool> userMode() const override { return true; }
    QFont font() const override { return defaultGraphFont(); }
    void propertyChanged(const QString&) override {}
};

Variant readProperty(const QJsonValue& v, const Variant& model, const QString& where, const QDir& fileDir)
{
    switch (model.type()) {
    case Variant::Type::Bool: return readBool(v, where);
    case Variant::Type::Int32: return int32_t(readInteger(v, where, INT32_MIN, INT32_MAX));
    case Variant::Type::Double: return readNumber(v, where);
    case Variant::Type::Text: return readText(v, where);
    case Variant::Type::Colour: return readColour(v, where);
    case Variant::Type::Font: return readFont(v, *model.peek<QFont>(), where);
    case Variant::Type::Picture: {
        const QString path = fileDir.absoluteFilePath(readText(v, where));
        QImageReader reader(path);
        const QImage picture = reader.read();
        if (picture.isNull())
            throw DocumentError(QStringLiteral("%1: cannot read the picture \"%2\": %3").arg(where, path, reader.errorString()));
        return picture;
    }
    default: break;
    }
    throw DocumentError(QStringLiteral("%1: this property cannot be given in a graph file").arg(where));
}

QStringList keysOf(const std::vector<PersistedProperty<LineGraphProperties>>& table)
{
    QStringList keys;
    for (const auto& row : table)
        keys << row.key;
    return keys;
}

} // namespace

QFont defaultGraphFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(9);
    return font;
}

void loadLineGraph(LineGraph& graph, const RenderDocument& doc, const QDir& fileDir)
{
    static RenderHost host;
    graph.setAmbientHost(&host);
    graph.resize(doc.size);

    const auto& table = lineGraphPersistedProperties();
    requireKnownKeys(doc.properties, keysOf(table), QStringLiteral("properties"));
    FilePropertyBag bag;
    bag.WriteProperty(QStringLiteral("Font"), defaultGraphFont(), QFont()); // the tool's font unless given
    for (const auto& row : table) {
        if (!doc.properties.contains(row.key))
            continue;
        const Variant model = row.defaultFor(defaultGraphFont());
        bag.WriteProperty(row.key, readProperty(doc.properties.value(row.key), model,
                                                QStringLiteral("properties.") + row.key, fileDir),
                          Variant());
    }
    // One redraw, for the whole model, whatever the file says of DoUpdate.
    bag.WriteProperty(QStringLiteral("DoUpdate"), false, true);
    graph.ReadProperties(bag);
    graph.setDoUpdate(false);
    for (const SeriesEntry& s : doc.series) {
        const Ref<lngrfSeriesEl> series = graph.Series()->Add(s.name, s.color);
        if (!series)
            throw DocumentError(QStringLiteral("series \"%1\": two series cannot have the same name").arg(s.name));
        series->setDrawStyle(s.style);
        std::vector<double> xs, ys;
        xs.reserve(s.points.size());
        ys.reserve(s.points.size());
        for (const auto& [x, y] : s.points) {
            xs.push_back(x);
            ys.push_back(y);
        }
        series->Points()->AddPoints(xs, ys);
    }
    for (const BaseLineEntry& b : doc.baseLines) {
        const Ref<lngrfBaseLineEl> line = graph.BaseLines()->Add(QStringLiteral("0"), b.direction, b.thickness, b.color);
        if (!line)
            throw DocumentError(QStringLiteral("a base line could not be added"));
        line->setXYValue(b.value);
        line->setToolTipText(b.toolTip);
    }
    for (const QString& caption : doc.definedCaptions)
        graph.DefinedIncs()->Add(caption);
    graph.setDoUpdate(true);
}

} // namespace plotwell::render
