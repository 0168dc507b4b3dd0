// Saving and loading the line graph's properties through a property bag and its
// text file: keys, defaults left out, the round trip, and bad input.
#include "frame/property_bag.h"
#include "line_graph_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace plotwell::test {
namespace {

using Persistence = LineGraphTest;

// After InitProperties every property is at its default, so nothing is written. On failure, the
// bag's text is printed.
TEST_F(Persistence, AllDefaultsWriteNothing)
{
    graph->InitProperties();
    FilePropertyBag bag;
    graph->WriteProperties(bag);
    EXPECT_TRUE(bag.entries().empty()) << bag.toText().toStdString();
}

TEST_F(Persistence, ChangedValuesAreWrittenInTableOrderUnderTheirKeys)
{
    graph->InitProperties();
    // The quote and the newline must survive the escaping of the text file.
    graph->setGraphTitle(QStringLiteral("Transient \"Calc\"\nGraph"));
    graph->setDecimalPlacesY(2);
    graph->setShowmarkers(false);
    graph->setDrawWidth(2);
    graph->setBackColor(Colour{0x00FFFFFF});
    graph->setUseUnicode(true);
    // Setting the same value twice still writes a single key.
    graph->setUseUnicode(true);
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(Qt::red);
    graph->setPicture(picture);
    FilePropertyBag bag;
    graph->WriteProperties(bag);
    QStringList keys;
    for (const auto& e : bag.entries())
        keys << e.first;
    // The keys follow the property table, not the order of the setters (DrawWidth was set after
    // the title), and are compared exactly, including case.
    EXPECT_EQ(keys, (QStringList{"DrawWidth", "BackColor", "ShowMarkers", "DecimalPlacesy", "GraphTitle", "Picture",
                                 "UseUnicode"}));

    // Through the text file and back into a fresh control.
    FilePropertyBag reread;
    reread.fromText(bag.toText());
    // makeGraph gives a fresh control, so every value checked below comes from the file.
    makeGraph();
    graph->ReadProperties(reread);
    EXPECT_EQ(graph->GraphTitle(), "Transient \"Calc\"\nGraph");
    EXPECT_EQ(graph->DecimalPlacesY(), 2);
    EXPECT_FALSE(graph->Showmarkers());
    EXPECT_EQ(graph->DrawWidth(), 2);
    EXPECT_EQ(graph->BackColor(), Colour{0x00FFFFFF});
    EXPECT_TRUE(graph->UseUnicode());
    EXPECT_EQ(graph->Picture().size(), QSize(4, 3));
    EXPECT_EQ(graph->Picture().pixelColor(1, 1), QColor(Qt::red));
    // MaxX is absent from the file, so it reads as its default, 100.
    EXPECT_EQ(graph->MaxX(), 100); // missing: default
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(Persistence, ReadingAssignsWithoutValidationOrNoticesAndRedrawsOnce)
{
    FilePropertyBag bag;
    // The values -3 and 9 are given with defaults of 0 and 2, so both are written and then
    // assigned as they are.
    bag.WriteProperty(QStringLiteral("DecimalPlacesX"), int32_t{-3}, int32_t{0});
    bag.WriteProperty(QStringLiteral("PictureDisplay"), int32_t{9}, int32_t{2});
    bag.WriteProperty(QStringLiteral("UseUnicode"), true, false);
    host.notices.clear();
    graph->ReadProperties(bag);
    EXPECT_EQ(graph->DecimalPlacesX(), -3);
    EXPECT_EQ(graph->PictureDisplay(), 9);
    EXPECT_TRUE(graph->UseUnicode());
    EXPECT_TRUE(host.notices.isEmpty());
    // The whole read causes exactly one redraw.
    EXPECT_EQ(redraws(), 1);
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(Persistence, AReadErrorStopsAtItsKey)
{
    FilePropertyBag bag;
    // MinX holds text where a double is read, so DrawWidth before it is assigned, and reading
    // stops before MaxY.
    bag.fromText(QStringLiteral("DrawWidth = int32 4\nMinX = text \"abc\"\nMaxY = double 5\n"));
    graph->ReadProperties(bag);
    EXPECT_EQ(graph->DrawWidth(), 4);
    EXPECT_EQ(graph->MinX(), 0);
    EXPECT_EQ(graph->MaxY(), 100);
    EXPECT_EQ(boxes.errorLabels(), QStringList{"LineGraph/UserControl_ReadProperties"});
    // The failure is reported with number 13, under the read step.
    EXPECT_EQ(boxes.errors()[0].number, 13);
}

TEST(PropertyFile, MalformedTextNamesTheLineAndChangesNothing)
{
    struct Row {
        const char* text;
        const char* message;
    };
    const Row rows[] = {
        {"MinX 5", "Property file line 1: expected \"Key = type value\""},
        {"# c\nMinX = double five", "Property file line 2: \"five\" is not a valid double value"},
        {"MinX = real 5", "Property file line 1: unknown type \"real\""},
        {"A = text \"x", "Property file line 1: \"\"x\" is not a valid text value"},
        {"A = int32 1\nA = int32 2", "Property file line 2: \"A\" is given twice"},
        {"A = int16 40000", "Property file line 1: \"40000\" is not a valid int16 value"},
    };
    for (const auto& r : rows) {
        FilePropertyBag bag;
        // A bag that already holds "Kept" must keep it when the next text fails to parse.
        bag.fromText(QStringLiteral("Kept = bool True"));
        try {
            bag.fromText(QString::fromLatin1(r.text));
            ADD_FAILURE() << "accepted: " << r.text;
        } catch (const Error& e) {
            EXPECT_EQ(e.description, QString::fromLatin1(r.message));
        }
        // A failed fromText leaves the bag exactly as it was.
        ASSERT_EQ(bag.entries().size(), 1u);
        EXPECT_EQ(bag.entries()[0].first, "Kept");
    }
}

TEST(PropertyFile, EveryValueTypeSurvivesTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("graph.props"));
    QFont font(QStringLiteral("DejaVu Sans"), 8);
    font.setBold(true);
    // One value of each Variant type, including a tab, a backslash and a non-ASCII character in
    // the text.
    const std::vector<std::pair<QString, Variant>> values = {
        {"b", true}, {"s", int16_t{-7}}, {"i", int32_t{123456}}, {"d", 0.1}, {"t", QStringLiteral("a\tb\\c ÿ")},
        {"c", Colour{0x80000012}}, {"dt", Date{36526.5}}, {"f", font}};
    FilePropertyBag bag;
    for (const auto& [k, v] : values)
        bag.WriteProperty(k, v, Variant());
    bag.save(path);
    FilePropertyBag loaded;
    loaded.load(path);
    for (const auto& [k, v] : values)
        EXPECT_EQ(loaded.ReadProperty(k, Variant()), v) << k.toStdString();
}

// Qt keeps letter spacing in 1/64 pixel steps but writes it to six digits: the
// font a file reads must write back the same text, or every save moves it.
TEST(PropertyFile, AFontWritesWhatItReadsBack)
{
    FilePropertyBag first;
    // 17.7777777 is not a multiple of 1/64, so the check compares the second written text with the
    // first, not with the input.
    first.fromText(QStringLiteral("Font = font \"DejaVu Sans,71,-1,5,70,0,0,0,0,0,0,0,17.7777777,0,10,1\"\n"));
    const QString written = first.toText();
    FilePropertyBag second;
    second.fromText(written);
    EXPECT_EQ(second.toText(), written);
}

TEST(PropertyFile, ASaveThatCannotBeWrittenLeavesNoFile)
{
    QTemporaryDir dir;
    // The parent folder does not exist, so save must throw and leave no partial file.
    const QString path = dir.filePath(QStringLiteral("missing/graph.props"));
    FilePropertyBag bag;
    bag.WriteProperty(QStringLiteral("A"), int32_t{1}, int32_t{0});
    EXPECT_THROW(bag.save(path), Error);
    EXPECT_FALSE(QFile::exists(path));
}

} // namespace
} // namespace plotwell::test
