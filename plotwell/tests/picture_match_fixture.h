// Comparing pictures that went through a file and back: a PDF or SVG rendered to an
// image by poppler's pdftoppm or librsvg's rsvg-convert, as a user's viewer shows it.
#pragma once

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QString>

#include <algorithm>

namespace plotwell::test {

// Share of the pixels of `a` whose colour lies within the colours of the same place
// in `b` and its eight neighbours, each channel give or take `tolerance`: a picture
// printed and rendered back may sit a fraction of a pixel off, which blends the
// neighbours of an edge. 0 when the sizes differ.
inline double matchingShare(const QImage& a, const QImage& b, int tolerance = 24)
{
    if (a.size() != b.size() || a.isNull())
        return 0;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    qint64 same = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int col = 0; col < x.width(); ++col) {
            int low[3] = {255, 255, 255}, high[3] = {0, 0, 0};
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    if (!y.valid(col + dx, row + dy))
                        continue;
                    const QRgb q = y.pixel(col + dx, row + dy);
                    const int c[3] = {qRed(q), qGreen(q), qBlue(q)};
                    for (int i = 0; i < 3; ++i) {
                        low[i] = std::min(low[i], c[i]);
                        high[i] = std::max(high[i], c[i]);
                    }
                }
            }
            const QRgb p = x.pixel(col, row);
            const int c[3] = {qRed(p), qGreen(p), qBlue(p)};
            bool inside = true;
            for (int i = 0; i < 3; ++i)
                inside = inside && c[i] >= low[i] - tolerance && c[i] <= high[i] + tolerance;
            same += inside ? 1 : 0;
        }
    }
    return double(same) / (qint64(x.width()) * x.height());
}

// The first page of a PDF, or an SVG, rendered at 96 dots per inch into `dir`;
// null when the converter failed.
inline QImage rasterise(const QString& path, const QString& dir)
{
    const QString png = dir + QStringLiteral("/rendered-back.png");
    QFile::remove(png);
    if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        QProcess::execute(QStringLiteral("rsvg-convert"), {path, QStringLiteral("-o"), png});
    } else {
        QProcess::execute(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                           path, dir + QStringLiteral("/rendered-back")});
    }
    return QImage(png).convertToFormat(QImage::Format_RGB32);
}

} // namespace plotwell::test
