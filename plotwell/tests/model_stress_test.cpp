// Model stress: seeded random sequences of model changes, lookups, property
// sets, redraws and resizes, driven the way a late-bound host drives a control
// (by member name through the dispatch face), with the host keeping removed
// elements and with event handlers that change the model while it raises
// events, down to destroying the control. The model's invariants are checked
// after every step; run under the sanitizers, any use of freed memory fails.
//
// Each control is one row of kShapes: its ProgID, the names of its two model
// levels and their members, the arguments of their Add, its events and the
// properties to set. PLOTWELL_STRESS_STEPS and PLOTWELL_STRESS_SEEDS make
// longer runs.
#include "frame/dispatch_object.h"
#include "frame/plotwell_api.h"
#include "frame/variant.h"
#include "message_capture_fixture.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <random>

extern "C" {
PlotwellControl* plotwell_create(const char* progIdOrClassId, QWidget* parent);
void plotwell_destroy(PlotwellControl* control);
int32_t plotwell_advise(PlotwellControl* control, plotwell::EventSinkFn sink, void* context);
}

namespace plotwell::test {
namespace {

using Rng = std::mt19937;
using Args = std::vector<Variant>;

int Pick(Rng& rng, int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

// A value for a property: in range mostly, now and then one a setter refuses.
using ValueMaker = std::function<Variant(Rng&)>;

struct PropertySet {
    const char* name;
    ValueMaker value;
};

// One control's model as a host sees it: a top collection of elements, each
// with a child collection.
struct ModelShape {
    const char* progId;
    const char* topCollection; // control property, e.g. "Series"
    const char* children;      // element property, e.g. "Points"
    std::function<Args(Rng&, const QString& key)> addElement;
    std::function<Args(Rng&)> addChild;
    std::function<Variant(int32_t position)> childPosition; // the child collection's position type
    // The control's events for the two levels; a child event's first argument
    // is the position of the element it belongs to.
    int32_t evElementAdded, evElementRemoved, evChildAdded, evChildRemoved;
    std::vector<PropertySet> properties;
    // A control's own rule over its whole model, checked after each step
    // (empty for none); it calls through the face given.
    std::function<void(DispatchObject* control, DispatchObject* topCollection)> ownInvariant;
    // Whether adding a top element marks the model modified (the bar graph's does not).
    bool elementAddMarksDirty = true;
};

Variant Num(Rng& rng, double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); }

// A member read for the controls' own invariants: Count or a property.
Variant Read(DispatchObject* o, const char16_t* member, CallKind kind = CallKind::Get)
{
    Variant result;
    o->invoke(o->memberId(member), kind, {}, &result);
    return result;
}

int32_t CountOf(DispatchObject* collection)
{
    const Variant v = Read(collection, u"Count", CallKind::Method);
    return v.peek<int32_t>() ? *v.peek<int32_t>() : -1;
}

// The bar graph keeps as many point descriptions as its longest series has
// points, through every add, remove and clear.
void DescriptionsMatchLongestSeries(DispatchObject*, DispatchObject* series)
{
    const int32_t n = CountOf(series);
    int32_t longest = 0;
    for (int32_t i = 1; i <= n; ++i) {
        Variant args[] = {Variant(i)};
        Variant item;
        series->invoke(series->memberId(u"Item"), CallKind::Method, args, &item);
        ASSERT_TRUE(item.object()) << "no series at " << i;
        longest = std::max(longest, CountOf(Read(item.object().get(), u"Points").object().get()));
    }
    const Ref<DispatchObject> descriptions = Read(series, u"PointDescriptions").object();
    ASSERT_TRUE(descriptions);
    ASSERT_EQ(CountOf(descriptions.get()), longest);
}

const std::vector<ModelShape>& Shapes()
{
    static const std::vector<ModelShape> shapes = {
        {"Plotwell.LineGraph", "Series", "Points",
         [](Rng& rng, const QString& key) { return Args{key, Colour{uint32_t(Pick(rng, 0, 0xFFFFFF))}}; },
         [](Rng& rng) { return Args{Num(rng, -10, 110), Num(rng, -10, 110)}; },
         [](int32_t p) { return Variant(int16_t(std::clamp(p, -32768, 32767))); },
         4, 5, 6, 7,
         {{"DoUpdate", [](Rng& rng) { return Variant(Pick(rng, 0, 3) != 0); }},
          {"DrawWidth", [](Rng& rng) { return Variant(int32_t(Pick(rng, -1, 6))); }},
          {"IncrementHorz", [](Rng& rng) { return Pick(rng, 0, 9) ? Num(rng, 1, 50) : Variant(0.0); }},
          {"IncrementVert", [](Rng& rng) { return Pick(rng, 0, 9) ? Num(rng, 1, 50) : Variant(-1.0); }},
          {"MinX", [](Rng& rng) { return Num(rng, -50, 150); }},
          {"MaxY", [](Rng& rng) { return Num(rng, -50, 150); }},
          {"GridMode", [](Rng& rng) { return Variant(int32_t(Pick(rng, -1, 4))); }},
          {"ShowLegend", [](Rng& rng) { return Variant(Pick(rng, 0, 1) == 1); }},
          {"Showmarkers", [](Rng& rng) { return Variant(Pick(rng, 0, 1) == 1); }},
          {"FillGraph", [](Rng& rng) { return Variant(Pick(rng, 0, 1) == 1); }},
          {"DecimalPlacesY", [](Rng& rng) { return Variant(int32_t(Pick(rng, -1, 4))); }},
          {"GraphTitle", [](Rng& rng) { return Variant(QStringLiteral("Title %1").arg(Pick(rng, 0, 99))); }},
          {"Dirty", [](Rng& rng) { return Variant(Pick(rng, 0, 1) == 1); }}},
         {}},
        {"Plotwell.BarGraph", "Series", "Points",
         [](Rng& rng, const QString& key) {
             return Args{key, Colour{uint32_t(Pick(rng, 0, 0xFFFFFF))}, QStringLiteral("d%1").arg(Pick(rng, 0, 9))};
         },
         [](Rng& rng) { return Args{Num(rng, -20, 120)}; },
         [](int32_t p) { return Variant(int16_t(std::clamp(p, -32768, 32767))); },
         6, 7, 8, 9,
         {{"DoUpdate", [](Rng& rng) { return Variant(Pick(rng, 0, 3) != 0); }},
          {"MinY", [](Rng& rng) { return Num(rng, -50, 150); }},
          {"MaxY", [](Rng& rng) { return Num(rng, -50, 150); }},
          {"Interlace", [](Rng& rng) { return Variant(Pick(rng, 0, 1) == 1); }},
          {"Mode", [](Rng& rng) { return Variant(int32_t(Pick(rng, 0, 1))); }},
          {"ShowLegend", [](Rng& rng) { return Variant(Pick(rng, 0, 1) == 1); }},
          {"GraphTitle", [](Rng& rng) { return Variant(QStringLiteral("Title %1").arg(Pick(rng, 0, 99))); }},
          {"Dirty", [](Rng& rng) { return Variant(Pick(rng, 0, 1) == 1); }}},
         DescriptionsMatchLongestSeries,
         false},
        {"Plotwell.GanttGraph", "Resources", "Tasks",
         [](Rng& rng, const QString& key) { return Args{key, Colour{uint32_t(Pick(rng, 0, 0xFFFFFF))}}; },
         [](Rng& rng) {
             const double start = std::uniform_real_distribution<double>(-10, 90)(rng);
             return Args{Variant(start), Variant(start + Pick(rng, 0, 30)), QStringLiteral("task %1").arg(Pick(rng, 0, 9)),
                         QStringLiteral("c%1").arg(Pick(rng, 0, 3))};
         },
         [](int32_t p) { return Variant(int16_t(std::clamp(p, -32768, 32767))); },
         5, 6, 7, 8,
         {{"DoUpdate", [](Rng& rng) { return Variant(Pick(rng, 0, 3) != 0); }},
          {"MinX", [](Rng& rng) { return Num(rng, -50, 150); }},
          {"MaxX", [](Rng& rng) { return Num(rng, -50, 150); }},
          {"Mode", [](Rng& rng) { return Variant(int32_t(Pick(rng, 0, 1))); }},
          {"UseDescription", [](Rng& rng) { return Variant(Pick(rng, 0, 1) == 1); }},
          {"ShowLegend", [](Rng& rng) { return Variant(Pick(rng, 0, 1) == 1); }},
          {"GraphTitle", [](Rng& rng) { return Variant(QStringLiteral("Title %1").arg(Pick(rng, 0, 99))); }},
          {"Dirty", [](Rng& rng) { return Variant(Pick(rng, 0, 1) == 1); }}},
         {}},
    };
    return shapes;
}

// What a host's event handler does while the model raises an event.
enum class Handler {
    None,
    AddDuringClear,      // adds an element whenever one is removed during a Clear
    RemoveEventsElement, // removes the element whose event it receives
    ClearOnAdd,          // clears the collection when an element is added
    DestroyControl,      // destroys the control on the first model event
};

class ModelStress {
public:
    ModelStress(const ModelShape& shape, unsigned seed) : shape_(shape), rng_(seed) { create(); }
    ~ModelStress()
    {
        if (control_)
            plotwell_destroy(control_);
    }

