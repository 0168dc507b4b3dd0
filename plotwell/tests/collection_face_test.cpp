// The collection face over storage of a collection's own: values kept side by side,
// an element object made only when one is asked for. The shared members and their
// dispatch rows must work without an OrderedCollection behind them.
#include "frame/collection_element.h"
#include "frame/collection_face.h"
#include "message_capture_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace plotwell::test {
namespace {

class ValueCol;

class ValueEl final : public CollectionElement<ValueEl, ValueCol> {
public:
    explicit ValueEl(int32_t position) : position_(position) {}
    int32_t position() const { return position_; }
    const DispatchTable& dispatchTable() const override
    {
        static const DispatchTable table =
            DispatchTableBuilder<ValueEl>(QStringLiteral("ValueEl")).row(indexRow(1)).build();
        return table;
    }

private:
    int32_t position_;
};

class ValueCol final : public CollectionFace<ValueEl> {
public:
    std::vector<double> values;
    mutable std::vector<bool> dirty;

    int32_t indexOf(const ValueEl* e) const override
    {
        return e->Parent() == this && e->position() <= elementCount() ? e->position() : 0;
    }
    const DispatchTable& dispatchTable() const override
    {
        static const DispatchTable table = DispatchTableBuilder<ValueCol>(QStringLiteral("ValueCol"))
            .row(countRow(10)).row(itemRow(PositionArgument::Int16)).row(indexRow(11)).row(existsRow(12))
            .row(newEnumRow()).row(dirtyRow(13)).build();
        return table;
    }

protected:
    int32_t elementCount() const override { return int32_t(values.size()); }
    Ref<ValueEl> elementAt(int32_t position) const override
    {
        if (position < 1 || position > elementCount())
            throw Error::invalidArgument();
        auto e = makeRef<ValueEl>(position);
        e->setParent(const_cast<ValueCol*>(this));
        return e;
    }
    std::optional<QString> indexName(int32_t position) const override
    {
        return QStringLiteral("level %1").arg(values[size_t(position - 1)]);
    }
    bool childrenDirty() const override { return std::find(dirty.begin(), dirty.end(), true) != dirty.end(); }
    void clearChildrenDirty() override { std::fill(dirty.begin(), dirty.end(), false); }
};

Variant invoke(DispatchObject& o, int32_t id, std::vector<Variant> args = {}, CallKind kind = CallKind::Method)
{
    Variant result;
    EXPECT_EQ(o.invoke(id, kind, args, &result), InvokeStatus::Ok) << id;
    return result;
}

TEST(CollectionFace, SharedMembersOverValuesStoredSideBySide)
{
    MessageCapture boxes;
    const Ref<ValueCol> col = makeRef<ValueCol>();
    col->values = {1.5, 2.5, 7};
    col->dirty = {false, true, false};

    EXPECT_EQ(invoke(*col, 10), Variant(int32_t{3}));
    const Variant second = invoke(*col, 0, {int32_t{2}});
    ASSERT_TRUE(second.object());
    EXPECT_EQ(invoke(*second.object(), 1, {}, CallKind::Get), Variant(int32_t{2}));
    // Index: numbers (also as text) are positions, other texts are compared with the
    // names the storage gives, without regard to case.
    EXPECT_EQ(invoke(*col, 11, {QStringLiteral("LEVEL 7")}), Variant(int32_t{3}));
    EXPECT_EQ(invoke(*col, 11, {QStringLiteral("7")}), Variant(int32_t{0}));
    EXPECT_EQ(invoke(*col, 11, {QStringLiteral("abc")}), Variant(int32_t{0}));
    EXPECT_EQ(invoke(*col, 11, {4.0}), Variant(int32_t{0}));
    EXPECT_EQ(invoke(*col, 12, {2.5}), Variant(true)); // rounds half to even: position 2
    // The enumerator walks every element.
    const Ref<Enumerator> all = col->NewEnum();
    int walked = 0;
    while (all->Next().object())
        ++walked;
    EXPECT_EQ(walked, 3);
    // Dirty rolls up from the storage and clears it.
    EXPECT_EQ(invoke(*col, 13, {}, CallKind::Get), Variant(true));
    invoke(*col, 13, {false}, CallKind::Let);
    EXPECT_EQ(col->dirty, (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(boxes.boxes.empty());
    // A 16-bit position past the end: the error box of Item, nothing returned.
    EXPECT_FALSE(invoke(*col, 0, {int32_t{4}}).object());
    EXPECT_EQ(boxes.errorLabels(), QStringList{"ValueCol/Item"});
    Variant out;
    std::vector<Variant> tooBig{int32_t{40000}};
    EXPECT_EQ(col->invoke(0, CallKind::Method, tooBig, &out), InvokeStatus::Overflow);
}

} // namespace
} // namespace plotwell::test
