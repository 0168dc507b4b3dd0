// A host that links nothing of the library: it loads libplotwell with QLibrary and
// reaches it through plotwell_api.h alone (entry points, dispatch faces, Variants),
// as a run-time host in another program would.
#include "frame/plotwell_api.h"

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QLibrary>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using plotwell::CallKind;
using plotwell::DispatchObject;
using plotwell::InvokeStatus;
using plotwell::Variant;

namespace {

// The creatable classes as hosts are told them. A class not in this build yet must
// answer "not available" (nullptr) by both names; a control that registers flips its row.
struct DocumentedClass {
    const char* progId;
    const char* classId;
    const char* className;
    bool inThisBuild;
};
// Each creatable class with its ProgID, its class id in braces and the name its dispatch object
// reports; all three rows are marked as present in this build.
const DocumentedClass kClasses[] = {
    {"Plotwell.LineGraph", "{5E5C752B-E101-11D2-9118-00A0241E587F}", "LineGraph", true},
    {"Plotwell.BarGraph", "{5E5C74FF-E101-11D2-9118-00A0241E587F}", "BarGraph", true},
    {"Plotwell.GanttGraph", "{5E5C7530-E101-11D2-9118-00A0241E587F}", "GanttGraph", true},
};

// Line graph DISPIDs used here.
enum : int32_t {
    // DISPIDs the line graph's dispatch object and its series collection answer to; idItem fetches
    // a collection element, and the ev values are the DISPIDs passed to the advise callback.
    idSeries = 1745027099, idGraphTitle = 1745027082, idDrawWidth = 1745027094, idMinX = 1745027087,
    idMaxX = 1745027086, idFont = -512, idColAdd = 1610809353, idColCount = 1610809355, idItem = 0,
    evDrawStart = 2, evDrawDone = 3, evSeriesRemoved = 5,
};

// One box as the library handed it to the sink, with its strings decoded from UTF-8.
struct Box {
    QString text, title;
    int32_t icon;
};

// The library's entry points, resolved by export name; the suite asserts that none is left null
// before any test runs.
struct Api {
    PlotwellCreateFn create = nullptr;
    PlotwellDestroyFn destroy = nullptr;
    PlotwellClassesFn classes = nullptr;
    PlotwellAdviseFn advise = nullptr;
    PlotwellReadPropertiesFn readProperties = nullptr;
    PlotwellWritePropertiesFn writeProperties = nullptr;
    PlotwellInitPropertiesFn initProperties = nullptr;
    PlotwellSetMessageSinkFn setMessageSink = nullptr;
    PlotwellSetAmbientHostFn setAmbientHost = nullptr;
    PlotwellAmbientChangedFn ambientChanged = nullptr;
};

class RuntimeHost : public ::testing::Test {
protected:
    // Loads the library once for the whole suite and resolves every entry point; the message sink
    // goes in before any control exists, so no box is ever shown modally.
    static void SetUpTestSuite()
    {
        library = new QLibrary(QStringLiteral(PLOTWELL_LIBRARY_FILE));
        ASSERT_TRUE(library->load()) << library->errorString().toStdString();
        // QLibrary::resolve returns an untyped function pointer, so each result is cast to the
        // type the header declares for that entry point.
        auto resolve = [](const char* name) { return library->resolve(name); };
        api.create = reinterpret_cast<PlotwellCreateFn>(resolve(PLOTWELL_CREATE));
        api.destroy = reinterpret_cast<PlotwellDestroyFn>(resolve(PLOTWELL_DESTROY));
        api.classes = reinterpret_cast<PlotwellClassesFn>(resolve(PLOTWELL_CLASSES));
        api.advise = reinterpret_cast<PlotwellAdviseFn>(resolve(PLOTWELL_ADVISE));
        api.readProperties = reinterpret_cast<PlotwellReadPropertiesFn>(resolve(PLOTWELL_READ_PROPERTIES));
        api.writeProperties = reinterpret_cast<PlotwellWritePropertiesFn>(resolve(PLOTWELL_WRITE_PROPERTIES));
        api.initProperties = reinterpret_cast<PlotwellInitPropertiesFn>(resolve(PLOTWELL_INIT_PROPERTIES));
        api.setMessageSink = reinterpret_cast<PlotwellSetMessageSinkFn>(resolve(PLOTWELL_SET_MESSAGE_SINK));
        api.setAmbientHost = reinterpret_cast<PlotwellSetAmbientHostFn>(resolve(PLOTWELL_SET_AMBIENT_HOST));
        api.ambientChanged = reinterpret_cast<PlotwellAmbientChangedFn>(resolve(PLOTWELL_AMBIENT_CHANGED));
        ASSERT_TRUE(api.create && api.destroy && api.classes && api.advise && api.readProperties
                    && api.writeProperties && api.initProperties && api.setMessageSink && api.setAmbientHost && api.ambientChanged);
        // No modal box may block this headless host.
        api.setMessageSink(&RuntimeHost::onBox, nullptr);
    }
    static void TearDownTestSuite()
    {
        delete library; // QLibrary's destructor does not unload
        library = nullptr;
    }
    // boxes is static and shared by every test, so it is emptied before each one.
    void SetUp() override { boxes.clear(); }

