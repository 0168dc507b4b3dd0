/*
 * Owns the program's windows and hands each one out on demand. The first request for a modeless
 * window builds it with the main window as owner, places it, and hooks its unloaded signal so that
 * on close its place is remembered and the slot emptied. Until then, later requests return that
 * same object. The defaults and about dialogs are built anew, modal, on each call. Exiting closes
 * the report window first, which can refuse by setting ExitRefused, and only then closes the
 * remaining windows and ends the program.
 */
#include "omvik_app.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "data/program_state.h"
#include "data/ui.h"
#include "frm_about.h"
#include "frm_conv.h"
#include "frm_default.h"
#include "frm_graph.h"
#include "frm_help.h"
#include "frm_main.h"
#include "frm_report.h"
#include "frm_steady.h"
#include "frm_trans.h"
#include "print_report.h"
#include "qt_text.h"
#include "report/report_file.h"
#include "report/report_text.h"

namespace omvik::gui {

OmvikApp::OmvikApp(ProgramState& state, Ui& ui, SaveDialog& saveDialog, GraphFactory& graphs)
    : state_(state),
      ui_(ui),
      saveDialog_(saveDialog),
      graphs_(graphs),
      reportLink_(*this),
      endProgram_([] { QCoreApplication::quit(); })
{
}

OmvikApp::~OmvikApp()
{
    // Windows go before the state they refer to; the main window owns none
    // of them, so each is deleted here without close questions.
    for (QWidget* w : std::initializer_list<QWidget*>{steady_, trans_, conv_, graph_, help_, report_, main_})
        delete w;
}

QWidget* OmvikApp::owner() const { return main_; }

FrmSteady* OmvikApp::steadyIfLoaded() const { return steady_; }
FrmTrans* OmvikApp::transientIfLoaded() const { return trans_; }
FrmConv* OmvikApp::convertIfLoaded() const { return conv_; }
FrmGraph* OmvikApp::graphIfLoaded() const { return graph_; }
FrmHelp* OmvikApp::helpIfLoaded() const { return help_; }
FrmReport* OmvikApp::reportIfLoaded() const { return report_; }

FrmMain& OmvikApp::mainWindow()
{
    if (!main_)
        main_ = new FrmMain(*this);
    return *main_;
}

template <class W>
W& OmvikApp::load(QPointer<W>& slot)
{
    // The slot is cleared on unloaded, at close, so the next call builds a fresh window even while
    // the old object waits for deletion.
    if (!slot) {
        W* w = nullptr;
        // The graph window is built from the graph factory and the help viewer from its owner
        // alone; every other window takes the app.
        if constexpr (std::is_same_v<W, FrmGraph>)
            w = new W(graphs_, owner());
        else if constexpr (std::is_same_v<W, FrmHelp>)
            w = new W(owner());
        else
            w = new W(*this, owner());
        slot = w;
        places_.place(*w, main_);
        // Unloaded at once on close, although deletion comes later.
        QObject::connect(w, &LoadedWindow::unloaded, w, [this, w, &slot] {
            places_.remember(*w);
            slot.clear();
        });
    }
    return *slot;
}

FrmSteady& OmvikApp::steady() { return load(steady_); }
FrmTrans& OmvikApp::transient() { return load(trans_); }
FrmConv& OmvikApp::convert() { return load(conv_); }
FrmGraph& OmvikApp::graph() { return load(graph_); }
FrmHelp& OmvikApp::help() { return load(help_); }
FrmReport& OmvikApp::loadReportWindow() { return load(report_); }

FrmReport& OmvikApp::report()
{
    EnsureReportLoaded(state_, ui_, reportLink_);
    // EnsureReportLoaded is expected to leave report_ set; the dereference depends on it.
    return *report_;
}

namespace {
void ShowModeless(QWidget& w)
{
    w.show();
    w.raise();
    w.activateWindow();
}
}  // namespace

void OmvikApp::showSteady() { ShowModeless(steady()); }
void OmvikApp::showTransient() { ShowModeless(transient()); }
void OmvikApp::showConvert() { ShowModeless(convert()); }
void OmvikApp::showReport() { ShowModeless(report()); }

void OmvikApp::showDefaults()
{
    FrmDefault dialog(*this, owner());
    dialog.exec();
}

void OmvikApp::showAbout()
{
    FrmAbout dialog(owner());
    dialog.exec();
}

void OmvikApp::showHelpFile(const std::string& fileName)
{
    const std::string path = state_.ProgramFolder + fileName;
    FrmHelp& viewer = help();
    if (!viewer.showFile(path)) {
        ui_.messageBox("The help file " + path + " cannot be read.", kAppTitle, Icon::Exclamation, Buttons::Ok);
        // A viewer that was never shown is closed again on failure; one already open stays.
        if (!viewer.isVisible())
            viewer.close();
        return;
    }
    ShowModeless(viewer);
}

void OmvikApp::saveReport(const std::string& mode)
{
    SaveReport(state_, ui_, saveDialog_, mode, report().text());
}

void OmvikApp::printReport() { PrintReport(report().text(), ui_); }

int OmvikApp::exitProgram()
{
    state_.ExitRefused = 0;
    if (report_)
        report_->close();
    // Closing the report can set ExitRefused; if it does, the other windows stay open and 1 is
    // returned.
    if (state_.ExitRefused != 0)
        return 1;
    // No further questions: the remaining windows close and the program ends.
    for (QWidget* w : std::initializer_list<QWidget*>{conv_, help_, steady_, trans_})
        if (w)
            w->close();
    endProgram_();
    return 0;
}

}  // namespace omvik::gui
