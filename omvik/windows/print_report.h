// Printing the report on the default printer: a fixed-pitch 8.25-point
// font, each report line one printed line, a new page when one is full.
#pragma once

#include <string>
#include <vector>

class QPrinter;

namespace omvik {
class Ui;
}

namespace omvik::gui {

// The report's lines with tabs expanded to stops every eight columns.
std::vector<std::string> PrintLines(const std::string& text);

// Prints text on printer (null when there is no printer). Every step that
// fails says "Couldn't Print Report" and the next step is still tried.
// Returns true when the document was sent.
bool PrintReportOn(QPrinter* printer, const std::string& text, omvik::Ui& ui);

// Prints on the default printer; with none installed the steps fail as above.
bool PrintReport(const std::string& text, omvik::Ui& ui);

}  // namespace omvik::gui
