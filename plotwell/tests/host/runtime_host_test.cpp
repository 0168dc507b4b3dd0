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
const DocumentedClass kClasses[] = {
    {"Plotwell.LineGraph", "{5E5C752B-E101-11D2-9118-00A0241E587F}", "LineGraph", true},
    {"Plotwell.BarGraph", "{5E5C74FF-E101-11D2-9118-00A0241E587F}", "BarGraph", false},
    {"Plotwell.GanttGraph", "{5E5C7530-E101-11D2-9118-00A0241E587F}", "GanttGraph", false},
};

// Line graph DISPIDs used here.
enum : int32_t {
    idSeries = 1745027099, idGraphTitle = 1745027082, idDrawWidth = 1745027094, idMinX = 1745027087,
    idMaxX = 1745027086, idFont = -512, idColAdd = 1610809353, idColCount = 1610809355, idItem = 0,
    evDrawStart = 2, evDrawDone = 3, evSeriesRemoved = 5,
};

struct Box {
    QString text, title;
    int32_t icon;
};

struct Api {
    PlotwellCreateFn create = nullptr;
    PlotwellDestroyFn destroy = nullptr;
    PlotwellClassesFn classes = nullptr;
    PlotwellAdviseFn advise = nullptr;
    PlotwellReadPropertiesFn readProperties = nullptr;
    PlotwellInitPropertiesFn initProperties = nullptr;
    PlotwellSetMessageSinkFn setMessageSink = nullptr;
    PlotwellSetAmbientHostFn setAmbientHost = nullptr;
    PlotwellAmbientChangedFn ambientChanged = nullptr;
};

class RuntimeHost : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        library = new QLibrary(QStringLiteral(PLOTWELL_LIBRARY_FILE));
        ASSERT_TRUE(library->load()) << library->errorString().toStdString();
        auto resolve = [](const char* name) { return library->resolve(name); };
        api.create = reinterpret_cast<PlotwellCreateFn>(resolve(PLOTWELL_CREATE));
        api.destroy = reinterpret_cast<PlotwellDestroyFn>(resolve(PLOTWELL_DESTROY));
        api.classes = reinterpret_cast<PlotwellClassesFn>(resolve(PLOTWELL_CLASSES));
        api.advise = reinterpret_cast<PlotwellAdviseFn>(resolve(PLOTWELL_ADVISE));
        api.readProperties = reinterpret_cast<PlotwellReadPropertiesFn>(resolve(PLOTWELL_READ_PROPERTIES));
        api.initProperties = reinterpret_cast<PlotwellInitPropertiesFn>(resolve(PLOTWELL_INIT_PROPERTIES));
        api.setMessageSink = reinterpret_cast<PlotwellSetMessageSinkFn>(resolve(PLOTWELL_SET_MESSAGE_SINK));
        api.setAmbientHost = reinterpret_cast<PlotwellSetAmbientHostFn>(resolve(PLOTWELL_SET_AMBIENT_HOST));
        api.ambientChanged = reinterpret_cast<PlotwellAmbientChangedFn>(resolve(PLOTWELL_AMBIENT_CHANGED));
        ASSERT_TRUE(api.create && api.destroy && api.classes && api.advise && api.readProperties
                    && api.initProperties && api.setMessageSink && api.setAmbientHost && api.ambientChanged);
        // No modal box may block this headless host.
        api.setMessageSink(&RuntimeHost::onBox, nullptr);
    }
    static void TearDownTestSuite()
    {
        delete library; // QLibrary's destructor does not unload
        library = nullptr;
    }
    void SetUp() override { boxes.clear(); }

    static void onBox(void*, const char* text, const char* title, int32_t icon)
    {
        boxes.push_back({QString::fromUtf8(text), QString::fromUtf8(title), icon});
    }
    static void onEvent(void* self, int32_t dispid, Variant*, int32_t)
    {
        static_cast<RuntimeHost*>(self)->events.push_back(dispid);
    }

    static Variant call(DispatchObject* o, int32_t id, CallKind kind, std::vector<Variant> args = {})
    {
        Variant result;
        EXPECT_EQ(o->invoke(id, kind, args, &result), InvokeStatus::Ok) << "DISPID " << id;
        return result;
    }
    static Variant get(DispatchObject* o, int32_t id) { return call(o, id, CallKind::Get); }
    static int32_t seriesCount(PlotwellControl* c)
    {
        const Variant series = get(c->dispatch, idSeries);
        return *call(series.object().get(), idColCount, CallKind::Method).peek<int32_t>();
    }

    static inline QLibrary* library = nullptr;
    static inline Api api;
    static inline std::vector<Box> boxes;
    QWidget window;
    std::vector<int32_t> events;
};

