/*
 * Builds the modal About dialog: a bold title and version set in a column, an etched two-line
 * separator and an OK button. The dialog is fixed at its laid-out size and centred on the primary
 * screen.
 */
#include "frm_about.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "data/ui.h"

namespace omvik::gui {

namespace {

// Starts from the label's own font and changes only its size and weight.
QLabel* BoldLabel(const char* name, const QString& text, double points, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    QFont f = l->font();
    f.setPointSizeF(points);
    f.setBold(true);
    l->setFont(f);
    return l;
}

}  // namespace

FrmAbout::FrmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    // The same title text appears in the label and after "About " in the window title.
    const QString title = QString::fromUtf8(kAppTitle);
    setWindowTitle(QStringLiteral("About ") + title);
    setModal(true);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 18, 24, 14);
    lblTitle = BoldLabel("lblTitle", title, 13.5, this);
    lblVersion = BoldLabel("lblVersion", QStringLiteral("Version 2.0"), 12, this);
    column->addWidget(lblTitle);
    column->addSpacing(8);
    column->addWidget(lblVersion);
    column->addSpacing(12);

    // The etched separator: a grey line over a white one.
    for (const QColor& c : {QColor(0x80, 0x80, 0x80), QColor(0xFF, 0xFF, 0xFF)}) {
        auto* line = new QFrame(this);
        line->setFixedHeight(1);
        line->setAutoFillBackground(true);
        QPalette p = line->palette();
        p.setColor(QPalette::Window, c);
        line->setPalette(p);
        column->addWidget(line);
    }
    // Set after the widgets are added, but it still applies to the whole layout. Only the explicit
    // addSpacing gaps separate the items, so the grey and white lines touch.
    column->setSpacing(0);
    column->addSpacing(12);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdOK->setMinimumWidth(90);
    column->addWidget(cmdOK, 0, Qt::AlignRight);
    // OK is also the cancel button: Esc rejects the dialog, which closes it too.
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    // A fixed size, wide enough that the title does not crowd the frame.
    lblTitle->setMinimumWidth(320);
    // The dialog then takes its size from the layout and cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // Done before centring, so that rect() already has the final size.
    adjustSize();
    // With no primary screen, the dialog stays where the window system places it.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

}  // namespace omvik::gui
