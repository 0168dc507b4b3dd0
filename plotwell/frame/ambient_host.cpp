/*
 * Falls back to the application's current default font.
 */
#include "ambient_host.h"

#include <QGuiApplication>

namespace plotwell {

QFont DefaultAmbientHost::font() const
{
    return QGuiApplication::font();
}

} // namespace plotwell
