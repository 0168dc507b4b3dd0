// A host that loads libplotwell at run time, creates the bar graph by ProgID or by
// class identifier and drives it only by DISPID through plotwell_api.h.
#include "frame/plotwell_api.h"
#include "message_capture_fixture.h"

#include <QCoreApplication>
#include <QImage>
#include <QLibrary>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>

namespace plotwell::test {
namespace {

// DISPIDs as a host knows them.
enum : int32_t {
    // Values a host hard-codes; idDoUpdate equals idPtValue and idPointDescriptions equals
    // idPtIndex, since each is asked of a different object (graph, point, series collection).
    idSeries = 1745027091, idDoUpdate = 1745027076, idMinY = 1745027081, idMaxY = 1745027080,
    idInterlace = 1745027084, idMode = 1745027085, idImage = 1745027086, idDirty = 1745027087,
    idSetMinMaxY = 1610809372, idRefresh = -550, idBackColor = -501,
    idColAdd = 1610809357, idColCount = 1610809359, idColMaxValue = 1610809354, idColRemove = 1610809361,
    idPointDescriptions = 1745027078, idItem = 0,
    idSerPoints = 1745027074, idSerDescription = 1745027077,
    idPtsAdd = 1610809349, idPtsCount = 1610809351, idPtValue = 1745027076, idPtIndex = 1745027078,
    idMpCount = 1610809348, idMpDescription = 1745027073,
    evDrawDone = 2, evDrawStart = 3, evInterlaceChange = 5, evSeriesAdded = 6, evPointAdded = 8, evSeriesRemoved = 7,
};

class BarHost : public ::testing::Test {
protected:
    // Loads the library once for the whole suite; a failed load or a missing entry point fails
    // setup and reports the loader's error.
    static void SetUpTestSuite()
    {
        // Looked for beside the test executable, so the library must be built into the same
        // directory.
        library = new QLibrary(QCoreApplication::applicationDirPath() + QStringLiteral("/libplotwell.so"));
        ASSERT_TRUE(library->load()) << library->errorString().toStdString();
        create = reinterpret_cast<PlotwellCreateFn>(library->resolve(PLOTWELL_CREATE));
        destroy = reinterpret_cast<PlotwellDestroyFn>(library->resolve(PLOTWELL_DESTROY));
        classes = reinterpret_cast<PlotwellClassesFn>(library->resolve(PLOTWELL_CLASSES));
        advise = reinterpret_cast<PlotwellAdviseFn>(library->resolve(PLOTWELL_ADVISE));
        ASSERT_TRUE(create && destroy && classes && advise);
    }
    static void TearDownTestSuite()
    {
        delete library;
        library = nullptr;
    }
    // Only the control stored in control is destroyed here; CreatedByProgIdAndByClassIdentifier
    // destroys its own.
    void TearDown() override
    {
        if (control)
            destroy(control);
    }

    // Sink given to advise with this fixture as self; the arguments are copied so they outlive the
    // call.
    static void onEvent(void* self, int32_t dispid, Variant* args, int32_t argc)
    {
        static_cast<BarHost*>(self)->events.push_back({dispid, std::vector<Variant>(args, args + argc)});
    }
    static Variant call(DispatchObject* o, int32_t id, CallKind kind, std::vector<Variant> args = {})
    {
        Variant result;
        // Any status but Ok fails the check with the DISPID named, and the default Variant is
        // still returned so the test goes on.
        EXPECT_EQ(o->invoke(id, kind, args, &result), InvokeStatus::Ok) << "DISPID " << id;
        return result;
    }
    static Variant get(DispatchObject* o, int32_t id, std::vector<Variant> args = {})
    {
        return call(o, id, CallKind::Get, std::move(args));
    }
    static void let(DispatchObject* o, int32_t id, Variant v) { call(o, id, CallKind::Let, {std::move(v)}); }
    static DispatchObject* obj(const Variant& v) { return v.object().get(); }
    int count(int32_t dispid) const
    {
        // How many events with this DISPID the sink has received so far.
        return int(std::count_if(events.begin(), events.end(), [&](auto& e) { return e.first == dispid; }));
    }

    static inline QLibrary* library = nullptr;
    static inline PlotwellCreateFn create = nullptr;
    static inline PlotwellDestroyFn destroy = nullptr;
    static inline PlotwellClassesFn classes = nullptr;
    static inline PlotwellAdviseFn advise = nullptr;

