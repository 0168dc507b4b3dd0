/*
 * Checked readers for the values of a graph file. Each confirms the JSON type, and for numbers the
 * range, and otherwise throws DocumentError with the path in `where`, what was expected and what
 * kindOf says was found. The readers build on one another: readInteger on readNumber, readDate on
 * readText, and readFont on requireKnownKeys and the scalar readers, lengthening the path with
 * ".family", ".size" and so on so a message points at the exact key.
 */
#include "json_values.h"

#include <QDate>

#include <QFont>
#include <QJsonArray>

#include <cmath>

namespace plotwell::render {

namespace {

QString kindOf(const QJsonValue& v)
{
    switch (v.type()) {
    case QJsonValue::Null: return QStringLiteral("null");
    case QJsonValue::Bool: return QStringLiteral("true or false");
    case QJsonValue::Double: return QStringLiteral("a number");
    case QJsonValue::String: return QStringLiteral("a text");
    case QJsonValue::Array: return QStringLiteral("a list");
    case QJsonValue::Object: return QStringLiteral("an object");
    // Covers Undefined, as QJsonObject::value returns for an absent key, reported as "nothing".
    default: return QStringLiteral("nothing");
    }
}

// Marked noreturn so callers can use it where a value would otherwise be returned.
[[noreturn]] void expected(const QString& what, const QJsonValue& v, const QString& where)
{
    throw DocumentError(QStringLiteral("%1: expected %2, found %3").arg(where, what, kindOf(v)));
}

} // namespace

void requireKnownKeys(const QJsonObject& object, const QStringList& allowed, const QString& where)
{
    // keys() returns the keys sorted, so the first unknown key in that order is the one reported.
    for (const QString& key : object.keys()) {
        if (allowed.contains(key))
            continue;
        QString message = QStringLiteral("%1: unknown key \"%2\"").arg(where, key);
        // Exact matches were skipped above, so this only adds a hint, e.g. "minx" against an
        // allowed "MinX" suggests "MinX".
        for (const QString& known : allowed)
            if (known.compare(key, Qt::CaseInsensitive) == 0)
                message += QStringLiteral(" (did you mean \"%1\"?)").arg(known);
        throw DocumentError(message);
    }
}

double readNumber(const QJsonValue& v, const QString& where)
{
    if (!v.isDouble())
        expected(QStringLiteral("a number"), v, where);
    return v.toDouble();
}

int readInteger(const QJsonValue& v, const QString& where, int min, int max)
{
    const double d = readNumber(v, where);
    // Rejects fractions and values outside min..max, e.g. 2.5 or 7 for a range 0 to 6; after this
    // the int cast cannot overflow.
    if (d != std::floor(d) || d < min || d > max)
        throw DocumentError(QStringLiteral("%1: expected a whole number from %2 to %3, found %4")
                                .arg(where).arg(min).arg(max).arg(d));
    return int(d);
}

bool readBool(const QJsonValue& v, const QString& where)
{
    if (!v.isBool())
        expected(QStringLiteral("true or false"), v, where);
    return v.toBool();
}

QString readText(const QJsonValue& v, const QString& where)
{
    if (!v.isString())
        expected(QStringLiteral("a text"), v, where);
    return v.toString();
}

Colour readColour(const QJsonValue& v, const QString& where)
{
    // A number is taken as the stored value unchanged, e.g. 65280 gives 0xFF00.
    if (v.isDouble()) {
        const double d = v.toDouble();
        if (d != std::floor(d) || d < 0 || d > 0xFFFFFFFFu)
            throw DocumentError(QStringLiteral("%1: a colour number is a whole number from 0 to 4294967295").arg(where));
        return Colour{uint32_t(d)};
    }
    if (!v.isString())
        expected(QStringLiteral("a colour (\"#RRGGBB\", \"0x...\" or a number)"), v, where);
    const QString text = v.toString().trimmed();
    bool ok = false;
    // Exactly "#" and six hex digits; the bytes are swapped, so "#FF8000" gives rgb 0xFF8000 and
    // the stored 0x000080FF.
    if (text.startsWith(QLatin1Char('#')) && text.size() == 7) {
        const uint rgb = text.mid(1).toUInt(&ok, 16);
        if (ok) // #RRGGBB to 0x00BBGGRR
            return Colour{((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF)};
    } else if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) && text.size() <= 10) {
        const uint value = text.mid(2).toUInt(&ok, 16);
        if (ok)
            return Colour{value};
    }
    throw DocumentError(QStringLiteral("%1: \"%2\" is not a colour; write \"#RRGGBB\" or \"0x\" with up to 8 hex digits")
                            .arg(where, text));
}

Date readDate(const QJsonValue& v, const QString& where)
{
    // A number is taken as the day count as it stands; text must be an ISO date and becomes days
    // from 30 December 1899, e.g. "1900-01-01" gives 2.
    if (v.isDouble())
        return Date{v.toDouble()};
    const QDate day = QDate::fromString(readText(v, where), Qt::ISODate);
    if (!day.isValid())
        throw DocumentError(QStringLiteral("%1: expected a date \"YYYY-MM-DD\" or a day number").arg(where));
    return Date{double(QDate(1899, 12, 30).daysTo(day))};
}

QFont readFont(const QJsonValue& v, const QFont& base, const QString& where)
{
    if (!v.isObject())
        expected(QStringLiteral("a font object {\"family\", \"size\", \"bold\", \"italic\"}"), v, where);
    const QJsonObject o = v.toObject();
    requireKnownKeys(o, {QStringLiteral("family"), QStringLiteral("size"), QStringLiteral("bold"), QStringLiteral("italic")},
                     where);
    // Starting from base keeps its values for every key the object leaves out.
    QFont font = base;
    if (o.contains(QLatin1String("family")))
        font.setFamily(readText(o.value(QLatin1String("family")), where + QStringLiteral(".family")));
    if (o.contains(QLatin1String("size"))) {
        const double size = readNumber(o.value(QLatin1String("size")), where + QStringLiteral(".size"));
        // Both ends count, e.g. 0.5 is rejected and 200 accepted.
        if (!(size >= 1 && size <= 200))
            throw DocumentError(QStringLiteral("%1.size: a font size is from 1 to 200 points").arg(where));
        font.setPointSizeF(size);
    }
    if (o.contains(QLatin1String("bold")))
        font.setBold(readBool(o.value(QLatin1String("bold")), where + QStringLiteral(".bold")));
    if (o.contains(QLatin1String("italic")))
        font.setItalic(readBool(o.value(QLatin1String("italic")), where + QStringLiteral(".italic")));
    return font;
}

} // namespace plotwell::render
