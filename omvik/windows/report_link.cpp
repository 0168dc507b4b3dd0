/*
 * Each member forwards to the report window through the application object.
 */
#include "report_link.h"

#include "frm_report.h"
#include "omvik_app.h"

namespace omvik::gui {

bool ReportLink::isLoaded() const { return app_.reportIfLoaded() != nullptr; }
void ReportLink::load() { app_.loadReportWindow(); }
// Every call except isLoaded goes through loadReportWindow, so even reading the text or the user
// name creates the bare window when none is loaded. isLoaded alone checks without creating it.
std::string ReportLink::text() const { return app_.loadReportWindow().text(); }
void ReportLink::setText(const std::string& text) { app_.loadReportWindow().setText(text); }
void ReportLink::appendText(const std::string& text) { app_.loadReportWindow().appendText(text); }
std::string ReportLink::userName() const { return app_.loadReportWindow().userName(); }
void ReportLink::setUserName(const std::string& name) { app_.loadReportWindow().setUserName(name); }
void ReportLink::hideHeaderArea() { app_.loadReportWindow().hideHeaderArea(); }
void ReportLink::sendToBack() { app_.loadReportWindow().sendToBack(); }
void ReportLink::moveCaretToEnd() { app_.loadReportWindow().moveCaretToEnd(); }

}  // namespace omvik::gui
