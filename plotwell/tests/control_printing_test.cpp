// Printing, preview and picture export of a control, through the frame's steps, with
// a printer system of a known page (816 x 1056 pixels) that prints into a PDF file.
#include "frame/canvas.h"
#include "frame/control_face.h"
#include "line/line_graph.h"
#include "message_capture_fixture.h"
#include "print_fakes_fixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace plotwell::test {
namespace {

// A line graph that notes each paint pass: its size, its target and whether the
// surface was hidden (sized for printing) at the time.
class NotingGraph final : public LineGraph {
public:
    // One paint pass: canvas size, whether it went to a file, and whether the surface differed
    // from the widget size.
    struct Pass {
        QSize size;
        bool toFile;
        bool hidden;
    };
    std::vector<Pass> passes;

protected:
    // The pass is recorded before the line graph paints, so a pass is noted even if painting
    // fails.
    void paintGraph(Canvas& canvas, PaintTarget target) override
    {
        passes.push_back({canvas.size(), target == PaintTarget::File, surfaceSize() != size()});
        LineGraph::paintGraph(canvas, target);
    }
};

class ControlPrinting : public ::testing::Test {
protected:
    // One series of eleven points for x 0 to 100 in steps of 10, with y = 100 - x²/100 (x = 50
    // gives 75). After the first Refresh, passes and events are cleared, so each test sees only
    // what it causes.
    void SetUp() override
    {
        graph.setEventSink(&ControlPrinting::record, this);
        graph.setGraphTitle(QStringLiteral("Radon decay"));
        auto s = graph.Series()->Add(QStringLiteral("Radon"), Colour{0x000000FF});
        for (int x = 0; x <= 100; x += 10)
            s->Points()->Add(x, 100 - x * x / 100.0);
        graph.resize(500, 300);
        graph.Refresh();
        graph.passes.clear();
        events.clear();
    }

    static void record(void* self, int32_t dispid, Variant*, int32_t)
    {
        static_cast<ControlPrinting*>(self)->events.push_back(dispid);
    }

    // Counts DrawStart and DrawDone events; 0 means no redraw since SetUp raised its events.
    int drawEvents() const
    {
        return int(std::count_if(events.begin(), events.end(), [](int32_t id) {
            return id == LineGraph::evDrawStart || id == LineGraph::evDrawDone;
        }));
    }

    // The graph as it looks at `size` on screen.
    QImage drawnAt(QSize size)
    {
        // Resizes, redraws, captures the image, then restores the old size with a second redraw.
        // Each call adds two paint passes and their events.
        const QSize old = graph.size();
        graph.resize(size);
        graph.Refresh();
        const QImage image = graph.Image();
        graph.resize(old);
        graph.Refresh();
        return image;
    }

    MessageCapture boxes;
    FakePrinterSystem printers;
    FakePrintDialogs dialogs;
    std::vector<int32_t> events; // before the graph: its teardown still raises events
    NotingGraph graph;
    Ref<ControlFace> face = makeRef<ControlFace>(&graph); // as a late-bound host calls it
};

// With an empty printer list, each of the three calls gives exactly one exclamation box, shows no
// dialog and paints nothing.
TEST_F(ControlPrinting, WithoutPrintersPrintAndPreviewSayWhyAndReturnFalse)
{
    // This empty printer list is built after the fixture's; the test expects the calls below to
    // find no printers.
    FakePrinterSystem none{QStringList()};
    const std::function<bool()> calls[] = {[&] { return graph.GoPrint(true); }, [&] { return graph.GoPrint(false); },
                                           [&] { return graph.GoPreview(); }};
    for (const auto& call : calls) {
        boxes.clear();
        EXPECT_FALSE(call());
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("There are no printers present. Print and Preview are unavailable."));
        EXPECT_EQ(boxes.boxes[0].title, QStringLiteral("Printer Error"));
        EXPECT_EQ(boxes.boxes[0].icon, BoxIcon::Exclamation);
        EXPECT_FALSE(graph.flags().Printing);
    }
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_TRUE(graph.passes.empty());
}

