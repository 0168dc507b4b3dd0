// The print options' dialog: what it starts from and what it keeps.
#include "print/print_options.h"
#include "print_fakes_fixture.h"

#include <gtest/gtest.h>

namespace plotwell {
namespace {

using test::FakePrintDialogs;
using test::FakePrinterSystem;

// Every setting differs from the defaults seen later (copies 1, scale 100, no fit) and from the
// fake's current printer, so the tests can tell where the dialog took its starting values from.
Ref<PrintOptions> options()
{
    Ref<PrintOptions> o = makeRef<PrintOptions>();
    o->setPrinterName(QStringLiteral("Plotter"));
    o->setOrientation(PrintOptions::Landscape);
    o->setJobSetting(3);
    o->setScaleValue(80);
    o->setFitToPage(true);
    o->setDialogSetting(DialogHides::Scale);
    return o;
}

TEST(PrintOptions, TheDialogStartsFromTheSettingsAndKeepsTheChoices)
{
    FakePrinterSystem printers;
    FakePrintDialogs dialogs;
    Ref<PrintOptions> o = options();
    // The answer changes every field, so the test checks that each change is kept.
    dialogs.answer = [](PrintChoices& c) {
        c.printer = QStringLiteral("Office");
        c.orientation = PrintOptions::Portrait;
        c.copies = 2;
        c.scale = 150;
        c.fitToPage = false;
        return true;
    };
    // The print dialog and the page setup dialog must both start from the same settings and keep
    // the same choices.
    for (bool forPrinting : {true, false}) {
        // Fresh options on each pass, shadowing the outer ones, so the second pass does not start
        // from the choices the first pass kept.
        Ref<PrintOptions> o = options();
        o->setForPrinting(forPrinting);
        o->ShowDialog();
        EXPECT_EQ(dialogs.shown.last(), forPrinting ? QStringLiteral("print") : QStringLiteral("pageSetup"));
        // startedWith is copied before the answer runs, so it holds the values the dialog opened
        // with.
        ASSERT_TRUE(dialogs.startedWith);
        EXPECT_EQ(dialogs.startedWith->printer, QStringLiteral("Plotter"));
        EXPECT_EQ(dialogs.startedWith->orientation, PrintOptions::Landscape);
        EXPECT_EQ(dialogs.startedWith->copies, 3);
        EXPECT_EQ(dialogs.startedWith->scale, 80);
        EXPECT_TRUE(dialogs.startedWith->fitToPage);
        EXPECT_EQ(dialogs.dialogSetting, DialogHides::Scale);
        EXPECT_FALSE(o->Cancelled());
        EXPECT_EQ(o->PrinterName(), QStringLiteral("Office"));
        EXPECT_EQ(o->Orientation(), PrintOptions::Portrait);
        EXPECT_EQ(o->JobSetting(), 2);
        EXPECT_EQ(o->ScaleValue(), 150);
        EXPECT_FALSE(o->FitToPage());
    }
    // Only pageSetup records the printer list, and it must be the installed printers.
    EXPECT_EQ(dialogs.shownPrinters, printers.installedPrinters());
}

TEST(PrintOptions, CancelKeepsEverythingAndWithoutTheSwitchTheDialogStartsFromThePrinter)
{
    FakePrinterSystem printers;
    FakePrintDialogs dialogs;
    dialogs.answer = [](PrintChoices& c) {
        // The answer changes the scale and then cancels, so the change must not reach the options.
        c.scale = 10;
        return false;
    };
    Ref<PrintOptions> o = options();
    o->ShowDialog();
    EXPECT_TRUE(o->Cancelled());
    EXPECT_EQ(o->ScaleValue(), 80);
    EXPECT_EQ(o->PrinterName(), QStringLiteral("Plotter"));

    // With the switch off and no printer name, the dialog must start from the printer system: its
    // current printer and orientation, with defaults for copies, scale and fit-to-page.
    printers.setCurrentOrientation(PrintOptions::Portrait);
    o->setDialogSwitch(false);
    o->setPrinterName(QString());
    dialogs.answer = [](PrintChoices&) { return true; };
    o->ShowDialog();
    ASSERT_TRUE(dialogs.startedWith);
    EXPECT_EQ(dialogs.startedWith->printer, QStringLiteral("Office")); // the current printer
    EXPECT_EQ(dialogs.startedWith->orientation, PrintOptions::Portrait);
    EXPECT_EQ(dialogs.startedWith->copies, 1);
    EXPECT_EQ(dialogs.startedWith->scale, 100);
    EXPECT_FALSE(dialogs.startedWith->fitToPage);
    EXPECT_FALSE(o->Cancelled());
}

TEST(PrintOptions, ShowDialogIsReachedByDispid)
{
    FakePrinterSystem printers;
    FakePrintDialogs dialogs;
    dialogs.answer = [](PrintChoices&) { return false; };
    Ref<PrintOptions> o = options();
    // The id is checked as a number, so any change that moves ShowDialog to another id fails here.
    const int32_t id = o->memberId(u"ShowDialog");
    ASSERT_EQ(id, 6);
    Variant result;
    // The options are not set for page setup, so the call through invoke opens the print dialog.
    EXPECT_EQ(o->invoke(id, CallKind::Method, {}, &result), InvokeStatus::Ok);
    EXPECT_EQ(dialogs.shown, QStringList{QStringLiteral("print")});
    Variant cancelled;
    // Cancelled is read as a property, and it is true because the answer returned false.
    EXPECT_EQ(o->invoke(o->memberId(u"Cancelled"), CallKind::Get, {}, &cancelled), InvokeStatus::Ok);
    EXPECT_EQ(cancelled, Variant(true));
}

} // namespace
} // namespace plotwell
