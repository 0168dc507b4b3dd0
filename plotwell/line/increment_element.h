// lngfIncEl: one defined X-axis caption.
#pragma once

#include "frame/dispatchable.h"

namespace plotwell {

class lngfIncCol;

class PLOTWELL_EXPORT lngfIncEl final : public Dispatchable {
public:
    QString Caption() const { return caption_; }
    void setCaption(const QString& c) { caption_ = c; }
    int32_t ItemData() const { return itemData_; }
    void setItemData(int32_t v) { itemData_ = v; }
    int32_t Index() const;

    lngfIncCol* Parent() const { return parent_; }
    void setParent(lngfIncCol* parent) { parent_ = parent; }

    const DispatchTable& dispatchTable() const override;

private:
    QString caption_;
    int32_t itemData_ = 0;
    lngfIncCol* parent_ = nullptr;
};

} // namespace plotwell