    // The sink receives UTF-8 text and title and an icon code, and only records them.
    static void onBox(void*, const char* text, const char* title, int32_t icon)
    {
        boxes.push_back({QString::fromUtf8(text), QString::fromUtf8(title), icon});
    }
    // Registered through advise with the fixture as its context; it keeps only the DISPID, in
    // order, and ignores the arguments.
    static void onEvent(void* self, int32_t dispid, Variant*, int32_t)
    {
        static_cast<RuntimeHost*>(self)->events.push_back(dispid);
    }

    // Every call is expected to succeed; a failing status is reported with its DISPID, and the
    // test continues with the empty result.
    static Variant call(DispatchObject* o, int32_t id, CallKind kind, std::vector<Variant> args = {})
    {
        Variant result;
        EXPECT_EQ(o->invoke(id, kind, args, &result), InvokeStatus::Ok) << "DISPID " << id;
        return result;
    }
    static Variant get(DispatchObject* o, int32_t id) { return call(o, id, CallKind::Get); }
    // Fetches the Series collection and asks it for its count; peek gives a pointer to the int32
    // inside the result, which is dereferenced directly, so the count must come back as an int32.
    static int32_t seriesCount(PlotwellControl* c)
    {
        const Variant series = get(c->dispatch, idSeries);
        return *call(series.object().get(), idColCount, CallKind::Method).peek<int32_t>();
    }

