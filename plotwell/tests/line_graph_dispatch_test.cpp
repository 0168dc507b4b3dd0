// A host that loads libplotwell at run time, creates the line graph by ProgID or
// class identifier and drives it only by DISPID, receiving its events by DISPID,
// the way the calculator does. Only plotwell_api.h (types and function-pointer
// types) is used to reach the library.
#include "frame/plotwell_api.h"
#include "message_capture_fixture.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QUuid>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>

namespace plotwell::test {
namespace {

// DISPIDs as the calculator knows them.
enum : int32_t {
    // Member DISPIDs are looked up only on the object they are invoked on, so equal values on
    // different objects do not clash: idDecimalPlacesX, idSerName and idPtY share one value. The
    // ev* values are event DISPIDs, compared only against what onEvent receives.
    idSeries = 1745027099, idBaseLines = 1745027096, idDefinedIncs = 1745027098, idPrintOptions = 1745027097,
    idDoUpdate = 1745027077, idFillGraph = 1745027092, idGridMode = 1745027081, idXAxisName = 1745027075,
    idDecimalPlacesX = 1745027073, idDecimalPlacesY = 1745027095, idIncrementHorz = 1745027080,
    idIncrementVert = 1745027079, idSetMinMaxX = 1610809380, idSetMinMaxY = 1610809381, idMinX = 1745027087,
    idMaxY = 1745027084, idDirty = 1745027089, idBackColor = -501, idRefresh = -550,
    idColAdd = 1610809353, idColClear = 1610809354, idColCount = 1610809355, idColExists = 1610809356,
    idColRemove = 1610809357, idItem = 0, idSerPoints = 1745027076, idSerName = 1745027073,
    idPtsAdd = 1610809346, idPtsCount = 1610809348, idPtY = 1745027073, idPtIndex = 1745027075,
    idBlAdd = 1610809345, idBlNewIndex = 1745027072, idIncAdd = 1610809344, idIncExists = 1610809347,
    evDrawStart = 2, evDrawDone = 3, evSeriesAdded = 4, evSeriesRemoved = 5, evPointAdded = 6, evPointRemoved = 7,
};

// The library is loaded once for the whole suite. Each test gets its own control, whose events are
// advised into `events` before the test body runs.
class Host : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The shared library is expected in the same directory as the test executable.
        library = new QLibrary(QCoreApplication::applicationDirPath() + QStringLiteral("/libplotwell.so"));
        ASSERT_TRUE(library->load()) << library->errorString().toStdString();
        // resolve gives a null pointer for a missing symbol, and the cast keeps it null, so the
        // single ASSERT below catches any entry point that is missing.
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
        delete library; // QLibrary's destructor does not unload
        library = nullptr;
    }

    // The control is parented to the fixture's `window`, which is declared before `control`, so
    // the parent exists when create runs.
    void SetUp() override
    {
        control = create("Plotwell.LineGraph", &window);
        ASSERT_NE(control, nullptr);
        // advise returns 0 on success. `this` is the context pointer that onEvent casts back to
        // reach the fixture.
        ASSERT_EQ(advise(control, &Host::onEvent, this), 0);
    }
    // `control` is null when a test has already destroyed it itself, as
    // AFaceOutlivingItsControlAnswersObjectGone does.
    void TearDown() override
    {
        if (control)
            destroy(control);
    }

    // The arguments are copied into a vector so they outlive the call. By-reference arguments are
    // therefore recorded as they stood when the sink ran.
    static void onEvent(void* self, int32_t dispid, Variant* args, int32_t argc)
    {
        static_cast<Host*>(self)->events.push_back({dispid, std::vector<Variant>(args, args + argc)});
    }

    // Invokes a member and expects the call to go through.
    static Variant call(DispatchObject* o, int32_t id, CallKind kind, std::vector<Variant> args = {})
    {
        // EXPECT rather than ASSERT, so a refused call still returns the default Variant and the
        // test goes on. The failure message names the DISPID.
        Variant result;
        const InvokeStatus st = o->invoke(id, kind, args, &result);
        EXPECT_EQ(st, InvokeStatus::Ok) << "DISPID " << id;
        return result;
    }
    static Variant get(DispatchObject* o, int32_t id, std::vector<Variant> args = {})
    {
        return call(o, id, CallKind::Get, std::move(args));
    }
    // A property Let passes its new value as the only argument.
    static void let(DispatchObject* o, int32_t id, Variant v) { call(o, id, CallKind::Let, {std::move(v)}); }
    static Variant method(DispatchObject* o, int32_t id, std::vector<Variant> args = {})
    {
        return call(o, id, CallKind::Method, std::move(args));
    }

