// Every number box of the calculation windows given what a person can
// paste into it - nothing, 10,000 characters, letters, other scripts,
// control characters - and every result path given extreme magnitudes.
// Whatever the input, the windows show a result in the result pattern or a
// message, and nothing shown, reported or drawn is an infinity or a NaN.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <functional>

#include "calc/number_range.h"
#include "combo_list.h"
#include "data/defaults_file.h"
#include "frm_conv.h"
#include "frm_default.h"
#include "frm_graph.h"
#include "frm_report.h"
#include "frm_steady.h"
#include "frm_trans.h"
#include "gui_fixture.h"
#include "qt_text.h"
#include "result_label.h"

namespace omvik::gui::test {
namespace {

const QString kTenThousandNines(10000, QLatin1Char('9'));

// What a person can put into a box, and magnitudes at the edges of a double.
const QString kHostileTexts[] = {
    QString(),
    kTenThousandNines,
    QString(10000, QLatin1Char('x')),
    QStringLiteral("abc"),
    QString::fromUtf8("\xe6\x95\xb0\xe5\xad\x97 \xd9\xa3\xd9\xa4 \xd0\x96\xce\xa9"),  // CJK, Arabic digits, Cyrillic, Greek
    QString::fromUtf8("\x01\x07\x1b[2J\x7f\t\r\n5"),
    QStringLiteral("1E-300"),
    QStringLiteral("1E+300"),
    QStringLiteral("-1E+300"),
    QStringLiteral("1.7976931348623157E308"),
    QStringLiteral("1E400"),
};

const QRegularExpression kInfOrNan(QStringLiteral("\\b(inf|infinity|nan)\\b"),
                                   QRegularExpression::CaseInsensitiveOption);
const QRegularExpression kResult(QStringLiteral("^-?\\d\\.\\d{4}E[+-]\\d{3}$"));
const QRegularExpression kTableRow(QStringLiteral("^\\S+ +\\t-?\\d\\.\\d{4}E[+-]\\d{3}$"));

struct Box {
    QLineEdit* box;
    const char* field;  // as the too-large refusal names it
};

class HostileInputTest : public GuiTest {
protected:
    void SetUp() override { start(); }

    // As a person pastes: select all, then Ctrl+V.
    static void paste(QLineEdit* box, const QString& text)
    {
        QApplication::clipboard()->setText(text);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Delete);
        if (!text.isEmpty())
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    }

    // Checks one Calculate: the messages, the report and everything given
    // as shown carry no infinity or NaN; then the report is emptied so it
    // never reaches its size warning.
    void expectNothingOutOfRange(const QStringList& shown, const std::string& trace)
    {
        for (const QString& s : shown)
            EXPECT_FALSE(kInfOrNan.match(s).hasMatch()) << trace << ": " << s.left(200).toStdString();
        for (const ScriptedUi::Message& m : ui.messages) {
            EXPECT_FALSE(m.text.empty()) << trace;
            EXPECT_FALSE(kInfOrNan.match(QString::fromStdString(m.text)).hasMatch()) << trace << ": " << m.text;
        }
        if (FrmReport* r = app().reportIfLoaded()) {
            EXPECT_FALSE(kInfOrNan.match(r->txtReport->toPlainText()).hasMatch()) << trace;
            r->txtReport->clear();
        }
        if (graphs.last)
            for (const GraphCall& call : graphs.last->log)
                for (const GraphValue& v : call.args)
                    if (const double* d = std::get_if<double>(&v)) {
                        EXPECT_TRUE(std::isfinite(*d)) << trace << ": graph call " << call.dispid;
                    }
    }

    // A number too large for a double, when the box holds it all, is
    // refused naming the box.
    void expectTooLargeRefusal(const Box& b, const QString& text, const std::string& trace)
    {
        const bool tooLarge = text == kTenThousandNines || text == QStringLiteral("1E400");
        if (!tooLarge || b.box->maxLength() < text.size())
            return;
        ASSERT_FALSE(ui.messages.empty()) << trace;
        EXPECT_EQ(ui.messages[0].text, TooLargeMessage(b.field)) << trace;
    }