    // The static members serve the whole suite; window and events are per test, and controls are
    // created with window as their parent.
    static inline QLibrary* library = nullptr;
    static inline Api api;
    static inline std::vector<Box> boxes;
    QWidget window;
    std::vector<int32_t> events;
};

TEST_F(RuntimeHost, CreatesEachClassByTheDocumentedIdentifiers)
{
    // The class list holds count entries starting at classes; they are copied into a vector to
    // search by ProgID.
    const PlotwellClassList* list = api.classes();
    EXPECT_STREQ(list->typeLibName, "Plotwell");
    EXPECT_STREQ(list->typeLibId, "{F434F66D-DC49-11D2-9118-00A0241E587F}");
    const std::vector<PlotwellClassInfo> listed(list->classes, list->classes + list->count);
    for (const DocumentedClass& c : kClasses) {
        const auto entry = std::find_if(listed.begin(), listed.end(),
                                        [&](const PlotwellClassInfo& i) { return qstrcmp(i.progId, c.progId) == 0; });
        EXPECT_EQ(entry != listed.end(), c.inThisBuild) << c.progId;
        if (entry != listed.end()) {
            EXPECT_STREQ(entry->classId, c.classId);
        }
        // mid(1, 36) drops the opening brace and keeps the 36 characters before the closing one,
        // lower-cased; create must accept this form as well as the braced id and the ProgID.
        const QByteArray bare = QByteArray(c.classId).mid(1, 36).toLower();
        for (const QByteArray& name : {QByteArray(c.progId), QByteArray(c.classId), bare}) {
            PlotwellControl* control = api.create(name.constData(), &window);
            EXPECT_EQ(control != nullptr, c.inThisBuild) << name.constData();
            if (!control)
                continue;
            // A created control's widget is parented to the window passed to create, and its
            // dispatch object reports the class name from the table.
            EXPECT_EQ(control->widget->parent(), &window);
            EXPECT_EQ(control->dispatch->className(), QString::fromLatin1(c.className));
            api.destroy(control);
        }
    }
    // A ProgID naming an inner collection class is not creatable, and the refusal raises no box.
    EXPECT_EQ(api.create("Plotwell.lngrfSeriesCol", &window), nullptr);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(RuntimeHost, TheErrorBoxReachesTheSinkInstalledThroughTheHeader)
{
    // The series collection is empty, so Item(5) finds nothing, returns no object and raises error
    // number 5.
    PlotwellControl* c = api.create("Plotwell.LineGraph", &window);
    const Variant series = get(c->dispatch, idSeries);
    const Variant none = call(series.object().get(), idItem, CallKind::Method, {int32_t{5}});
    EXPECT_FALSE(none.object());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, QStringLiteral("Error!"));
    EXPECT_EQ(boxes[0].icon, PlotwellIconExclamation);
    // The box text gives the error number, module and procedure on CRLF-separated lines, then a
    // blank line before the message.
    EXPECT_TRUE(boxes[0].text.startsWith(
        QStringLiteral("Error Number: 5\r\nModule: lngrfSeriesCol\r\nProcedure: Item\r\n\r\n")))
        << boxes[0].text.toStdString();
    api.destroy(c);
}

TEST_F(RuntimeHost, APictureAndThePrintOptionsThroughTheHeaderAlone)
{
    struct Row {
        const char* progId;
        int32_t image, savePicture, printOptions;
    };
    // Per class the DISPIDs of the picture property, the save method and the print options; the
    // Gantt row is spelled with the bases that P and M use further down.
    const Row rows[] = {
        {"Plotwell.LineGraph", 1745027088, 1610809377, 1745027097},
        {"Plotwell.BarGraph", 1745027086, 1610809371, 1745027090},
        {"Plotwell.GanttGraph", 0x68030000 + 12, 0x60030000 + 40, 0x68030000 + 23},
    };
    constexpr int32_t idRefresh = -550;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.progId);
        PlotwellControl* c = api.create(row.progId, &window);
        ASSERT_NE(c, nullptr);
        c->widget->resize(320, 200);
        // Refresh redraws at the widget size, so the picture read back must be the 320 by 200 set
        // above.
        call(c->dispatch, idRefresh, CallKind::Method);
        const QImage image = *get(c->dispatch, row.image).peek<QImage>();
        ASSERT_EQ(image.size(), QSize(320, 200));

        QTemporaryDir dir;
        const QString png = dir.filePath(QStringLiteral("graph.png"));
        call(c->dispatch, row.savePicture, CallKind::Method, {png});
        // The saved PNG, converted to the picture's format, must equal the picture pixel for
        // pixel.
        EXPECT_EQ(QImage(png).convertToFormat(image.format()), image);
        EXPECT_TRUE(boxes.empty());

        // The print options by member name, as a scripting host finds them.
        const Variant options = get(c->dispatch, row.printOptions);
        DispatchObject* o = options.object().get();
        ASSERT_NE(o, nullptr);
        // memberId resolves a member name to its DISPID and answers kUnknownDispid for a name it
        // does not know.
        const int32_t fit = o->memberId(u"FitToPage");
        ASSERT_NE(fit, plotwell::kUnknownDispid);
        call(o, fit, CallKind::Let, {true});
        EXPECT_EQ(get(o, fit), Variant(true));
        // Reading the options again yields the same object, so the value set on it persists with
        // the control.
        EXPECT_EQ(get(c->dispatch, row.printOptions).object().get(), o); // the control keeps one
        api.destroy(c);
    }
}

