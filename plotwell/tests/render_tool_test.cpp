// plotwell-render run as a user runs it: the README example draws, bad files
// are refused with a message naming the fault and leave the output untouched.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "picture_match_fixture.h"

#include <gtest/gtest.h>

#ifdef PLOTWELL_RENDER_EXE

namespace plotwell::test {
namespace {

// This holds the tool's exit code and whatever it wrote to standard error.
struct ToolRun {
    int exitCode = -1;
    QString errors;
};

ToolRun render(const QString& input, const QString& output)
{
    QProcess process;
    // The executable's path comes from PLOTWELL_RENDER_EXE, and the whole file compiles only when
    // that macro is defined.
    process.start(QStringLiteral(PLOTWELL_RENDER_EXE), {input, output});
    // The wait is capped at 60 seconds, so a tool that hangs cannot stall the test for ever.
    process.waitForFinished(60000);
    return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardError())};
}

// Only exact colour matches are counted. Antialiased edges blend into other colours, so the
// thresholds are lower bounds on the solid parts.
int countColour(const QImage& image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == colour;
    return n;
}

TEST(RenderTool, DrawsTheReadmeExample)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("co2.png"));
    const ToolRun run = render(QStringLiteral(PLOTWELL_RENDER_EXAMPLE), out);
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QImage image(out);
    // 720 x 420 is the size the example asks for.
    ASSERT_EQ(image.size(), QSize(720, 420));
    EXPECT_GT(countColour(image, qRgb(0xC0, 0x39, 0x2B)), 500); // the CO2 curve, two pixels wide
    // The 1000 ppm base line, three pixels thick: a one-pixel band of its colour across the graph.
    EXPECT_GT(countColour(image, qRgb(0x2E, 0x86, 0xC1)), 500);
    // The top-left pixel lies on the border.
    EXPECT_EQ(image.pixel(0, 0), qRgb(0x20, 0x20, 0x20)); // the border in the text colour
}

TEST(RenderTool, DrawsBothGanttExamples)
{
    // The Gantt examples are looked for in the same folder as the README example.
    const QDir docs = QFileInfo(QStringLiteral(PLOTWELL_RENDER_EXAMPLE)).dir();
    QTemporaryDir dir;
    struct Case {
        const char* file;
        QRgb bar;      // a task's own colour
        QRgb recolour; // a colour only a category gives
    };
    // In filter-change both colours are the same, so there the second count repeats the first.
    const Case cases[] = {
        {"ventilation-works.json", qRgb(0x58, 0xD6, 0x8D), qRgb(0xE6, 0x7E, 0x22)},
        {"filter-change.json", qRgb(0xEC, 0x70, 0x63), qRgb(0xEC, 0x70, 0x63)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // One output path serves both cases, and each run overwrites it.
        const QString out = dir.filePath(QStringLiteral("gantt.png"));
        const ToolRun run = render(docs.filePath(QString::fromLatin1(c.file)), out);
        ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
        const QImage image(out);
        // 2000 pixels is a floor on the area painted in each colour.
        EXPECT_GT(countColour(image, c.bar), 2000);
        EXPECT_GT(countColour(image, c.recolour), 2000);
    }
}

TEST(RenderTool, DrawsTheBarExample)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("bars.png"));
    const ToolRun run = render(QStringLiteral(PLOTWELL_RENDER_BAR_EXAMPLE), out);
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QImage image(out);
    ASSERT_EQ(image.size(), QSize(720, 420));
    // Five bars of each series, each some 30 pixels wide and at least 6 L/s (100 pixels) high.
    for (QRgb series : {qRgb(0x2E, 0x86, 0xC1), qRgb(0xE6, 0x7E, 0x22), qRgb(0x27, 0xAE, 0x60)})
        EXPECT_GT(countColour(image, series), 5 * 30 * 100);
    EXPECT_EQ(image.pixel(0, 0), qRgb(0x20, 0x20, 0x20));
}

