/*
 * Shows the report in an editable fixed-pitch text box, with a header group for user, job and
 * notes laid over its top-left corner. The box keeps line ends as '\n': setText and appendText
 * turn CR LF into '\n', and text() turns each '\n' into the state's LineBreak. Closing by the
 * close box or by Esc goes through queryClose, which leaves the decision to ConfirmReportClose.
 */
#include "frm_report.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTextCursor>

#include "data/program_state.h"
#include "form_widgets.h"
#include "omvik_app.h"
#include "qt_text.h"
#include "report/report_text.h"

namespace omvik::gui {

namespace {
// The strip the resize rule leaves below the text box.
constexpr int kBottomStrip = Twips(390);
// The text box is made as wide as this many 'M' characters of its font.
constexpr int kColumns = 80;
}  // namespace

FrmReport::FrmReport(OmvikApp& app, QWidget* parent) : LoadedWindow(parent), app_(app)
{
    setObjectName(QStringLiteral("frmReport"));
    setWindowTitle(QStringLiteral(" Omvik Tools Report"));

    txtReport = new QPlainTextEdit(this);
    txtReport->setObjectName(QStringLiteral("txtReport"));
    txtReport->setFont(FixedFont(9.75, true));
    txtReport->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtReport->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    const QFontMetrics fm(txtReport->font());
    // Tab stops fall every 8 spaces, measured in the box's font.
    txtReport->setTabStopDistance(8 * fm.horizontalAdvance(QLatin1Char(' ')));
    QPalette p = txtReport->palette();
    p.setColor(QPalette::Base, QColor(0xE0, 0xE0, 0xE0));
    p.setColor(QPalette::Text, Qt::black);
    // The selection stays visible while another window is active.
    p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Active, QPalette::Highlight));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText,
               p.color(QPalette::Active, QPalette::HighlightedText));
    txtReport->setPalette(p);

    // textWidth_ holds the 80 columns plus the always-on vertical scroll bar, both frame edges and
    // 12 pixels of margin. The window's starting width, the header's width and the text box's
    // width all use it.
    textWidth_ = kColumns * fm.horizontalAdvance(QLatin1Char('M')) +
                 style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2 * txtReport->frameWidth() + 12;

    fraHeader = new QGroupBox(QStringLiteral(" Report Header (optional)"), this);
    fraHeader->setObjectName(QStringLiteral("fraHeader"));
    auto* form = new QFormLayout(fraHeader);
    txtUser = new QLineEdit(fraHeader);
    txtUser->setObjectName(QStringLiteral("txtUser"));
    txtJob = new QLineEdit(fraHeader);
    txtJob->setObjectName(QStringLiteral("txtJob"));
    txtNotes = new QLineEdit(fraHeader);
    txtNotes->setObjectName(QStringLiteral("txtNotes"));
    btnDone = new QPushButton(QStringLiteral("&Done"), fraHeader);
    btnDone->setObjectName(QStringLiteral("btnDone"));
    form->addRow(QStringLiteral("User"), txtUser);
    form->addRow(QStringLiteral("Job"), txtJob);
    form->addRow(QStringLiteral("Notes"), txtNotes);
    form->addRow(btnDone);
    // The header group is in no layout. It sits at (8, 8) over the top of the text box, being
    // created later, until hideHeaderArea hides it.
    fraHeader->setGeometry(8, 8, textWidth_ - 16, fraHeader->sizeHint().height());

    resize(textWidth_, 30 * fm.lineSpacing());
}

std::string FrmReport::text() const
{
    QString t = txtReport->toPlainText();
    // Example: with LineBreak "\r\n", a box holding "a\nb" returns "a\r\nb".
    t.replace(QLatin1Char('\n'), Qs(app_.state().LineBreak));
    return Ss(t);
}

void FrmReport::setText(const std::string& text)
{
    // The box keeps paragraphs; CR LF pairs become its line ends.
    QString t = Qs(text);
    // Only CR LF pairs are converted; a lone CR stays in the text.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    txtReport->setPlainText(t);
}

void FrmReport::appendText(const std::string& text)
{
    QString t = Qs(text);
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // A cursor of its own: the user's caret and scroll position are not moved.
    QTextCursor end(txtReport->document());
    end.movePosition(QTextCursor::End);
    end.beginEditBlock();
    end.insertText(t);
    end.endEditBlock();
}

std::string FrmReport::userName() const { return Ss(txtUser->text()); }
void FrmReport::setUserName(const std::string& name) { txtUser->setText(Qs(name)); }
void FrmReport::hideHeaderArea() { fraHeader->hide(); }
void FrmReport::sendToBack() { lower(); }

// Moves the user's visible caret to the end, unlike appendText, which uses a separate cursor.
void FrmReport::moveCaretToEnd()
{
    QTextCursor c = txtReport->textCursor();
    c.movePosition(QTextCursor::End);
    txtReport->setTextCursor(c);
}

bool FrmReport::queryClose()
{
    return ConfirmReportClose(app_.state(), app_.ui(), app_.reportView(), app_.saveDialog());
}

// Sending Esc through close() makes it take the same path as the close box.
void FrmReport::reject() { close(); }

void FrmReport::resizeEvent(QResizeEvent* e)
{
    LoadedWindow::resizeEvent(e);
    // Top 0, the window's height less the bottom strip; the width stays.
    txtReport->setGeometry(0, 0, textWidth_, std::max(0, height() - kBottomStrip));
}

}  // namespace omvik::gui
