// PrintSteps: printing, preview and picture export of a control, the same steps for
// every control. The control's picture goes to the print component; at most the
// control redraws itself once at the page's size (Resize4Print) before handing it over.
//
// GoPrint and GoPreview first hold off while the control is drawing (a redraw, or a
// deferred one after a resize), pumping events meanwhile; Printing is set from then to
// the end, so that the redraws in between raise no DrawStart/DrawDone.
#pragma once

#include "plotwell_export.h"
#include "ref.h"

#include <QString>

namespace plotwell {

class ControlBase;
class PrintOptions;

class PLOTWELL_EXPORT PrintSteps {
public:
    explicit PrintSteps(ControlBase& control);
    ~PrintSteps();
    PrintSteps(const PrintSteps&) = delete;
    PrintSteps& operator=(const PrintSteps&) = delete;

    // The control's own options, created on first use; kept until released.
    Ref<plotwell::PrintOptions> PrintOptions();
    void releaseOptions();

    // True when the job was handed to the printer (GoPrint) or the preview was shown.
    bool GoPrint(bool silentMode);
    bool GoPreview();
    // Writes the control's current picture to a file; no dialog (unless the name is
    // empty), no redraw.
    void SavePicture(const QString& fileName);
    // With `print` True: makes the options' printer current, redraws the control on a
    // hidden surface of whole pages; with False: back to the control's size and shown.
    void Resize4Print(bool print, plotwell::PrintOptions& options);

private:
    enum class Mode { Print, SilentPrint, Preview };
    // Thrown by the hold-off when the control was destroyed while events were pumped.
    struct ControlGone {};
    bool run(Mode mode);
    // The dialog's choices on a new options object; none when cancelled.
    Ref<plotwell::PrintOptions> askOptions(Mode mode);
    // The hand-over: the page-size redraw when fitting, the job, and the redraw back.
    bool handOver(plotwell::PrintOptions& options, Mode mode);
    void holdOff();
    // Resize4Print, letting ControlGone through to the steps that called it.
    void resizeForPrint(bool print, plotwell::PrintOptions& options);

    ControlBase& control_;
    Ref<plotwell::PrintOptions> options_;
};

} // namespace plotwell
