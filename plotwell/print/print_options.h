// PrintOptions: the settings a control hands to printing and preview. Here they are
// plain stored values; the dialogs that fill them belong to the print component.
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
    void setCancelled(bool v) { cancelled_ = v; } // set by the dialog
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

    const DispatchTable& dispatchTable() const override;

private:
    int16_t jobSetting_ = 0;
    QString printerName_;
    bool cancelled_ = false;
    int32_t orientation_ = Portrait;
    int32_t dialogSetting_ = 0;
    int32_t scaleValue_ = 100;
    bool forPrinting_ = true;
    bool dialogSwitch_ = false;
    bool fitToPage_ = false;
};

} // namespace plotwell
