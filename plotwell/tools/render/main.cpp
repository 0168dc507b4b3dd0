// plotwell-render: draws a graph described in a JSON file into a PNG, BMP,
// JPEG, SVG or PDF file, without a display.
//
//   plotwell-render GRAPH.json PICTURE.png
//
// Exit status 0 when the picture was written, 1 when the graph file or the
// drawing had a fault (the message says which; no picture is written), 2 for
// a wrong command line.
#include "bar/bar_graph.h"
#include "bar_graph_loader.h"
#include "gantt/gantt_graph.h"
#include "gantt_graph_loader.h"
#include "line/line_graph.h"
#include "line_graph_loader.h"
#include "picture_file.h"
#include "render_document.h"
#include "frame/unicode.h"
#include "json_values.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

using namespace plotwell;
using namespace plotwell::render;

const char* const kUsage =
    "usage: plotwell-render GRAPH.json PICTURE.png|.bmp|.jpg|.svg|.pdf\n"
    "Draws the graph described in GRAPH.json into the picture file.\n";

void printError(const QString& file, const QString& message)
{
    std::fprintf(stderr, "plotwell-render: %s: %s\n", qPrintable(file), qPrintable(message));
}

// With no display to talk to, draw off screen.
void chooseHeadlessPlatform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Qt's own notes about the environment (a missing runtime folder and the
// like) are not the user's business; its errors still show.
void quietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "plotwell-render: %s\n", qPrintable(message));
}

// The library's message boxes (error box, warnings) as lines of text.
QString boxText(const MessageBoxRequest& box)
{
    QString text = box.text.trimmed();
    text.replace(QLatin1String("\r\n\r\n"), QLatin1String(": "));
    text.replace(QLatin1String("\r\n"), QLatin1String(", "));
    return text;
}

int run(const QString& input, const QString& output)
{
    if (pictureFormatFor(output).isEmpty()) {
        printError(output, QStringLiteral("cannot tell the picture format: name it ") + knownPictureExtensions());
        return 1;
    }
    QFile file(input);
    if (!file.open(QIODevice::ReadOnly)) {
        printError(input, file.errorString());
        return 1;
    }
    std::vector<MessageBoxRequest> boxes;
    const MessageSink previous = setMessageSink([&](const MessageBoxRequest& r) { boxes.push_back(r); });
    std::unique_ptr<ControlBase> graph;
    try {
        const RenderDocument doc = readRenderDocument(file.readAll());
        const QDir dir = QFileInfo(input).absoluteDir();
        if (doc.control == QLatin1String("LineGraph")) {
            auto line = std::make_unique<LineGraph>();
            loadLineGraph(*line, doc, dir);
            graph = std::move(line);
        } else if (doc.control == QLatin1String("BarGraph")) {
            auto bar = std::make_unique<BarGraph>();
            loadBarGraph(*bar, doc, dir);
            graph = std::move(bar);
        } else if (doc.control == QLatin1String("GanttGraph")) {
            auto gantt = std::make_unique<GanttGraph>();
            loadGanttGraph(*gantt, doc, dir);
            graph = std::move(gantt);
        } else {
            throw DocumentError(QStringLiteral(
                "control: unknown control \"%1\"; write \"LineGraph\", \"BarGraph\" or \"GanttGraph\"").arg(doc.control));
        }
    } catch (const DocumentError& e) {
        setMessageSink(previous);
        printError(input, e.message());
        return 1;
    }
    if (!boxes.empty()) {
        setMessageSink(previous);
        for (const auto& box : boxes)
            printError(input, boxText(box));
        return 1;
    }
    // A vector picture is painted again into the file: its messages are caught too.
    const QString error = writePicture(*graph, output);
    setMessageSink(previous);
    for (const auto& box : boxes)
        printError(input, boxText(box));
    if (!error.isEmpty()) {
        printError(output, error);
        return 1;
    }
    return boxes.empty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (argc != 3) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    chooseHeadlessPlatform();
    qInstallMessageHandler(quietQtMessages);
    QApplication app(argc, argv);
    // As after a control's UseUnicode was assigned once: a file that asks for
    // "UseUnicode" gets the wide-character text output.
    CheckUnicode();
    return run(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
}
