// The Gantt graph's model on its own: keys and positions, change marks, the
// events a resource collection raises and their order, and the failure boxes.
#include "gantt/category_collection.h"
#include "gantt/resource_collection.h"
#include "gantt/text_collection.h"
#include "message_capture_fixture.h"

#include <gtest/gtest.h>

namespace plotwell::test {
namespace {

// Records the resource collection's events as "Name(args)".
struct EventLog final : gntgrfRsrcColListener {
    // Each callback appends one entry in call order, so tests compare the whole sequence; the bool
    // arguments appear as 1 or 0 in the expected strings.
    QStringList events;
    void GoRefresh() override { events << QStringLiteral("GoRefresh"); }
    void ResourceAdded(int32_t r, bool refresh) override
    {
        events << QStringLiteral("ResourceAdded(%1,%2)").arg(r).arg(refresh);
    }
    void ResourceRemoved(bool refresh) override { events << QStringLiteral("ResourceRemoved(%1)").arg(refresh); }
    void TaskAdded(int32_t r, int32_t t, bool refresh) override
    {
        events << QStringLiteral("TaskAdded(%1,%2,%3)").arg(r).arg(t).arg(refresh);
    }
    void TaskRemoved(int32_t r, bool refresh) override
    {
        events << QStringLiteral("TaskRemoved(%1,%2)").arg(r).arg(refresh);
    }
};

// Each test gets a fresh resource collection with log attached as its listener, and a
// MessageCapture that collects every box the model raises instead of showing it.
class GanttModel : public ::testing::Test {
protected:
    GanttModel()
    {
        resources = makeRef<gntgrfRsrcCol>();
        resources->setListener(&log);
    }
    // The listener is cleared before the members are destroyed, so the collection keeps no pointer
    // to log once the fixture ends.
    ~GanttModel() override { resources->setListener(nullptr); }