    static std::string Trace(const QLineEdit* box, const QString& text)
    {
        return box->objectName().toStdString() + " <- \"" + Ss(text.left(24)) + "\"";
    }
};

TEST_F(HostileInputTest, SteadyCalcInEveryMode)
{
    FrmSteady& w = app().steady();
    activate(w);
    w.comboContamStdy->setFocus();
    choose(w.comboContamStdy, QStringLiteral("CARBON MONOXIDE"));
    w.chkReportStdy->setChecked(true);
    const Box boxes[] = {{w.txtGenRateStdy, "Generation Rate"},       {w.txtConcStdy, "Indoor Concentration"},
                         {w.txtVentFlowStdy, "Ventilation Rate"},     {w.txtVentOutStdy, "Outdoor Concentration"},
                         {w.txtFiltFlowStdy, "Filtration Flow Rate"}, {w.txtFiltEffStdy, "Filter Efficiency"}};
    // A solvable balance in each mode; the box of the solved quantity is disabled.
    const struct {
        QRadioButton* mode;
        const char* values[6];  // in the order of boxes
    } modes[] = {
        {w.oBtnConc, {"1", nullptr, "100", "0", "0", "0"}},
        {w.oBtnGen, {nullptr, "10", "100", "0", "0", "0"}},
        {w.oBtnVent, {"1", "10", nullptr, "0", "0", "0"}},
    };
    for (const auto& m : modes) {
        click(m.mode);
        // The baseline alone is solved, so each hostile box below is the only thing amiss.
        for (size_t i = 0; i < std::size(boxes); ++i)
            if (boxes[i].box->isEnabled())
                paste(boxes[i].box, QString::fromLatin1(m.values[i]));
        ui.messages.clear();
        click(w.btnCalcStdy);
        ASSERT_TRUE(ui.messages.empty()) << m.mode->text().toStdString() << ": " << ui.lastText();
        ASSERT_TRUE(kResult.match(w.lblCalcStdy->text()).hasMatch());
        for (const Box& target : boxes) {
            if (!target.box->isEnabled())
                continue;
            for (const QString& text : kHostileTexts) {
                const std::string trace = m.mode->text().toStdString() + ": " + Trace(target.box, text);
                for (size_t i = 0; i < std::size(boxes); ++i)
                    if (boxes[i].box->isEnabled())
                        paste(boxes[i].box, QString::fromLatin1(m.values[i]));
                paste(target.box, text);
                ASSERT_EQ(target.box->text(), text.left(target.box->maxLength())) << trace;
                ui.messages.clear();
                click(w.btnCalcStdy);

                const QString result = w.lblCalcStdy->text();
                EXPECT_TRUE(result.isEmpty() || kResult.match(result).hasMatch()) << trace << ": " << result.toStdString();
                EXPECT_TRUE(!ui.messages.empty() || kResult.match(result).hasMatch()) << trace;
                expectTooLargeRefusal(target, text, trace);
                expectNothingOutOfRange({result}, trace);
            }
        }
    }
}

TEST_F(HostileInputTest, TransientCalcWithTheGraph)
{
    FrmTrans& w = app().transient();
    activate(w);
    w.comboContamTrans->setFocus();
    choose(w.comboContamTrans, QStringLiteral("CARBON MONOXIDE"));
    w.chkGraphTrans->setChecked(true);
    w.chkReportTrans->setChecked(true);
    const Box boxes[] = {{w.txtInitConcTrans, "Initial Indoor Concentration"},
                         {w.txtGenRateTrans, "Generation Rate"},
                         {w.txtVentFlowTrans, "Ventilation Rate"},
                         {w.txtOutConcTrans, "Outdoor Concentration"},
                         {w.txtDurTrans, "Duration"},
                         {w.txtVolTrans, "Volume"}};
    const char* baseline[] = {"2", "10", "100", "0", "8", "10000"};
    for (size_t i = 0; i < std::size(boxes); ++i)
        paste(boxes[i].box, QString::fromLatin1(baseline[i]));
    click(w.btnCalcTrans);
    ASSERT_TRUE(ui.messages.empty()) << ui.lastText();
    ASSERT_FALSE(w.txtListTrans->toPlainText().isEmpty());
    for (const Box& target : boxes) {
        for (const QString& text : kHostileTexts) {
            const std::string trace = Trace(target.box, text);
            for (size_t i = 0; i < std::size(boxes); ++i)
                paste(boxes[i].box, QString::fromLatin1(baseline[i]));
            paste(target.box, text);
            ASSERT_EQ(target.box->text(), text) << trace;
            ui.messages.clear();
            if (graphs.last)
                graphs.last->log.clear();
            click(w.btnCalcTrans);

            const QString table = w.txtListTrans->toPlainText();
            if (ui.messages.empty()) {
                const QStringList rows = table.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
                EXPECT_EQ(rows.size(), state.TransientPoints + 1) << trace;
                for (const QString& row : rows)
                    EXPECT_TRUE(kTableRow.match(row).hasMatch()) << trace << ": " << row.toStdString();
            } else {
                EXPECT_TRUE(table.isEmpty()) << trace;
            }
            expectTooLargeRefusal(target, text, trace);
            expectNothingOutOfRange({table, w.lblOutTrans->text()}, trace);
        }
    }
}

TEST_F(HostileInputTest, ConvertCalcInEveryUnitType)
{
    FrmConv& w = app().convert();
    activate(w);
    w.comboCont->setFocus();
    choose(w.comboCont, QStringLiteral("RADON"));
    w.checkReport->setChecked(true);
    // A pair of units from each unit type, across classes where the type has them.
    const struct {
        const char* type;
        const char* from;
        const char* to;
    } pairs[] = {{"Concentration", "PCI/L", "KG/KG"},
                 {"Ventilation Rate", "CFM", "L/SEC"},
                 {"Generation Rate", "BQ/HR", "KG/SEC"},
                 {"Pressure", "IN H2O", "ATM"}};
    for (const auto& [type, from, to] : pairs) {
        w.comboClass->setFocus();
        choose(w.comboClass, QString::fromLatin1(type));
        w.comboFromUnit->setFocus();
        choose(w.comboFromUnit, QString::fromLatin1(from));
        w.comboToUnit->setFocus();
        choose(w.comboToUnit, QString::fromLatin1(to));
        paste(w.txtFromVal, QStringLiteral("4"));
        ui.messages.clear();
        click(w.btnConvCalc);
        ASSERT_TRUE(ui.messages.empty()) << type << ": " << ui.lastText();
        ASSERT_TRUE(kResult.match(w.labToVal->text()).hasMatch()) << type;
        for (const QString& text : kHostileTexts) {
            const std::string trace = std::string(type) + ": " + Trace(w.txtFromVal, text);
            paste(w.txtFromVal, text);
            ui.messages.clear();
            click(w.btnConvCalc);
            const QString result = w.labToVal->text();
            if (ui.messages.empty())
                EXPECT_TRUE(kResult.match(result).hasMatch()) << trace << ": " << result.toStdString();
            else
                EXPECT_TRUE(result.isEmpty()) << trace;
            expectNothingOutOfRange({result}, trace);
        }
    }
}

// Paths whose inputs are valid and whose results cannot be held: each ends
// in one message of ours, with no result shown and nothing reported.
TEST_F(HostileInputTest, ResultsThatOverflowAreRefusedInEveryWindow)
{
    FrmSteady& s = app().steady();
    activate(s);
    s.comboContamStdy->setFocus();
    choose(s.comboContamStdy, QStringLiteral("CARBON MONOXIDE"));
    s.chkReportStdy->setChecked(true);
    paste(s.txtGenRateStdy, QStringLiteral("1"));
    paste(s.txtVentFlowStdy, QStringLiteral("100"));
    s.comboVentOutStdy->setFocus();
    choose(s.comboVentOutStdy, QStringLiteral("KG/KG"));
    paste(s.txtVentOutStdy, QStringLiteral("1E300"));  // in PPB: beyond a double
    s.comboCalcStdy->setFocus();
    choose(s.comboCalcStdy, QStringLiteral("PPB"));
    ui.messages.clear();
    click(s.btnCalcStdy);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, kOutOfRangeResultMessage);
    EXPECT_EQ(s.lblCalcStdy->text(), QStringLiteral("0.0000E+000"));  // as after any refused calculation
    EXPECT_EQ(app().reportIfLoaded(), nullptr);

