// gntgrfCategoryEl: a named colour that tasks refer to by their Category.
#pragma once

#include "frame/collection_element.h"

namespace plotwell {

class gntgrfCategoryCol;

class PLOTWELL_EXPORT gntgrfCategoryEl final : public CollectionElement<gntgrfCategoryEl, gntgrfCategoryCol> {
public:
    gntgrfCategoryEl() = default;
    ~gntgrfCategoryEl() override = default;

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

    const DispatchTable& dispatchTable() const override;

private:
    QString name_;
    Colour color_{0x00FF0000};
};

} // namespace plotwell
