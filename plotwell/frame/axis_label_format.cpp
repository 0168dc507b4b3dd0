#include "axis_label_format.h"

#include <QByteArray>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <unordered_map>

namespace plotwell {

namespace {

// Adds one to the decimal digit string at position `at` and carries leftward;
// returns true when the carry runs out of the front (all nines).
bool incrementAt(QByteArray& digits, qsizetype at)
{
    for (qsizetype i = at; i >= 0; --i) {
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    return true;
}

QString composeAxisLabel(double value, int decimals, QChar decimalPoint)
{
    if (!std::isfinite(value))
        return QString::number(value);
    decimals = std::max(decimals, 0);
    // 15 significant digits as d.dddddddddddddde±x: the rounding below works on
    // these decimal digits, so 0.125 rounds up to 0.13 as written, whatever its
    // binary value.
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(value));
    const QByteArray text(buffer);
    const qsizetype e = text.indexOf('e');
    QByteArray mantissa = text.left(e);
    mantissa.remove(1, 1); // drop the point: 15 digits
    const int exponent = text.mid(e + 1).toInt();

    // Lay the digits out as integer part and `decimals` fraction digits.
    // intDigits: how many of the mantissa digits stand before the point.
    const int intDigits = exponent + 1;
    QByteArray integer, fraction;
    if (intDigits > 0) {
        integer = mantissa.left(intDigits);
        integer += QByteArray(std::max(0, intDigits - int(mantissa.size())), '0');
        fraction = mantissa.mid(intDigits);
    } else {
        integer = "0";
        fraction = QByteArray(-intDigits, '0') + mantissa;
    }
    // Round half away from zero at `decimals` places.
    const bool roundUp = fraction.size() > decimals && fraction[decimals] >= '5';
    fraction = fraction.left(decimals);
    fraction += QByteArray(decimals - fraction.size(), '0');
    if (roundUp) {
        QByteArray all = integer + fraction;
        if (incrementAt(all, all.size() - 1))
            all.prepend('1');
        integer = all.left(all.size() - decimals);
        fraction = all.right(decimals);
    }
    const bool zero = integer.count('0') == integer.size() && fraction.count('0') == fraction.size();
    QString out = (value < 0 && !zero) ? QStringLiteral("-") : QString();
    out += QString::fromLatin1(integer);
    if (decimals > 0)
        out += decimalPoint + QString::fromLatin1(fraction);
    return out;
}

struct LabelKey {
    uint64_t valueBits;
    int decimals;
    char16_t point;
    bool operator==(const LabelKey&) const = default;
};

struct LabelKeyHash {
    size_t operator()(const LabelKey& k) const
    {
        return std::hash<uint64_t>()(k.valueBits) ^ (size_t(k.decimals) << 17) ^ (size_t(k.point) << 40);
    }
};

} // namespace

QString formatAxisLabel(double value, int decimals, QChar decimalPoint)
{
    // Every redraw formats the same few labels again, so the texts are kept, by the
    // value's bits, the places and the point; a few hundred at most, per thread.
    thread_local std::unordered_map<LabelKey, QString, LabelKeyHash> kept;
    const LabelKey key{std::bit_cast<uint64_t>(value), decimals, decimalPoint.unicode()};
    if (const auto it = kept.find(key); it != kept.end())
        return it->second;
    if (kept.size() >= 512)
        kept.clear();
    return kept.emplace(key, composeAxisLabel(value, decimals, decimalPoint)).first->second;
}

} // namespace plotwell
