// How a text value is written in a property file: in double quotes, with
// backslash escapes for quotes, backslashes and line breaks. Header-only, so
// a host that writes design settings for the library to read needs no link.
#pragma once

#include <QString>

namespace plotwell {

inline QString QuotedPropertyText(const QString& s)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : s) {
        switch (c.unicode()) {
        case '"': out += QStringLiteral("\\\""); break;
        case '\\': out += QStringLiteral("\\\\"); break;
        case '\n': out += QStringLiteral("\\n"); break;
        case '\r': out += QStringLiteral("\\r"); break;
        case '\t': out += QStringLiteral("\\t"); break;
        default: out += c;
        }
    }
    return out + QLatin1Char('"');
}

}  // namespace plotwell
