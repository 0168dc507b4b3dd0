/*
 * Printing, preview and picture export for one control, run as steps around the print component.
 * GoPrint and GoPreview go through run, which waits out drawing in holdOff, sets Printing, picks
 * the options and calls handOver. When fitting to page, handOver brackets the job with
 * resizeForPrint(true) and resizeForPrint(false); each redraws and holds off again. A control
 * destroyed while events are pumped shows up as ControlGone, which every step passes on to run or
 * Resize4Print, where it ends quietly.
 */
#include "print_steps.h"

#include "control_base.h"
#include "guard.h"
#include "print/print_job.h"
#include "print/print_options.h"
#include "print/printer_system.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>

#include <cmath>
#include <limits>

namespace plotwell {

namespace {

constexpr int kTwipsPerPixel = 15;

// The hourglass from construction until release() or the end of the scope.
class Hourglass {
public:
    Hourglass()
    {
        // The override cursor needs a GUI application; in a console-only process the hourglass
        // stays off and release() restores nothing.
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
            shown_ = true;
        }
    }
    ~Hourglass() { release(); }
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;
    void release()
    {
        if (shown_)
            QGuiApplication::restoreOverrideCursor();
        shown_ = false;
    }

private:
    bool shown_ = false;
};

// Pages along one side: a surface that does not fill whole pages takes the next
// whole number of them.
int pagesFor(int surface, int page)
{
    if (page == 0)
        throw Error::divisionByZero();
    // Worked: a surface of 1000 on a page of 800 gives 1.25, truncated to 1, which is not whole,
    // so 2 pages; a surface of 1600 gives exactly 2 and stays 2.
    const double ratio = double(surface) / page;
    const double whole = std::trunc(ratio);
    return int(whole == ratio ? whole : whole + 1);
}

int16_t toOrientation16(int32_t orientation)
{
    // Orientation arrives as 32 bits but the printer system takes 16, so a value outside int16
    // throws overflow instead of wrapping.
    if (orientation < std::numeric_limits<int16_t>::min() || orientation > std::numeric_limits<int16_t>::max())
        throw Error::overflow();
    return static_cast<int16_t>(orientation);
}

} // namespace

PrintSteps::PrintSteps(ControlBase& control) : control_(control) {}

PrintSteps::~PrintSteps() = default;

Ref<PrintOptions> PrintSteps::PrintOptions()
{
    // Created on the first call and then shared, so every caller works on the same options until
    // releaseOptions drops this reference.
    if (!options_)
        options_ = makeRef<plotwell::PrintOptions>();
    return options_;
}

void PrintSteps::releaseOptions()
{
    options_.reset();
}

void PrintSteps::holdOff()
{
    // The events may close the host's window: a control that goes meanwhile ends
    // the steps at once, without touching what was the control.
    const QPointer<ControlBase> alive(&control_);
    // WaitForMoreEvents blocks until events arrive, so the loop sleeps rather than spins while
    // Drawing stays set; the QPointer is checked before each read of the flags.
    while (alive && alive->flags().Drawing)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (!alive)
        throw ControlGone{};
}

bool PrintSteps::GoPrint(bool silentMode)
{
    return run(silentMode ? Mode::SilentPrint : Mode::Print);
}

bool PrintSteps::GoPreview()
{
    return run(Mode::Preview);
}

bool PrintSteps::run(Mode mode)
{
    const QString procedure = mode == Mode::Preview ? QStringLiteral("GoPreview") : QStringLiteral("GoPrint");
    ControlFlags& flags = control_.flags();
    bool result = false;
    try {
        holdOff();
        flags.Printing = true;
        if (printerSystem().installedPrinters().isEmpty()) {
            ShowMessageBox({QStringLiteral("There are no printers present. Print and Preview are unavailable."),
                            QStringLiteral("Printer Error"), BoxIcon::Exclamation});
        } else if (mode == Mode::SilentPrint) {
            // Silent print skips the dialog and uses the control's own options, created with their
            // defaults if none exist yet.
            result = handOver(*PrintOptions(), mode);
        } else if (const Ref<plotwell::PrintOptions> chosen = askOptions(mode)) {
            result = handOver(*chosen, mode);
        }
    } catch (const ControlGone&) {
        // The control is gone, so Printing is not cleared through what was the control; any other
        // failure is reported and still reaches the clearing of Printing below.
        return false;
    } catch (...) {
        reportCurrentException(control_.moduleName(), procedure);
        result = false;
    }
    flags.Printing = false;
    return result;
}

