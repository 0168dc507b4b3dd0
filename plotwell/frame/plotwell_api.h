// The library's exported entry points, for hosts that load libplotwell at run time
// (QLibrary) instead of linking it. This header holds only types and the
// function-pointer types of the entry points, so including it needs no linking:
//
//   QLibrary lib("plotwell");
//   auto create = reinterpret_cast<PlotwellCreateFn>(lib.resolve(PLOTWELL_CREATE));
//   PlotwellControl* c = create("Plotwell.LineGraph", parentWidget);
//   c->dispatch->invoke(dispid, plotwell::CallKind::Let, args, nullptr);
//
// Controls are created by ProgID or by class identifier (with or without braces, any
// case). The control's members are reached by DISPID through `dispatch`; its events
// arrive, keyed by event DISPID with arguments by reference, at the sink given to
// plotwell_advise.
#pragma once

#include "variant.h"

#include <cstdint>

class QWidget;

extern "C" {

struct PlotwellControl {
    QWidget* widget;                     // the control, a child of the parent given at creation
    plotwell::DispatchObject* dispatch;  // its dispatch face (one reference, held by this record)
};

struct PlotwellClassInfo {
    const char* progId;  // e.g. "Plotwell.LineGraph"
    const char* classId; // UUID text, e.g. "{68DBA0F7-1661-4E47-A4B3-B67601596DFC}"
};

struct PlotwellClassList {
    const char* typeLibName; // "Plotwell"
    const char* typeLibId;   // UUID text
    int32_t count;
    const PlotwellClassInfo* classes; // the classes a host can create
};

// Returns nullptr for an unknown or non-creatable class.
typedef PlotwellControl* (*PlotwellCreateFn)(const char* progIdOrClassId, QWidget* parent);
// Tears the control down and destroys it (if its parent has not already), then frees the record.
typedef void (*PlotwellDestroyFn)(PlotwellControl* control);
typedef const PlotwellClassList* (*PlotwellClassesFn)();
// Installs the event sink (nullptr removes it). Returns 0, or -1 when the control is gone.
typedef int32_t (*PlotwellAdviseFn)(PlotwellControl* control, plotwell::EventSinkFn sink, void* context);
// The host's side of persistence: the design settings in a property file of the
// library's text format. 0 on success, else an error number (the error is also shown
// through the library's error box). Reading a file that does not exist reads defaults.
typedef int32_t (*PlotwellReadPropertiesFn)(PlotwellControl* control, const char* utf8Path);
typedef int32_t (*PlotwellWritePropertiesFn)(PlotwellControl* control, const char* utf8Path);
// A new instance placed in a designer: defaults plus the ambient font.
typedef void (*PlotwellInitPropertiesFn)(PlotwellControl* control);
}

#define PLOTWELL_CREATE "plotwell_create"
#define PLOTWELL_DESTROY "plotwell_destroy"
#define PLOTWELL_CLASSES "plotwell_classes"
#define PLOTWELL_ADVISE "plotwell_advise"
#define PLOTWELL_READ_PROPERTIES "plotwell_read_properties"
#define PLOTWELL_WRITE_PROPERTIES "plotwell_write_properties"
#define PLOTWELL_INIT_PROPERTIES "plotwell_init_properties"