    // Counts recorded events with the given DISPID, for example DrawStart to count redraws.
    int count(int32_t dispid) const
    {
        return int(std::count_if(events.begin(), events.end(), [&](auto& e) { return e.first == dispid; }));
    }

    // These are static inline members, so every test in the suite shares the pointers set once by
    // SetUpTestSuite.
    static inline QLibrary* library = nullptr;
    static inline PlotwellCreateFn create = nullptr;
    static inline PlotwellDestroyFn destroy = nullptr;
    static inline PlotwellClassesFn classes = nullptr;
    static inline PlotwellAdviseFn advise = nullptr;
    static inline PlotwellReadPropertiesFn readProps = nullptr;
    static inline PlotwellWritePropertiesFn writeProps = nullptr;

    MessageCapture boxes;
    QWidget window;
    PlotwellControl* control = nullptr;
    // Pairs of event DISPID and copied arguments, in arrival order.
    std::vector<std::pair<int32_t, std::vector<Variant>>> events;
};

TEST_F(Host, ClassListAndCreationByProgIdOrClassId)
{
    const PlotwellClassList* list = classes();
    EXPECT_STREQ(list->typeLibName, "Plotwell");
    // The type library ID must parse as a UUID before the exact string is compared.
    EXPECT_EQ(QUuid::fromString(QLatin1String(list->typeLibId)).isNull(), false);
    EXPECT_STREQ(list->typeLibId, "{F434F66D-DC49-11D2-9118-00A0241E587F}");
    // `classes` is an array of `count` entries, searched as the range [classes, end).
    const auto* end = list->classes + list->count;
    const auto* line = std::find_if(list->classes, end, [](const PlotwellClassInfo& c) {
        return qstrcmp(c.progId, "Plotwell.LineGraph") == 0;
    });
    ASSERT_NE(line, end);
    const QString clsid = QString::fromLatin1(line->classId);
    EXPECT_EQ(clsid, QStringLiteral("{5E5C752B-E101-11D2-9118-00A0241E587F}"));

    // Four spellings of the same class must all work: the braced class ID, the same in lower case,
    // the ID with its braces cut off by mid(1, size - 2), and the ProgID in lower case. Lookup
    // therefore ignores case and braces.
    for (const QString& name : {clsid, clsid.toLower(), clsid.mid(1, clsid.size() - 2), QStringLiteral("plotwell.linegraph")}) {
        PlotwellControl* c = create(name.toUtf8().constData(), &window);
        ASSERT_NE(c, nullptr) << name.toStdString();
        // The widget is parented to the window passed to create.
        EXPECT_EQ(c->widget->parent(), &window);
        EXPECT_EQ(c->dispatch->className(), "LineGraph");
        destroy(c);
    }
    // Classes that are not creatable are refused.
    for (const char* name : {"Plotwell.lngrfSeriesCol", "", "Nothing"})
        EXPECT_EQ(create(name, &window), nullptr) << name;
    EXPECT_EQ(create(nullptr, &window), nullptr);
}

