/*
 * Drives the running program's windows through a fixed sequence, fills some of them with example
 * inputs, presses their buttons, and saves a PNG of each window into one folder. Tour::run holds
 * the sequence. shoot shows a window, lets events settle and grabs it. A failed save is printed
 * and remembered, so the tour goes on and the exit code becomes 1.
 */
#include "screenshot_tour.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QPushButton>
#include <QRadioButton>
#include <QTextStream>
#include <QThread>
#include <QTimer>

#include "combo_list.h"
#include "data/program_state.h"
#include "frm_about.h"
#include "frm_conv.h"
#include "frm_default.h"
#include "frm_graph.h"
#include "frm_help.h"
#include "frm_main.h"
#include "frm_report.h"
#include "frm_steady.h"
#include "frm_trans.h"
#include "omvik_app.h"

namespace omvik::gui {

namespace {

void Settle()
{
    // Five rounds of event processing with 30 ms sleeps between them, about 150 ms in all, so that
    // layouts and paints queued by the last change run before a grab.
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QThread::msleep(30);
    }
}

void Choose(ComboList* list, const QString& text)
{
    const int i = list->findText(text);
    list->setSelection(i);
}

// The line graph redraws a moment after its last resize; wait that out.
void SettleAfterResize()
{
    // A nested event loop runs for 2500 ms so timers can fire, the graph's delayed redraw among
    // them, before the usual settling.
    QEventLoop loop;
    QTimer::singleShot(2500, &loop, &QEventLoop::quit);
    loop.exec();
    Settle();
}

class Tour {
public:
    Tour(OmvikApp& app, const QString& folder) : app_(app), dir_(folder) {}

    void shoot(QWidget& w, const char* name)
    {
        w.show();
        w.raise();
        w.activateWindow();
        Settle();
        // For example, the name "frmMain" becomes frmMain.png inside the folder.
        const QString path = dir_.filePath(QString::fromLatin1(name) + QStringLiteral(".png"));
        // grab() renders the widget itself, so the picture holds only this window and not what
        // lies around it on screen.
        if (!w.grab().save(path)) {
            QTextStream(stderr) << "omvik: cannot write " << path << "\n";
            ok_ = false;
        }
    }

    int run()
    {
        // mkpath(".") creates the folder itself and any missing parents; if it fails, no shot
        // could be saved, so the tour ends at once with 1.
        if (!dir_.mkpath(QStringLiteral("."))) {
            QTextStream(stderr) << "omvik: cannot create " << dir_.path() << "\n";
            return 1;
        }
        FrmMain& main = app_.mainWindow();
        main.resize(1024, 720);
        shoot(main, "frmMain");

        FrmSteady& steady = app_.steady();
        // Each input window is shot once empty and once after its calculation, hence the "-empty"
        // names.
        shoot(steady, "frmSteady-empty");
        Choose(steady.comboContamStdy, QStringLiteral("CARBON DIOXIDE"));
        steady.txtGenRateStdy->setText(QStringLiteral("0.02"));
        steady.txtVentFlowStdy->setText(QStringLiteral("60"));
        steady.txtVentOutStdy->setText(QStringLiteral("400"));
        steady.txtFiltFlowStdy->setText(QStringLiteral("0"));
        steady.txtFiltEffStdy->setText(QStringLiteral("0"));
        steady.chkReportStdy->setChecked(true);
        steady.btnCalcStdy->click();
        shoot(steady, "frmSteady");

        FrmTrans& trans = app_.transient();
        shoot(trans, "frmTrans-empty");
        Choose(trans.comboContamTrans, QStringLiteral("CARBON DIOXIDE"));
        trans.txtInitConcTrans->setText(QStringLiteral("400"));
        trans.txtGenRateTrans->setText(QStringLiteral("0.02"));
        trans.txtVentFlowTrans->setText(QStringLiteral("60"));
        trans.txtOutConcTrans->setText(QStringLiteral("400"));
        trans.txtDurTrans->setText(QStringLiteral("8"));
        Choose(trans.comboDurTrans, QStringLiteral("HOUR"));
        trans.txtVolTrans->setText(QStringLiteral("3000"));
        trans.chkGraphTrans->setChecked(true);
        trans.btnCalcTrans->click();
        shoot(trans, "frmTrans");
        FrmGraph& graph = app_.graph();
        // Sized and shown here rather than in shoot, so the wait for its delayed redraw comes
        // before the grab.
        graph.resize(720, 480);
        graph.show();
        SettleAfterResize();
        shoot(graph, "frmGraph");

        FrmConv& conv = app_.convert();
        Choose(conv.comboCont, QStringLiteral("CARBON DIOXIDE"));
        Choose(conv.comboClass, QStringLiteral("Concentration"));
        conv.txtFromVal->setText(QStringLiteral("1000"));
        Choose(conv.comboToUnit, QStringLiteral("MG/CU METER"));
        conv.btnConvCalc->click();
        shoot(conv, "frmConv");

        // The report from its header down, as a reader starts it.
        FrmReport& report = app_.report();
        report.txtReport->moveCursor(QTextCursor::Start);
        shoot(report, "frmReport");

        {
            // A window made only for its shot and destroyed at the end of this block.
            FrmDefault defaults(app_, &main);
            shoot(defaults, "frmDefault");
        }
        // A missing help text would stop the tour at its message box.
        if (QFileInfo::exists(QString::fromStdString(app_.state().ProgramFolder + "intro.txt"))) {
            app_.showHelpFile("intro.txt");
            // Only a help window that actually loaded is shot; a null result skips it.
            if (FrmHelp* help = app_.helpIfLoaded())
                shoot(*help, "frmHelp");
        }
        {
            FrmAbout about(&main);
            shoot(about, "frmAbout");
        }
        // 0 only when every shot was saved.
        return ok_ ? 0 : 1;
    }

private:
    OmvikApp& app_;
    QDir dir_;
    bool ok_ = true;
};

}  // namespace

int RunScreenshotTour(OmvikApp& app, const QString& folder)
{
    Tour tour(app, folder);
    return tour.run();
}

}  // namespace omvik::gui
