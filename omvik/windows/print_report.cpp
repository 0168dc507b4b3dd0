/*
 * Turns report text into printed lines and paints them with a QPainter, one page after another.
 * PrintLines splits the text and expands tabs. PrintReportOn lays the lines out by font metrics.
 * PrintReport picks the default printer and passes null when there is none.
 */
#include "print_report.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <memory>

#include "data/ui.h"
#include "form_widgets.h"
#include "qt_text.h"

namespace omvik::gui {

namespace {

void CouldNotPrint(Ui& ui)
{
    ui.messageBox("Couldn't Print Report", "Omvik Tools Error", Icon::Exclamation, Buttons::Ok);
}

}  // namespace

// CR LF ends a line just as LF does; a lone CR stays in the text. A tab pads to the next multiple
// of eight, so after "abc" it adds 5 spaces. Text after the last LF forms a final line, but a
// trailing LF adds no empty one.
std::vector<std::string> PrintLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else if (c == '\t') {
            line.append(8 - line.size() % 8, ' ');
        } else {
            line += c;
        }
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

bool PrintReportOn(QPrinter* printer, const std::string& text, Ui& ui)
{
    // Step 1: the printer's font.
    const QFont font = FixedFont(8.25);
    if (!printer)
        CouldNotPrint(ui);

    // Step 2: the text, page by page.
    QPainter painter;
    if (!printer || !painter.begin(printer)) {
        CouldNotPrint(ui);
        return false;
    }
    // Rebinding the font to the printer device makes its size and metrics follow the printer's
    // resolution rather than the screen's.
    painter.setFont(QFont(font, painter.device()));
    const QFontMetrics fm(painter.font(), painter.device());
    const int pageHeight = painter.viewport().height();
    // y is the baseline. A new page starts when the next line's descent would pass the bottom of
    // the viewport.
    int y = fm.ascent();
    for (const std::string& line : PrintLines(text)) {
        if (y + fm.descent() > pageHeight) {
            if (!printer->newPage())
                CouldNotPrint(ui);
            y = fm.ascent();
        }
        painter.drawText(0, y, Qs(line));
        y += fm.lineSpacing();
    }

    // Step 3: end the document so that the printer starts.
    if (!painter.end()) {
        CouldNotPrint(ui);
        return false;
    }
    return true;
}

bool PrintReport(const std::string& text, Ui& ui)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    std::unique_ptr<QPrinter> printer;
    if (!info.isNull())
        printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    return PrintReportOn(printer.get(), text, ui);
}

}  // namespace omvik::gui
