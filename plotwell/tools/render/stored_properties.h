// What every control's loader does first: the graph file's "properties" given to
// the control as a stored control reads them (by their persisted keys, with the
// tool's font unless the file names one), with DoUpdate off so that the model is
// drawn once at the end.
#pragma once

#include "frame/control_base.h"
#include "frame/persisted_property.h"
#include "frame/property_bag.h"
#include "json_values.h"
#include "render_document.h"

#include <QDir>
#include <QFont>

namespace plotwell::render {

// The font of the texts when the file gives none.
QFont defaultGraphFont();

// Runs a control as a host at run time would, with the tool's font.
AmbientHost& renderHost();

// One property value of the file, of the type of `model` (the property's default);
// a picture is a file name relative to `fileDir`.
Variant readPropertyValue(const QJsonValue& v, const Variant& model, const QString& where, const QDir& fileDir);

// Sizes the control, checks the keys and loads the properties through the
// control's own reading of a property bag; DoUpdate is left False.
template <class P>
void loadStoredProperties(ControlBase& control, const std::vector<PersistedProperty<P>>& table,
                          const RenderDocument& doc, const QDir& fileDir)
{
    control.setAmbientHost(&renderHost());
    control.resize(doc.size);
    QStringList keys;
    for (const auto& row : table)
        keys << row.key;
    requireKnownKeys(doc.properties, keys, QStringLiteral("properties"));
    FilePropertyBag bag;
    bag.WriteProperty(QStringLiteral("Font"), defaultGraphFont(), QFont());
    for (const auto& row : table) {
        if (!doc.properties.contains(row.key))
            continue;
        bag.WriteProperty(row.key,
                          readPropertyValue(doc.properties.value(row.key), row.defaultFor(defaultGraphFont()),
                                            QStringLiteral("properties.") + row.key, fileDir),
                          Variant());
    }
    // One redraw, for the whole model, whatever the file says of DoUpdate.
    bag.WriteProperty(QStringLiteral("DoUpdate"), false, true);
    control.ReadProperties(bag);
    control.setDoUpdate(false);
}

} // namespace plotwell::render
