// Stand-ins for the printer system and the dialogs, installed for a test's lifetime.
// The printers print into a PDF file with a page of a given size and no margins, so
// what a print job produces can be rendered back and compared.
#pragma once

#include "frame/error.h"
#include "picture_match_fixture.h"
#include "print/print_dialogs.h"
#include "print/print_options.h"
#include "print/printer_system.h"

#include <QDir>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>
#include <optional>
#include <vector>

namespace plotwell::test {

class FakePrinterSystem final : public PrinterSystem {
public:
    // Letter at 96 dots per inch: 816 x 1056 pixels, 12240 x 15840 twips.
    explicit FakePrinterSystem(QStringList printers = {QStringLiteral("Office"), QStringLiteral("Plotter")},
                               QSize pageTwips = QSize(12240, 15840))
        : printers_(std::move(printers)), pageTwips_(pageTwips),
          current_(printers_.isEmpty() ? QString() : printers_.front())
    {
        previous_ = setPrinterSystem(this);
    }
    ~FakePrinterSystem() override { setPrinterSystem(previous_); }

    QStringList installedPrinters() const override { return printers_; }
    QString currentPrinter() const override { return current_; }
    void setCurrentPrinter(const QString& name) override { current_ = name; }
    int16_t currentOrientation() const override { return orientation_; }
    void setCurrentOrientation(int16_t o) override { orientation_ = o; }
    QSize printableTwips() const override
    {
        return orientation_ == PrintOptions::Landscape ? pageTwips_.transposed() : pageTwips_;
    }
    void preparePrinter(QPrinter& printer, const QString& name) const override
    {
        prepared.push_back(name);
        if (failPrepare)
            throw Error{482, QStringLiteral("Printer error")};
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfPath());
        const QSizeF inches(pageTwips_.width() / 1440.0, pageTwips_.height() / 1440.0);
        printer.setPageLayout(QPageLayout(QPageSize(inches, QPageSize::Inch), QPageLayout::Portrait, QMarginsF()));
    }

    // Where the printers print.
    QString pdfPath() const { return dir_.filePath(QStringLiteral("printed.pdf")); }
    // The printed pages at 96 dots per inch; empty when nothing was printed.
    std::vector<QImage> printedPages() const
    {
        std::vector<QImage> pages;
        if (!QFile::exists(pdfPath()))
            return pages;
        const QString prefix = dir_.filePath(QStringLiteral("page"));
        QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("96"),
                                                       QStringLiteral("-png"), pdfPath(), prefix});
        const QStringList files = QDir(dir_.path()).entryList({QStringLiteral("page*.png")}, QDir::Files, QDir::Name);
        for (const QString& f : files)
            pages.push_back(QImage(dir_.filePath(f)).convertToFormat(QImage::Format_RGB32));
        return pages;
    }

    mutable QStringList prepared; // the device names preparePrinter was asked for
    bool failPrepare = false;     // preparePrinter fails as a broken printer would

private:
    QStringList printers_;
    QSize pageTwips_;
    QString current_;
    int16_t orientation_ = PrintOptions::Portrait;
    QTemporaryDir dir_;
    PrinterSystem* previous_ = nullptr;
};

// Answers the dialogs from the test: each dialog records what it was shown and
// applies `answer` to the choices (return false to cancel).
class FakePrintDialogs final : public PrintDialogs {
public:
    FakePrintDialogs() { previous_ = setPrintDialogs(this); }
    ~FakePrintDialogs() override { setPrintDialogs(previous_); }

    bool print(PrintChoices& c, int32_t setting) override { return answerFor(QStringLiteral("print"), c, setting); }
    bool pageSetup(PrintChoices& c, const QStringList& printers, int32_t setting) override
    {
        shownPrinters = printers;
        return answerFor(QStringLiteral("pageSetup"), c, setting);
    }
    void preview(QPrinter& printer, const std::function<void(QPrinter*)>& paint) override
    {
        shown << QStringLiteral("preview");
        paint(&printer); // as the preview window asks for its pages
    }
    QString pictureFileName() override
    {
        shown << QStringLiteral("save");
        return fileName;
    }

    std::function<bool(PrintChoices&)> answer = [](PrintChoices&) { return true; };
    QString fileName;                      // what the save dialog answers
    QStringList shown;                     // the dialogs in the order shown
    std::optional<PrintChoices> startedWith; // the choices the last dialog started from
    int32_t dialogSetting = -1;
    QStringList shownPrinters;

private:
    bool answerFor(const QString& name, PrintChoices& c, int32_t setting)
    {
        shown << name;
        startedWith = c;
        dialogSetting = setting;
        return answer(c);
    }

    PrintDialogs* previous_ = nullptr;
};

} // namespace plotwell::test
