// Writing the picture: the format follows the file's extension (.png, .bmp,
// .jpg/.jpeg images; .svg and .pdf drawings made by the control's own painting),
// as the controls' SavePicture writes it. The file appears only when it is
// complete (written beside it, then renamed), so a failure leaves whatever was
// there before.
#pragma once

#include "print/picture_writer.h"

#include <QString>

namespace plotwell {
class ControlBase;
}

namespace plotwell::render {

using plotwell::knownPictureExtensions;
using plotwell::pictureFormatFor;

// The control's current picture into `path`. Empty on success, else what went wrong.
QString writePicture(ControlBase& control, const QString& path);

} // namespace plotwell::render
