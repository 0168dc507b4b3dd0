// Dispatchable: the common base of the library's public classes. It counts its
// references and answers the dispatch face from the class's one member table.
#pragma once

#include "variant.h"
#include "plotwell_export.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace plotwell {

class Dispatchable;

using Args = std::span<Variant>;

// One row of a class's member table: the DISPID, the name and what each call kind does.
// `get` serves property reads and methods (hosts often ask for both at once).
struct DispatchMember {
    int32_t dispid = 0;
    QString name;
    int minArgs = 0; // arguments besides the value assigned by Let/Set
    int maxArgs = 0;
    std::function<Variant(Dispatchable&, Args)> get;
    std::function<void(Dispatchable&, Args, const Variant&)> let;
    std::function<void(Dispatchable&, Args, const Variant&)> set;
};

struct DispatchTable {
    QString className;
    std::vector<DispatchMember> members;

    const DispatchMember* find(int32_t dispid) const;
    int32_t idOf(QStringView name) const;
};

class PLOTWELL_EXPORT Dispatchable : public DispatchObject {
public:
    Dispatchable() : refs_(0), ownDirty_(0) {}
    Dispatchable(const Dispatchable&) = delete;
    Dispatchable& operator=(const Dispatchable&) = delete;

    void addRef() const override { ++refs_; }
    void release() const override
    {
        if (--refs_ == 0)
            delete this;
    }

    QString className() const override { return dispatchTable().className; }
    int32_t memberId(QStringView name) const override { return dispatchTable().idOf(name); }
    InvokeStatus invoke(int32_t dispid, CallKind kind, std::span<Variant> args,
                        Variant* result) override;

    virtual const DispatchTable& dispatchTable() const = 0;

protected:
    ~Dispatchable() override = default;

    // The own modified flag of the model classes (their Dirty). It shares one word with
    // the reference count, which keeps a point element at 40 bytes.
    bool ownDirty() const { return ownDirty_ != 0; }
    void setOwnDirty(bool dirty) { ownDirty_ = dirty ? 1 : 0; }

private:
    mutable uint32_t refs_ : 31;
    uint32_t ownDirty_ : 1;
};

// Thrown by a face whose object is gone (a control's face outliving its widget).
struct ObjectGone {};

// Builds a member table for class T with typed accessors; conversions of arguments
// happen here, before the member runs, so a bad argument changes nothing. When the
// dispatch face is a separate object (Face, e.g. a control's face), Face::target()
// gives the object the members act on.
template <class T, class Face = T>
class DispatchTableBuilder {
public:
    explicit DispatchTableBuilder(QString className) { table_.className = std::move(className); }

    // Read/write property of value type V (getter: V(T&), setter: void(T&, V)).
    template <class V, class G, class S>
    DispatchTableBuilder& property(int32_t id, const char* name, G getter, S setter)
    {
        DispatchMember m = readMember<V>(id, name, getter);
        m.let = [setter](Dispatchable& o, Args, const Variant& v) {
            std::invoke(setter, target(o), fromVariantFor<V>(v));
        };
        table_.members.push_back(std::move(m));
        return *this;
    }

    // Object property assigned with Set (pictures, fonts).
    template <class V, class G, class S>
    DispatchTableBuilder& objectProperty(int32_t id, const char* name, G getter, S setter)
    {
        DispatchMember m = readMember<V>(id, name, getter);
        m.set = [setter](Dispatchable& o, Args, const Variant& v) {
            std::invoke(setter, target(o), fromVariantFor<V>(v));
        };
        table_.members.push_back(std::move(m));
        return *this;
    }

    template <class V, class G>
    DispatchTableBuilder& readOnly(int32_t id, const char* name, G getter)
    {
        table_.members.push_back(readMember<V>(id, name, getter));
        return *this;
    }

    // Method: fn(T&, Args) returns the result Variant (or void).
    template <class F>
    DispatchTableBuilder& method(int32_t id, const char* name, int minArgs, int maxArgs, F fn)
    {
        DispatchMember m;
        m.dispid = id;
        m.name = QString::fromLatin1(name);
        m.minArgs = minArgs;
        m.maxArgs = maxArgs;
        m.get = [fn](Dispatchable& o, Args a) -> Variant {
            if constexpr (std::is_void_v<decltype(fn(target(o), a))>) {
                fn(target(o), a);
                return Variant();
            } else {
                return Variant(fn(target(o), a));
            }
        };
        table_.members.push_back(std::move(m));
        return *this;
    }

    // A ready-made row, e.g. one of the shared collection or element rows.
    DispatchTableBuilder& row(DispatchMember member)
    {
        table_.members.push_back(std::move(member));
        return *this;
    }

    DispatchTable build() { return std::move(table_); }

private:
    template <class V>
    static V fromVariantFor(const Variant& v);

    static T& target(Dispatchable& o)
    {
        if constexpr (std::is_same_v<T, Face>)
            return static_cast<T&>(o);
        else
            return static_cast<T&>(static_cast<Face&>(o).target());
    }

    template <class V, class G>
    static DispatchMember readMember(int32_t id, const char* name, G getter)
    {
        DispatchMember m;
        m.dispid = id;
        m.name = QString::fromLatin1(name);
        m.get = [getter](Dispatchable& o, Args) -> Variant {
            return Variant(static_cast<V>(std::invoke(getter, target(o))));
        };
        return m;
    }

    DispatchTable table_;
};

} // namespace plotwell

#include "variant_convert.h"

template <class T, class Face>
template <class V>
V plotwell::DispatchTableBuilder<T, Face>::fromVariantFor(const Variant& v)
{
    return fromVariant<V>(v);
}