TEST(RenderTool, WritesTheFormatOfTheExtension)
{
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("g.png"));
    // The PNG is the reference that the SVG and PDF are compared against.
    ASSERT_EQ(render(QStringLiteral(PLOTWELL_RENDER_EXAMPLE), png).exitCode, 0);
    const QImage reference(png);
    // "g.JPEG" checks that the extension is matched whatever its case.
    for (const char* name : {"g.bmp", "g.jpg", "g.JPEG"}) {
        const QString out = dir.filePath(QString::fromLatin1(name));
        ASSERT_EQ(render(QStringLiteral(PLOTWELL_RENDER_EXAMPLE), out).exitCode, 0) << name;
        // Only the size is checked here, since JPEG compresses with loss.
        EXPECT_EQ(QImage(out).size(), QSize(720, 420)) << name;
    }
    // Drawings: the text is text, and a viewer shows what the PNG shows.
    for (const char* name : {"g.svg", "g.pdf"}) {
        const QString out = dir.filePath(QString::fromLatin1(name));
        const ToolRun run = render(QStringLiteral(PLOTWELL_RENDER_EXAMPLE), out);
        ASSERT_EQ(run.exitCode, 0) << name << run.errors.toStdString();
        // rasterise renders the drawing back to pixels, using the temporary folder for its work
        // files.
        const QImage back = rasterise(out, dir.path());
        EXPECT_EQ(back.size(), QSize(720, 420)) << name;
        // The tolerance of 0.97 allows for text and edges drawn slightly differently by the
        // viewer.
        EXPECT_GT(matchingShare(back, reference), 0.97) << name;
    }
    QFile svg(dir.filePath(QStringLiteral("g.svg")));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    // An SVG with no image element draws its shapes and text itself rather than wrapping a
    // picture.
    EXPECT_FALSE(svg.readAll().contains("<image"));

    const ToolRun gif = render(QStringLiteral(PLOTWELL_RENDER_EXAMPLE), dir.filePath(QStringLiteral("g.gif")));
    // GIF is refused with exit code 1 and the list of accepted extensions, and no file is created.
    EXPECT_EQ(gif.exitCode, 1);
    EXPECT_TRUE(gif.errors.contains(QStringLiteral("name it .png, .bmp, .jpg, .jpeg, .svg or .pdf"))) << gif.errors.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("g.gif"))));
}

TEST(RenderTool, BadFilesAreRefusedAndTheOutputIsLeftAlone)
{
    struct Case {
        const char* json;
        const char* message;
    };
    // Each case pairs a bad input with a fragment that the error message must contain.
    const Case cases[] = {
        {R"({"control": "LineGraph", "width": 100,)", "not valid JSON at line 1, column 39: unterminated object"},
        {R"({"control": "LineGraph", "width": 300, "height": 200, "colour": 1})", "unknown key \"colour\""},
        {R"({"control": "LineGraph", "width": 300, "height": 200, "properties": {"decimalplacesy": 2}})",
         "did you mean \"DecimalPlacesy\"?"},
        {R"({"control": "LineGraph", "width": 300, "height": 200, "properties": {"MinX": "zero"}})",
         "properties.MinX: expected a number, found a text"},
        {R"({"control": "BarGraph", "width": 300, "height": 200, "series": [{"name": "a", "points": [[1, 2]]}]})",
         "unknown key \"points\""},
        {R"({"control": "BarGraph", "width": 300, "height": 200, "series": [{"values": [1, "x"]}]})",
         "series[0].values[1]: expected a number"},
        {R"({"control": "BarGraph", "width": 300, "height": 200, "series": [{"values": [1]}], "pointDescriptions": ["a", "b"]})",
         "pointDescriptions: 2 texts for 1 point positions"},
        {R"({"control": "LineGraph", "width": 0, "height": 200})", "width: expected a whole number from 1 to 10000"},
        {R"({"control": "LineGraph", "width": 300, "height": 200, "series": [{"name": "a"}, {"name": "A"}]})",
         "series \"A\": two series cannot have the same name"},
        {R"({"control": "LineGraph", "width": 300, "height": 200, "series": [{"points": [[1, 2], [3]]}]})",
         "series[0].points[1]: expected a pair [x, y]"},
        {R"({"control": "LineGraph", "width": 300, "height": 200, "properties": {"IncrementHorz": 0}})",
         "Procedure: DrawXAxisMarkers: Division by zero"},
        {R"({"control": "GanttGraph", "width": 300, "height": 200, "properties": {"MinDate": "yesterday"}})",
         "properties.MinDate: expected a date \"YYYY-MM-DD\" or a day number"},
        {R"({"control": "GanttGraph", "width": 300, "height": 200, "resources": [{"tasks": [{"start": 1}]}]})",
         "resources[0].tasks[0]: a task needs its \"end\""},
        {R"({"control": "GanttGraph", "width": 300, "height": 200, "resources": [{"name": "a"}, {"name": "A"}]})",
         "resource \"A\": two resources cannot have the same name"},
    };
    // One input path and one output path are reused for every case.
    QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("bad.json"));
    const QString output = dir.filePath(QStringLiteral("keep.png"));
    for (const Case& c : cases) {
        {
            QFile in(input);
            ASSERT_TRUE(in.open(QIODevice::WriteOnly | QIODevice::Truncate));
            in.write(c.json);
            QFile out(output);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // The output is filled with known bytes beforehand, so any write by the tool, even a
            // partial one, shows up.
            out.write("earlier picture");
        }
        const ToolRun run = render(input, output);
        EXPECT_EQ(run.exitCode, 1) << c.json;
        // Only a fragment is checked, so the message may carry more around it.
        EXPECT_TRUE(run.errors.contains(QString::fromUtf8(c.message))) << run.errors.toStdString();
        QFile out(output);
        ASSERT_TRUE(out.open(QIODevice::ReadOnly));
        // The output must still hold the earlier bytes exactly, so a refused file leaves the old
        // output in place.
        EXPECT_EQ(out.readAll(), QByteArray("earlier picture")) << c.json;
    }
}

} // namespace
} // namespace plotwell::test

#endif
