/*
 * Implements the shared skeleton of the graph controls. Each common-property setter goes through
 * assign, which stores the value and calls Refresh inside the property's guard, then notifies the
 * ambient host and emits PropertyChanged. Refresh paints the whole graph into the persistent
 * image_ through paintGraph, and paintEvent only blits that image. A resize blanks the image,
 * raises Resize, stamps ResizeTime and starts the redraw timer, whose tick performs the deferred
 * Refresh. Printing and picture export are forwarded to PrintSteps, which can swap the surface
 * size through setPrintSurface.
 */
#include "control_base.h"

#include "about_box.h"
#include "canvas_image.h"
#include "color_value.h"
#include "print/print_picture.h"
#include "print_steps.h"
#include "unicode.h"

#include <algorithm>
#include <QGuiApplication>
#include <QMetaMethod>
#include <QPainter>
#include <QResizeEvent>

namespace plotwell {

ControlBase::ControlBase(ControlTraits traits, QWidget* parent)
    : QWidget(parent), traits_(std::move(traits)), printSteps_(std::make_unique<PrintSteps>(*this))
{
    // Going through setRedrawTimer wires the tick callback; printSteps_ is already built by the
    // initializer list at this point.
    setRedrawTimer(std::make_unique<QtRedrawTimer>(traits_.redrawIntervalMs));
    // Every paintEvent covers the widget with either the image or a fill, so Qt need not erase the
    // background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

ControlBase::~ControlBase() = default;

void ControlBase::setRedrawTimer(std::unique_ptr<RedrawTimer> timer)
{
    timer_ = std::move(timer);
    // The callback captures this; timer_ owns the timer, so it is destroyed with the control.
    timer_->setOnTick([this] { timerTick(); });
}

void ControlBase::setAmbientHost(AmbientHost* host)
{
    // Storing null makes ambientHost() fall back to defaultHost_.
    host_ = host;
}

bool ControlBase::designMode() const
{
    const std::optional<bool> mode = ambientHost().userMode();
    // An empty optional, from a host that cannot tell its mode, counts as not design mode; only an
    // explicit false user mode gives true.
    return mode.has_value() && !*mode;
}

void ControlBase::notifyChanged(const QString& name)
{
    try {
        ambientHost().propertyChanged(name);
    } catch (...) {
        // A host that fails to take the notice does not undo the change.
    }
    emit PropertyChanged(name);
}

void ControlBase::setBackColor(Colour c)
{
    // The background colour of the surface: setting it clears the surface.
    assign(QStringLiteral("BackColor"), [&] {
        common().BackColor = c;
        // The image is refitted and filled with the newly stored colour before assign's Refresh
        // paints on it.
        clearImage();
    });
}

void ControlBase::setTextColor(Colour c)
{
    assign(QStringLiteral("TextColor"), [&] { common().TextColor = c; });
}

void ControlBase::setGridColor(Colour c)
{
    assign(QStringLiteral("GridColor"), [&] { common().GridColor = c; });
}

void ControlBase::setGridMode(int32_t mode)
{
    assign(QStringLiteral("GridMode"), [&] { common().GridMode = mode; });
}

void ControlBase::setBorderStyle(int32_t style)
{
    // false: BorderStyle skips the change notice that every other setter sends.
    assign(QStringLiteral("BorderStyle"), [&] { common().BorderStyle = style; }, false);
}

void ControlBase::setFont(const QFont& font)
{
    assign(QStringLiteral("Font"), [&] {
        common().Font = font;
        // Keeps the QWidget's own font in step with the stored property.
        QWidget::setFont(font);
    });
}

void ControlBase::setGraphTitle(const QString& title)
{
    assign(QStringLiteral("GraphTitle"), [&] { common().GraphTitle = title; });
}

void ControlBase::setXAxisName(const QString& name)
{
    assign(QStringLiteral("XAxisName"), [&] { common().XAxisName = name; });
}

void ControlBase::setShowLegend(bool show)
{
    assign(QStringLiteral("ShowLegend"), [&] { common().ShowLegend = show; });
}

void ControlBase::setPicture(const QImage& picture)
{
    assign(QStringLiteral("Picture"), [&] { common().Picture = picture; });
}

void ControlBase::setPictureDisplay(int32_t mode)
{
    assign(QStringLiteral("PictureDisplay"),
           [&] { common().PictureDisplay = mode >= pdcNone && mode <= pdcStretch ? mode : pdcNone; });
}

void ControlBase::setUseUnicode(bool use)
{
    // Not routed through assign, because the notice goes out under "UseUnicode [Let]" and
    // CheckUnicode must run before Refresh.
    guard(moduleName(), QStringLiteral("UseUnicode"), [&] {
        // AND'ed with the flag as it was before this check: the first True in a
        // process where no check has run yet is stored as False.
        common().UseUnicode = use && UnicodeAvailable();
        CheckUnicode();
        Refresh();
    });
    notifyChanged(QStringLiteral("UseUnicode [Let]"));
}

void ControlBase::setDoUpdate(bool update)
{
    guard(moduleName(), QStringLiteral("DoUpdate"), [&] {
        common().DoUpdate = update;
        // Redraw only on a false-to-true edge: with LastDoUpdate false, true redraws; a second
        // true does not; false never draws, since Refresh returns early then.
        const bool redraw = update && !flags_.LastDoUpdate;
        flags_.LastDoUpdate = update;
        if (redraw)
            Refresh();
    });
    notifyChanged(QStringLiteral("DoUpdate"));
}

void ControlBase::fitImage()
{
    // The image is kept at least 1x1, so a zero-sized widget still gets a non-null image.
    const QSize want = surfaceSize().expandedTo(QSize(1, 1));
    // An equal size keeps the existing image and its pixels.
    if (image_.size() != want)
        image_ = QImage(want, QImage::Format_RGB32);
}

void ControlBase::paintGraph(Canvas& canvas, PaintTarget)
{
    // The base pass only clears to BackColor; derived controls override it to paint their graph.
    canvas.setBackColor(common().BackColor.value);
    canvas.clear();
}

void ControlBase::clearImage()
{
    fitImage();
    image_.fill(colorFromValue(common().BackColor.value, palette()));
}

void ControlBase::Refresh()
{
    // During teardown or with DoUpdate false nothing is drawn, and neither DrawStart nor DrawDone
    // is raised.
    if (flags_.Terminating || !common().DoUpdate)
        return;
    flags_.Drawing = true;
    // A print pass raises no start or done event, so the host sees only screen redraws.
    if (!flags_.Printing) {
        emit DrawStart();
        raiseEvent(traits_.drawStartId);
    }
    // The override cursor needs a QGuiApplication; under a plain QCoreApplication the cursor steps
    // are skipped.
    const bool cursor = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
    if (cursor)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    guard(moduleName(), QStringLiteral("Refresh"), [&] {
        timer_->stop(); // this redraw replaces a pending deferred one
        fitImage();
        CanvasImage canvas(image_, palette(), &textCache());
        paintGraph(canvas, PaintTarget::Surface);
    });
    // Schedules paintEvent to blit the freshly painted image.
    update();
    if (cursor)
        QGuiApplication::restoreOverrideCursor();
    if (!flags_.Printing) {
        emit DrawDone();
        raiseEvent(traits_.drawDoneId);
    }
    flags_.Drawing = false;
}

void ControlBase::AboutBox()
{
    guard(moduleName(), QStringLiteral("AboutBox"), [&] { showAboutBox(this); });
}

void ControlBase::AmbientChanged(const QString& name)
{
    guard(moduleName(), QStringLiteral("UserControl_AmbientChanged"), [&] {
        // Every ambient change redraws except UIDead, compared without regard to case.
        if (name.compare(QLatin1String("UIDead"), Qt::CaseInsensitive) != 0)
            Refresh();
    });
}

void ControlBase::setEventSink(EventSinkFn sink, void* context)
{
    sink_ = sink;
    sinkContext_ = context;
}

bool ControlBase::signalConnected(const QMetaMethod& signal) const
{
    bool connected = false;
    // The first query for a signal calls isSignalConnected and records the answer; later queries
    // take it from connected_.
    const auto it = std::find_if(connected_.begin(), connected_.end(), [&](const SignalState& s) { return s.signal == signal; });
    if (it != connected_.end()) {
        connected = it->connected;
    } else {
        connected = isSignalConnected(signal);
        connected_.push_back({signal, connected});
    }
    // Remembers the last query so modelEventHeard can answer a repeat without the search.
    heardSignal_ = signal;
    heardConnected_ = connected;
    return connected;
}

void ControlBase::connectNotify(const QMetaMethod& signal)
{
    QWidget::connectNotify(signal);
    // Any connect or disconnect drops every cached answer and the last-query shortcut, so the next
    // query asks Qt again.
    connected_.clear();
    heardSignal_ = QMetaMethod();
}

void ControlBase::disconnectNotify(const QMetaMethod& signal)
{
    QWidget::disconnectNotify(signal);
    connected_.clear();
    heardSignal_ = QMetaMethod();
}

void ControlBase::raiseEvent(int32_t dispid, std::span<Variant> args)
{
    // Nothing is sent without a sink or for kNoEvent; args go by pointer, so the sink may change
    // them in place.
    if (sink_ && dispid != kNoEvent)
        sink_(sinkContext_, dispid, args.data(), static_cast<int32_t>(args.size()));
}

void ControlBase::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    handleResize();
}

void ControlBase::handleResize()
{
    // Each step is tried on its own; a failing step does not stop the others.
    auto step = [](auto&& f) {
        try {
            f();
        } catch (...) {
        }
    };
    // Re-entry guard: a resize set off from within this handling is ignored.
    if (flags_.InResize)
        return;
    flags_.InResize = true;
    // Left set here; timerTick clears it after the deferred Refresh, so Drawing marks a pending
    // redraw.
    step([&] { flags_.Drawing = true; });
    step([&] {
        // The surface shows blank BackColor at the new size until the deferred redraw runs.
        clearImage();
        update();
    });
    step([&] {
        emit Resize();
        raiseEvent(traits_.resizeId);
    });
    // timerTick compares the clock against this stamp to hold the redraw back.
    step([&] { flags_.ResizeTime = clock_(); });
    step([&] { timer_->start(); });
    flags_.InResize = false;
}

void ControlBase::timerTick()
{
    guard(moduleName(), traits_.timerProcedure, [&] {
        // With a whole-second clock this holds the redraw off until the clock's second
        // has changed since the last resize; in a designer the first tick redraws.
        if (ambientHost().userMode().value_or(true)) {
            if ((clock_().days - flags_.ResizeTime.days) * 1000000.0 < 1.0)
                return;
        }
        // Ticks that return early leave the timer running, so a later tick tries again.
        timer_->stop();
        flags_.Drawing = true;
        Refresh();
        flags_.Drawing = false;
    });
}

void ControlBase::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (printSurface_) // the surface is hidden while sized for printing
        p.fillRect(rect(), palette().window());
    else if (!image_.isNull())
        p.drawImage(0, 0, image_);
}

