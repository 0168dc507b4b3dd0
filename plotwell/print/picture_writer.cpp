/*
 * Picks a format from the file's extension, clips the requested area to the image and writes it
 * through QSaveFile by one of three paths. SVG and PDF draw through paintArea, which replays the
 * picture's paint callback or draws the image; other formats encode the image pixels with
 * QImageWriter. Every failure returns a message naming the file, and a failed write is cancelled
 * so nothing is committed.
 */
#include "picture_writer.h"

#include "frame/painter_state_guard.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

#include <cmath>

namespace plotwell {

namespace {

// Paints `area` of the picture at the painter's origin, one unit a picture pixel.
void paintArea(const PrintPicture& picture, const QRect& area, QPainter& painter)
{
    const PainterStateGuard state(painter);
    // For an area (100, 50, 200, 100) the clip is (0, 0, 200, 100) and the translation moves
    // picture point (100, 50) to the origin, so only the area shows.
    painter.setClipRect(QRect(QPoint(0, 0), area.size()));
    painter.translate(-area.topLeft());
    if (picture.paint)
        picture.paint(painter);
    else
        painter.drawImage(area.topLeft(), picture.image, area);
}

bool writeSvg(const PrintPicture& picture, const QRect& area, QIODevice& out, QString& error)
{
    QSvgGenerator svg;
    svg.setOutputDevice(&out);
    // Size and view box are both the area in picture pixels, one SVG unit per pixel.
    svg.setSize(area.size());
    svg.setViewBox(QRect(QPoint(0, 0), area.size()));
    svg.setResolution(pictureDotsPerInch(picture.image));
    QPainter painter;
    if (!painter.begin(&svg)) {
        error = QStringLiteral("the drawing could not be started");
        return false;
    }
    paintArea(picture, area, painter);
    return painter.end();
}

bool writePdf(const PrintPicture& picture, const QRect& area, QIODevice& out, QString& error)
{
    const int dpi = pictureDotsPerInch(picture.image);
    QPdfWriter pdf(&out);
    pdf.setCreator(QStringLiteral("Plotwell"));
    pdf.setResolution(dpi);
    // One page the size of the area, without margins.
    const QSizeF points(area.width() * 72.0 / dpi, area.height() * 72.0 / dpi);
    // At 96 dots per inch a 960 by 480 area gives a 720 by 360 point page; ExactMatch keeps that
    // size instead of taking a nearby standard paper size.
    pdf.setPageLayout(QPageLayout(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch),
                                  QPageLayout::Portrait, QMarginsF()));
    QPainter painter;
    if (!painter.begin(&pdf)) {
        error = QStringLiteral("the document could not be started");
        return false;
    }
    // The page holds whole points: stretch the area over it exactly.
    painter.scale(qreal(pdf.width()) / area.width(), qreal(pdf.height()) / area.height());
    paintArea(picture, area, painter);
    return painter.end();
}

bool writeImage(const PrintPicture& picture, const QRect& area, const QByteArray& format, QIODevice& out,
                QString& error)
{
    QImageWriter writer(&out, format);
    if (format == "jpeg")
        writer.setQuality(95); // sharp lines and text
    // Only a partial area is copied; the whole picture is written as it is.
    if (!writer.write(area == picture.image.rect() ? picture.image : picture.image.copy(area))) {
        error = writer.errorString();
        return false;
    }
    return true;
}

}  // namespace

QByteArray pictureFormatFor(const QString& path)
{
    // Only the part after the last dot counts, in lower case: "plot.v2.JPG" gives "jpeg", and a
    // name without a dot gives empty.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("png") || suffix == QLatin1String("bmp") || suffix == QLatin1String("svg") ||
        suffix == QLatin1String("pdf"))
        return suffix.toLatin1();
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        return "jpeg";
    return {};
}

int pictureDotsPerInch(const QImage& image)
{
    // Dots per meter times 0.0254 meters per inch: 3780 rounds to 96, and a picture with a
    // resolution of 0 or less also gets 96.
    const int dpi = int(std::lround(image.dotsPerMeterX() * 0.0254));
    return dpi > 0 ? dpi : 96;
}

QString knownPictureExtensions()
{
    return QStringLiteral(".png, .bmp, .jpg, .jpeg, .svg or .pdf");
}

QString writePictureFile(const PrintPicture& picture, const QString& path, QRect area)
{
    const QByteArray format = pictureFormatFor(path);
    // The format is checked before the file is opened, so an unknown extension creates nothing.
    if (format.isEmpty())
        return QStringLiteral("cannot tell the picture format of \"%1\": name it %2").arg(path, knownPictureExtensions());
    // A null area means the whole picture; any other is clipped to the picture, so an area wholly
    // outside it is empty.
    area = area.isNull() ? picture.image.rect() : area.intersected(picture.image.rect());
    if (area.isEmpty())
        return QStringLiteral("cannot write \"%1\": the picture is empty").arg(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("cannot write \"%1\": %2").arg(path, file.errorString());
    QString error;
    bool written = false;
    if (format == "svg")
        written = writeSvg(picture, area, file, error);
    else if (format == "pdf")
        written = writePdf(picture, area, file, error);
    else
        written = writeImage(picture, area, format, file, error);
    if (!written) {
        file.cancelWriting();
        // Falls back to the file's own error when the writer gave no message.
        return QStringLiteral("cannot write \"%1\": %2").arg(path, error.isEmpty() ? file.errorString() : error);
    }
    // Only a successful commit replaces the file, and a failed one is reported like the other
    // errors.
    if (!file.commit())
        return QStringLiteral("cannot write \"%1\": %2").arg(path, file.errorString());
    return {};
}

} // namespace plotwell