    MessageCapture boxes;
    QWidget window;
    PlotwellControl* control = nullptr;
    std::vector<std::pair<int32_t, std::vector<Variant>>> events;
};

// The class list maps the ProgID to its class identifier, and create also takes that identifier in
// lower case and without braces.
TEST_F(BarHost, CreatedByProgIdAndByClassIdentifier)
{
    const PlotwellClassList* list = classes();
    const auto* end = list->classes + list->count;
    const auto* bar = std::find_if(list->classes, end,
                                   [](const PlotwellClassInfo& c) { return qstrcmp(c.progId, "Plotwell.BarGraph") == 0; });
    ASSERT_NE(bar, end);
    EXPECT_STREQ(bar->classId, "{5E5C74FF-E101-11D2-9118-00A0241E587F}");
    for (const char* name : {"Plotwell.BarGraph", "5e5c74ff-e101-11d2-9118-00a0241e587f"}) {
        PlotwellControl* c = create(name, &window);
        ASSERT_NE(c, nullptr) << name;
        EXPECT_EQ(c->dispatch->className(), "BarGraph");
        destroy(c);
    }
}

TEST_F(BarHost, FillsAndDrawsByDispidOnly)
{
    control = create("Plotwell.BarGraph", &window);
    ASSERT_NE(control, nullptr);
    ASSERT_EQ(advise(control, &BarHost::onEvent, this), 0);
    control->widget->resize(360, 240);
    DispatchObject* g = control->dispatch;
    // DoUpdate off: the filling below raises model events but draws nothing until DoUpdate is
    // switched back on.
    let(g, idDoUpdate, false);
    // MinY -10 and MaxY 40 in one call; this MaxY is the value that must survive the refused
    // assignment further down.
    call(g, idSetMinMaxY, CallKind::Method, {int32_t{-10}, int32_t{40}});
    let(g, idInterlace, false);
    let(g, idMode, int32_t{0});
    let(g, idBackColor, Colour{0xFFFFFF});
    DispatchObject* series = obj(get(g, idSeries));
    for (const char* name : {"north", "south"}) {
        const Variant s = call(series, idColAdd, CallKind::Method, {QString::fromLatin1(name), Colour{0x0000FF}, QStringLiteral("wing")});
        ASSERT_TRUE(s.object());
        DispatchObject* points = obj(get(obj(s), idSerPoints));
        for (double v : {12.5, 30.0, -3.0})
            call(points, idPtsAdd, CallKind::Method, {v});
    }
    // Two series of three points give two SeriesAdded and six PointAdded, turning Interlace off
    // gives one InterlaceChange, and nothing has drawn yet.
    EXPECT_EQ(count(evSeriesAdded), 2);
    EXPECT_EQ(count(evPointAdded), 6);
    EXPECT_EQ(count(evInterlaceChange), 1);
    EXPECT_EQ(count(evDrawStart), 0);
    // Switching DoUpdate back on draws once: exactly one DrawStart and one DrawDone.
    let(g, idDoUpdate, true);
    EXPECT_EQ(count(evDrawStart), 1);
    EXPECT_EQ(count(evDrawDone), 1);

    EXPECT_EQ(get(series, idColCount), Variant(int32_t{2}));
    // Each series' points total 12.5 + 30 - 3 = 39.5; the expected value is that total for both
    // series, 79.
    EXPECT_EQ(get(series, idColMaxValue), Variant(2 * 39.5));
    DispatchObject* descriptions = obj(get(series, idPointDescriptions));
    EXPECT_EQ(get(descriptions, idMpCount), Variant(int32_t{3}));
    // Indexes start at 1 here, as the point fetched with 1 reading idPtIndex 1 shows, so 2 is the
    // second description.
    DispatchObject* second = obj(get(descriptions, idItem, {int16_t{2}}));
    let(second, idMpDescription, QStringLiteral("noon"));
    EXPECT_EQ(get(second, idMpDescription), Variant(QStringLiteral("noon")));
    // A series is also fetched by name; "SOUTH" must resolve to the one added as "south".
    DispatchObject* south = obj(get(series, idItem, {QStringLiteral("SOUTH")}));
    DispatchObject* p = obj(get(obj(get(south, idSerPoints)), idItem, {int16_t{1}}));
    EXPECT_EQ(get(p, idPtValue), Variant(12.5));
    EXPECT_EQ(get(p, idPtIndex), Variant(int32_t{1}));
    // Dirty reads True after the filling and drawing, and the host can clear it by assignment.
    EXPECT_EQ(get(g, idDirty), Variant(true));
    let(g, idDirty, false);
    EXPECT_EQ(get(g, idDirty), Variant(false));

    // The picture the host reads back shows the bars in their colour.
    const Variant image = get(g, idImage);
    const QImage* picture = image.peek<QImage>();
    ASSERT_NE(picture, nullptr);
    ASSERT_EQ(picture->size(), QSize(360, 240));
    // Colour 0x0000FF is counted as qRgb(255, 0, 0), so the red component sits in the low byte;
    // 500 pixels is far fewer than two series of red bars fill.
    int red = 0;
    for (int y = 0; y < picture->height(); ++y)
        for (int x = 0; x < picture->width(); ++x)
            red += picture->pixel(x, y) == qRgb(0xFF, 0, 0);
    EXPECT_GT(red, 500);

    // A range the setters refuse: the error box, and the old value stays.
    let(g, idMaxY, -10.0);
    EXPECT_EQ(get(g, idMaxY), Variant(40.0));
    ASSERT_EQ(boxes.errors().size(), 1u);
    EXPECT_EQ(boxes.errors()[0].description, QStringLiteral("MaxY must be greater than MinY"));

    // Removes the first series by its 1-based index; exactly one SeriesRemoved follows.
    call(series, idColRemove, CallKind::Method, {int32_t{1}});
    EXPECT_EQ(count(evSeriesRemoved), 1);
}

} // namespace
} // namespace plotwell::test