    MessageCapture boxes;
    EventLog log;
    Ref<gntgrfRsrcCol> resources;
};

// The warning Add shows when a name or position is already taken; it comes with an exclamation
// icon and an empty title.
const QString kDuplicate = QStringLiteral("The element already exists in this collection.");

TEST_F(GanttModel, DuplicateResourceNamesAreRefusedWithTheWarning)
{
    struct Case {
        const char* name;
        QStringList existing;
        QString added;
    };
    // Each case fills a cleared collection, then adds one more name that must be refused: names
    // match regardless of case, two empty names collide, and "2" collides with the second
    // resource's position.
    const Case cases[] = {
        {"other case", {QStringLiteral("Pump")}, QStringLiteral("PUMP")},
        {"second empty name", {QString()}, QString()},
        // A text of digits reads as a position, which exists from two resources on.
        {"digits name a position", {QStringLiteral("a"), QStringLiteral("b")}, QStringLiteral("2")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the collection and the captured boxes per case keeps earlier cases' resources
        // and warnings out of the counts below.
        resources->Clear();
        boxes.clear();
        for (const QString& n : c.existing)
            ASSERT_TRUE(resources->Add(n));
        EXPECT_FALSE(resources->Add(c.added));
        // The refused Add leaves the count where the existing names put it.
        EXPECT_EQ(resources->Count(), c.existing.size());
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].text, kDuplicate);
        EXPECT_EQ(boxes.boxes[0].icon, BoxIcon::Exclamation);
        EXPECT_TRUE(boxes.boxes[0].title.isEmpty());
    }
}

TEST_F(GanttModel, DigitTextIsAKeyForResourcesButAPositionForCategories)
{
    resources->Add(QStringLiteral("x"));
    resources->Add(QStringLiteral("y"));
    // Index reads "2" as position 2, whereas Item matches the text against keys only and reports
    // an Item error when none matches; keys ignore case, so "Y" finds "y".
    EXPECT_EQ(resources->Index(Variant(QStringLiteral("2"))), 2);
    EXPECT_FALSE(resources->Item(Variant(QStringLiteral("2")))); // no resource has the key "2"
    EXPECT_EQ(boxes.errorLabels(), QStringList{QStringLiteral("gntgrfRsrcCol/Item")});
    EXPECT_EQ(resources->Item(Variant(QStringLiteral("Y")))->Name(), QStringLiteral("y"));

    auto categories = makeRef<gntgrfCategoryCol>();
    categories->Add(QStringLiteral("late"), Colour{0x0000FF});
    categories->Add(QStringLiteral("early"), Colour{0x00FF00});
    // Categories read the same text as a position, so "2" yields the second added category; name
    // lookups ignore case and positions start at 1.
    EXPECT_EQ(categories->Item(Variant(QStringLiteral("2")))->Name(), QStringLiteral("early"));
    EXPECT_EQ(categories->Item(Variant(QStringLiteral("LATE")))->Index(), 1);
    EXPECT_EQ(categories->Index(Variant(QStringLiteral("Early"))), 2);
}

TEST_F(GanttModel, KeyLookupOverflowIsReportedAsGetIndex)
{
    resources->Add(QStringLiteral("x"));
    boxes.clear();
    // Both 1e12 and 3000000000 lie beyond the int32 range; each lookup reports one GetIndex error
    // and answers 0 or false instead of an item.
    EXPECT_EQ(resources->Index(Variant(1e12)), 0);
    EXPECT_FALSE(resources->Exists(Variant(QStringLiteral("3000000000"))));
    EXPECT_EQ(boxes.errorLabels(), (QStringList{QStringLiteral("gntgrfRsrcCol/GetIndex"),
                                                QStringLiteral("gntgrfRsrcCol/GetIndex")}));
}

TEST_F(GanttModel, TasksTakeTheResourceColourWhenAddedAndNewIndexFollows)
{
    // A task copies its resource's colour when it is added; a later colour change on the resource
    // does not reach tasks already added.
    auto r = resources->Add(QStringLiteral("crew"), Colour{0x0000FF});
    auto tasks = r->Tasks();
    auto first = tasks->Add(5, 2, QStringLiteral("backwards"), QStringLiteral("cat"));
    r->setColor(Colour{0x00FF00});
    auto second = tasks->Add(1, 3);
    EXPECT_EQ(first->Color(), Colour{0x0000FF});
    EXPECT_EQ(second->Color(), Colour{0x00FF00});
    EXPECT_EQ(first->XStart(), 5); // no order between the ends is enforced
    EXPECT_EQ(first->XEnd(), 2);
    EXPECT_EQ(first->Category(), QStringLiteral("cat"));
    // NewIndex holds the position of the last added task, 2 here, and the removal below resets it
    // to 0.
    EXPECT_EQ(tasks->NewIndex(), 2);

    // Removing position 1 detaches the first task (index 0, no parent) and moves the second from
    // position 2 to 1.
    tasks->Remove(1);
    EXPECT_EQ(tasks->NewIndex(), 0);
    EXPECT_EQ(second->Index(), 1);
    EXPECT_EQ(first->Index(), 0);
    EXPECT_EQ(first->Parent(), nullptr);
}

TEST_F(GanttModel, DirtyMarksRollUpAndClearDownTheTree)
{
    auto r = resources->Add(QStringLiteral("crew"));
    auto t = r->Tasks()->Add(1, 2);
    // Clearing the collection's mark clears it down through its resources and tasks.
    resources->setDirty(false);
    EXPECT_FALSE(resources->Dirty());
    EXPECT_FALSE(t->Dirty());

    // An equal value, a description and item data leave the collection unmarked; only the changed
    // end below rolls the mark up through task, resource and collection.
    t->setXStart(1); // the same value marks nothing
    t->setDescription(QStringLiteral("x"));
    t->setItemData(7);
    EXPECT_FALSE(resources->Dirty());
    t->setXEnd(4);
    EXPECT_TRUE(t->Dirty());
    EXPECT_TRUE(r->Dirty());
    EXPECT_TRUE(resources->Dirty());

    // Setting true marks only the collection itself, not its resources; a title change marks it as
    // well.
    resources->setDirty(false);
    resources->setDirty(true); // only the collection's own mark
    EXPECT_TRUE(resources->Dirty());
    EXPECT_FALSE(r->Dirty());
    resources->setDirty(false);
    resources->setTitle(QStringLiteral("plan"));
    EXPECT_TRUE(resources->Dirty());
}

TEST_F(GanttModel, EventsOfAddRemoveAndClearInOrder)
{
    auto a = resources->Add(QStringLiteral("a"));
    auto b = resources->Add(QStringLiteral("b"));
    b->Tasks()->Add(1, 2);
    b->Tasks()->Add(3, 4);
    // Positions are 1-based: b is resource 2 and its tasks are 1 and 2; each add asks for a
    // refresh.
    EXPECT_EQ(log.events, (QStringList{QStringLiteral("ResourceAdded(1,1)"), QStringLiteral("ResourceAdded(2,1)"), QStringLiteral("TaskAdded(2,1,1)"),
                                        QStringLiteral("TaskAdded(2,2,1)")}));

    log.events.clear();
    // Removing a resource first removes each of its tasks without refresh, then raises one
    // GoRefresh, and only then the resource removal with refresh set.
    resources->Remove(Variant(QStringLiteral("b")));
    EXPECT_EQ(log.events, (QStringList{QStringLiteral("TaskRemoved(2,0)"), QStringLiteral("TaskRemoved(2,0)"),
                                        QStringLiteral("GoRefresh"), QStringLiteral("ResourceRemoved(1)")}));

    log.events.clear();
    // The setup events are dropped so that only Clear's events are compared; at that point a has
    // one task and c none.
    a->Tasks()->Add(1, 2);
    log.events.clear();
    resources->Add(QStringLiteral("c"));
    log.events.clear();
    resources->Clear();
    // Per resource its tasks' removals and one GoRefresh, then one at the end.
    EXPECT_EQ(log.events, (QStringList{QStringLiteral("TaskRemoved(1,0)"), QStringLiteral("GoRefresh"),
                                        QStringLiteral("ResourceRemoved(0)"), QStringLiteral("GoRefresh"),
                                        QStringLiteral("ResourceRemoved(0)"), QStringLiteral("GoRefresh")}));

    log.events.clear();
    // With events suppressed, neither the adds nor the clear reach the listener.
    resources->setSuppressEvents(true);
    resources->Add(QStringLiteral("quiet"))->Tasks()->Add(1, 2);
    resources->Clear();
    EXPECT_TRUE(log.events.isEmpty());
}

TEST_F(GanttModel, TaskCollectionOfARemovedResourceRefusesWork)
{
    auto r = resources->Add(QStringLiteral("gone"));
    auto kept = r->Tasks();
    auto task = kept->Add(1, 2);
    // Removing resource 1 detaches the resource, its task collection and its task; index 0 and no
    // parent mark that state.
    resources->Remove(Variant(int32_t{1}));
    EXPECT_EQ(r->Index(), 0);
    EXPECT_EQ(kept->Parent(), nullptr);
    EXPECT_EQ(task->Parent(), nullptr);
    boxes.clear();

    // A detached task collection refuses Add, and the detached resource's Tasks hands out a new
    // collection that refuses too; each refusal reports gntgrfTaskCol/Add.
    EXPECT_FALSE(kept->Add(1, 2));
    auto fresh = r->Tasks(); // a new empty collection, with no resource behind it
    EXPECT_NE(fresh.get(), kept.get());
    EXPECT_FALSE(fresh->Add(1, 2));
    EXPECT_EQ(boxes.errorLabels(), (QStringList{QStringLiteral("gntgrfTaskCol/Add"), QStringLiteral("gntgrfTaskCol/Add")}));
    EXPECT_EQ(fresh->Count(), 0);
}

TEST_F(GanttModel, RemoveWithABadIndexShowsItemThenRemove)
{
    auto r = resources->Add(QStringLiteral("a"));
    r->Tasks()->Add(1, 2);
    boxes.clear();
    // A bad key or position fails first in the Item lookup and then in Remove, so each failing
    // Remove reports two errors and removes nothing.
    resources->Remove(Variant(int32_t{5}));
    r->Tasks()->Remove(3);
    auto categories = makeRef<gntgrfCategoryCol>();
    categories->Remove(Variant(QStringLiteral("none")));
    EXPECT_EQ(boxes.errorLabels(),
              (QStringList{QStringLiteral("gntgrfRsrcCol/Item"), QStringLiteral("gntgrfRsrcCol/Remove"),
                           QStringLiteral("gntgrfTaskCol/Item"), QStringLiteral("gntgrfTaskCol/Remove"),
                           QStringLiteral("gntgrfCategoryCol/Item"), QStringLiteral("gntgrfCategoryCol/Remove")}));
    EXPECT_EQ(resources->Count(), 1);
    EXPECT_EQ(r->Tasks()->Count(), 1);
}

TEST_F(GanttModel, CategoryAddRefusesADuplicateAndRaisesAddedOnce)
{
    auto categories = makeRef<gntgrfCategoryCol>();
    QStringList raised;
    // The handler turns each raised event id into a word so that the order can be compared.
    categories->setEventHandler([&](gntgrfCategoryCol::EventId id) {
        raised << (id == gntgrfCategoryCol::evAdded ? QStringLiteral("Added") : QStringLiteral("Removed"));
    });
    auto first = categories->Add(QStringLiteral("Late"));
    // A duplicate differing only in case is refused with one Add error and raises no Added event.
    EXPECT_FALSE(categories->Add(QStringLiteral("LATE"), Colour{1}));
    EXPECT_EQ(categories->Count(), 1);
    EXPECT_EQ(boxes.errorLabels(), QStringList{QStringLiteral("gntgrfCategoryCol/Add")});
    // A category added without a colour takes this one and starts marked dirty.
    EXPECT_EQ(first->Color(), Colour{0x00FF0000});
    EXPECT_TRUE(first->Dirty());
    // Clear raises one Removed for the category and detaches it, leaving index 0.
    categories->Clear();
    EXPECT_EQ(raised, (QStringList{QStringLiteral("Added"), QStringLiteral("Removed")}));
    EXPECT_EQ(first->Index(), 0);
}

TEST(GanttTextCollection, ClearDetachesEveryText)
{
    auto texts = makeRef<gntgrfTextCol>();
    auto a = texts->Add(QStringLiteral("a"));
    texts->Add(QStringLiteral("b"));
    // Texts are reached by 1-based position.
    EXPECT_EQ(texts->Item(Variant(int32_t{2}))->Index(), 2);
    texts->Clear();
    EXPECT_EQ(texts->Count(), 0);
    // Clear detaches each text (index 0), yet a detached text keeps its content.
    EXPECT_EQ(a->Index(), 0);
    EXPECT_EQ(a->Text(), QStringLiteral("a"));
}

} // namespace
} // namespace plotwell::test
