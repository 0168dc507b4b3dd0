// The real dialogs, driven through Qt events as a user would: each test acts on the
// modal dialog once it is up.
#include "print/print_options.h"
#include "print/qt_print_dialogs.h"
#include "print_fakes_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace plotwell {
namespace {

// Runs `act` on the modal dialog of type D once it is shown (polling, as the
// dialog's exec starts after the call that opens it).
template <class D>
void whenShown(std::function<void(D*)> act)
{
    // The timer has no parent so it outlives this call. The caller then opens the dialog and
    // blocks in its exec, and the timeouts fire from inside that modal event loop.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        // Until the wanted dialog is up, activeModalWidget gives null or a widget of another type,
        // qobject_cast then gives null, and the timer goes on polling every 10 ms.
        if (auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget())) {
            // The timer is stopped before act runs so the act happens once. deleteLater defers the
            // delete because this slot is running on the timer itself.
            timer->stop();
            timer->deleteLater();
            act(dialog);
        }
    });
    timer->start();
}

TEST(PrintDialogsReal, PageSetupTakesTheUsersChoices)
{
    QtPrintDialogs dialogs;
    // The fields are printer, orientation, copies, scale and fit-to-page, in that order.
    PrintChoices choices{QStringLiteral("Office"), PrintOptions::Portrait, 1, 100, false};
    bool fitShown = false;
    whenShown<QDialog>([&](QDialog* d) {
        auto* printer = d->findChild<QComboBox*>(QStringLiteral("printer"));
        // findText gives -1 for a name missing from the list, which would leave no printer
        // selected. The list passed to pageSetup below includes "Plotter".
        printer->setCurrentIndex(printer->findText(QStringLiteral("Plotter")));
        QTest::mouseClick(d->findChild<QRadioButton*>(QStringLiteral("landscape")), Qt::LeftButton);
        auto* scale = d->findChild<QSpinBox*>(QStringLiteral("scale"));
        // Selecting first makes the typed digits replace 100 rather than join it.
        scale->selectAll();
        QTest::keyClicks(scale, QStringLiteral("150"));
        // This is read while the dialog is still open, because DialogHides::FitToPage is passed to
        // pageSetup to hide this box.
        fitShown = d->findChild<QCheckBox*>(QStringLiteral("fitToPage"))->isVisibleTo(d);
        // Return presses the dialog's default button, accepting the choices.
        QTest::keyClick(d, Qt::Key_Return);
    });
    // pageSetup returns only after the dialog closes, and it returns true when the dialog was
    // accepted.
    ASSERT_TRUE(dialogs.pageSetup(choices, {QStringLiteral("Office"), QStringLiteral("Plotter")}, DialogHides::FitToPage));
    EXPECT_FALSE(fitShown);
    EXPECT_EQ(choices.printer, QStringLiteral("Plotter"));
    EXPECT_EQ(choices.orientation, PrintOptions::Landscape);
    EXPECT_EQ(choices.scale, 150);
    EXPECT_FALSE(choices.fitToPage);
}

TEST(PrintDialogsReal, FitToPageLocksTheScaleAndEscapeCancels)
{
    QtPrintDialogs dialogs;
    PrintChoices choices{QStringLiteral("Office"), PrintOptions::Portrait, 1, 100, false};
    bool scaleEnabled = true;
    whenShown<QDialog>([&](QDialog* d) {
        // Ticking fit-to-page must disable the scale box, so the box's state is read before Escape
        // closes the dialog.
        QTest::mouseClick(d->findChild<QCheckBox*>(QStringLiteral("fitToPage")), Qt::LeftButton);
        scaleEnabled = d->findChild<QSpinBox*>(QStringLiteral("scale"))->isEnabled();
        QTest::keyClick(d, Qt::Key_Escape);
    });
    // A setting of 0 hides nothing. Escape rejects the dialog, so pageSetup returns false.
    EXPECT_FALSE(dialogs.pageSetup(choices, {QStringLiteral("Office")}, 0));
    EXPECT_FALSE(scaleEnabled);
    EXPECT_FALSE(choices.fitToPage); // cancelled: untouched
}

TEST(PrintDialogsReal, ThePrintDialogCarriesTheGraphTabAndCanBeCancelled)
{
    // The fake printer system stays installed while the print dialog runs.
    test::FakePrinterSystem printers;
    QtPrintDialogs dialogs;
    PrintChoices choices{QStringLiteral("Office"), PrintOptions::Landscape, 2, 80, true};
    int scaleShown = 0;
    whenShown<QPrintDialog>([&](QPrintDialog* d) {
        // The graph tab's scale box is found by name. If it is missing, scaleShown stays 0 and the
        // check below fails.
        if (auto* scale = d->findChild<QSpinBox*>(QStringLiteral("scale")))
            scaleShown = scale->value();
        d->reject();
    });
    EXPECT_FALSE(dialogs.print(choices, 0));
    // This is the scale of 80 from the starting choices, so the tab starts from the choices it is
    // given.
    EXPECT_EQ(scaleShown, 80);
}

TEST(PrintDialogsReal, TheSaveDialogAddsTheExtensionOfTheChosenKind)
{
    QtPrintDialogs dialogs;
    QTemporaryDir dir;
    const struct {
        QString typed;
        int filter; // 0 png .. 4 pdf
        QString expected;
    } cases[] = {
        {QStringLiteral("graph"), 0, QStringLiteral("graph.png")},
        {QStringLiteral("graph"), 3, QStringLiteral("graph.svg")},
        {QStringLiteral("report.pdf"), 0, QStringLiteral("report.pdf")},
    };
    // Each case installs a fresh poll before the call, since the previous timer deleted itself.
    for (const auto& c : cases) {
        whenShown<QFileDialog>([&](QFileDialog* d) {
            // With the temporary folder chosen, the returned path is that folder plus the expected
            // name.
            d->setDirectory(dir.path());
            d->selectNameFilter(d->nameFilters().at(c.filter));
            // The signal is emitted by hand, as a user's pick in the filter box would emit it, so
            // anything that listens for the chosen kind sees it.
            emit d->filterSelected(d->nameFilters().at(c.filter));
            // "fileNameEdit" is the name of the line edit in Qt's own widget-based file dialog.
            // Without that child, the assert ends this case.
            auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            name->setText(c.typed);
            QTest::keyClick(name, Qt::Key_Return);
        });
        // For example, "graph" with filter 3 gives graph.svg, while "report.pdf" keeps its own
        // extension even with the png filter.
        EXPECT_EQ(dialogs.pictureFileName(), dir.filePath(c.expected)) << qPrintable(c.typed);
    }
    // A rejected save dialog must give an empty name, which is how callers learn the user
    // cancelled.
    whenShown<QFileDialog>([](QFileDialog* d) { d->reject(); });
    EXPECT_EQ(dialogs.pictureFileName(), QString());
}

} // namespace
} // namespace plotwell
