/*
 * Forwards the late-bound calls of a control's face to the control's dispatch table; once the
 * QPointer is null, names yield empty or kUnknownDispid and invoke answers ObjectGone.
 */
#include "control_face.h"

namespace plotwell {

QString ControlFace::className() const
{
    return control_ ? control_->dispatchTable().className : QString();
}

int32_t ControlFace::memberId(QStringView name) const
{
    return control_ ? control_->dispatchTable().idOf(name) : kUnknownDispid;
}

InvokeStatus ControlFace::invoke(int32_t dispid, CallKind kind, std::span<Variant> args, Variant* result)
{
    if (!control_)
        return InvokeStatus::ObjectGone;
    return Dispatchable::invoke(dispid, kind, args, result);
}

const DispatchTable& ControlFace::dispatchTable() const
{
    return target().dispatchTable();
}

} // namespace plotwell
