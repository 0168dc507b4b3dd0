// The start of a fuzz target that drives the graph library: a headless
// QApplication for the widgets, and the library's message boxes kept off
// screen (error boxes are expected answers to bad values).
#include "frame/report_error.h"

#include <QApplication>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    plotwell::setMessageSink([](const plotwell::MessageBoxRequest&) {});
    return 0;
}