    // What the run went through, for the log of a long run.
    std::string summary() const
    {
        return std::to_string(step_) + " steps, " + std::to_string(destroyed_) + " controls destroyed by handlers, " +
               std::to_string(handled_) + " events changed the model, " + std::to_string(boxes_.boxes.size()) +
               " refusals shown";
    }

    void run(int steps)
    {
        for (step_ = 0; step_ < steps; ++step_) {
            handler_ = Pick(rng_, 0, 9) == 0 ? Handler(Pick(rng_, 1, 4)) : Handler::None;
            const int before = alive() ? count(top()) : 0;
            const int expected = doStep();
            handler_ = Handler::None;
            if (!control_) {
                checkDetachedAfterDestroy();
                create();
                continue;
            }
            checkInvariants();
            if (expected != kUnknown && !interfered_) {
                ASSERT_EQ(count(top()), expected) << where() << " (count before " << before << ")";
            }
            if (::testing::Test::HasFatalFailure())
                return;
        }
        // Refusals come as invalid argument (5), overflow (6), a drawing's
        // division by zero (11), a missing object (91) or an invalid value
        // (380); anything else is a fault that an error box hid.
        for (const auto& e : boxes_.errors())
            EXPECT_TRUE(e.number == 5 || e.number == 6 || e.number == 11 || e.number == 91 || e.number == 380)
                << e.number << " " << e.module.toStdString() << "/" << e.procedure.toStdString() << ": "
                << e.description.toStdString();
    }

private:
    static constexpr int kUnknown = -1;