// The dialog changes scale and fit and then returns false (cancel). The control's own options keep
// 70, fit and landscape, and nothing is painted or printed.
TEST_F(ControlPrinting, CancelPrintsNothingRedrawsNothingAndKeepsTheOwnOptions)
{
    graph.PrintOptions()->setScaleValue(70);
    graph.PrintOptions()->setFitToPage(true);
    graph.PrintOptions()->setOrientation(PrintOptions::Landscape);
    dialogs.answer = [](PrintChoices& c) {
        c.scale = 20;
        c.fitToPage = false;
        return false;
    };
    for (const auto& call : {std::function<bool()>([&] { return graph.GoPrint(); }), std::function<bool()>([&] { return graph.GoPreview(); })}) {
        EXPECT_FALSE(call());
        EXPECT_FALSE(graph.flags().Printing);
    }
    // GoPrint shows the print dialog and GoPreview shows page setup.
    EXPECT_EQ(dialogs.shown, (QStringList{QStringLiteral("print"), QStringLiteral("pageSetup")}));
    // The dialog started from the current printer and the control's own settings.
    EXPECT_EQ(dialogs.startedWith->printer, QStringLiteral("Office"));
    EXPECT_EQ(dialogs.startedWith->scale, 70);
    EXPECT_TRUE(dialogs.startedWith->fitToPage);
    EXPECT_EQ(dialogs.startedWith->orientation, PrintOptions::Landscape);
    EXPECT_EQ(graph.PrintOptions()->ScaleValue(), 70);
    EXPECT_TRUE(graph.PrintOptions()->FitToPage());
    EXPECT_TRUE(graph.passes.empty());
    EXPECT_TRUE(printers.printedPages().empty());
    EXPECT_TRUE(boxes.boxes.empty());
}

// Expects exactly two passes: one at the portrait page size while the surface is resized for
// printing, then one back at 500 x 300 to restore it. Neither pass raises draw events, and the
// page printed matches a screen drawing at the page size.
TEST_F(ControlPrinting, SilentFitToPageRedrawsAtThePageWhileHiddenPrintsItAndComesBack)
{
    const Ref<PrintOptions> own = graph.PrintOptions();
    own->setFitToPage(true);
    own->setScaleValue(70);
    own->setPrinterName(QStringLiteral("PLOTTER"));
    own->setOrientation(PrintOptions::Portrait);
    dialogs.answer = [](PrintChoices&) { return false; };
    own->ShowDialog(); // a host's own dialog, cancelled: silent printing does not ask
    ASSERT_TRUE(own->Cancelled());
    dialogs.shown.clear();

    EXPECT_TRUE(graph.GoPrint(true));

    ASSERT_EQ(graph.passes.size(), 2u);
    EXPECT_EQ(graph.passes[0].size, QSize(816, 1056));
    EXPECT_TRUE(graph.passes[0].hidden);
    EXPECT_FALSE(graph.passes[0].toFile);
    EXPECT_EQ(graph.passes[1].size, QSize(500, 300));
    EXPECT_FALSE(graph.passes[1].hidden);
    // Fit-to-page leaves the scale at 100, whatever it was before.
    EXPECT_EQ(own->ScaleValue(), 100);
    EXPECT_EQ(graph.flags().SavedSize, QSize(500, 300));
    EXPECT_EQ(graph.Image().size(), QSize(500, 300));
    EXPECT_EQ(graph.surfaceSize(), graph.size());
    EXPECT_EQ(drawEvents(), 0);
    EXPECT_FALSE(graph.flags().Printing);
    // The name was set as PLOTTER; the current printer comes back spelled Plotter, so names match
    // regardless of case.
    EXPECT_EQ(printers.currentPrinter(), QStringLiteral("Plotter"));
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_TRUE(boxes.boxes.empty());

    // The PDF printer's page shows the graph as drawn at the page's size.
    const std::vector<QImage> pages = printers.printedPages();
    ASSERT_EQ(pages.size(), 1u);
    // At least 98 percent of the printed page must match the graph drawn at 816 x 1056.
    EXPECT_GT(matchingShare(pages[0], drawnAt(QSize(816, 1056))), 0.98);
}

// A width of 1000 exceeds one page width of 816, so the surface takes two pages across (1632). A
// height of 300 fits one page (1056). Two pages are printed.
TEST_F(ControlPrinting, AControlWiderThanAPageIsDrawnOnTwoPagesWidth)
{
    graph.resize(1000, 300);
    graph.Refresh();
    graph.passes.clear();
    graph.PrintOptions()->setFitToPage(true);
    EXPECT_TRUE(graph.GoPrint(true));
    ASSERT_FALSE(graph.passes.empty());
    EXPECT_EQ(graph.passes[0].size, QSize(1632, 1056));
    EXPECT_EQ(graph.passes.back().size, QSize(1000, 300));
    EXPECT_EQ(printers.printedPages().size(), 2u);
}