Ref<PrintOptions> PrintSteps::askOptions(Mode mode)
{
    // A dialog of its own, starting from the current printer and the control's
    // settings: the control's own options stay as they are.
    const Ref<plotwell::PrintOptions> own = PrintOptions();
    const Ref<plotwell::PrintOptions> dialog = makeRef<plotwell::PrintOptions>();
    dialog->setPrinterName(printerSystem().currentPrinter());
    dialog->setScaleValue(own->ScaleValue());
    dialog->setOrientation(own->Orientation());
    dialog->setJobSetting(own->JobSetting());
    dialog->setDialogSetting(own->DialogSetting());
    dialog->setFitToPage(own->FitToPage());
    dialog->setForPrinting(mode == Mode::Print);
    dialog->setDialogSwitch(true);
    dialog->ShowDialog();
    return dialog->Cancelled() ? Ref<plotwell::PrintOptions>() : dialog;
}

bool PrintSteps::handOver(plotwell::PrintOptions& options, Mode mode)
{
    // Fitting redraws the control at whole-page size first, so the surface size read below already
    // spans all the pages.
    if (options.FitToPage())
        resizeForPrint(true, options);
    Hourglass hourglass;
    PrintJob job;
    job.setScaleValue(options.ScaleValue());
    job.setScaleMode(PrintJob::Pixels);
    job.setPrinterName(options.PrinterName());
    job.setJobSetting(options.JobSetting());
    job.setOrientation(options.Orientation());
    job.setPicture(control_.printPicture());
    job.setAreaLeft(0);
    job.setAreaTop(0);
    const QSize surface = control_.surfaceSize();
    job.setAreaWidth(surface.width());
    job.setAreaHeight(surface.height());
    if (mode == Mode::Preview) {
        // For printing the hourglass stays until the function ends, after the redraw back.
        hourglass.release(); // the preview is interactive
        job.Preview();
    } else {
        job.PrintOut();
    }
    if (options.FitToPage())
        resizeForPrint(false, options);
    return true;
}

void PrintSteps::SavePicture(const QString& fileName)
{
    guard(control_.moduleName(), QStringLiteral("SavePicture"), [&] {
        PrintJob job;
        job.setPicture(control_.printPicture());
        job.SaveToFile(fileName);
    });
}

void PrintSteps::Resize4Print(bool print, plotwell::PrintOptions& options)
{
    try {
        // ControlGone is swallowed here because a host calling Resize4Print directly has no run to
        // catch it; other failures were already reported inside.
        resizeForPrint(print, options);
    } catch (const ControlGone&) {
    }
}

void PrintSteps::resizeForPrint(bool print, plotwell::PrintOptions& options)
{
    const QString module = control_.moduleName();
    try {
        ControlFlags& flags = control_.flags();
        if (!print) {
            control_.setPrintSurface(std::nullopt);
            control_.Refresh();
            holdOff();
            return;
        }
        PrinterSystem& printers = printerSystem();
        for (const QString& name : printers.installedPrinters()) {
            // The match ignores case and makes the installed spelling current; with no match the
            // current printer stays, and if several match the last one wins.
            if (name.compare(options.PrinterName(), Qt::CaseInsensitive) == 0)
                printers.setCurrentPrinter(name);
        }
        printers.setCurrentOrientation(toOrientation16(options.Orientation()));
        // This is set on the caller's options object itself, so handOver, which reads the scale
        // after this call, gives the job 100.
        options.setScaleValue(100);
        flags.SavedSize = control_.surfaceSize();
        const QSize twips = printers.printableTwips();
        // Worked: a printable area of 12000 by 16500 twips at 15 per pixel gives pages of 800 by
        // 1100 pixels; a 1000 by 600 control then spans 2 by 1 pages and is redrawn on a 1600 by
        // 1100 surface.
        const int pw = twips.width() / kTwipsPerPixel;
        const int ph = twips.height() / kTwipsPerPixel;
        const int rx = pagesFor(flags.SavedSize.width(), pw);
        const int ry = pagesFor(flags.SavedSize.height(), ph);
        control_.setPrintSurface(QSize(pw * rx, ph * ry));
        control_.Refresh();
        holdOff();
    } catch (const ControlGone&) {
        throw;
    } catch (...) {
        reportCurrentException(module, QStringLiteral("Resize4Print"));
    }
}

} // namespace plotwell
