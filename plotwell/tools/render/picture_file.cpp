/*
 * Takes the control's print picture and writes it to the path through writePictureFile.
 */
#include "picture_file.h"

#include "frame/control_base.h"

namespace plotwell::render {

QString writePicture(ControlBase& control, const QString& path)
{
    return writePictureFile(control.printPicture(), path);
}

} // namespace plotwell::render