TEST_F(RuntimeHost, ReadingABadPropertyFileGivesItsErrorNumber)
{
    QTemporaryDir dir;
    struct Case {
        const char* name;
        const char* text;
        int32_t number;
        int32_t drawWidth; // read before the bad value
        double maxX;       // stored after it
    };
    // A text where MinX expects a number gives 13: DrawWidth, read earlier, keeps 3 while MaxX,
    // stored after it, stays at 100; a line without "=" gives 380 and leaves even DrawWidth at 1,
    // so nothing from that file is applied.
    const Case cases[] = {
        {"good", "# Plotwell properties\nDrawWidth = int32 3\nMaxX = double 50\n", 0, 3, 50},
        {"a text where MinX is a number", "# Plotwell properties\nDrawWidth = int32 3\nMinX = text \"abc\"\nMaxX = double 50\n",
         13, 3, 100},
        {"a line that does not parse", "# Plotwell properties\nDrawWidth = int32 3\nMinX double\n", 380, 1, 100},
    };
    for (const Case& k : cases) {
        // Each case writes its own file, named after the case, in the shared temporary directory.
        const QString path = dir.filePath(QString::fromLatin1(k.name));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(k.text);
        file.close();
        boxes.clear();
        PlotwellControl* c = api.create("Plotwell.LineGraph", &window);
        // readProperties returns the error number, 0 on success, and a failure also raises one box
        // naming UserControl_ReadProperties.
        EXPECT_EQ(api.readProperties(c, path.toUtf8().constData()), k.number) << k.name;
        EXPECT_EQ(*get(c->dispatch, idDrawWidth).peek<int32_t>(), k.drawWidth) << k.name;
        EXPECT_EQ(*get(c->dispatch, idMaxX).peek<double>(), k.maxX) << k.name;
        EXPECT_EQ(boxes.size(), k.number ? 1u : 0u) << k.name;
        if (!boxes.empty()) {
            EXPECT_TRUE(boxes[0].text.contains(QStringLiteral("Procedure: UserControl_ReadProperties"))) << k.name;
        }
        api.destroy(c);
    }
}

// A designer-like host: user mode, font and the change notices through the header.
struct Designer {
    // The user mode handed back to the library; in the tests below 0 yields sample data and any
    // other value none.
    int32_t mode = 0;
    QStringList notices;
    static int32_t userMode(void* self) { return static_cast<Designer*>(self)->mode; }
    static void font(void*, QFont* f) { *f = QFont(QStringLiteral("DejaVu Sans"), 13); }
    static void changed(void* self, const char* name) { static_cast<Designer*>(self)->notices << QString::fromUtf8(name); }
    // The ambient host record: the context pointer, then the user-mode, font and change-notice
    // callbacks.
    PlotwellAmbientHost record() { return {this, &userMode, &font, &changed}; }
};

TEST_F(RuntimeHost, DesignModeThroughTheAmbientHostShowsSampleData)
{
    // After initProperties only mode 0 shows the two sample series; 1 and -1 show none, and in
    // every mode the font comes from the host.
    for (const int32_t mode : {0, 1, -1}) {
        Designer designer;
        designer.mode = mode;
        PlotwellControl* c = api.create("Plotwell.LineGraph", &window);
        const PlotwellAmbientHost host = designer.record(); // the library keeps a copy
        ASSERT_EQ(api.setAmbientHost(c, &host), 0);
        api.initProperties(c);
        EXPECT_EQ(seriesCount(c), mode == 0 ? 2 : 0) << "mode " << mode;
        EXPECT_EQ(get(c->dispatch, idFont).peek<QFont>()->pointSize(), 13);
        call(c->dispatch, idGraphTitle, CallKind::Let, {QStringLiteral("Rooms")});
        // Setting GraphTitle sends the host exactly one change notice carrying the property name.
        EXPECT_EQ(designer.notices, QStringList{"GraphTitle"});
        api.destroy(c);
    }
}

