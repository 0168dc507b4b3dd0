// ControlBase: the skeleton every graph control is built on: the common properties
// and their assignment rule (store, redraw, change notice), the redraw protocol
// (DoUpdate, Refresh with DrawStart/DrawDone, the persistent image), the deferred
// redraw after a resize, the ambient host, the event sink and the about box.
#pragma once

#include "ambient_host.h"
#include "common_properties.h"
#include "dispatch_object.h"
#include "drawn_areas.h"
#include "guard.h"
#include "print/print_options.h"
#include "redraw_timer.h"
#include "text_cache.h"
#include "scope_exit.h"

#include <QMetaMethod>
#include <QWidget>

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace plotwell {

class Canvas;
class PrintSteps;
class PropertyBag;
struct DispatchTable;
struct MouseArgs;
struct PrintPicture;

// DISPIDs of the mouse and key events every control raises.
struct InputEventIds {
    int32_t mouseDown = 0, mouseMove = 0, mouseUp = 0;
    int32_t click = 0, marginClick = 0, legendClick = 0;
    int32_t keyDown = 0, keyPress = 0, keyUp = 0;
};

// A release after a press on a legend entry, away from that entry: the line and
// Gantt graphs raise no click for it, the bar graph goes on classifying it.
enum class LegendPressMiss { EndsRelease, GoesOn };

// What differs between the controls in the skeleton.
struct ControlTraits {
    QString module;          // error-box module, e.g. "LineGraph"
    int redrawIntervalMs;    // the deferred-redraw timer's interval
    QString timerProcedure;  // error-box label of its tick, e.g. "Timer1_Timer"
    int32_t drawStartId, drawDoneId, resizeId; // event DISPIDs
    InputEventIds input;
    LegendPressMiss legendPressMiss = LegendPressMiss::EndsRelease;
};

class PLOTWELL_EXPORT ControlBase : public QWidget {
    Q_OBJECT
public:
    ControlBase(ControlTraits traits, QWidget* parent);
    ~ControlBase() override;

    // Common properties. Every setter stores, redraws and notifies the host under
    // the property's name (BorderStyle notifies nothing).
    Colour BackColor() const { return common().BackColor; }
    void setBackColor(Colour c);
    Colour TextColor() const { return common().TextColor; }
    void setTextColor(Colour c);
    Colour GridColor() const { return common().GridColor; }
    void setGridColor(Colour c);
    int32_t GridMode() const { return common().GridMode; }
    void setGridMode(int32_t mode);
    int32_t BorderStyle() const { return common().BorderStyle; }
    void setBorderStyle(int32_t style);
    QFont Font() const { return common().Font; }
    void setFont(const QFont& font);
    QString GraphTitle() const { return common().GraphTitle; }
    void setGraphTitle(const QString& title);
    QString XAxisName() const { return common().XAxisName; }
    void setXAxisName(const QString& name);
    bool ShowLegend() const { return common().ShowLegend; }
    void setShowLegend(bool show);
    QImage Picture() const { return common().Picture; }
    void setPicture(const QImage& picture);
    int32_t PictureDisplay() const { return common().PictureDisplay; }
    void setPictureDisplay(int32_t mode); // outside 0..3 is stored as 0
    bool UseUnicode() const { return common().UseUnicode; }
    void setUseUnicode(bool use);
    bool DoUpdate() const { return common().DoUpdate; }
    void setDoUpdate(bool update);

    // The persistent image of the drawing surface.
    QImage Image() const { return image_; }

    void Refresh();
    void AboutBox();

    // Printing, preview and picture export; the steps are PrintSteps'.
    Ref<plotwell::PrintOptions> PrintOptions(); // created on first use
    bool GoPrint(bool silentMode = false);
    bool GoPreview();
    void SavePicture(const QString& fileName = QString());
    void Resize4Print(bool print, plotwell::PrintOptions& options);
    // The drawing surface's size: the control's, or the pages' while sized for printing.
    QSize surfaceSize() const;
    // Sizes the surface to whole pages and hides it; none gives it back the control's
    // size and shows it.
    void setPrintSurface(std::optional<QSize> pages);
    // The current image, with the control's painting for vector picture files.
    PrintPicture printPicture();

    // Life cycle steps that the host drives.
    virtual void InitProperties() = 0;
    // Each returns 0, or the number of the error that stopped it (also shown in the error box).
    virtual int32_t ReadProperties(const PropertyBag& bag) = 0;
    virtual int32_t WriteProperties(PropertyBag& bag) = 0;
    void AmbientChanged(const QString& name);

    // The host: null restores the default one (which cannot tell its user mode).
    void setAmbientHost(AmbientHost* host);
    AmbientHost& ambientHost() const { return host_ ? *host_ : defaultHost_; }
    // True only when the host says it is a designer.
    bool designMode() const;

    // Injectable time: the deferred-redraw timer and the whole-second clock.
    void setRedrawTimer(std::unique_ptr<RedrawTimer> timer);
    RedrawTimer& redrawTimer() { return *timer_; }
    void setClock(WholeSecondClock clock) { clock_ = std::move(clock); }

    const ControlFlags& flags() const { return flags_; }
    ControlFlags& flags() { return flags_; }

    // The mouse protocol's positions, in whole pixels: the last press and the last move.
    QPoint downPosition() const { return {downX_, downY_}; }
    QPoint hoverPosition() const { return {hoverX_, hoverY_}; }
    // The 1-based position of the model element whose legend entry, as last drawn,
    // holds the point; 0 for none.
    int32_t OverLegend(int32_t x, int32_t y);
    // What the last drawing pass on the screen left for the hit tests.
    const DrawnAreas& drawnAreas() const { return drawn_; }

    // Late-bound hosts receive every event here, keyed by its DISPID.
    void setEventSink(EventSinkFn sink, void* context);
    void raiseEvent(int32_t dispid, std::span<Variant> args = {});

    virtual const DispatchTable& dispatchTable() const = 0;
    const QString& moduleName() const { return traits_.module; }

signals:
    void DrawStart();
    void DrawDone();
    void Resize();
    void PropertyChanged(const QString& name);

protected:
    // Called once by the control that owns the common properties.
    void bindCommon(const CommonProperties& common) { commonView_ = &common; }
    virtual CommonProperties& common() = 0;
    virtual const CommonProperties& common() const = 0;

    // Where a paint pass goes: the control's surface (its image), or a picture file,
    // which leaves the tooltips alone.
    enum class PaintTarget { Surface, File };
    // The one paint entry point of the screen, printing and picture files: clears the
    // canvas and paints the whole graph on it.
    virtual void paintGraph(Canvas& canvas, PaintTarget target);
    // Lets go of the print options (teardown).
    void releasePrintOptions();

    // The assignment rule: body (store and any extra step) and Refresh inside the
    // property's trap, then the change notice, which is sent even when the body failed.
    template <class F>
    void assign(const QString& name, F&& body, bool notify = true)
    {
        guard(moduleName(), name, [&] {
            body();
            Refresh();
        });
        if (notify)
            notifyChanged(name);
    }
    void notifyChanged(const QString& name);
    // A model event reaching the control: redraw when it asks for it, then the Qt
    // signal (emitSignal) and the host's event, all in the procedure's trap.
    template <class EmitSignal>
    void relayModelEvent(const QString& procedure, bool refresh, int32_t dispid, std::span<Variant> args,
                         EmitSignal emitSignal)
    {
        guard(moduleName(), procedure, [&] {
            if (refresh)
                Refresh();
            emitSignal();
            raiseEvent(dispid, args);
        });
    }
    // Whether relaying a model event could be seen at all: the redraw it asks for would
    // run, a late-bound host takes events, or something may be connected to its signal.
    // When not, the model may skip raising it: nothing would differ.
    // Inline: a host loading points asks once per point.
    bool modelEventHeard(bool refresh, const QMetaMethod& signal) const
    {
        if (refresh && !flags_.Terminating && (commonView_ ? commonView_->DoUpdate : common().DoUpdate))
            return true; // Refresh would draw
        if (sink_)
            return true;
        if (heardSignal_ == signal)
            return heardConnected_;
        return signalConnected(signal);
    }
    // Teardown: Terminating set while it runs (reset afterwards, also after a
    // failure), DoUpdate False, then the control's release of its model (clear the
    // top collection with its events suppressed, let go of the collections), then
    // the print options, all in the trap "UserControl_Terminate".
    template <class ReleaseModel>
    void tearDown(ReleaseModel releaseModel)
    {
        flags_.Terminating = true;
        ScopeExit reset([&] { flags_.Terminating = false; });
        guard(moduleName(), QStringLiteral("UserControl_Terminate"), [&] {
            setDoUpdate(false);
            releaseModel();
            releasePrintOptions();
        });
    }
    void clearImage();
    // The image at the control's size, its pixels left as they are.
    void fitImage();

    // The control's own click targets (a bar, a task), asked on a release after the
    // legend entries: raise the control's events and return true to end the release's
    // classification there, or false to go on with Click and MarginClick.
    virtual bool releaseOnElement(MouseArgs& args);
    // A double click: the control's own targets (BarDblClick); the frame raises nothing.
    virtual void doubleClicked();
    // After MouseMove was raised, with its arguments as the host left them.
    virtual void mouseMoved(const MouseArgs& args);
    // Filled by the control's drawing pass on the screen surface.
    DrawnAreas& drawnAreas() { return drawn_; }
    // The texts the screen's redraws keep for the next one.
    TextCache& textCache() { return texts_; }

    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void connectNotify(const QMetaMethod& signal) override;
    void disconnectNotify(const QMetaMethod& signal) override;

private:
    void handleResize();
    void timerTick();
    void classifyRelease(MouseArgs& args);
    // isSignalConnected, remembered until the next connect or disconnect: it locks, and
    // a host loading points asks once per point. A receiver destroyed without a
    // disconnect notice leaves a stale True, which only costs the quick path.
    bool signalConnected(const QMetaMethod& signal) const;

    ControlTraits traits_;
    // The derived control's common properties, read without a virtual call.
    const CommonProperties* commonView_ = nullptr;
    ControlFlags flags_;
    QImage image_;
    std::optional<QSize> printSurface_;
    std::unique_ptr<PrintSteps> printSteps_;
    AmbientHost* host_ = nullptr;
    mutable DefaultAmbientHost defaultHost_;
    std::unique_ptr<RedrawTimer> timer_;
    WholeSecondClock clock_ = systemWholeSecondClock;
    EventSinkFn sink_ = nullptr;
    void* sinkContext_ = nullptr;
    DrawnAreas drawn_;
    TextCache texts_;
    int32_t downX_ = 0, downY_ = 0;
    int32_t hoverX_ = 0, hoverY_ = 0;
    struct SignalState {
        QMetaMethod signal;
        bool connected;
    };
    mutable std::vector<SignalState> connected_;
    // The signal asked about last, and its answer (cleared with connected_).
    mutable QMetaMethod heardSignal_;
    mutable bool heardConnected_ = false;
};

} // namespace plotwell