Ref<PrintOptions> ControlBase::PrintOptions()
{
    return printSteps_->PrintOptions();
}

void ControlBase::releasePrintOptions()
{
    printSteps_->releaseOptions();
}

bool ControlBase::GoPrint(bool silentMode)
{
    return printSteps_->GoPrint(silentMode);
}

bool ControlBase::GoPreview()
{
    return printSteps_->GoPreview();
}

void ControlBase::SavePicture(const QString& fileName)
{
    printSteps_->SavePicture(fileName);
}

void ControlBase::Resize4Print(bool print, plotwell::PrintOptions& options)
{
    printSteps_->Resize4Print(print, options);
}

QSize ControlBase::surfaceSize() const
{
    // While a print surface is set, its page size replaces the widget's size for fitImage and
    // painting.
    return printSurface_ ? *printSurface_ : size();
}

void ControlBase::setPrintSurface(std::optional<QSize> pages)
{
    printSurface_ = pages;
    // Repaints so the surface switches between hidden and showing the image.
    update();
}

PrintPicture ControlBase::printPicture()
{
    PrintPicture picture{image_, {}};
    // paint replays paintGraph onto the caller's painter at the image's size and captures this, so
    // it may only run while the control lives.
    picture.paint = [this, size = image_.size()](QPainter& painter) {
        CanvasImage canvas(painter, size, palette());
        paintGraph(canvas, PaintTarget::File);
    };
    return picture;
}

} // namespace plotwell