TEST_F(RuntimeHost, AmbientChangesRedrawExceptUIDead)
{
    PlotwellControl* c = api.create("Plotwell.LineGraph", &window);
    ASSERT_EQ(api.advise(c, &RuntimeHost::onEvent, this), 0);
    // An ambient change named "uidead" raises no events, while another, such as BackColor, redraws
    // once with DrawStart followed by DrawDone.
    api.ambientChanged(c, "uidead");
    EXPECT_TRUE(events.empty());
    api.ambientChanged(c, "BackColor");
    EXPECT_EQ(events, (std::vector<int32_t>{evDrawStart, evDrawDone}));
    api.destroy(c);
}

TEST_F(RuntimeHost, TheEventsOfDestroy)
{
    Designer designer;
    designer.mode = 1;
    PlotwellControl* c = api.create("Plotwell.LineGraph", &window);
    const PlotwellAmbientHost host = designer.record();
    api.setAmbientHost(c, &host);
    // Two series are added before advise, so the events list holds only what destroy raises.
    DispatchObject* series = get(c->dispatch, idSeries).object().get();
    call(series, idColAdd, CallKind::Method, {QStringLiteral("a")});
    call(series, idColAdd, CallKind::Method, {QStringLiteral("b")});
    ASSERT_EQ(api.advise(c, &RuntimeHost::onEvent, this), 0);
    designer.notices.clear();
    // Destroying the control raises one SeriesRemoved per series and sends the host one DoUpdate
    // notice; notices from the adds were cleared above.
    api.destroy(c);
    EXPECT_EQ(events, (std::vector<int32_t>{evSeriesRemoved, evSeriesRemoved}));
    EXPECT_EQ(designer.notices, QStringList{"DoUpdate"});
}

// --- The Gantt graph, by its type library's DISPIDs (P+k = 0x68030000 + k, M+k = 0x60030000 + k)

constexpr int32_t P(int32_t k) { return 0x68030000 + k; }
// P builds property DISPIDs and M method DISPIDs from the two bases in the section heading.
constexpr int32_t M(int32_t k) { return 0x60030000 + k; }

enum : int32_t {
    // Several names share a value (gidRsrcTasks, gidTaskNewIndex and gidTextText are all P(0);
    // gidColAdd and gidTextCount are M(0)); each is sent only to the object it belongs to.
    gidResources = P(24), gidCategories = P(22), gidAxisLabels = P(21), gidDateMode = P(18),
    gidUseDescription = P(15), gidMinX = P(10), gidMaxX = P(9), gidDoUpdate = P(5), gidImage = P(12),
    gidGraphTitle = P(1), gidSetMinMaxDate = M(31), gidSetMinMaxX = M(35), gidBorderStyle = -503,
    gidColAdd = M(0), gidRsrcTasks = P(0), gidTaskNewIndex = P(0), gidTaskDescription = P(7),
    gidTextCount = M(0), gidTextText = P(0),
    gevDrawStart = 2, gevResourceAdded = 5, gevTaskAdded = 7,
};

struct GanttHost : RuntimeHost {
    // Each Gantt test gets a 400 by 260 graph whose events are recorded with their arguments;
    // TearDown destroys it.
    void SetUp() override
    {
        RuntimeHost::SetUp();
        gantt = api.create("Plotwell.GanttGraph", &window);
        ASSERT_NE(gantt, nullptr);
        gantt->widget->resize(400, 260);
        ASSERT_EQ(api.advise(gantt, &GanttHost::onGanttEvent, this), 0);
    }
    void TearDown() override { api.destroy(gantt); }
    // Copies the argc arguments along with the DISPID so tests can check both.
    static void onGanttEvent(void* self, int32_t dispid, Variant* args, int32_t argc)
    {
        static_cast<GanttHost*>(self)->ganttEvents.push_back({dispid, std::vector<Variant>(args, args + argc)});
    }
    // Counts the recorded events with the given DISPID.
    int count(int32_t dispid) const
    {
        return int(std::count_if(ganttEvents.begin(), ganttEvents.end(), [&](auto& e) { return e.first == dispid; }));
    }
    static Variant method(DispatchObject* o, int32_t id, std::vector<Variant> args = {})
    {
        return call(o, id, CallKind::Method, std::move(args));
    }
    static void let(DispatchObject* o, int32_t id, Variant v) { call(o, id, CallKind::Let, {std::move(v)}); }

