// Writing the picture: the format follows the file's extension, and the file
// appears only when it is complete (written beside it, then renamed), so a
// failure leaves whatever was there before.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace plotwell::render {

// "png", "bmp" or "jpeg" for the file's extension (any case); empty for others.
QByteArray pictureFormatFor(const QString& path);

// Empty on success, else what went wrong.
QString writePicture(const QImage& image, const QString& path);

} // namespace plotwell::render
