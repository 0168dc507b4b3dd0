// A host that links nothing of the library: it loads libplotwell with QLibrary and
// drives a GanttGraph through plotwell_api.h alone, by ProgID, class identifier
// and DISPID, with the events arriving at its sink.
#include "frame/plotwell_api.h"
#include "message_capture_fixture.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>

namespace plotwell::test {
namespace {

// Both add k to a fixed base. P builds the ids read or written with get and let, and M builds
// those called with method.
constexpr int32_t P(int32_t k) { return 0x68030000 + k; }
constexpr int32_t M(int32_t k) { return 0x60030000 + k; }

// DISPIDs as a host knows them from the type library.
enum : int32_t {
    // Ids are only unique per object: P(0) is Tasks on a resource, NewIndex on a task collection
    // and Text on a label, and M(0) is Add or Count depending on the object asked. The negative
    // ids are fixed numbers, not built with P or M.
    idResources = P(24), idCategories = P(22), idAxisLabels = P(21), idDateMode = P(18), idUseDescription = P(15),
    idMinX = P(10), idMaxX = P(9), idDoUpdate = P(5), idImage = P(12), idGraphTitle = P(1),
    idSetMinMaxDate = M(31), idSetMinMaxX = M(35), idRefresh = -550, idBorderStyle = -503,
    idItem = 0, idColAdd = M(0), idRsrcTasks = P(0), idTaskNewIndex = P(0),
    idTaskDescription = P(7), idTextCount = M(0), idTextText = P(0),
    evDrawStart = 2, evResourceAdded = 5, evTaskAdded = 7,
};

class GanttHost : public ::testing::Test {
protected:
    // Runs once per suite. It loads the library from the test binary's directory and resolves all
    // six entry points, and the suite fails if any is missing.
    static void SetUpTestSuite()
    {
        library = new QLibrary(QCoreApplication::applicationDirPath() + QStringLiteral("/libplotwell.so"));
        ASSERT_TRUE(library->load()) << library->errorString().toStdString();
        create = reinterpret_cast<PlotwellCreateFn>(library->resolve(PLOTWELL_CREATE));
        destroy = reinterpret_cast<PlotwellDestroyFn>(library->resolve(PLOTWELL_DESTROY));
        classes = reinterpret_cast<PlotwellClassesFn>(library->resolve(PLOTWELL_CLASSES));
        advise = reinterpret_cast<PlotwellAdviseFn>(library->resolve(PLOTWELL_ADVISE));
        readProps = reinterpret_cast<PlotwellReadPropertiesFn>(library->resolve(PLOTWELL_READ_PROPERTIES));
        writeProps = reinterpret_cast<PlotwellWritePropertiesFn>(library->resolve(PLOTWELL_WRITE_PROPERTIES));
        ASSERT_TRUE(create && destroy && classes && advise && readProps && writeProps);
    }
    static void TearDownTestSuite()
    {
        delete library; // does not unload
        library = nullptr;
    }

    void SetUp() override
    {
        // Each test gets a fresh control parented to window, sized 400x260 through its widget.
        // advise returning 0 means onEvent now receives its events with this as self.
        control = create("Plotwell.GanttGraph", &window);
        ASSERT_NE(control, nullptr);
        control->widget->resize(400, 260);
        ASSERT_EQ(advise(control, &GanttHost::onEvent, this), 0);
    }
    void TearDown() override
    {
        // create may have failed, leaving control null.
        if (control)
            destroy(control);
    }

    static void onEvent(void* self, int32_t dispid, Variant* args, int32_t argc)
    {
        static_cast<GanttHost*>(self)->events.push_back({dispid, std::vector<Variant>(args, args + argc)});
    }

    // Every call must return Ok, and a failure names the DISPID. get, let and method differ only
    // in CallKind, and let passes its value as the one argument.
    static Variant call(DispatchObject* o, int32_t id, CallKind kind, std::vector<Variant> args = {})
    {
        Variant result;
        EXPECT_EQ(o->invoke(id, kind, args, &result), InvokeStatus::Ok) << "DISPID " << id;
        return result;
    }
    static Variant get(DispatchObject* o, int32_t id, std::vector<Variant> args = {})
    {
        return call(o, id, CallKind::Get, std::move(args));
    }
    static void let(DispatchObject* o, int32_t id, Variant v) { call(o, id, CallKind::Let, {std::move(v)}); }
    static Variant method(DispatchObject* o, int32_t id, std::vector<Variant> args = {})
    {
        return call(o, id, CallKind::Method, std::move(args));
    }
    int count(int32_t dispid) const
    {
        return int(std::count_if(events.begin(), events.end(), [&](auto& e) { return e.first == dispid; }));
    }

    // Shared by every test in the suite and set once in SetUpTestSuite.
    static inline QLibrary* library = nullptr;
    static inline PlotwellCreateFn create = nullptr;
    static inline PlotwellDestroyFn destroy = nullptr;
    static inline PlotwellClassesFn classes = nullptr;
    static inline PlotwellAdviseFn advise = nullptr;
    static inline PlotwellReadPropertiesFn readProps = nullptr;
    static inline PlotwellWritePropertiesFn writeProps = nullptr;

