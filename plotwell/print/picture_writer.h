// Writing a picture file. The format follows the file's extension (any case):
// .png, .bmp, .jpg/.jpeg as images; .svg and .pdf as vector drawings made by the
// picture's own painting (the image, embedded, when it has none). The file appears
// only when complete: it is written under a temporary name and renamed, so a
// failure leaves whatever was there before.
#pragma once

#include "frame/plotwell_export.h"
#include "print_picture.h"

#include <QByteArray>
#include <QRect>
#include <QString>

namespace plotwell {

// "png", "bmp", "jpeg", "svg" or "pdf" for the file's extension; empty for others.
PLOTWELL_EXPORT QByteArray pictureFormatFor(const QString& path);

// The resolution of a picture: its own dots per inch, else the screen's usual 96.
PLOTWELL_EXPORT int pictureDotsPerInch(const QImage& image);

// The extensions pictureFormatFor knows, for messages: ".png, .bmp, .jpg, .jpeg, .svg or .pdf".
PLOTWELL_EXPORT QString knownPictureExtensions();

// Writes `area` of the picture (the whole picture when `area` is null) to `path`.
// Empty on success, else what went wrong, naming the file.
PLOTWELL_EXPORT QString writePictureFile(const PrintPicture& picture, const QString& path, QRect area = {});

} // namespace plotwell
