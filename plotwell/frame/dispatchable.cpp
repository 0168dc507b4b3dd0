/*
 * Looks up members in a DispatchTable by DISPID or by name, runs a call through the member's get,
 * let or set entry, and turns failures into an InvokeStatus.
 */
#include "dispatchable.h"

#include "error.h"

namespace plotwell {

const DispatchMember* DispatchTable::find(int32_t dispid) const
{
    // Linear scan; with duplicate DISPIDs or names, the first entry wins.
    for (const auto& m : members)
        if (m.dispid == dispid)
            return &m;
    return nullptr;
}

int32_t DispatchTable::idOf(QStringView name) const
{
    for (const auto& m : members)
        if (name.compare(m.name, Qt::CaseInsensitive) == 0)
            return m.dispid;
    return kUnknownDispid;
}

InvokeStatus Dispatchable::invoke(int32_t dispid, CallKind kind, std::span<Variant> args,
                                  Variant* result)
{
    const DispatchMember* m = dispatchTable().find(dispid);
    if (!m)
        return InvokeStatus::UnknownMember;
    // The call may drop the host's last other reference (e.g. a Remove through a
    // parent); keep the object alive until the call is over.
    Ref<const Dispatchable> keepAlive(this);
    const bool assigning = kind == CallKind::Let || kind == CallKind::Set;
    const auto& put = kind == CallKind::Let ? m->let : m->set;
    if (assigning ? !put : !m->get)
        return InvokeStatus::WrongKind;
    // The assigned value is not counted: Let with 3 args on a member taking 1..2 gives n=2 and
    // passes.
    const int n = static_cast<int>(args.size()) - (assigning ? 1 : 0);
    if (n < m->minArgs || n > m->maxArgs)
        return InvokeStatus::BadArgumentCount;
    try {
        if (assigning) {
            // first(n) passes the index arguments and back() the value.
            put(*this, args.first(n), args.back());
            if (result)
                *result = Variant();
        } else {
            Variant out = m->get(*this, args);
            if (result)
                *result = std::move(out);
        }
    } catch (const Error& e) {
        // Type mismatch and overflow get their own statuses and leave result untouched; other
        // errors return their description.
        if (e.number == Error::typeMismatch().number)
            return InvokeStatus::TypeMismatch;
        if (e.number == Error::overflow().number)
            return InvokeStatus::Overflow;
        if (result)
            *result = e.description;
        return InvokeStatus::Raised;
    } catch (const ObjectGone&) {
        // ControlFace::target throws this once its control is destroyed.
        return InvokeStatus::ObjectGone;
    } catch (const std::exception& e) {
        if (result)
            *result = QString::fromLocal8Bit(e.what());
        return InvokeStatus::Raised;
    }
    return InvokeStatus::Ok;
}

} // namespace plotwell