    std::string where() const { return "step " + std::to_string(step_) + ", " + lastOp_; }

    // --- Calls through the dispatch face -------------------------------------

    Variant call(DispatchObject* o, const char16_t* member, CallKind kind, Args args = {})
    {
        Variant result;
        const int32_t id = o->memberId(member);
        EXPECT_NE(id, kUnknownDispid) << QString::fromUtf16(member).toStdString();
        const InvokeStatus st = o->invoke(id, kind, args, &result);
        // ObjectGone is the answer of a face whose control was destroyed.
        EXPECT_TRUE(st == InvokeStatus::Ok || st == InvokeStatus::ObjectGone)
            << where() << ": " << QString::fromUtf16(member).toStdString() << " status " << int(st);
        return result;
    }
    Variant get(DispatchObject* o, const char16_t* m) { return call(o, m, CallKind::Get); }
    Variant method(DispatchObject* o, const char16_t* m, Args a = {}) { return call(o, m, CallKind::Method, std::move(a)); }
    int32_t count(DispatchObject* c)
    {
        const Variant v = method(c, u"Count");
        return v.peek<int32_t>() ? *v.peek<int32_t>() : 0;
    }
    int32_t index(DispatchObject* element)
    {
        const Variant v = get(element, u"Index");
        return v.peek<int32_t>() ? *v.peek<int32_t>() : -1;
    }
    static const char16_t* u16(const char* ascii)
    {
        static thread_local std::u16string buffers[4];
        static thread_local int next = 0;
        std::u16string& b = buffers[next++ % 4];
        b.assign(ascii, ascii + std::strlen(ascii));
        return b.c_str();
    }

