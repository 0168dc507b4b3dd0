#include "print_options.h"

namespace plotwell {

// Members in interface order; DISPID 6 is kept for ShowDialog, which comes with printing.
const DispatchTable& PrintOptions::dispatchTable() const
{
    using P = PrintOptions;
    static const DispatchTable table = DispatchTableBuilder<P>(QStringLiteral("PrintOptions"))
        .property<int16_t>(1, "JobSetting", &P::JobSetting, &P::setJobSetting)
        .property<QString>(2, "PrinterName", &P::PrinterName, &P::setPrinterName)
        .readOnly<bool>(3, "Cancelled", &P::Cancelled)
        .property<int32_t>(4, "Orientation", &P::Orientation, &P::setOrientation)
        .property<int32_t>(5, "DialogSetting", &P::DialogSetting, &P::setDialogSetting)
        .property<int32_t>(7, "ScaleValue", &P::ScaleValue, &P::setScaleValue)
        .property<bool>(8, "ForPrinting", &P::ForPrinting, &P::setForPrinting)
        .property<bool>(9, "DialogSwitch", &P::DialogSwitch, &P::setDialogSwitch)
        .property<bool>(10, "FitToPage", &P::FitToPage, &P::setFitToPage)
        .build();
    return table;
}

} // namespace plotwell