// Each side is rounded up to a whole number of pages. Example: 817 x 1057 needs two pages each
// way, giving 1632 x 2112. In landscape the page is 1056 x 816, so 900 x 1100 gives 1056 x 1632.
TEST_F(ControlPrinting, ThePageSizeSurfaceIsTheSmallestWholeNumberOfPages)
{
    const struct {
        QSize control;
        int32_t orientation;
        QSize surface;
    } cases[] = {
        {{500, 300}, PrintOptions::Portrait, {816, 1056}},
        {{816, 1056}, PrintOptions::Portrait, {816, 1056}},  // exactly one page stays one
        {{817, 1057}, PrintOptions::Portrait, {1632, 2112}}, // a pixel more takes the next
        {{1000, 300}, PrintOptions::Portrait, {1632, 1056}},
        {{900, 1100}, PrintOptions::Landscape, {1056, 1632}}, // landscape pages are 1056 x 816
    };
    for (const auto& c : cases) {
        graph.resize(c.control);
        graph.Refresh();
        graph.passes.clear();
        const Ref<PrintOptions> options = makeRef<PrintOptions>();
        options->setOrientation(c.orientation);
        // Resizing for print also sets the printer's orientation; the matching false call restores
        // the control size, so each case adds two passes.
        graph.Resize4Print(true, *options);
        EXPECT_EQ(graph.surfaceSize(), c.surface) << c.control.width() << "x" << c.control.height();
        EXPECT_EQ(graph.Image().size(), c.surface);
        EXPECT_EQ(printers.currentOrientation(), c.orientation);
        graph.Resize4Print(false, *options);
        EXPECT_EQ(graph.Image().size(), c.control);
        ASSERT_EQ(graph.passes.size(), 2u);
    }
    // An orientation past 16 bits is an overflow in the error box; nothing is resized.
    const Ref<PrintOptions> options = makeRef<PrintOptions>();
    // 70000 does not fit in 16 bits, so Resize4Print raises error 6, keeps the surface at the
    // control size and paints nothing.
    options->setOrientation(70000);
    graph.passes.clear();
    graph.Resize4Print(true, *options);
    EXPECT_EQ(boxes.errorLabels(), QStringList{QStringLiteral("LineGraph/Resize4Print")});
    EXPECT_EQ(boxes.errors()[0].number, 6);
    EXPECT_EQ(graph.surfaceSize(), graph.size());
    EXPECT_TRUE(graph.passes.empty());
}

// Without fit-to-page, the current image goes to the printer unchanged. The top-left 500 x 300 of
// the page must match it, and no pass or draw event occurs.
TEST_F(ControlPrinting, PrintAndPreviewWithoutFitHandOverTheImageAsItIs)
{
    const QImage image = graph.Image();
    dialogs.answer = [](PrintChoices& c) {
        c.printer = QStringLiteral("Plotter");
        return true;
    };
    for (const auto& call : {std::function<bool()>([&] { return graph.GoPrint(); }), std::function<bool()>([&] { return graph.GoPreview(); })}) {
        // The PDF is removed so that the pages read back come from this call alone.
        QFile::remove(printers.pdfPath());
        printers.prepared.clear();
        EXPECT_TRUE(call());
        EXPECT_EQ(printers.prepared, QStringList{QStringLiteral("Plotter")});
        const std::vector<QImage> pages = printers.printedPages();
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_GT(matchingShare(pages[0].copy(0, 0, 500, 300), image), 0.98);
    }
    // The dialog list accumulates across both calls: print for GoPrint, then pageSetup and preview
    // for GoPreview.
    EXPECT_EQ(dialogs.shown, (QStringList{QStringLiteral("print"), QStringLiteral("pageSetup"), QStringLiteral("preview")}));
    EXPECT_TRUE(graph.passes.empty());
    EXPECT_EQ(drawEvents(), 0);
}

TEST_F(ControlPrinting, SavePictureWritesTheCurrentImageWithoutARedraw)
{
    QTemporaryDir dir;
    const QImage image = graph.Image();
    const QString png = dir.filePath(QStringLiteral("graph.png"));
    Variant name(png);
    Variant result;
    // Calls SavePicture by dispid through the face with the file name as its one argument. A PNG
    // is the current image written out, so no pass and no draw event occur.
    ASSERT_EQ(face->invoke(1610809377, CallKind::Method, std::span<Variant>(&name, 1), &result), InvokeStatus::Ok);
    EXPECT_EQ(QImage(png).convertToFormat(QImage::Format_RGB32), image);
    EXPECT_TRUE(graph.passes.empty());
    EXPECT_EQ(drawEvents(), 0);

    // A vector file is painted into the file, not onto the surface.
    const QString svg = dir.filePath(QStringLiteral("graph.svg"));
    // An SVG takes one pass at the control size, painted to the file. The surface image is
    // unchanged, and the file text contains the graph title.
    graph.SavePicture(svg);
    ASSERT_EQ(graph.passes.size(), 1u);
    EXPECT_TRUE(graph.passes[0].toFile);
    EXPECT_EQ(graph.passes[0].size, QSize(500, 300));
    EXPECT_EQ(graph.Image(), image);
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("Radon decay"));
    EXPECT_TRUE(boxes.boxes.empty());

    // A file in a directory that does not exist raises error 75 under LineGraph/SavePicture.
    graph.SavePicture(dir.filePath(QStringLiteral("missing/graph.png")));
    EXPECT_EQ(boxes.errorLabels(), QStringList{QStringLiteral("LineGraph/SavePicture")});
    EXPECT_EQ(boxes.errors()[0].number, 75);
}