    PlotwellControl* gantt = nullptr;
    std::vector<std::pair<int32_t, std::vector<Variant>>> ganttEvents;
};

TEST_F(GanttHost, ADateChartBuiltByDispid)
{
    DispatchObject* g = gantt->dispatch;
    EXPECT_EQ(g->memberId(u"SetMinMaxDate"), gidSetMinMaxDate);
    // With DoUpdate off, the range change and the adds below draw nothing until it is switched
    // back on.
    let(g, gidDoUpdate, false);
    let(g, gidDateMode, true);
    // The two dates are 14 apart, and in date mode the range reads back as 1 to 15.
    method(g, gidSetMinMaxDate, {plotwell::Date{36951}, plotwell::Date{36965}});
    EXPECT_EQ(get(g, gidMinX), Variant(1.0));
    EXPECT_EQ(get(g, gidMaxX), Variant(15.0));

    DispatchObject* resources = get(g, gidResources).object().get();
    // Resources.Add takes a name and a colour and returns the new resource object.
    const Variant pump = method(resources, gidColAdd, {QStringLiteral("Pump"), plotwell::Colour{0x000000FF}});
    ASSERT_TRUE(pump.object());
    DispatchObject* tasks = get(pump.object().get(), gidRsrcTasks).object().get();
    // A task from 3 to 5 with a description and the category "late", which is added afterwards as
    // "LATE"; the drawing below shows the category matched regardless of case.
    method(tasks, gidColAdd, {3.0, 5.0, QStringLiteral("Filter"), QStringLiteral("late")});
    EXPECT_EQ(get(tasks, gidTaskNewIndex), Variant(int32_t{1}));
    DispatchObject* categories = get(g, gidCategories).object().get();
    method(categories, gidColAdd, {QStringLiteral("LATE"), plotwell::Colour{0x0000FF00}});
    EXPECT_EQ(count(gevDrawStart), 0);
    EXPECT_EQ(count(gevResourceAdded), 1);
    ASSERT_EQ(count(gevTaskAdded), 1);
    // TaskAdded carries the resource position and the task position, both 1 here.
    EXPECT_EQ(ganttEvents.back().second, (std::vector<Variant>{Variant(int32_t{1}), Variant(int32_t{1})}));

    // Turning DoUpdate back on draws exactly once.
    let(g, gidDoUpdate, true);
    EXPECT_EQ(count(gevDrawStart), 1);
    // The task is drawn in its category's colour, not its resource's.
    const QImage image = get(g, gidImage).peek<QImage>()->convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(image.size(), QSize(400, 260));
    int green = 0, red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            green += image.pixel(x, y) == qRgb(0, 255, 0);
            red += image.pixel(x, y) == qRgb(255, 0, 0);
        }
    EXPECT_GT(green, 100);
    EXPECT_EQ(red, 0);
    // Tasks are fetched by position through member 0, here passed as a 16-bit index.
    const Variant task = method(tasks, 0, {int16_t{1}});
    EXPECT_EQ(get(task.object().get(), gidTaskDescription), Variant(QStringLiteral("Filter")));
    EXPECT_TRUE(boxes.empty());

    // A range whose two ends are equal is refused with error 380 from the GanttGraph module.
    method(g, gidSetMinMaxX, {int32_t{5}, int32_t{5}});
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.startsWith(QStringLiteral("Error Number: 380\r\nModule: GanttGraph\r\nProcedure: SetMinMaxX")))
        << boxes[0].text.toStdString();
}

