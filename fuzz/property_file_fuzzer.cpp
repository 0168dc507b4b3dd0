// The library's property-file reader on any bytes. A text it accepts must
// write back to a text that reads to the same bag, and a line graph must
// take the bag as a saved window's properties.
#include "frame/error.h"
#include "frame/property_bag.h"
#include "line/line_graph.h"

#include <cstdint>
#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Small, so that each input's cost is the reader's and the layout's
    // rather than filling pixels.
    static const auto graph = [] {
        auto g = std::make_unique<plotwell::LineGraph>();
        g->resize(320, 240);
        return g;
    }();
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    plotwell::FilePropertyBag bag;
    try {
        bag.fromText(text);
    } catch (const plotwell::Error&) {
        if (!bag.entries().empty())
            std::abort();  // a refused text leaves the bag as it was
        return 0;
    }

    const QString written = bag.toText();
    plotwell::FilePropertyBag reread;
    try {
        reread.fromText(written);
    } catch (const plotwell::Error&) {
        std::abort();
    }
    if (reread.toText() != written)
        std::abort();

    graph->ReadProperties(bag);
    return 0;
}