    bool alive() const { return control_ != nullptr; }
    DispatchObject* top() { return topRef_.get(); }
    Ref<DispatchObject> children(DispatchObject* element) { return get(element, u16(shape_.children)).object(); }

    void create()
    {
        window_.resize(320, 240);
        control_ = plotwell_create(shape_.progId, &window_);
        ASSERT_NE(control_, nullptr);
        plotwell_advise(control_, &ModelStress::onEvent, this);
        control_->widget->resize(240, 180);
        topRef_ = get(control_->dispatch, u16(shape_.topCollection)).object();
        ASSERT_TRUE(topRef_);
    }

    // --- One random step; returns the top collection's expected count ---------

    int doStep()
    {
        interfered_ = false;
        DispatchObject* t = top();
        const int n = count(t);
        switch (Pick(rng_, 0, 13)) {
        case 0: case 1: { // add an element, keyed or not, sometimes a duplicate
            const QString key = Pick(rng_, 0, 5) == 0 ? QString() : QStringLiteral("s%1").arg(Pick(rng_, 0, 40));
            lastOp_ = "add element " + key.toStdString();
            const bool duplicate = method(t, u"Exists", {key}).toBoolUnchecked();
            call(control_->dispatch, u"Dirty", CallKind::Let, {false});
            const Variant e = method(t, u"Add", shape_.addElement(rng_, key));
            if (e.object()) {
                hold(e.object(), nullptr);
                if (alive() && shape_.elementAddMarksDirty) {
                    EXPECT_TRUE(get(control_->dispatch, u"Dirty").toBoolUnchecked()) << where() << ": an add left the model clean";
                }
            }
            EXPECT_EQ(bool(e.object()), !duplicate) << where();
            return duplicate ? n : n + 1;
        }
        case 2: case 3: case 4: { // add children to a random element
            if (n == 0)
                return n;
            const Ref<DispatchObject> e = method(t, u"Item", {int32_t(Pick(rng_, 1, n))}).object();
            const Ref<DispatchObject> kids = children(e.get());
            lastOp_ = "add children";
            for (int k = Pick(rng_, 1, 5); k > 0 && alive() && kids; --k) {
                const Variant c = method(kids.get(), u"Add", shape_.addChild(rng_));
                if (c.object() && Pick(rng_, 0, 3) == 0)
                    hold(c.object(), kids);
            }
            return kUnknown; // handlers may have changed the collection
        }
        case 5: { // remove an element, by position or by key; sometimes a bad one
            const int p = Pick(rng_, 0, n + 1);
            lastOp_ = "remove element " + std::to_string(p);
            method(t, u"Remove", {int32_t(p)});
            return p >= 1 && p <= n ? n - 1 : n;
        }
        case 6: { // remove children, sometimes at a position out of range
            if (n == 0)
                return n;
            const Ref<DispatchObject> kids = children(method(t, u"Item", {int32_t(Pick(rng_, 1, n))}).object().get());
            const int m = kids ? count(kids.get()) : 0;
            lastOp_ = "remove child";
            if (kids)
                method(kids.get(), u"Remove", {shape_.childPosition(Pick(rng_, 0, m + 1))});
            return kUnknown;
        }
        case 7: { // clear the whole model, or one element's children
            lastOp_ = "clear";
            if (Pick(rng_, 0, 2) == 0 || n == 0) {
                clearing_ = true;
                method(t, u"Clear");
                clearing_ = false;
                return 0;
            }
            const Ref<DispatchObject> kids = children(method(t, u"Item", {int32_t(Pick(rng_, 1, n))}).object().get());
            if (kids)
                method(kids.get(), u"Clear");
            return kUnknown;
        }
        case 8: { // lookups, also of what does not exist
            lastOp_ = "lookups";
            for (const Variant& k : {Variant(int32_t(Pick(rng_, -1, n + 1))), Variant(QStringLiteral("s%1").arg(Pick(rng_, 0, 40))),
                                     Variant(double(Pick(rng_, 0, 2 * n + 2)) / 2)}) {
                method(t, u"Item", {k});
                method(t, u"Index", {k});
                method(t, u"Exists", {k});
            }
            return n;
        }
        case 9: { // the host works with elements it kept, removed or not
            lastOp_ = "held elements";
            for (auto& h : held_) {
                index(h.element.get());
                if (h.owner) {
                    // A removed child keeps its values; its old collection may have no parent.
                    get(h.element.get(), u"Dirty");
                } else {
                    const Ref<DispatchObject> kids = children(h.element.get());
                    if (kids && Pick(rng_, 0, 3) == 0)
                        method(kids.get(), u"Add", shape_.addChild(rng_));
                }
                if (!alive())
                    break;
            }
            return kUnknown;
        }
        case 10: case 11: { // a property set, in range or not
            const PropertySet& p = shape_.properties[size_t(Pick(rng_, 0, int(shape_.properties.size()) - 1))];
            lastOp_ = std::string("set ") + p.name;
            call(control_->dispatch, u16(p.name), CallKind::Let, {p.value(rng_)});
            return n;
        }
        case 12: { // redraw
            lastOp_ = "refresh";
            method(control_->dispatch, u"Refresh");
            return n;
        }
        default: { // resize, down to nothing
            lastOp_ = "resize";
            control_->widget->resize(Pick(rng_, 0, 400), Pick(rng_, 0, 300));
            return n;
        }
        }
    }

