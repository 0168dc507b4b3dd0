// brgrfMPointEl: the description of one point position (category), shared by
// all series; its text labels the group of bars at that position.
#pragma once

#include "frame/dispatchable.h"

namespace plotwell {

class brgrfMPointCol;

class PLOTWELL_EXPORT brgrfMPointEl final : public Dispatchable {
public:
    QString Description() const { return description_; }
    void setDescription(const QString& v) { description_ = v; }
    int32_t ItemData() const { return itemData_; }
    void setItemData(int32_t v) { itemData_ = v; }
    int32_t Index() const;

    brgrfMPointCol* Parent() const { return parent_; }
    void setParent(brgrfMPointCol* parent) { parent_ = parent; }

    const DispatchTable& dispatchTable() const override;

private:
    QString description_;
    brgrfMPointCol* parent_ = nullptr;
    int32_t itemData_ = 0;
};

} // namespace plotwell
