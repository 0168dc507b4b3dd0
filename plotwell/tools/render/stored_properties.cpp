/*
 * Turns one JSON value from a graph file into a Variant of the type the property's default already
 * has, and supplies the one ambient host and font every loaded control runs under. The header's
 * loader calls readPropertyValue once for each key the file gives; any type not handled here is
 * refused with a DocumentError.
 */
#include "stored_properties.h"

#include "frame/variant_date.h"
#include "json_values.h"

#include <QImageReader>

namespace plotwell::render {

namespace {

class RenderHost final : public AmbientHost {
public:
    std::optional<bool> userMode() const override { return true; }
    QFont font() const override { return defaultGraphFont(); }
    void propertyChanged(const QString&) override {}
};

} // namespace

QFont defaultGraphFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(9);
    return font;
}

AmbientHost& renderHost()
{
    // One host for the whole process, so the pointer given to setAmbientHost stays valid for as
    // long as any control uses it.
    static RenderHost host;
    return host;
}

Variant readPropertyValue(const QJsonValue& v, const Variant& model, const QString& where, const QDir& fileDir)
{
    switch (model.type()) {
    case Variant::Type::Bool: return readBool(v, where);
    // Int16 values are held to 0..INT16_MAX, so a negative number is refused though the type could
    // hold it.
    case Variant::Type::Int16: return int16_t(readInteger(v, where, 0, INT16_MAX));
    case Variant::Type::Int32: return int32_t(readInteger(v, where, INT32_MIN, INT32_MAX));
    case Variant::Type::Double: return readNumber(v, where);
    case Variant::Type::Text: return readText(v, where);
    case Variant::Type::Colour: return readColour(v, where);
    case Variant::Type::Date: return readDate(v, where);
    case Variant::Type::Font: return readFont(v, *model.peek<QFont>(), where);
    case Variant::Type::Picture: {
        // A relative name resolves against the graph file's folder; an absolute name is kept as it
        // is.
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

} // namespace plotwell::render