    FrmTrans& t = app().transient();
    activate(t);
    t.chkGraphTrans->setChecked(true);
    paste(t.txtInitConcTrans, QStringLiteral("1.7976931348623157E308"));  // its graph axis cannot be scaled
    paste(t.txtVentFlowTrans, QStringLiteral("100"));
    paste(t.txtDurTrans, QStringLiteral("8"));
    paste(t.txtVolTrans, QStringLiteral("10000"));
    ui.messages.clear();
    click(t.btnCalcTrans);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, kOutOfRangeResultMessage);
    EXPECT_TRUE(t.txtListTrans->toPlainText().isEmpty());
    EXPECT_FALSE(app().graph().isVisible());

    FrmConv& c = app().convert();
    activate(c);
    c.comboCont->setFocus();
    choose(c.comboCont, QStringLiteral("CARBON MONOXIDE"));
    c.comboClass->setFocus();
    choose(c.comboClass, QStringLiteral("Concentration"));
    c.comboToUnit->setFocus();
    choose(c.comboToUnit, QStringLiteral("NG/CU METER"));
    c.comboFromUnit->setFocus();
    choose(c.comboFromUnit, QStringLiteral("KG/KG"));
    paste(c.txtFromVal, QStringLiteral("1E300"));
    ui.messages.clear();
    click(c.btnConvCalc);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, kOutOfRangeResultMessage);
    EXPECT_TRUE(c.labToVal->text().isEmpty());
    EXPECT_EQ(app().reportIfLoaded(), nullptr);
}