// When prepare fails, GoPrint returns false with one error box and clears Printing. The surface is
// left at the page size until a later Resize4Print(false) restores 500 x 300.
TEST_F(ControlPrinting, AFailingPrinterEndsInTheErrorBoxAndTheSurfaceStaysAtThePage)
{
    printers.failPrepare = true;
    graph.PrintOptions()->setFitToPage(true);
    EXPECT_FALSE(graph.GoPrint(true));
    EXPECT_EQ(boxes.errorLabels(), QStringList{QStringLiteral("LineGraph/GoPrint")});
    EXPECT_FALSE(graph.flags().Printing);
    EXPECT_EQ(graph.surfaceSize(), QSize(816, 1056));
    // The next successful restore gives the surface back.
    graph.Resize4Print(false, *graph.PrintOptions());
    EXPECT_EQ(graph.surfaceSize(), QSize(500, 300));
    EXPECT_EQ(graph.Image().size(), QSize(500, 300));
}

// The clock returns day 45000 for four looks and then one second later (1/86400 of a day). The
// resize of a shown graph starts a deferred redraw, and GoPrint must let it finish before the
// dialog. The dialog then sees Drawing cleared and one pass at 520 x 320, and that redraw raised
// its two events.
TEST_F(ControlPrinting, PrintWaitsForTheDeferredRedrawAfterAResize)
{
    // The real timer; the clock's second changes only after a few looks at it.
    int looks = 0;
    graph.setRedrawTimer(std::make_unique<QtRedrawTimer>(50));
    graph.setClock([&] { return Date{45000 + (++looks > 4 ? 1 : 0) / 86400.0}; });
    graph.show();
    graph.resize(520, 320);
    ASSERT_TRUE(graph.flags().Drawing);
    size_t passesAtDialog = 0;
    bool drawingAtDialog = true;
    dialogs.answer = [&](PrintChoices&) {
        passesAtDialog = graph.passes.size();
        drawingAtDialog = graph.flags().Drawing;
        return false;
    };
    EXPECT_FALSE(graph.GoPrint());
    EXPECT_EQ(dialogs.shown, QStringList{QStringLiteral("print")});
    EXPECT_FALSE(drawingAtDialog);
    ASSERT_EQ(passesAtDialog, 1u);
    EXPECT_EQ(graph.passes[0].size, QSize(520, 320));
    EXPECT_GT(looks, 4);
    // The deferred redraw ran before Printing was set: it raised its events.
    EXPECT_EQ(drawEvents(), 2);
}

// The clock never moves, so the deferred redraw never completes. The graph is deleted 20 ms into
// GoPrint's wait, and GoPrint must return false without a dialog or a box.
TEST_F(ControlPrinting, AControlDestroyedWhilePrintWaitsEndsThePrintQuietly)
{
    auto* doomed = new LineGraph;
    doomed->setRedrawTimer(std::make_unique<QtRedrawTimer>(50));
    doomed->setClock([] { return Date{45000}; }); // the deferred redraw never comes
    doomed->show();
    doomed->resize(300, 200);
    ASSERT_TRUE(doomed->flags().Drawing);
    QTimer::singleShot(20, [doomed] { delete doomed; }); // the host closes its window
    EXPECT_FALSE(doomed->GoPrint());
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_TRUE(boxes.boxes.empty());
}

// With no printers, the two method dispids each return false and leave one box apiece (two in
// all). The two property gets return the control's PrintOptions object and its current image.
TEST_F(ControlPrinting, ThePrintingMembersAnswerByDispid)
{
    FakePrinterSystem none{QStringList()};
    Variant silent(true);
    Variant result;
    ASSERT_EQ(face->invoke(1610809387, CallKind::Method, std::span<Variant>(&silent, 1), &result), InvokeStatus::Ok);
    EXPECT_EQ(result, Variant(false));
    ASSERT_EQ(face->invoke(1610809386, CallKind::Method, {}, &result), InvokeStatus::Ok);
    EXPECT_EQ(result, Variant(false));
    EXPECT_EQ(boxes.boxes.size(), 2u);
    ASSERT_EQ(face->invoke(1745027097, CallKind::Get, {}, &result), InvokeStatus::Ok);
    EXPECT_EQ(result.object().get(), static_cast<DispatchObject*>(graph.PrintOptions().get()));
    ASSERT_EQ(face->invoke(1745027088, CallKind::Get, {}, &result), InvokeStatus::Ok);
    EXPECT_EQ(*result.peek<QImage>(), graph.Image());
}

} // namespace
} // namespace plotwell::test