    // Declared first so it is destroyed last and still captures boxes raised while the other
    // members are torn down.
    MessageCapture boxes;
    QWidget window;
    PlotwellControl* control = nullptr;
    std::vector<std::pair<int32_t, std::vector<Variant>>> events;
};

// The class list is searched by ProgID. create then accepts the braced identifier, the bare
// lower-case one and the lower-case ProgID alike, and memberId maps a name to the same DISPID the
// type library gives.
TEST_F(GanttHost, CreatedByProgIdOrClassIdentifier)
{
    const PlotwellClassList* list = classes();
    const auto* end = list->classes + list->count;
    const auto* gantt = std::find_if(list->classes, end, [](const PlotwellClassInfo& c) {
        return qstrcmp(c.progId, "Plotwell.GanttGraph") == 0;
    });
    ASSERT_NE(gantt, end);
    EXPECT_STREQ(gantt->classId, "{5E5C7530-E101-11D2-9118-00A0241E587F}");
    for (const char* name : {"{5E5C7530-E101-11D2-9118-00A0241E587F}", "5e5c7530-e101-11d2-9118-00a0241e587f",
                             "plotwell.ganttgraph"}) {
        PlotwellControl* c = create(name, &window);
        ASSERT_NE(c, nullptr) << name;
        EXPECT_EQ(c->dispatch->className(), QStringLiteral("GanttGraph"));
        EXPECT_EQ(c->dispatch->memberId(u"SetMinMaxDate"), idSetMinMaxDate);
        destroy(c);
    }
}

TEST_F(GanttHost, ADateChartBuiltByDispid)
{
    DispatchObject* g = control->dispatch;
    // With DoUpdate false no DrawStart is sent until it is set back to true.
    let(g, idDoUpdate, false);
    let(g, idDateMode, true);
    // The two dates are 14 days apart, and in date mode the axis reads back as 1 to 15, that is 1
    // + 14.
    method(g, idSetMinMaxDate, {Date{36951}, Date{36965}});
    EXPECT_EQ(get(g, idMinX), Variant(1.0));
    EXPECT_EQ(get(g, idMaxX), Variant(15.0));

    DispatchObject* resources = get(g, idResources).object().get();
    // Add returns the new resource object, which the next line needs to reach its Tasks.
    const Variant pump = method(resources, idColAdd, {QStringLiteral("Pump"), Colour{0x000000FF}});
    ASSERT_TRUE(pump.object());
    DispatchObject* tasks = get(pump.object().get(), idRsrcTasks).object().get();
    // Start 3, end 5, description "Filter" and category "late". The category is added only below
    // and spelled "LATE", yet the drawing uses its colour.
    method(tasks, idColAdd, {3.0, 5.0, QStringLiteral("Filter"), QStringLiteral("late")});
    EXPECT_EQ(get(tasks, idTaskNewIndex), Variant(int32_t{1}));
    DispatchObject* categories = get(g, idCategories).object().get();
    method(categories, idColAdd, {QStringLiteral("LATE"), Colour{0x0000FF00}});
    EXPECT_EQ(count(evDrawStart), 0);
    EXPECT_EQ(count(evResourceAdded), 1);
    ASSERT_EQ(count(evTaskAdded), 1);
    // TaskAdded carries the resource index and the task index, both 1 here.
    EXPECT_EQ(events.back().second, (std::vector<Variant>{Variant(int32_t{1}), Variant(int32_t{1})}));

    // Turning DoUpdate back on draws exactly once.
    let(g, idDoUpdate, true);
    EXPECT_EQ(count(evDrawStart), 1);
    // The task is drawn in its category's colour, not its resource's.
    const QImage image = get(g, idImage).peek<QImage>()->convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(image.size(), QSize(400, 260));
    int green = 0, red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            green += image.pixel(x, y) == qRgb(0, 255, 0);
            red += image.pixel(x, y) == qRgb(255, 0, 0);
        }
    // Over 100 green pixels show the bar was drawn in the category's colour, and no red pixels
    // show the resource's colour was not used.
    EXPECT_GT(green, 100);
    EXPECT_EQ(red, 0);
    const Variant task = method(tasks, idItem, {int16_t{1}});
    EXPECT_EQ(get(task.object().get(), idTaskDescription), Variant(QStringLiteral("Filter")));

    // Equal bounds are rejected with error 380 shown as a box under SetMinMaxX, while invoke still
    // returns Ok, since call expects it.
    method(g, idSetMinMaxX, {int32_t{5}, int32_t{5}});
    ASSERT_EQ(boxes.errors().size(), 1u);
    EXPECT_EQ(boxes.errors()[0].number, 380);
    EXPECT_EQ(boxes.errors()[0].procedure, QStringLiteral("SetMinMaxX"));
}

TEST_F(GanttHost, AxisTextsAndStoredDesign)
{
    DispatchObject* g = control->dispatch;
    DispatchObject* labels = get(g, idAxisLabels).object().get();
    // The axis label collection starts with 10 texts.
    EXPECT_EQ(method(labels, idTextCount), Variant(int32_t{10}));
    let(method(labels, idItem, {int16_t{1}}).object().get(), idTextText, QStringLiteral("start"));
    let(g, idGraphTitle, QStringLiteral("Maintenance"));
    let(g, idUseDescription, false);

    // The temporary directory and the written file are removed when dir leaves scope.
    QTemporaryDir dir;
    const QByteArray path = dir.filePath(QStringLiteral("gantt.txt")).toUtf8();
    // Both calls return 0 on success. The second control starts fresh, so its values can come only
    // from the file.
    ASSERT_EQ(writeProps(control, path.constData()), 0);
    PlotwellControl* other = create("Plotwell.GanttGraph", &window);
    ASSERT_EQ(readProps(other, path.constData()), 0);
    EXPECT_EQ(get(other->dispatch, idGraphTitle), Variant(QStringLiteral("Maintenance")));
    EXPECT_EQ(get(other->dispatch, idUseDescription), Variant(false));
    // BorderStyle, never set in this test, reads 1 after the reload.
    EXPECT_EQ(get(other->dispatch, idBorderStyle), Variant(int32_t{1}));
    // TearDown destroys only control, so this second one is released here.
    destroy(other);
}

} // namespace
} // namespace plotwell::test