TEST_F(Host, TheCalculatorsCallSequence)
{
    DispatchObject* g = control->dispatch;
    // With DoUpdate set to False (next lines), the following changes cause no redraw. Events are
    // cleared after the setup so the counts start at zero.
    let(g, idFillGraph, false);
    let(g, idGridMode, int32_t{1});
    let(g, idDoUpdate, false);
    events.clear();
    const Variant series = get(g, idSeries);
    // Clearing first makes the series added next series 1, which the PointAdded arguments checked
    // below rely on.
    method(series.object().get(), idColClear);
    const Variant s = method(series.object().get(), idColAdd, {QStringLiteral("Concentration"), Colour{0xFF}});
    ASSERT_TRUE(s.object());
    const Variant points = get(s.object().get(), idSerPoints);
    // Adds 50 points with x = i and y = i * i, for i from 0 to 49.
    for (int i = 0; i < 50; ++i)
        method(points.object().get(), idPtsAdd, {double(i), double(i * i)});
    let(g, idXAxisName, QStringLiteral("Time (h)"));
    let(g, idDecimalPlacesX, int32_t{1});
    let(g, idDecimalPlacesY, int32_t{2});
    let(g, idIncrementHorz, 5.0);
    let(g, idIncrementVert, 250.0);
    EXPECT_EQ(get(g, idIncrementHorz), Variant(5.0));
    method(g, idSetMinMaxY, {0.0, 2500.0});
    method(g, idSetMinMaxX, {0.0, 49.0});
    // No redraw happens while DoUpdate is False, yet all 50 PointAdded events still arrive.
    EXPECT_EQ(count(evDrawStart), 0);
    EXPECT_EQ(count(evPointAdded), 50);
    // PointAdded carries the series index and then the point index: series 1, point 50 for the
    // last Add.
    EXPECT_EQ(events.back().second[0], Variant(int32_t{1}));
    EXPECT_EQ(events.back().second[1], Variant(int32_t{50}));
    // Switching DoUpdate back to True produces exactly one DrawStart/DrawDone pair for all the
    // batched changes.
    let(g, idDoUpdate, true);
    EXPECT_EQ(count(evDrawStart), 1);
    EXPECT_EQ(count(evDrawDone), 1);
    EXPECT_EQ(get(points.object().get(), idPtsCount), Variant(int32_t{50}));
    // Item takes an int16 index and is 1-based. Item 7 is the seventh point added (i = 6), so its
    // Y is 6 * 6 = 36 and its Index is 7.
    const Variant p = method(points.object().get(), idItem, {int16_t{7}});
    EXPECT_EQ(get(p.object().get(), idPtY), Variant(36.0));
    EXPECT_EQ(get(p.object().get(), idPtIndex), Variant(int32_t{7}));
    // MaxY reports the 2500 set through SetMinMaxY, not the largest data value (49 * 49 = 2401).
    EXPECT_EQ(get(g, idMaxY), Variant(2500.0));
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(Host, SeriesEventsArriveByDispid)
{
    DispatchObject* g = control->dispatch;
    DispatchObject* series = get(g, idSeries).object().get();
    method(series, idColAdd, {QStringLiteral("a")});
    // The series is found as "A" although it was added as "a", so Item's name lookup ignores case.
    const Variant pts = get(method(series, idItem, {QStringLiteral("A")}).object().get(), idSerPoints);
    method(pts.object().get(), idPtsAdd, {1.0, 2.0});
    method(series, idColRemove, {int32_t{1}});
    std::vector<int32_t> ids;
    // DrawDone is left out, so each redraw appears once, as DrawStart.
    for (const auto& e : events)
        if (e.first != evDrawDone)
            ids.push_back(e.first);
    // Each change redraws before it reports. Removing a series that holds one point gives
    // PointRemoved, two redraws, then SeriesRemoved.
    EXPECT_EQ(ids, (std::vector<int32_t>{evDrawStart, evSeriesAdded, evDrawStart, evPointAdded, evPointRemoved,
                                         evDrawStart, evDrawStart, evSeriesRemoved}));
    EXPECT_EQ(get(series, idColCount), Variant(int32_t{0}));
    EXPECT_EQ(method(series, idColExists, {QStringLiteral("a")}), Variant(false));
}

TEST_F(Host, BaseLinesCaptionsAndPropertiesByName)
{
    DispatchObject* g = control->dispatch;
    DispatchObject* lines = get(g, idBaseLines).object().get();
    // The first Add omits the trailing colour argument that the second one passes, so that
    // argument is optional.
    method(lines, idBlAdd, {QStringLiteral("40"), int32_t{1}, int32_t{3}});
    method(lines, idBlAdd, {QStringLiteral("60"), int32_t{2}, int32_t{1}, Colour{0xFF}});
    // After two Adds, NewIndex reports 2.
    EXPECT_EQ(get(lines, idBlNewIndex), Variant(int32_t{2}));
    DispatchObject* incs = get(g, idDefinedIncs).object().get();
    method(incs, idIncAdd, {QStringLiteral("Mon")});
    // "MON" is found after "Mon" was added, so Exists ignores case.
    EXPECT_EQ(method(incs, idIncExists, {QStringLiteral("MON")}), Variant(true));
    // Scripting hosts find the DISPIDs by name, without regard to case.
    EXPECT_EQ(g->memberId(u"decimalplacesy"), idDecimalPlacesY);
    // A member with no constant in the enum above is still found by its name.
    EXPECT_EQ(g->memberId(u"Showmarkers"), 1745027076);
    EXPECT_EQ(lines->memberId(u"NewIndex"), idBlNewIndex);
    EXPECT_EQ(g->memberId(u"NoSuchMember"), kUnknownDispid);
    EXPECT_EQ(get(g, idBackColor), Variant(Colour{0x80000005}));
    // The Colour read back has the same bits as the signed value written.
    let(g, idBackColor, int32_t(0x80000008)); // a host without unsigned types
    EXPECT_EQ(get(g, idBackColor), Variant(Colour{0x80000008}));
    const Variant po = get(g, idPrintOptions);
    ASSERT_TRUE(po.object());
    EXPECT_EQ(po.object()->className(), "PrintOptions");
}

TEST_F(Host, CallsThatCannotBeMadeAreAnsweredByStatus)
{
    DispatchObject* g = control->dispatch;
    const Variant series = get(g, idSeries);
    method(series.object().get(), idColAdd, {QStringLiteral("a")});
    // Item accepts an int32 index here as well as an int16.
    const Variant pts = get(method(series.object().get(), idItem, {int32_t{1}}).object().get(), idSerPoints);
    Variant out;
    std::vector<Variant> big{int32_t{40000}};
    // 40000 is above the int16 maximum of 32767, so the call is refused with Overflow before the
    // member runs.
    EXPECT_EQ(pts.object()->invoke(idItem, CallKind::Method, big, &out), InvokeStatus::Overflow);
    std::vector<Variant> text{QStringLiteral("x"), 1.0};
    // A string where Add expects a number gives TypeMismatch. Calling with no arguments at all
    // gives BadArgumentCount.
    EXPECT_EQ(pts.object()->invoke(idPtsAdd, CallKind::Method, text, &out), InvokeStatus::TypeMismatch);
    std::vector<Variant> none;
    EXPECT_EQ(pts.object()->invoke(idPtsAdd, CallKind::Method, none, &out), InvokeStatus::BadArgumentCount);
    std::vector<Variant> value{Variant(series.object())};
    // Series has no Let, so assigning to it is refused with WrongKind.
    EXPECT_EQ(g->invoke(idSeries, CallKind::Let, value, &out), InvokeStatus::WrongKind);
    EXPECT_EQ(g->invoke(12345, CallKind::Get, none, &out), InvokeStatus::UnknownMember);
    // None of the refused calls added a point.
    EXPECT_EQ(get(pts.object().get(), idPtsCount), Variant(int32_t{0}));
    // Failures inside a member end in the error box, not in the status.
    std::vector<Variant> bad{int16_t{3}};
    // Item(3) on an empty collection still returns Ok. Its result is an Object-typed Variant
    // holding no object, and the failure shows up as one message box labelled with the class and
    // member.
    EXPECT_EQ(pts.object()->invoke(idItem, CallKind::Method, bad, &out), InvokeStatus::Ok);
    EXPECT_EQ(out.type(), Variant::Type::Object);
    EXPECT_FALSE(out.object());
    EXPECT_EQ(boxes.errorLabels(), QStringList{"lngrfPointCol/Item"});
    std::vector<Variant> negative{int32_t{-1}};
    // A negative DecimalPlacesX is accepted and read back as 0.
    EXPECT_EQ(g->invoke(idDecimalPlacesX, CallKind::Let, negative, &out), InvokeStatus::Ok);
    EXPECT_EQ(get(g, idDecimalPlacesX), Variant(int32_t{0}));
}

TEST_F(Host, AFaceOutlivingItsControlAnswersObjectGone)
{
    DispatchObject* face = control->dispatch;
    // The extra reference keeps the dispatch object alive after destroy; the release at the end
    // balances it.
    face->addRef();
    const Variant series = get(face, idSeries);
    destroy(control);
    control = nullptr;
    std::vector<Variant> none;
    Variant out;
    // Once its control is destroyed, a kept face refuses calls with ObjectGone instead of running
    // them.
    EXPECT_EQ(face->invoke(idRefresh, CallKind::Method, none, &out), InvokeStatus::ObjectGone);
    // The series collection the host kept was emptied by the teardown and still answers.
    EXPECT_EQ(get(series.object().get(), idColCount), Variant(int32_t{0}));
    face->release();
}

TEST_F(Host, DesignSettingsKeptInAFile)
{
    // QTemporaryDir deletes the directory, and the file in it, when it goes out of scope.
    QTemporaryDir dir;
    const QByteArray path = dir.filePath(QStringLiteral("graph.props")).toUtf8();
    DispatchObject* g = control->dispatch;
    let(g, idIncrementHorz, 1.0);
    let(g, idMinX, -10.0);
    // writeProps and readProps return 0 on success. The second control reads back both values the
    // first one wrote.
    ASSERT_EQ(writeProps(control, path.constData()), 0);
    PlotwellControl* other = create("Plotwell.LineGraph", &window);
    ASSERT_EQ(readProps(other, path.constData()), 0);
    EXPECT_EQ(get(other->dispatch, idIncrementHorz), Variant(1.0));
    EXPECT_EQ(get(other->dispatch, idMinX), Variant(-10.0));
    destroy(other);
    // A path under directories that do not exist makes writeProps return nonzero, and the failure
    // is reported as a single error box.
    EXPECT_NE(writeProps(control, dir.filePath(QStringLiteral("no/such/dir/x")).toUtf8().constData()), 0);
    EXPECT_EQ(boxes.errorLabels(), QStringList{"LineGraph/UserControl_WriteProperties"});
}

} // namespace
} // namespace plotwell::test
