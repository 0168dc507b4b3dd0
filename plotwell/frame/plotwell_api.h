// The library's exported entry points: the whole contract of a host that loads
// libplotwell at run time (QLibrary) instead of linking it. This header holds only
// types and the function-pointer types of the entry points (with the header-only
// Variant, Ref and DispatchObject it includes), so using it needs no linking:
//
//   QLibrary lib("plotwell");
//   auto create = reinterpret_cast<PlotwellCreateFn>(lib.resolve(PLOTWELL_CREATE));
//   PlotwellControl* c = create("Plotwell.LineGraph", parentWidget);
//   c->dispatch->invoke(dispid, plotwell::CallKind::Let, args, nullptr);
//
// Classes. The type library is "Plotwell", {F434F66D-DC49-11D2-9118-00A0241E587F}. The
// creatable controls, by ProgID or by class identifier (with or without braces, any
// case): Plotwell.LineGraph {5E5C752B-E101-11D2-9118-00A0241E587F},
// Plotwell.BarGraph {5E5C74FF-E101-11D2-9118-00A0241E587F}, Plotwell.GanttGraph
// {5E5C7530-E101-11D2-9118-00A0241E587F}. plotwell_classes lists those this build
// holds; for any other name plotwell_create answers nullptr ("not available"), as it
// does for the model classes (collections and elements), which no host can create.
//
// Members and events. A control's members are reached by DISPID through `dispatch`
// (memberId finds a DISPID by name); model objects come back as Variant objects with
// the same face. Its events arrive at the sink given to plotwell_advise, keyed by event
// DISPID, arguments by reference: what a handler changes is what the later events of
// the same action receive.
//
// Enumerators. NewEnum (DISPID -4) of a collection returns an enumerator object over a
// snapshot of the elements taken when it was made (removals during the walk do not
// disturb it). Its members: Next (DISPID 1, method, no arguments) returns the next
// element, or an Empty Variant after the last one; Reset (DISPID 2, method) starts again.
//
// Failures. A failure inside a member never reaches the host as a status: the library
// shows its error box ("Error!", the number, module, procedure and description) through
// the message sink. The default sink shows a modal QMessageBox; a host that must not
// block installs its own with plotwell_set_message_sink.
//
// Property files (plotwell_read_properties, plotwell_write_properties) are UTF-8 text:
//
//   # Plotwell properties
//   GraphTitle = text "Transient Calculation Graph"
//   IncrementHorz = double 1
//   BackColor = colour 0x80000005
//
// the first line is the header above; then one "Key = type value" line per property,
// keys as the control stores them. Types: bool (True/False), int16, int32, double, date
// (day count, 0 = 30 December 1899), colour (0x00BBGGRR, or 0x80000000 + system-colour
// index), text and font (a quoted text with the escapes \" \\ \n \r \t; a font is Qt's
// font description), picture (a PNG image in base64). A value equal to its default is
// left out when writing; a missing key reads as its default. A file that does not parse
// is refused whole (error 380 naming the line); a value of the wrong kind for its
// property (say MinX = text "abc") stops the reading at that key with error 13, the
// properties read before it keeping their new values.
//
// Teardown. plotwell_destroy tears the control down before it goes: DoUpdate becomes
// False (the ambient host's propertyChanged receives "DoUpdate"), then the top
// collection is cleared with the model's events suppressed. The sink receives no
// DrawStart or DrawDone and nothing after the function returns; from a line graph it
// receives one SeriesRemoved (DISPID 5) per series, and no point events. The model
// events the other controls still raise while suppressed are stated with their events.
#pragma once

#include "variant.h"

#include <cstdint>

class QFont;
class QWidget;

