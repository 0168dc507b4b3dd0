/*
 * Builds the main menu window and hands every button and menu command to OmvikApp; the window
 * itself holds no state beyond its widgets. The calculation buttons and the View items open the
 * same four windows. The Exit button and File Exit both run exitProgram, and each Help Contents
 * item names the text file to show. Closing the window by its frame also runs exitProgram, whose
 * result decides whether the close goes ahead.
 */
#include "frm_main.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "omvik_app.h"

namespace omvik::gui {

namespace {

// The 180 by 40 pixel minimum gives every menu button at least the same size.
QPushButton* MenuButton(const char* name, const char* caption, QWidget* parent)
{
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(QLatin1String(name));
    b->setMinimumSize(180, 40);
    return b;
}

// Adds a menu command whose objectName matches the member that holds it.
QAction* Item(QMenu* menu, const char* name, const char* caption)
{
    QAction* a = menu->addAction(QString::fromUtf8(caption));
    a->setObjectName(QLatin1String(name));
    return a;
}

}  // namespace

FrmMain::FrmMain(OmvikApp& app) : app_(app)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Omvik Tools"));

    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    // The contents sit centred at the top, and the stretch added last takes the spare height.
    column->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    column->setSpacing(16);

    lblHeading = new QLabel(QStringLiteral("MAIN MENU"), central);
    lblHeading->setObjectName(QStringLiteral("lblHeading"));
    QFont big = lblHeading->font();
    big.setPointSizeF(24);
    big.setBold(true);
    lblHeading->setFont(big);
    lblHeading->setAlignment(Qt::AlignHCenter);
    column->addSpacing(24);
    column->addWidget(lblHeading);

    fraCalculation = new QGroupBox(QStringLiteral("Calculation"), central);
    fraCalculation->setObjectName(QStringLiteral("fraCalculation"));
    auto* buttons = new QVBoxLayout(fraCalculation);
    buttons->setSpacing(10);
    btnSteady = MenuButton("btnSteady", "&Steady-Calc", fraCalculation);
    btnTransient = MenuButton("btnTransient", "&Transient-Calc", fraCalculation);
    btnConvert = MenuButton("btnConvert", "&Convert-Calc", fraCalculation);
    btnReport = MenuButton("btnReport", "&Report", fraCalculation);
    for (QPushButton* b : {btnSteady, btnTransient, btnConvert, btnReport})
        buttons->addWidget(b);
    column->addWidget(fraCalculation, 0, Qt::AlignHCenter);

    btnExit = MenuButton("btnExit", "E&xit", central);
    column->addWidget(btnExit, 0, Qt::AlignHCenter);
    column->addStretch();
    setCentralWidget(central);

    // The buttons and the View menu items call the same OmvikApp methods, so both routes open the
    // same windows.
    connect(btnSteady, &QPushButton::clicked, this, [this] { app_.showSteady(); });
    connect(btnTransient, &QPushButton::clicked, this, [this] { app_.showTransient(); });
    connect(btnConvert, &QPushButton::clicked, this, [this] { app_.showConvert(); });
    connect(btnReport, &QPushButton::clicked, this, [this] { app_.showReport(); });
    connect(btnExit, &QPushButton::clicked, this, [this] { app_.exitProgram(); });
    buildMenus();
}

void FrmMain::buildMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFilSaveRep = Item(file, "mnuFilSaveRep", "Save &Report");
    mnuFilSaveRepAs = Item(file, "mnuFilSaveRepAs", "Save Report &As");
    mnuFilPrintRep = Item(file, "mnuFilPrintRep", "&Print Report");
    // The separator gets an object name like the named items.
    file->addSeparator()->setObjectName(QStringLiteral("mnuSep2"));
    mnuFilExit = Item(file, "mnuFilExit", "E&xit");

    QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
    mnuSteady = Item(view, "mnuSteady", "&Steady Calculation");
    mnuTransient = Item(view, "mnuTransient", "&Transient Calculation");
    mnuConvert = Item(view, "mnuConvert", "&Convert Calculation");
    mnuReport = Item(view, "mnuReport", "&Report");

    QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
    mnuOptDefaults = Item(options, "mnuOptDefaults", "&Defaults");

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    QMenu* contents = help->addMenu(QStringLiteral("&Contents"));
    mnuIntro = Item(contents, "mnuIntro", "&Introduction");
    mnuCalc = Item(contents, "mnuCalc", "&Calculation");
    mnuNotes = Item(contents, "mnuNotes", "Notes and &Examples");
    mnuAppendix = Item(contents, "mnuAppendix", "&Appendices");
    mnuAbout = Item(help, "mnuAbout", "&About");

    // The two save commands differ only in the mode string handed to saveReport: empty for Save
    // Report, "SaveAs" for Save Report As.
    connect(mnuFilSaveRep, &QAction::triggered, this, [this] { app_.saveReport(""); });
    connect(mnuFilSaveRepAs, &QAction::triggered, this, [this] { app_.saveReport("SaveAs"); });
    connect(mnuFilPrintRep, &QAction::triggered, this, [this] { app_.printReport(); });
    connect(mnuFilExit, &QAction::triggered, this, [this] { app_.exitProgram(); });
    connect(mnuSteady, &QAction::triggered, this, [this] { app_.showSteady(); });
    connect(mnuTransient, &QAction::triggered, this, [this] { app_.showTransient(); });
    connect(mnuConvert, &QAction::triggered, this, [this] { app_.showConvert(); });
    connect(mnuReport, &QAction::triggered, this, [this] { app_.showReport(); });
    connect(mnuOptDefaults, &QAction::triggered, this, [this] { app_.showDefaults(); });
    // Each Contents item passes the file name of its help text to showHelpFile.
    connect(mnuIntro, &QAction::triggered, this, [this] { app_.showHelpFile("intro.txt"); });
    connect(mnuCalc, &QAction::triggered, this, [this] { app_.showHelpFile("calc.txt"); });
    connect(mnuNotes, &QAction::triggered, this, [this] { app_.showHelpFile("notes.txt"); });
    connect(mnuAppendix, &QAction::triggered, this, [this] { app_.showHelpFile("appendix.txt"); });
    connect(mnuAbout, &QAction::triggered, this, [this] { app_.showAbout(); });
}

// An exitProgram result of 1 keeps the window open by ignoring the close; any other result lets it
// close. The Exit button and File Exit call exitProgram directly, without this event.
void FrmMain::closeEvent(QCloseEvent* e)
{
    if (app_.exitProgram() == 1)
        e->ignore();
    else
        e->accept();
}

}  // namespace omvik::gui
