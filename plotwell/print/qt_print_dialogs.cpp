/*
 * Runs the modal dialogs that printing needs, each parented to whichever application window is
 * active. print and pageSetup take PrintChoices in and out: on acceptance they overwrite it with
 * the user's picks, on cancel they return false and leave it as it was. preview passes each
 * repaint request of Qt's preview dialog to the caller's paint function, and pictureFileName asks
 * for a save path whose default suffix follows the chosen format filter.
 */
#include "qt_print_dialogs.h"

#include "graph_options_widget.h"
#include "page_setup_dialog.h"
#include "print_options.h"
#include "printer_system.h"

#include <QApplication>
#include <QFileDialog>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace plotwell {

namespace {

// Null when no window of the application is active; the dialogs then open without a parent.
QWidget* dialogParent()
{
    return QApplication::activeWindow();
}

// Name filters of the save dialog and the extension each one adds to a bare name.
struct PictureFilter {
    const char* filter;
    const char* suffix;
};
// The first entry gives the initial default suffix, and a filter's position in the dialog's list
// selects its suffix here, so the two orders must stay the same.
constexpr PictureFilter kPictureFilters[] = {
    {"PNG picture (*.png)", "png"}, {"BMP picture (*.bmp)", "bmp"}, {"JPEG picture (*.jpg *.jpeg)", "jpg"},
    {"SVG drawing (*.svg)", "svg"}, {"PDF document (*.pdf)", "pdf"},
};

} // namespace

bool QtPrintDialogs::print(PrintChoices& choices, int32_t dialogSetting)
{
    QPrinter printer;
    printerSystem().preparePrinter(printer, choices.printer);
    // Only 2 maps to landscape; any other value, out-of-range ones included, prints portrait.
    printer.setPageOrientation(choices.orientation == PrintOptions::Landscape ? QPageLayout::Landscape
                                                                               : QPageLayout::Portrait);
    printer.setCopyCount(choices.copies);
    // Made without a parent because setOptionTabs hands it to the dialog, which deletes it; the
    // raw pointer is read below while the dialog is still in scope.
    auto* graph = new GraphOptionsWidget(choices.scale, choices.fitToPage, dialogSetting);
    QPrintDialog dialog(&printer, dialogParent());
    dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize | QAbstractPrintDialog::PrintCollateCopies);
    dialog.setOptionTabs({graph}); // the dialog owns the tab from here on
    if (dialog.exec() != QDialog::Accepted)
        return false;
    choices.printer = printer.printerName();
    choices.orientation = printer.pageLayout().orientation() == QPageLayout::Landscape ? PrintOptions::Landscape
                                                                                        : PrintOptions::Portrait;
    // copyCount is an int, narrowed here to the 16-bit copies field.
    choices.copies = static_cast<int16_t>(printer.copyCount());
    choices.scale = graph->scale();
    choices.fitToPage = graph->fitToPage();
    return true;
}

bool QtPrintDialogs::pageSetup(PrintChoices& choices, const QStringList& printers, int32_t dialogSetting)
{
    PageSetupDialog dialog(choices, printers, dialogSetting, dialogParent());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    choices = dialog.choices();
    return true;
}

void QtPrintDialogs::preview(QPrinter& printer, const std::function<void(QPrinter*)>& paint)
{
    QPrintPreviewDialog dialog(&printer, dialogParent());
    // paint is captured by reference, which holds because exec returns only once the dialog, and
    // with it this connection, is gone.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter* p) { paint(p); });
    dialog.exec();
}

QString QtPrintDialogs::pictureFileName()
{
    QFileDialog dialog(dialogParent(), QObject::tr("Save Picture"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QStringList filters;
    for (const PictureFilter& f : kPictureFilters)
        filters << QString::fromLatin1(f.filter);
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(QString::fromLatin1(kPictureFilters[0].suffix));
    // filters is copied into the lambda to find the selected filter's index: choosing "SVG drawing
    // (*.svg)", index 3, makes svg the default suffix, so a bare name "chart" is saved as
    // chart.svg.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, filters](const QString& filter) {
        if (const qsizetype i = filters.indexOf(filter); i >= 0)
            dialog.setDefaultSuffix(QString::fromLatin1(kPictureFilters[i].suffix));
    });
    // Cancel or an empty selection yields an empty string, meaning no file was chosen.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace plotwell