extern "C" {

struct PlotwellControl {
    QWidget* widget;                     // the control, a child of the parent given at creation
    plotwell::DispatchObject* dispatch;  // its dispatch face (one reference, held by this record)
};

struct PlotwellClassInfo {
    const char* progId;  // e.g. "Plotwell.LineGraph"
    const char* classId; // UUID text in braces, e.g. "{5E5C752B-E101-11D2-9118-00A0241E587F}"
};

struct PlotwellClassList {
    const char* typeLibName; // "Plotwell"
    const char* typeLibId;   // "{F434F66D-DC49-11D2-9118-00A0241E587F}"
    int32_t count;
    const PlotwellClassInfo* classes; // the classes a host can create in this build
};

// Icons of a message box.
enum PlotwellBoxIcon : int32_t { PlotwellIconNone = 0, PlotwellIconExclamation = 1, PlotwellIconInformation = 2, PlotwellIconCritical = 3 };

// Receives every message box the library would show (the error box and its warnings),
// texts in UTF-8, valid during the call. The error box has the title "Error!" and a text
// of the lines "Error Number: n", "Module: m", "Procedure: p", an empty line and the
// description, each ended by carriage return and line feed.
typedef void (*PlotwellMessageSinkFn)(void* context, const char* utf8Text, const char* utf8Title, int32_t icon);

// The container a control sits in. Every function may be null (the default answer).
struct PlotwellAmbientHost {
    void* context;
    // 1 run mode, 0 design mode (the control shows sample data), -1 cannot tell (run mode).
    int32_t (*userMode)(void* context);
    // Sets *font to the host's ambient font (the default: the application font); used
    // for a new instance's Font.
    void (*font)(void* context, QFont* font);
    // A property of the control was set: its name in UTF-8 (e.g. "GraphTitle").
    void (*propertyChanged)(void* context, const char* utf8Name);
};

// Returns nullptr for a class that is not available (unknown, not creatable, or not in this build).
typedef PlotwellControl* (*PlotwellCreateFn)(const char* progIdOrClassId, QWidget* parent);
// Tears the control down (see Teardown above) and destroys it (if its parent has not
// already), then frees the record.
typedef void (*PlotwellDestroyFn)(PlotwellControl* control);
typedef const PlotwellClassList* (*PlotwellClassesFn)();
// Installs the event sink (nullptr removes it). Returns 0, or -1 when the control is gone.
typedef int32_t (*PlotwellAdviseFn)(PlotwellControl* control, plotwell::EventSinkFn sink, void* context);
// The host's side of persistence: the design settings in a property file (format
// above). 0 on success, else the error number (the error is also shown through the
// message sink). Reading a file that does not exist reads the defaults.
typedef int32_t (*PlotwellReadPropertiesFn)(PlotwellControl* control, const char* utf8Path);
typedef int32_t (*PlotwellWritePropertiesFn)(PlotwellControl* control, const char* utf8Path);
// A new instance placed in a designer: defaults plus the ambient font, then the sample data
// when the ambient host says it is in design mode.
typedef void (*PlotwellInitPropertiesFn)(PlotwellControl* control);
// Installs the message sink for the whole library (all controls); nullptr restores the
// default modal box.
typedef void (*PlotwellSetMessageSinkFn)(PlotwellMessageSinkFn sink, void* context);
// Gives the control its container; the library keeps a copy of the record, so it need not
// outlive the call (its context must live as long as the control). nullptr restores the
// default host (cannot tell its mode, application font, ignores notices). Returns 0, or
// -1 when the control is gone.
typedef int32_t (*PlotwellSetAmbientHostFn)(PlotwellControl* control, const PlotwellAmbientHost* host);
// The container's ambient property of that name changed: the control redraws, unless the
// name is "UIDead" (any case).
typedef void (*PlotwellAmbientChangedFn)(PlotwellControl* control, const char* utf8Name);
}

#define PLOTWELL_CREATE "plotwell_create"
#define PLOTWELL_DESTROY "plotwell_destroy"
#define PLOTWELL_CLASSES "plotwell_classes"
#define PLOTWELL_ADVISE "plotwell_advise"
#define PLOTWELL_READ_PROPERTIES "plotwell_read_properties"
#define PLOTWELL_WRITE_PROPERTIES "plotwell_write_properties"
#define PLOTWELL_INIT_PROPERTIES "plotwell_init_properties"
#define PLOTWELL_SET_MESSAGE_SINK "plotwell_set_message_sink"
#define PLOTWELL_SET_AMBIENT_HOST "plotwell_set_ambient_host"
#define PLOTWELL_AMBIENT_CHANGED "plotwell_ambient_changed"
