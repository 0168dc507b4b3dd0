// ControlFace: the dispatch face of a control. It is reference-counted like every
// face while the control is a widget owned by its parent, so the face only points at
// the control and answers ObjectGone once the widget is destroyed.
#pragma once

#include "control_base.h"
#include "dispatchable.h"

#include <QPointer>

namespace plotwell {

class PLOTWELL_EXPORT ControlFace final : public Dispatchable {
public:
    explicit ControlFace(ControlBase* control) : control_(control) {}

    ControlBase& target() const
    {
        if (!control_)
            throw ObjectGone{};
        return *control_;
    }
    ControlBase* control() const { return control_.data(); }

    QString className() const override;
    int32_t memberId(QStringView name) const override;
    InvokeStatus invoke(int32_t dispid, CallKind kind, std::span<Variant> args, Variant* result) override;
    const DispatchTable& dispatchTable() const override;

private:
    QPointer<ControlBase> control_;
};

} // namespace plotwell
