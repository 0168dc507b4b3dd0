/*
 * Shows a text file in a fixed-pitch list, one item per line, in a window closed by its Close
 * button or by Esc.
 */
#include "frm_help.h"

#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "form_widgets.h"
#include "qt_text.h"

namespace omvik::gui {

FrmHelp::FrmHelp(QWidget* parent) : LoadedWindow(parent)
{
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(QStringLiteral("Users  Manual"));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);

    auto* column = new QVBoxLayout(this);
    lstHelp = new QListWidget(this);
    lstHelp->setObjectName(QStringLiteral("lstHelp"));
    lstHelp->setFont(FixedFont(9.75));
    lstHelp->setUniformItemSizes(true);
    column->addWidget(lstHelp, 1);
    Command1 = new QPushButton(QStringLiteral("&Close"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    column->addWidget(Command1, 0, Qt::AlignHCenter);
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);

    const QFontMetrics fm(lstHelp->font());
    // The window is sized to about 82 'M' widths plus 40 pixels across and 36 lines down in the
    // list's font.
    resize(82 * fm.horizontalAdvance(QLatin1Char('M')) + 40, 36 * fm.lineSpacing());
}

void FrmHelp::reject() { close(); }

bool FrmHelp::showFile(const std::string& path)
{
    QFile file(Qs(path));
    // On a failed open the list keeps what it showed before, since it is cleared only once the
    // file is open.
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    lstHelp->clear();
    // Example: "a\r\nb\r\n" splits into "a\r", "b\r" and an empty tail. The tail is dropped and
    // each '\r' is chopped, giving two UTF-8 items, "a" and "b".
    QList<QByteArray> lines = bytes.split('\n');
    // A final line break ends the last line; it does not start another.
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    for (QByteArray& line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
        lstHelp->addItem(QString::fromUtf8(line));
    }
    return true;
}

}  // namespace omvik::gui