// Two classes linked only through KG/KG: a 0.0000E+000 here would read as
// the answer, so the window says how to convert instead.
TEST_F(HostileInputTest, ConvertBetweenUnlinkedClassesNamesTheWayThrough)
{
    FrmConv& c = app().convert();
    activate(c);
    c.comboCont->setFocus();
    choose(c.comboCont, QStringLiteral("RADON"));
    c.comboClass->setFocus();
    choose(c.comboClass, QStringLiteral("Concentration"));
    c.checkReport->setChecked(true);
    c.comboFromUnit->setFocus();
    choose(c.comboFromUnit, QStringLiteral("PCI/L"));
    c.comboToUnit->setFocus();
    choose(c.comboToUnit, QStringLiteral("UG/CU METER"));
    paste(c.txtFromVal, QStringLiteral("4"));
    ui.messages.clear();
    click(c.btnConvCalc);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "PCI/L cannot be converted directly to UG/CU METER for this contaminant.  "
                                   "Convert PCI/L to KG/KG first, then KG/KG to UG/CU METER.");
    EXPECT_TRUE(c.labToVal->text().isEmpty());
    EXPECT_EQ(app().reportIfLoaded(), nullptr);

    // The way it names works, and is reported as usual.
    choose(c.comboToUnit, QStringLiteral("KG/KG"));
    click(c.btnConvCalc);
    EXPECT_TRUE(kResult.match(c.labToVal->text()).hasMatch());
    ASSERT_NE(app().reportIfLoaded(), nullptr);
    EXPECT_NE(app().report().text().find("RESULT:" + c.labToVal->text().toStdString() + " KG/KG"), std::string::npos);
}

// The defaults window's two boxes: the points are held to 20..100 whatever
// is typed, and the user name survives DEFAULT.TXT (a double quote, which
// the file cannot hold, becomes an apostrophe).
TEST_F(HostileInputTest, DefaultsWindowBoxesAndTheDataPointsPrompt)
{
    FrmTrans& t = app().transient();
    activate(t);
    for (const QString& text : kHostileTexts) {
        FrmDefault w(app(), nullptr);
        w.show();
        const std::string trace = Trace(w.txtPtsDef, text);
        paste(w.txtPtsDef, text);
        paste(w.txtUserDef, text + QStringLiteral(" \"quoted\", comma"));
        const std::string typedName = Ss(w.txtUserDef->text());
        click(w.btnDefSave);
        EXPECT_GE(state.Defaults.TransientPoints, 20) << trace;
        EXPECT_LE(state.Defaults.TransientPoints, 100) << trace;

        ProgramState reread;
        reread.ProgramFolder = folder();
        ScriptedUi quiet;
        LoadDefaults(reread, quiet);
        EXPECT_TRUE(quiet.messages.empty()) << trace;
        std::string expectedName = typedName;
        std::replace(expectedName.begin(), expectedName.end(), '"', '\'');
        EXPECT_EQ(reread.Defaults.UserName, expectedName) << trace;
        EXPECT_EQ(reread.Defaults.TransientPoints, state.Defaults.TransientPoints) << trace;

        ui.inputs = {Ss(text)};
        click(t.btnPoints);
        EXPECT_GE(state.TransientPoints, 20) << trace;
        EXPECT_LE(state.TransientPoints, 100) << trace;
    }
}

}  // namespace
}  // namespace omvik::gui::test
