/*
 * Reads and writes a flat text form of a property bag, one "Key = type value" line per entry in
 * the bag's order. WriteProperty keeps only values that differ from their defaults and that
 * valueText can render. toText renders each entry through valueText, and save commits that text
 * through a QSaveFile. load and fromText go the other way: each line is matched with a regular
 * expression and its value is read back by parseValue, the inverse of valueText; any bad line
 * throws before the bag is touched.
 */
#include "property_bag.h"

#include "error.h"
#include "property_text.h"

#include <QBuffer>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

namespace plotwell {

namespace {

const QString kHeader = QStringLiteral("# Plotwell properties");

// Reads a quoted text; nullopt when it is not one well-formed quoted text.
std::optional<QString> unquoted(const QString& s)
{
    // Worked: the text "a\"b", with its outer quotes, yields a"b; an unescaped quote inside, a
    // backslash right before the closing quote, or an escape other than the five below each give
    // nullopt.
    if (s.size() < 2 || !s.startsWith(QLatin1Char('"')) || !s.endsWith(QLatin1Char('"')))
        return std::nullopt;
    QString out;
    for (qsizetype i = 1; i < s.size() - 1; ++i) {
        QChar c = s[i];
        if (c == QLatin1Char('"'))
            return std::nullopt;
        if (c == QLatin1Char('\\')) {
            if (++i >= s.size() - 1)
                return std::nullopt;
            switch (s[i].unicode()) {
            case '"': c = QLatin1Char('"'); break;
            case '\\': c = QLatin1Char('\\'); break;
            case 'n': c = QLatin1Char('\n'); break;
            case 'r': c = QLatin1Char('\r'); break;
            case 't': c = QLatin1Char('\t'); break;
            default: return std::nullopt;
            }
        }
        out += c;
    }
    return out;
}

// A font's description that reads back to a font with the same description.
// Qt writes spacings to six digits but keeps them in 1/64 pixel steps, so a
// description can read back a step lower, and each save would move the font.
QString fontText(const QFont& font)
{
    QString text = font.toString();
    // Rereads until the description stops changing, at most four rounds; if a description fails to
    // parse, the text reached so far is returned as it is.
    for (int i = 0; i < 4; ++i) {
        QFont reread;
        if (!reread.fromString(text) || reread.toString() == text)
            break;
        text = reread.toString();
    }
    return text;
}

QString valueText(const Variant& v)
{
    switch (v.type()) {
    case Variant::Type::Bool: return QStringLiteral("bool ") + (*v.peek<bool>() ? "True" : "False");
    case Variant::Type::Int16: return QStringLiteral("int16 ") + QString::number(*v.peek<int16_t>());
    case Variant::Type::Int32: return QStringLiteral("int32 ") + QString::number(*v.peek<int32_t>());
    // Seventeen significant digits let any double read back to the same value; dates use the same
    // form for their day count.
    case Variant::Type::Double: return QStringLiteral("double ") + QString::number(*v.peek<double>(), 'g', 17);
    case Variant::Type::Text: return QStringLiteral("text ") + QuotedPropertyText(*v.peek<QString>());
    case Variant::Type::Date: return QStringLiteral("date ") + QString::number(v.peek<Date>()->days, 'g', 17);
    case Variant::Type::Colour:
        // Eight uppercase hex digits, zero-padded, read back by parseValue's base-16 branch.
        return QStringLiteral("colour 0x") + QStringLiteral("%1").arg(v.peek<Colour>()->value, 8, 16, QLatin1Char('0')).toUpper();
    case Variant::Type::Font: return QStringLiteral("font ") + QuotedPropertyText(fontText(*v.peek<QFont>()));
    case Variant::Type::Picture: {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        v.peek<QImage>()->save(&buffer, "PNG");
        return QStringLiteral("picture ") + QString::fromLatin1(png.toBase64());
    }
    default: break;
    }
    // Any other variant type reaches here; WriteProperty relies on this throw to refuse a value
    // before storing it.
    throw Error{380, QStringLiteral("This kind of value cannot be kept in a property file.")};
}

Error lineError(int line, const QString& what)
{
    return Error{380, QStringLiteral("Property file line %1: %2").arg(line).arg(what)};
}

Variant parseValue(const QString& type, const QString& text, int line)
{
    bool ok = false;
    if (type == QLatin1String("bool")) {
        if (text == QLatin1String("True"))
            return true;
        if (text == QLatin1String("False"))
            return false;
    } else if (type == QLatin1String("int16")) {
        // toShort fails on numbers outside int16, so an out-of-range value is a bad line rather
        // than a truncated one.
        const short v = text.toShort(&ok);
        if (ok)
            return Variant(int16_t{v});
    } else if (type == QLatin1String("int32")) {
        const int v = text.toInt(&ok);
        if (ok)
            return Variant(int32_t{v});
    } else if (type == QLatin1String("double") || type == QLatin1String("date")) {
        const double v = text.toDouble(&ok);
        if (ok)
            return type == QLatin1String("date") ? Variant(Date{v}) : Variant(v);
    } else if (type == QLatin1String("text")) {
        if (auto s = unquoted(text))
            return *s;
    } else if (type == QLatin1String("colour")) {
        // Without the 0x prefix, ok stays false and the line is refused.
        const uint v = text.startsWith(QLatin1String("0x")) ? text.mid(2).toUInt(&ok, 16) : 0;
        if (ok)
            return Colour{v};
    } else if (type == QLatin1String("font")) {
        QFont f;
        if (auto s = unquoted(text); s && f.fromString(*s))
            return f;
    } else if (type == QLatin1String("picture")) {
        QImage img;
        if (img.loadFromData(QByteArray::fromBase64(text.toLatin1()), "PNG"))
            return img;
    } else {
        // Only an unknown type name gets its own message; a known type whose text fails to parse
        // falls through to the general message below.
        throw lineError(line, QStringLiteral("unknown type \"%1\"").arg(type));
    }
    throw lineError(line, QStringLiteral("\"%1\" is not a valid %2 value").arg(text, type));
}

} // namespace

Variant FilePropertyBag::ReadProperty(const QString& key, const Variant& defaultValue) const
{
    for (const auto& [k, v] : entries_)
        if (k == key)
            return v;
    return defaultValue;
}

void FilePropertyBag::WriteProperty(const QString& key, const Variant& value, const Variant& defaultValue)
{
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e.first == key; });
    // Writing the default removes any stored entry, so the file leaves it out and reads return the
    // caller's default.
    if (value == defaultValue) {
        if (it != entries_.end())
            entries_.erase(it);
        return;
    }
    valueText(value); // refuse what the file could not hold before keeping it
    // An existing key is overwritten in place and keeps its position; a new key goes to the end.
    if (it != entries_.end())
        it->second = value;
    else
        entries_.emplace_back(key, value);
}

