// ControlBase: the skeleton every graph control is built on: the common properties
// and their assignment rule (store, redraw, change notice), the redraw protocol
// (DoUpdate, Refresh with DrawStart/DrawDone, the persistent image), the deferred
// redraw after a resize, the ambient host, the event sink and the about box.
#pragma once

#include "ambient_host.h"
#include "common_properties.h"
#include "dispatch_object.h"
#include "guard.h"
#include "print/print_options.h"
#include "redraw_timer.h"

#include <QWidget>

#include <memory>
#include <optional>
#include <span>

namespace plotwell {

class Canvas;
class PrintSteps;
class PropertyBag;
struct DispatchTable;
struct PrintPicture;

// What differs between the controls in the skeleton.
struct ControlTraits {
    QString module;          // error-box module, e.g. "LineGraph"
    int redrawIntervalMs;    // the deferred-redraw timer's interval
    QString timerProcedure;  // error-box label of its tick, e.g. "Timer1_Timer"
    int32_t drawStartId, drawDoneId, resizeId; // event DISPIDs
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
    virtual void ReadProperties(const PropertyBag& bag) = 0;
    virtual void WriteProperties(PropertyBag& bag) = 0;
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
    void clearImage();
    // The image at the control's size, its pixels left as they are.
    void fitImage();

    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void handleResize();
    void timerTick();

    ControlTraits traits_;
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
};

} // namespace plotwell