TEST_F(GanttHost, AxisTextsAndTheStoredDesign)
{
    DispatchObject* g = gantt->dispatch;
    DispatchObject* labels = get(g, gidAxisLabels).object().get();
    // The axis label collection starts with ten texts.
    EXPECT_EQ(method(labels, gidTextCount), Variant(int32_t{10}));
    let(method(labels, 0, {int16_t{1}}).object().get(), gidTextText, QStringLiteral("start"));
    let(g, gidGraphTitle, QStringLiteral("Maintenance"));
    let(g, gidUseDescription, false);

    QTemporaryDir dir;
    const QByteArray path = dir.filePath(QStringLiteral("gantt.txt")).toUtf8();
    // Writing returns 0 on success; a second graph then reads the file and must show the stored
    // title and flag.
    ASSERT_EQ(api.writeProperties(gantt, path.constData()), 0);
    PlotwellControl* other = api.create("Plotwell.GanttGraph", &window);
    ASSERT_EQ(api.readProperties(other, path.constData()), 0);
    EXPECT_EQ(get(other->dispatch, gidGraphTitle), Variant(QStringLiteral("Maintenance")));
    EXPECT_EQ(get(other->dispatch, gidUseDescription), Variant(false));
    // BorderStyle was never set here, and the reread graph reports 1.
    EXPECT_EQ(get(other->dispatch, gidBorderStyle), Variant(int32_t{1}));
    api.destroy(other);
}

// The bar graph driven by DISPID only: filled with DoUpdate off, drawn once, its
// model read back, a refused range, and the design-time sample.
namespace bar {
enum : int32_t {
    // DISPIDs for the bar graph and its series, points and descriptions; some repeat values used
    // elsewhere (idDoUpdate and idPtValue, idImage and the line graph's idMaxX), so each is sent
    // only to its own object.
    idSeries = 1745027091, idDoUpdate = 1745027076, idMaxY = 1745027080, idInterlace = 1745027084,
    idMode = 1745027085, idImage = 1745027086, idDirty = 1745027087, idSetMinMaxY = 1610809372,
    idBackColor = -501, idColAdd = 1610809357, idColCount = 1610809359, idColMaxValue = 1610809354,
    idColRemove = 1610809361, idPointDescriptions = 1745027078, idSerPoints = 1745027074,
    idPtsAdd = 1610809349, idPtValue = 1745027076, idPtIndex = 1745027078, idMpCount = 1610809348,
    idMpDescription = 1745027073,
    evDrawDone = 2, evDrawStart = 3, evInterlaceChange = 5, evSeriesAdded = 6, evSeriesRemoved = 7, evPointAdded = 8,
};
} // namespace bar

