// gntgrfTextEl: the label of one X-axis marker (drawn when UseAxisText is True).
#pragma once

#include "frame/dispatchable.h"

namespace plotwell {

class gntgrfTextCol;

class PLOTWELL_EXPORT gntgrfTextEl final : public Dispatchable {
public:
    gntgrfTextEl() = default;
    ~gntgrfTextEl() override = default;

    int32_t ItemData() const { return itemData_; }
    void setItemData(int32_t v) { itemData_ = v; }
    int32_t Index() const;
    QString Text() const { return text_; }
    void setText(const QString& v) { text_ = v; }

    gntgrfTextCol* Parent() const { return parent_; }
    void setParent(gntgrfTextCol* parent) { parent_ = parent; }

    const DispatchTable& dispatchTable() const override;

private:
    QString text_;
    int32_t itemData_ = 0;
    gntgrfTextCol* parent_ = nullptr;
};

} // namespace plotwell