bool FilePropertyBag::contains(const QString& key) const
{
    return std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) { return e.first == key; });
}

QString FilePropertyBag::toText() const
{
    QString out = kHeader + QLatin1Char('\n');
    for (const auto& [k, v] : entries_)
        out += k + QStringLiteral(" = ") + valueText(v) + QLatin1Char('\n');
    return out;
}

void FilePropertyBag::fromText(const QString& text)
{
    // The key is an identifier and the type is lowercase letters and digits; at least one space
    // must follow the type, so "Title = text" with nothing after it does not match.
    static const QRegularExpression lineRe(QStringLiteral("^([A-Za-z_][A-Za-z0-9_]*)\\s*=\\s*([a-z0-9]+)\\s+(.*)$"));
    std::vector<std::pair<QString, Variant>> parsed;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        // Lines are split on newline only, so a CRLF file leaves a trailing carriage return, which
        // is cut here.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // Blank lines and # comments, the header among them, are skipped; the header is not
        // required.
        if (line.trimmed().isEmpty() || line.trimmed().startsWith(QLatin1Char('#')))
            continue;
        const auto m = lineRe.match(line);
        if (!m.hasMatch())
            throw lineError(i + 1, QStringLiteral("expected \"Key = type value\""));
        const QString key = m.captured(1);
        // A key given twice is refused rather than letting the later line win.
        if (std::any_of(parsed.begin(), parsed.end(), [&](const auto& e) { return e.first == key; }))
            throw lineError(i + 1, QStringLiteral("\"%1\" is given twice").arg(key));
        parsed.emplace_back(key, parseValue(m.captured(2), m.captured(3).trimmed(), i + 1));
    }
    // The lines are parsed into a separate list that is swapped in only at the end, so a throw on
    // any line leaves the old entries.
    entries_ = std::move(parsed);
}

void FilePropertyBag::save(const QString& path) const
{
    const QByteArray data = toText().toUtf8();
    QSaveFile file(path);
    auto refuse = [&](const QString& why) {
        return Error{75, QStringLiteral("Cannot write the property file \"%1\": %2").arg(path, why)};
    };
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw refuse(file.errorString());
    // Unbuffered, so that a short write (a full disk) shows in write()'s count;
    // through the buffer it went unnoticed and the shortened file was committed.
    if (file.write(data) != data.size())
        throw refuse(QStringLiteral("not all of it could be written; the disk may be full"));
    // commit replaces the target only now; on any earlier throw the QSaveFile is destroyed
    // uncommitted and the old file stays.
    if (!file.commit())
        throw refuse(file.errorString());
}

void FilePropertyBag::load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error{53, QStringLiteral("Cannot read the property file \"%1\": %2").arg(path, file.errorString())};
    fromText(QString::fromUtf8(file.readAll()));
}

} // namespace plotwell