    void hold(const Ref<DispatchObject>& element, const Ref<DispatchObject>& owner)
    {
        if (held_.size() >= 24)
            held_.erase(held_.begin() + Pick(rng_, 0, 23));
        held_.push_back({element, owner});
    }

    // --- Event handlers that change the model ------------------------------------

    static void onEvent(void* self, int32_t dispid, Variant* args, int32_t argc)
    {
        static_cast<ModelStress*>(self)->handle(dispid, args, argc);
    }

    void handle(int32_t dispid, Variant* args, int32_t argc)
    {
        if (!alive() || inHandler_)
            return;
        const bool modelEvent = dispid == shape_.evElementAdded || dispid == shape_.evElementRemoved ||
                                dispid == shape_.evChildAdded || dispid == shape_.evChildRemoved;
        if (!modelEvent || handler_ == Handler::None)
            return;
        inHandler_ = true;
        interfered_ = true;
        ++handled_;
        switch (handler_) {
        case Handler::AddDuringClear:
            if (clearing_ && dispid == shape_.evElementRemoved)
                method(top(), u"Add", shape_.addElement(rng_, QStringLiteral("late%1").arg(lateAdds_++)));
            break;
        case Handler::RemoveEventsElement:
            if (dispid != shape_.evElementRemoved && argc >= 1 && args[0].peek<int32_t>())
                method(top(), u"Remove", {*args[0].peek<int32_t>()});
            break;
        case Handler::ClearOnAdd:
            if (dispid == shape_.evElementAdded)
                method(top(), u"Clear");
            break;
        case Handler::DestroyControl:
            plotwell_destroy(control_);
            control_ = nullptr;
            ++destroyed_;
            break;
        case Handler::None:
            break;
        }
        inHandler_ = false;
    }