TEST_F(RuntimeHost, CreatesEachClassByTheDocumentedIdentifiers)
{
    const PlotwellClassList* list = api.classes();
    EXPECT_STREQ(list->typeLibName, "Plotwell");
    EXPECT_STREQ(list->typeLibId, "{F434F66D-DC49-11D2-9118-00A0241E587F}");
    const std::vector<PlotwellClassInfo> listed(list->classes, list->classes + list->count);
    for (const DocumentedClass& c : kClasses) {
        const auto entry = std::find_if(listed.begin(), listed.end(),
                                        [&](const PlotwellClassInfo& i) { return qstrcmp(i.progId, c.progId) == 0; });
        EXPECT_EQ(entry != listed.end(), c.inThisBuild) << c.progId;
        if (entry != listed.end())
            EXPECT_STREQ(entry->classId, c.classId);
        const QByteArray bare = QByteArray(c.classId).mid(1, 36).toLower();
        for (const QByteArray& name : {QByteArray(c.progId), QByteArray(c.classId), bare}) {
            PlotwellControl* control = api.create(name.constData(), &window);
            EXPECT_EQ(control != nullptr, c.inThisBuild) << name.constData();
            if (!control)
                continue;
            EXPECT_EQ(control->widget->parent(), &window);
            EXPECT_EQ(control->dispatch->className(), QString::fromLatin1(c.className));
            api.destroy(control);
        }
    }
    EXPECT_EQ(api.create("Plotwell.lngrfSeriesCol", &window), nullptr);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(RuntimeHost, TheErrorBoxReachesTheSinkInstalledThroughTheHeader)
{
    PlotwellControl* c = api.create("Plotwell.LineGraph", &window);
    const Variant series = get(c->dispatch, idSeries);
    const Variant none = call(series.object().get(), idItem, CallKind::Method, {int32_t{5}});
    EXPECT_FALSE(none.object());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, QStringLiteral("Error!"));
    EXPECT_EQ(boxes[0].icon, PlotwellIconExclamation);
    EXPECT_TRUE(boxes[0].text.startsWith(
        QStringLiteral("Error Number: 5\r\nModule: lngrfSeriesCol\r\nProcedure: Item\r\n\r\n")))
        << boxes[0].text.toStdString();
    api.destroy(c);
}

TEST_F(RuntimeHost, APictureAndThePrintOptionsThroughTheHeaderAlone)
{
    enum : int32_t { idImage = 1745027088, idSavePicture = 1610809377, idPrintOptions = 1745027097, idRefresh = -550 };
    PlotwellControl* c = api.create("Plotwell.LineGraph", &window);
    c->widget->resize(320, 200);
    call(c->dispatch, idGraphTitle, CallKind::Let, {QStringLiteral("Rooms")});
    call(c->dispatch, idRefresh, CallKind::Method);
    const QImage image = *get(c->dispatch, idImage).peek<QImage>();
    ASSERT_EQ(image.size(), QSize(320, 200));

    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("rooms.png"));
    call(c->dispatch, idSavePicture, CallKind::Method, {png});
    EXPECT_EQ(QImage(png).convertToFormat(image.format()), image);
    EXPECT_TRUE(boxes.empty());

    // The print options by member name, as a scripting host finds them.
    const Variant options = get(c->dispatch, idPrintOptions);
    DispatchObject* o = options.object().get();
    ASSERT_NE(o, nullptr);
    const int32_t fit = o->memberId(u"FitToPage");
    ASSERT_NE(fit, plotwell::kUnknownDispid);
    call(o, fit, CallKind::Let, {true});
    EXPECT_EQ(get(o, fit), Variant(true));
    EXPECT_EQ(get(c->dispatch, idPrintOptions).object().get(), o); // the control keeps one
    api.destroy(c);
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
    const Case cases[] = {
        {"good", "# Plotwell properties\nDrawWidth = int32 3\nMaxX = double 50\n", 0, 3, 50},
        {"a text where MinX is a number", "# Plotwell properties\nDrawWidth = int32 3\nMinX = text \"abc\"\nMaxX = double 50\n",
         13, 3, 100},
        {"a line that does not parse", "# Plotwell properties\nDrawWidth = int32 3\nMinX double\n", 380, 1, 100},
    };
    for (const Case& k : cases) {
        const QString path = dir.filePath(QString::fromLatin1(k.name));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(k.text);
        file.close();
        boxes.clear();
        PlotwellControl* c = api.create("Plotwell.LineGraph", &window);
        EXPECT_EQ(api.readProperties(c, path.toUtf8().constData()), k.number) << k.name;
        EXPECT_EQ(*get(c->dispatch, idDrawWidth).peek<int32_t>(), k.drawWidth) << k.name;
        EXPECT_EQ(*get(c->dispatch, idMaxX).peek<double>(), k.maxX) << k.name;
        EXPECT_EQ(boxes.size(), k.number ? 1u : 0u) << k.name;
        if (!boxes.empty())
            EXPECT_TRUE(boxes[0].text.contains(QStringLiteral("Procedure: UserControl_ReadProperties"))) << k.name;
        api.destroy(c);
    }
}

// A designer-like host: user mode, font and the change notices through the header.
struct Designer {
    int32_t mode = 0;
    QStringList notices;
    static int32_t userMode(void* self) { return static_cast<Designer*>(self)->mode; }
    static void font(void*, QFont* f) { *f = QFont(QStringLiteral("DejaVu Sans"), 13); }
    static void changed(void* self, const char* name) { static_cast<Designer*>(self)->notices << QString::fromUtf8(name); }
    PlotwellAmbientHost record() { return {this, &userMode, &font, &changed}; }
};

TEST_F(RuntimeHost, DesignModeThroughTheAmbientHostShowsSampleData)
{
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
        EXPECT_EQ(designer.notices, QStringList{"GraphTitle"});
        api.destroy(c);
    }
}

TEST_F(RuntimeHost, AmbientChangesRedrawExceptUIDead)
{
    PlotwellControl* c = api.create("Plotwell.LineGraph", &window);
    ASSERT_EQ(api.advise(c, &RuntimeHost::onEvent, this), 0);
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
    DispatchObject* series = get(c->dispatch, idSeries).object().get();
    call(series, idColAdd, CallKind::Method, {QStringLiteral("a")});
    call(series, idColAdd, CallKind::Method, {QStringLiteral("b")});
    ASSERT_EQ(api.advise(c, &RuntimeHost::onEvent, this), 0);
    designer.notices.clear();
    api.destroy(c);
    EXPECT_EQ(events, (std::vector<int32_t>{evSeriesRemoved, evSeriesRemoved}));
    EXPECT_EQ(designer.notices, QStringList{"DoUpdate"});
}

} // namespace
