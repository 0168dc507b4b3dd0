// The properties every control has, with the flags of its redraw protocol.
#pragma once

#include "enums.h"
#include "variant.h"

#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>

namespace plotwell {

struct CommonProperties {
    Colour BackColor{0x80000005};
    Colour TextColor{0x80000008};
    Colour GridColor{0x8000000F};
    int32_t GridMode = grdLines;
    int32_t BorderStyle = gbcFixedSingle;
    QFont Font;
    QString GraphTitle;
    QString XAxisName;
    bool ShowLegend = true;
    QImage Picture; // null: nothing
    int32_t PictureDisplay = pdcCenter;
    bool UseUnicode = false;
    bool DoUpdate = true;
};

// Working flags; one meaning in all controls.
struct ControlFlags {
    bool Drawing = false;     // a redraw runs or a deferred one is pending
    bool Printing = false;    // print or preview runs (silences DrawStart/DrawDone)
    bool Terminating = false; // teardown runs (Refresh does nothing)
    bool InResize = false;
    bool InMouseDown = false;
    bool LastDoUpdate = false; // the value of the last DoUpdate assignment
    Date ResizeTime;
    QSize SavedSize;
};

} // namespace plotwell
