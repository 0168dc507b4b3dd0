#include "picture_file.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

namespace plotwell::render {

QByteArray pictureFormatFor(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return "png";
    if (suffix == QLatin1String("bmp"))
        return "bmp";
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        return "jpeg";
    return {};
}

QString writePicture(const QImage& image, const QString& path)
{
    const QByteArray format = pictureFormatFor(path);
    if (format.isEmpty())
        return QStringLiteral("cannot tell the picture format of \"%1\": name it .png, .bmp, .jpg or .jpeg").arg(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("cannot write \"%1\": %2").arg(path, file.errorString());
    QImageWriter writer(&file, format);
    if (format == "jpeg")
        writer.setQuality(95); // sharp lines and text
    if (!writer.write(image)) {
        file.cancelWriting();
        return QStringLiteral("cannot write \"%1\": %2").arg(path, writer.errorString());
    }
    if (!file.commit())
        return QStringLiteral("cannot write \"%1\": %2").arg(path, file.errorString());
    return {};
}

} // namespace plotwell::render
