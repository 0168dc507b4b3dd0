/*
 * ShowDialog fills a PrintChoices from the object's properties or the printer system, runs the
 * print or page-setup dialog through printDialogs(), and on acceptance copies every choice back
 * into the properties. The dispatch table exposes the properties and ShowDialog by number and
 * name.
 */
#include "print_options.h"

#include "frame/guard.h"
#include "print_dialogs.h"
#include "printer_system.h"

namespace plotwell {

void PrintOptions::ShowDialog()
{
    // Set first so that a refused dialog, or an exception from the printer system or the dialogs,
    // leaves Cancelled true.
    cancelled_ = true;
    PrinterSystem& printers = printerSystem();
    PrintChoices choices;
    choices.printer = printerName_.isEmpty() ? printers.currentPrinter() : printerName_;
    // Without DialogSwitch the dialog starts from the system's orientation and the PrintChoices
    // defaults for copies, scale and fit to page, not from the stored values.
    if (dialogSwitch_) {
        choices.orientation = orientation_;
        choices.copies = jobSetting_ > 0 ? jobSetting_ : 1;
        choices.scale = scaleValue_;
        choices.fitToPage = fitToPage_;
    } else {
        choices.orientation = printers.currentOrientation();
    }
    // ForPrinting selects the print dialog; otherwise the page-setup dialog gets the installed
    // printers to choose from.
    const bool accepted = forPrinting_ ? printDialogs().print(choices, dialogSetting_)
                                       : printDialogs().pageSetup(choices, printers.installedPrinters(), dialogSetting_);
    if (!accepted)
        return;
    printerName_ = choices.printer;
    orientation_ = choices.orientation;
    // Accepting overwrites all five properties, including those whose choice the dialog hid.
    jobSetting_ = choices.copies;
    scaleValue_ = choices.scale;
    fitToPage_ = choices.fitToPage;
    cancelled_ = false;
}

// Members in interface order.
const DispatchTable& PrintOptions::dispatchTable() const
{
    using P = PrintOptions;
    // Built once on first use. ShowDialog is member 6, takes no arguments and runs through guard
    // with the class and method names; Cancelled is the only read-only property.
    static const DispatchTable table = DispatchTableBuilder<P>(QStringLiteral("PrintOptions"))
        .property<int16_t>(1, "JobSetting", &P::JobSetting, &P::setJobSetting)
        .property<QString>(2, "PrinterName", &P::PrinterName, &P::setPrinterName)
        .readOnly<bool>(3, "Cancelled", &P::Cancelled)
        .property<int32_t>(4, "Orientation", &P::Orientation, &P::setOrientation)
        .property<int32_t>(5, "DialogSetting", &P::DialogSetting, &P::setDialogSetting)
        .method(6, "ShowDialog", 0, 0,
                [](P& o, Args) { guard(QStringLiteral("PrintOptions"), QStringLiteral("ShowDialog"), [&] { o.ShowDialog(); }); })
        .property<int32_t>(7, "ScaleValue", &P::ScaleValue, &P::setScaleValue)
        .property<bool>(8, "ForPrinting", &P::ForPrinting, &P::setForPrinting)
        .property<bool>(9, "DialogSwitch", &P::DialogSwitch, &P::setDialogSwitch)
        .property<bool>(10, "FitToPage", &P::FitToPage, &P::setFitToPage)
        .build();
    return table;
}

} // namespace plotwell
