// The application object: owns the windows of one run and hands them the
// shared program state. Windows are loaded (created) on first use, hidden
// when another window only addresses them, and unloaded (deleted) when
// they close; the next use builds them afresh.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "calc/calc_context.h"
#include "report_link.h"
#include "window_places.h"

namespace omvik {
class Ui;
class SaveDialog;
struct ProgramState;
}  // namespace omvik

namespace omvik::gui {

class FrmMain;
class FrmSteady;
class FrmTrans;
class FrmGraph;
class FrmConv;
class FrmReport;
class FrmHelp;
class GraphFactory;
class LoadedWindow;

class OmvikApp {
public:
    // graphs creates the line graph of the graph window; saveDialog asks for
    // report file names. Both are owned by the caller.
    OmvikApp(ProgramState& state, Ui& ui, SaveDialog& saveDialog, GraphFactory& graphs);
    ~OmvikApp();
    OmvikApp(const OmvikApp&) = delete;
    OmvikApp& operator=(const OmvikApp&) = delete;

    ProgramState& state() { return state_; }
    Ui& ui() { return ui_; }
    SaveDialog& saveDialog() { return saveDialog_; }
    GraphFactory& graphs() { return graphs_; }
    ReportView& reportView() { return reportLink_; }
    CalcContext context() { return {state_, ui_, reportLink_}; }

    // The main window; created on first call.
    FrmMain& mainWindow();

    // Each returns the window, loading it hidden when it is not loaded.
    FrmSteady& steady();
    FrmTrans& transient();
    FrmConv& convert();
    FrmGraph& graph();
    FrmHelp& help();
    // The report window, loaded with its header when it is not loaded.
    FrmReport& report();

    // Loaded windows, or null.
    FrmSteady* steadyIfLoaded() const;
    FrmTrans* transientIfLoaded() const;
    FrmConv* convertIfLoaded() const;
    FrmGraph* graphIfLoaded() const;
    FrmHelp* helpIfLoaded() const;
    FrmReport* reportIfLoaded() const;
    // Used by the report link: creates the bare window, no header.
    FrmReport& loadReportWindow();

    // The main window's commands.
    void showSteady();
    void showTransient();
    void showConvert();
    void showReport();
    void showDefaults();
    void showAbout();
    void showHelpFile(const std::string& fileName);
    void saveReport(const std::string& mode);
    void printReport();

    // The exit sequence: returns 1 when the report window refused to close;
    // otherwise the other windows are closed and the program ends.
    int exitProgram();
    // What "the program ends" does; quits the event loop unless replaced.
    void setEndProgram(std::function<void()> end) { endProgram_ = std::move(end); }

private:
    template <class W>
    W& load(QPointer<W>& slot);
    QWidget* owner() const;

    ProgramState& state_;
    Ui& ui_;
    SaveDialog& saveDialog_;
    GraphFactory& graphs_;
    ReportLink reportLink_;
    std::function<void()> endProgram_;
    WindowPlaces places_;

    QPointer<FrmMain> main_;
    QPointer<FrmSteady> steady_;
    QPointer<FrmTrans> trans_;
    QPointer<FrmConv> conv_;
    QPointer<FrmGraph> graph_;
    QPointer<FrmHelp> help_;
    QPointer<FrmReport> report_;
};

}  // namespace omvik::gui
