// gntgrfCategoryEl: a named colour that tasks refer to by their Category.
#pragma once

#include "frame/dispatchable.h"

namespace plotwell {

class gntgrfCategoryCol;

class PLOTWELL_EXPORT gntgrfCategoryEl final : public Dispatchable {
public:
    gntgrfCategoryEl() = default;
    ~gntgrfCategoryEl() override = default;

    int32_t ItemData() const { return itemData_; }
    void setItemData(int32_t v) { itemData_ = v; }
    int32_t Index() const;
    Colour Color() const { return color_; }
    void setColor(Colour c)
    {
        color_ = c;
        setOwnDirty(true);
    }
    // Read-only to hosts: set by Add.
    bool Dirty() const { return ownDirty(); }
    QString Name() const { return name_; }

    void setName(const QString& name)
    {
        name_ = name;
        setOwnDirty(true);
    }
    void markDirty() { setOwnDirty(true); }
    gntgrfCategoryCol* Parent() const { return parent_; }
    void setParent(gntgrfCategoryCol* parent) { parent_ = parent; }

    const DispatchTable& dispatchTable() const override;

private:
    QString name_;
    Colour color_{0x00FF0000};
    int32_t itemData_ = 0;
    gntgrfCategoryCol* parent_ = nullptr;
};

} // namespace plotwell
