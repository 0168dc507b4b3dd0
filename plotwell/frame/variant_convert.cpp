/*
 * Converts Variants to member types. Most paths go through numericValue, which maps Empty to 0,
 * True to -1, a date to its day count, a colour to its raw value and text through parseNumber.
 * Integer and colour conversions then round half to even and range-check through roundedInRange. A
 * value already of the target type is returned before any rounding or checking.
 */
#include "variant_convert.h"

#include "error.h"

#include <QLocale>

#include <cmath>

namespace plotwell {

double roundHalfEven(double v)
{
    const double r = std::round(v); // halves away from zero
    // Only exact halves take the even branch: 2.5 gives 2*round(1.25)=2, 3.5 gives
    // 2*round(1.75)=4, and -2.5 gives -2.
    if (std::fabs(v - std::trunc(v)) == 0.5)
        return 2.0 * std::round(v / 2.0);
    return r;
}

std::optional<double> parseNumber(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    bool ok = false;
    // The default locale comes first, so in a comma-decimal locale "1,5" reads as 1.5, and the C
    // locale then still accepts "1.5". Infinite or NaN results count as no number.
    double d = QLocale().toDouble(t, &ok);
    if (!ok)
        d = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(d))
        return std::nullopt;
    return d;
}

namespace {

// The value of a Variant as a double when it has one (numbers, dates, colours,
// Booleans as -1/0, numeric text); throws a type mismatch otherwise.
double numericValue(const Variant& v)
{
    switch (v.type()) {
    case Variant::Type::Empty: return 0;
    case Variant::Type::Bool: return *v.peek<bool>() ? -1 : 0;
    case Variant::Type::Int16: return *v.peek<int16_t>();
    case Variant::Type::Int32: return *v.peek<int32_t>();
    case Variant::Type::Double: return *v.peek<double>();
    case Variant::Type::Date: return v.peek<Date>()->days;
    case Variant::Type::Colour: return v.peek<Colour>()->value;
    case Variant::Type::Text:
        if (auto d = parseNumber(*v.peek<QString>()))
            return *d;
        break;
    default: break;
    }
    throw Error::typeMismatch();
}

double roundedInRange(const Variant& v, double lo, double hi)
{
    const double d = roundHalfEven(numericValue(v));
    // The negated test also refuses NaN, which fails both comparisons.
    if (!(d >= lo && d <= hi))
        throw Error::overflow();
    return d;
}

} // namespace

bool isNumeric(const Variant& v)
{
    switch (v.type()) {
    case Variant::Type::Int16:
    case Variant::Type::Int32:
    case Variant::Type::Double:
        return true;
    // Booleans, dates, colours and Empty are not numeric here, although numericValue converts
    // them.
    case Variant::Type::Text: return parseNumber(*v.peek<QString>()).has_value();
    default: return false;
    }
}

bool toBool(const Variant& v)
{
    if (const auto* b = v.peek<bool>())
        return *b;
    if (const auto* s = v.peek<QString>()) {
        // True and False match in any case. Other text must read as a number, so "yes" is a type
        // mismatch and "0" is False.
        if (s->compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return true;
        if (s->compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return false;
    }
    return numericValue(v) != 0;
}

int16_t toInt16(const Variant& v)
{
    if (const auto* i = v.peek<int16_t>())
        return *i;
    // For example, 2.5 gives 2, 32767.5 rounds to 32768 and overflows, and a Boolean True gives
    // -1.
    return static_cast<int16_t>(roundedInRange(v, -32768.0, 32767.0));
}

int32_t toInt32(const Variant& v)
{
    if (const auto* i = v.peek<int32_t>())
        return *i;
    return static_cast<int32_t>(roundedInRange(v, -2147483648.0, 2147483647.0));
}

double toDouble(const Variant& v)
{
    return numericValue(v);
}

QString toText(const Variant& v)
{
    switch (v.type()) {
    case Variant::Type::Empty: return QString();
    case Variant::Type::Bool: return *v.peek<bool>() ? QStringLiteral("True") : QStringLiteral("False");
    case Variant::Type::Int16: return QString::number(*v.peek<int16_t>());
    case Variant::Type::Int32: return QString::number(*v.peek<int32_t>());
    // Fifteen significant digits, so 0.1 prints as 0.1 and not as a longer binary expansion.
    case Variant::Type::Double: return QString::number(*v.peek<double>(), 'g', 15);
    case Variant::Type::Text: return *v.peek<QString>();
    case Variant::Type::Colour: return QString::number(v.peek<Colour>()->value);
    case Variant::Type::Date: return QString::number(v.peek<Date>()->days, 'g', 15);
    default: break;
    }
    throw Error::typeMismatch();
}

Colour toColour(const Variant& v)
{
    if (const auto* c = v.peek<Colour>())
        return *c;
    // System colours arrive as negative 32-bit values from hosts that have no
    // unsigned type; both spellings name the same bit pattern.
    const double d = roundedInRange(v, -2147483648.0, 4294967295.0);
    // For example, -2147483640 goes through int64 to uint32 as 0x80000008. The int64 step keeps
    // the negative value defined before it wraps to 32 bits.
    return Colour{static_cast<uint32_t>(static_cast<int64_t>(d))};
}

QImage toPicture(const Variant& v)
{
    if (const auto* p = v.peek<QImage>())
        return *p;
    // Only Empty or a null object stands for no picture; a non-null object is a type mismatch.
    if (v.type() == Variant::Type::Empty || (v.type() == Variant::Type::Object && !v.object()))
        return QImage(); // nothing
    throw Error::typeMismatch();
}

QFont toFont(const Variant& v)
{
    if (const auto* f = v.peek<QFont>())
        return *f;
    if (const auto* s = v.peek<QString>()) {
        QFont f;
        // The text must be in the form that QFont::toString writes.
        if (f.fromString(*s))
            return f;
    }
    throw Error::typeMismatch();
}

} // namespace plotwell
