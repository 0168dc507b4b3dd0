// The text of a numeric axis label: the pattern "0", or "0." followed by
// `decimals` zeros. The value is first reduced to 15 significant digits, then
// rounded half away from zero to `decimals` places; at least one integer digit,
// no grouping, a leading minus for negative values (never "-0").
#pragma once

#include <QChar>
#include <QString>

namespace plotwell {

QString formatAxisLabel(double value, int decimals, QChar decimalPoint);

} // namespace plotwell
