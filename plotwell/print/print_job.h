// PrintJob: one print, preview or picture file of a control's picture. The control
// sets the picture, the area of it to use and the printer's settings, then calls
// one of PrintOut, Preview or SaveToFile. Failures throw Error; the calling
// control's trap reports them.
//
//   ScaleMode   the unit of the area: 1 twips, 3 (and anything else) pixels.
//   ScaleValue  the printed size in percent of the picture's natural size (one
//               picture pixel per 1/96 inch at the picture's 96 dots per inch);
//               0 or less prints at 100 %.
//   JobSetting  the number of copies; 0 or less prints one.
//   Orientation 1 portrait, 2 landscape.
// A picture larger than a page at its scale goes on as many pages as it needs.
#pragma once

#include "frame/plotwell_export.h"
#include "print_picture.h"

#include <QRect>
#include <QString>

#include <cstdint>

class QPainter;
class QPrinter;

namespace plotwell {

class PLOTWELL_EXPORT PrintJob {
public:
    enum ScaleModeUnit : int16_t { Twips = 1, Pixels = 3 };

    void setOrientation(int32_t orientation) { orientation_ = orientation; }
    int32_t Orientation() const { return orientation_; }
    void setPrinterName(const QString& name) { printerName_ = name; }
    QString PrinterName() const { return printerName_; }
    void setAreaLeft(int32_t v) { areaLeft_ = v; }
    void setAreaTop(int32_t v) { areaTop_ = v; }
    void setAreaWidth(int32_t v) { areaWidth_ = v; }
    void setAreaHeight(int32_t v) { areaHeight_ = v; }
    // The area as set, in ScaleMode units; one without width or height is the
    // whole picture.
    QRect area() const { return QRect(areaLeft_, areaTop_, areaWidth_, areaHeight_); }
    void setJobSetting(int16_t v) { jobSetting_ = v; }
    int16_t JobSetting() const { return jobSetting_; }
    void setScaleMode(int16_t v) { scaleMode_ = v; }
    int16_t ScaleMode() const { return scaleMode_; }
    void setScaleValue(int32_t v) { scaleValue_ = v; }
    int32_t ScaleValue() const { return scaleValue_; }
    void setPicture(PrintPicture picture) { picture_ = std::move(picture); }
    const PrintPicture& Picture() const { return picture_; }

    // Prints the area on the printer named PrinterName (the current printer when empty).
    void PrintOut();
    // Shows the printed pages in the preview window (modal).
    void Preview();
    // Writes the area to a picture file; an empty name asks for one with the save
    // dialog, and cancelling it writes nothing.
    void SaveToFile(const QString& fileName);

    // The area in picture pixels, inside the picture.
    QRect pixelArea() const;
    // Draws the area on `printer` through `painter`, a page at a time.
    void paintPages(QPrinter& printer, QPainter& painter) const;

private:
    void preparePrinter(QPrinter& printer) const;

    int32_t orientation_ = 1;
    QString printerName_;
    int32_t areaLeft_ = 0, areaTop_ = 0, areaWidth_ = 0, areaHeight_ = 0;
    int16_t jobSetting_ = 1;
    int16_t scaleMode_ = Pixels;
    int32_t scaleValue_ = 100;
    PrintPicture picture_;
};

} // namespace plotwell
