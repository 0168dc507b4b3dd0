// The properties part of a graph file, for every control: the values under the
// control's persisted keys become a property bag that the control reads as a
// stored control at run time does, in the tool's font unless the file gives one.
#pragma once

#include "frame/ambient_host.h"
#include "frame/persisted_property.h"
#include "frame/property_bag.h"
#include "json_values.h"
#include "render_document.h"

#include <QDir>
#include <QFont>
#include <QStringList>

namespace plotwell::render {

// The font of the texts when the file gives none.
QFont defaultGraphFont();

// Runs a control as a host at run time would, with the tool's font.
class RenderHost final : public AmbientHost {
public:
    std::optional<bool> userMode() const override { return true; }
    QFont font() const override { return defaultGraphFont(); }
    void propertyChanged(const QString&) override {}
};

// One property's value from the file, of the type of `model` (the default). A picture
// is read from a path relative to `fileDir`. Throws DocumentError naming `where`.
Variant readPropertyValue(const QJsonValue& v, const Variant& model, const QString& where, const QDir& fileDir);

// The bag of the file's properties (unknown keys are refused), with DoUpdate False so
// that the model is loaded before the one redraw.
template <class P>
FilePropertyBag storedProperties(const std::vector<PersistedProperty<P>>& table, const RenderDocument& doc,
                                 const QDir& fileDir)
{
    QStringList keys;
    for (const auto& row : table)
        keys << row.key;
    requireKnownKeys(doc.properties, keys, QStringLiteral("properties"));
    FilePropertyBag bag;
    bag.WriteProperty(QStringLiteral("Font"), defaultGraphFont(), QFont()); // the tool's font unless given
    for (const auto& row : table) {
        if (!doc.properties.contains(row.key))
            continue;
        const Variant model = row.defaultFor(defaultGraphFont());
        bag.WriteProperty(row.key,
                          readPropertyValue(doc.properties.value(row.key), model,
                                            QStringLiteral("properties.") + row.key, fileDir),
                          Variant());
    }
    bag.WriteProperty(QStringLiteral("DoUpdate"), false, true);
    return bag;
}

} // namespace plotwell::render
