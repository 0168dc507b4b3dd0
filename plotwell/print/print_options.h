// PrintOptions: the settings a control hands to printing and preview, and the dialog
// that lets the user choose them. What the settings mean:
//
//   PrinterName   device name of the printer; empty means the current printer.
//   Orientation   1 portrait, 2 landscape.
//   JobSetting    the number of copies (0 or less prints one).
//   ScaleValue    the printed size in percent of the picture's natural size.
//   FitToPage     the control redraws itself at the page's size before printing.
//   DialogSetting bits of the graph choices the dialog leaves out (DialogHides:
//                 1 the scale, 2 fit to page); 0 shows them all.
//   DialogSwitch  True: the dialog starts from these settings; False: from the
//                 current printer's own (its orientation, one copy, 100 %, no fit).
//   ForPrinting   True: ShowDialog shows the print dialog; False: the setup before a
//                 preview.
//   Cancelled     True when the last ShowDialog was cancelled.
#pragma once

#include "frame/dispatchable.h"

namespace plotwell {

class PLOTWELL_EXPORT PrintOptions final : public Dispatchable {
public:
    enum Orientation : int32_t { Portrait = 1, Landscape = 2 };

    int16_t JobSetting() const { return jobSetting_; }
    void setJobSetting(int16_t v) { jobSetting_ = v; }
    QString PrinterName() const { return printerName_; }
    void setPrinterName(const QString& v) { printerName_ = v; }
    bool Cancelled() const { return cancelled_; }
    int32_t Orientation() const { return orientation_; }
    void setOrientation(int32_t v) { orientation_ = v; }
    int32_t DialogSetting() const { return dialogSetting_; }
    void setDialogSetting(int32_t v) { dialogSetting_ = v; }
    int32_t ScaleValue() const { return scaleValue_; }
    void setScaleValue(int32_t v) { scaleValue_ = v; }
    bool ForPrinting() const { return forPrinting_; }
    void setForPrinting(bool v) { forPrinting_ = v; }
    bool DialogSwitch() const { return dialogSwitch_; }
    void setDialogSwitch(bool v) { dialogSwitch_ = v; }
    bool FitToPage() const { return fitToPage_; }
    void setFitToPage(bool v) { fitToPage_ = v; }

    // Shows the print dialog or the preview setup (ForPrinting), modal. Accepted, the
    // settings take the user's choices; cancelled, they stay and Cancelled is True.
    void ShowDialog();

    const DispatchTable& dispatchTable() const override;

private:
    int16_t jobSetting_ = 1;
    QString printerName_;
    bool cancelled_ = false;
    int32_t orientation_ = Portrait;
    int32_t dialogSetting_ = 0;
    int32_t scaleValue_ = 100;
    bool forPrinting_ = true;
    bool dialogSwitch_ = true;
    bool fitToPage_ = false;
};

} // namespace plotwell