TEST_F(RuntimeHost, BarGraphFilledAndDrawnByDispid)
{
    // Created by its braced class id rather than its ProgID.
    PlotwellControl* c = api.create("{5E5C74FF-E101-11D2-9118-00A0241E587F}", &window);
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(api.advise(c, &RuntimeHost::onEvent, this), 0);
    c->widget->resize(360, 240);
    DispatchObject* g = c->dispatch;
    auto count = [&](int32_t id) { return int(std::count(events.begin(), events.end(), id)); };
    call(g, bar::idDoUpdate, CallKind::Let, {false});
    // The Y range is -10 to 40, which the refused MaxY below depends on.
    call(g, bar::idSetMinMaxY, CallKind::Method, {int32_t{-10}, int32_t{40}});
    call(g, bar::idInterlace, CallKind::Let, {false});
    call(g, bar::idMode, CallKind::Let, {int32_t{0}});
    call(g, bar::idBackColor, CallKind::Let, {plotwell::Colour{0xFFFFFF}});
    DispatchObject* series = get(g, bar::idSeries).object().get();
    for (const char* name : {"north", "south"}) {
        // Each series gets a name, a colour and a third text, then three points, one of them
        // negative.
        const Variant s = call(series, bar::idColAdd, CallKind::Method,
                               {QString::fromLatin1(name), plotwell::Colour{0x0000FF}, QStringLiteral("wing")});
        ASSERT_TRUE(s.object());
        DispatchObject* points = get(s.object().get(), bar::idSerPoints).object().get();
        for (double v : {12.5, 30.0, -3.0})
            call(points, bar::idPtsAdd, CallKind::Method, {v});
    }
    // Two series, six points, and one interlace change from setting Interlace, all without drawing
    // while DoUpdate is off.
    EXPECT_EQ(count(bar::evSeriesAdded), 2);
    EXPECT_EQ(count(bar::evPointAdded), 6);
    EXPECT_EQ(count(bar::evInterlaceChange), 1);
    EXPECT_EQ(count(bar::evDrawStart), 0);
    call(g, bar::idDoUpdate, CallKind::Let, {true});
    EXPECT_EQ(count(bar::evDrawStart), 1);
    EXPECT_EQ(count(bar::evDrawDone), 1);

    EXPECT_EQ(get(series, bar::idColCount), Variant(int32_t{2}));
    // Each series' points sum to 12.5 + 30 - 3 = 39.5, and the expected maximum is that sum for
    // the two series together, 79.
    EXPECT_EQ(call(series, bar::idColMaxValue, CallKind::Method), Variant(2 * 39.5));
    DispatchObject* descriptions = get(series, bar::idPointDescriptions).object().get();
    EXPECT_EQ(call(descriptions, bar::idMpCount, CallKind::Method), Variant(int32_t{3}));
    // The second of the three point descriptions, fetched by a 16-bit position.
    DispatchObject* second = call(descriptions, idItem, CallKind::Method, {int16_t{2}}).object().get();
    call(second, bar::idMpDescription, CallKind::Let, {QStringLiteral("noon")});
    EXPECT_EQ(get(second, bar::idMpDescription), Variant(QStringLiteral("noon")));
    // Series are found by name regardless of case.
    DispatchObject* south = call(series, idItem, CallKind::Method, {QStringLiteral("SOUTH")}).object().get();
    DispatchObject* points = get(south, bar::idSerPoints).object().get();
    DispatchObject* p = call(points, idItem, CallKind::Method, {int16_t{1}}).object().get();
    EXPECT_EQ(get(p, bar::idPtValue), Variant(12.5));
    EXPECT_EQ(get(p, bar::idPtIndex), Variant(int32_t{1}));
    // Filling the graph marked it dirty; setting Dirty to false clears the mark.
    EXPECT_EQ(get(g, bar::idDirty), Variant(true));
    call(g, bar::idDirty, CallKind::Let, {false});
    EXPECT_EQ(get(g, bar::idDirty), Variant(false));

    // The picture the host reads back shows the bars in their colour.
    const Variant image = get(g, bar::idImage);
    const QImage* picture = image.peek<QImage>();
    ASSERT_NE(picture, nullptr);
    ASSERT_EQ(picture->size(), QSize(360, 240));
    int red = 0;
    for (int y = 0; y < picture->height(); ++y)
        for (int x = 0; x < picture->width(); ++x)
            red += picture->pixel(x, y) == qRgb(0xFF, 0, 0);
    EXPECT_GT(red, 500);

    // A range the setter refuses: the error box, and the old value stays.
    call(g, bar::idMaxY, CallKind::Let, {-10.0});
    EXPECT_EQ(get(g, bar::idMaxY), Variant(40.0));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.contains(QStringLiteral("Procedure: MaxY\r\n\r\nMaxY must be greater than MinY")))
        << boxes[0].text.toStdString();

    // Removing series 1 raises exactly one SeriesRemoved.
    call(series, bar::idColRemove, CallKind::Method, {int32_t{1}});
    EXPECT_EQ(count(bar::evSeriesRemoved), 1);
    api.destroy(c);
}

TEST_F(RuntimeHost, BarGraphInADesignerShowsThreeSampleSeries)
{
    // After initProperties, mode 0 shows three sample series and mode 1 none.
    for (const int32_t mode : {0, 1}) {
        Designer designer;
        designer.mode = mode;
        PlotwellControl* c = api.create("Plotwell.BarGraph", &window);
        const PlotwellAmbientHost host = designer.record();
        ASSERT_EQ(api.setAmbientHost(c, &host), 0);
        api.initProperties(c);
        DispatchObject* series = get(c->dispatch, bar::idSeries).object().get();
        EXPECT_EQ(call(series, bar::idColCount, CallKind::Method), Variant(int32_t(mode == 0 ? 3 : 0))) << mode;
        api.destroy(c);
    }
}

} // namespace