    // --- Invariants ----------------------------------------------------------------

    // Positions and identities agree in both levels; every kept element either
    // stands where its Index says or reports 0; Dirty cleared reads False.
    void checkInvariants()
    {
        DispatchObject* t = top();
        const int n = count(t);
        ASSERT_GE(n, 0) << where();
        for (int i = 1; i <= n; ++i) {
            const Ref<DispatchObject> e = method(t, u"Item", {int32_t(i)}).object();
            ASSERT_TRUE(e) << where() << ": no element at " << i << " of " << n;
            ASSERT_EQ(index(e.get()), i) << where();
            const Ref<DispatchObject> kids = children(e.get());
            ASSERT_TRUE(kids) << where();
            const int m = count(kids.get());
            for (int j : {1, m / 2, m}) {
                if (j < 1 || j > m)
                    continue;
                const Ref<DispatchObject> c = method(kids.get(), u"Item", {shape_.childPosition(j)}).object();
                ASSERT_TRUE(c) << where() << ": no child at " << j << " of " << m;
                ASSERT_EQ(index(c.get()), j) << where();
            }
        }
        for (const auto& h : held_) {
            const int32_t at = index(h.element.get());
            DispatchObject* owner = h.owner ? h.owner.get() : t;
            if (at == 0)
                continue;
            ASSERT_GT(at, 0) << where();
            const Variant position = h.owner ? shape_.childPosition(at) : Variant(at);
            ASSERT_EQ(method(owner, u"Item", {position}).object().get(), h.element.get())
                << where() << ": a kept element's Index " << at << " is not its position";
        }
        if (shape_.ownInvariant)
            shape_.ownInvariant(control_->dispatch, t);
        if (Pick(rng_, 0, 4) == 0) {
            call(control_->dispatch, u"Dirty", CallKind::Let, {false});
            ASSERT_FALSE(get(control_->dispatch, u"Dirty").toBoolUnchecked()) << where();
        }
    }

    // After the control is gone, what the host still holds answers without harm:
    // its elements were detached by the teardown.
    void checkDetachedAfterDestroy()
    {
        for (const auto& h : held_) {
            if (!h.owner) {
                ASSERT_EQ(index(h.element.get()), 0) << where() << ": an element outlived its control attached";
            }
        }
        count(top());
        held_.clear();
        topRef_ = {};
    }

    struct Held {
        Ref<DispatchObject> element;
        Ref<DispatchObject> owner; // the child collection it was added to; null for a top element
    };

    const ModelShape& shape_;
    Rng rng_;
    QWidget window_;
    MessageCapture boxes_; // the error boxes that refusals raise are expected
    PlotwellControl* control_ = nullptr;
    Ref<DispatchObject> topRef_;
    std::vector<Held> held_;
    Handler handler_ = Handler::None;
    bool clearing_ = false, inHandler_ = false, interfered_ = false;
    int lateAdds_ = 0;
    int step_ = 0;
    int destroyed_ = 0, handled_ = 0;
    std::string lastOp_;
};

int EnvOr(const char* name, int fallback)
{
    const QByteArray v = qgetenv(name);
    return v.isEmpty() ? fallback : v.toInt();
}

TEST(ModelStress, RandomHostsKeepTheModelSound)
{
    const int steps = EnvOr("PLOTWELL_STRESS_STEPS", 400);
    const int seeds = EnvOr("PLOTWELL_STRESS_SEEDS", 3);
    for (const ModelShape& shape : Shapes()) {
        for (int seed = 1; seed <= seeds; ++seed) {
            SCOPED_TRACE(std::string(shape.progId) + " seed " + std::to_string(seed));
            ModelStress stress(shape, unsigned(seed));
            stress.run(steps);
            std::printf("%s seed %d: %s\n", shape.progId, seed, stress.summary().c_str());
            if (HasFatalFailure())
                return;
        }
    }
}

} // namespace
} // namespace plotwell::test
