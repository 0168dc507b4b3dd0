// brgrfMPointEl: the description of one point position (category), shared by
// all series; its text labels the group of bars at that position.
#pragma once

#include "frame/collection_element.h"

namespace plotwell {

class brgrfMPointCol;

class PLOTWELL_EXPORT brgrfMPointEl final : public CollectionElement<brgrfMPointEl, brgrfMPointCol> {
public:
    QString Description() const { return description_; }
    void setDescription(const QString& v) { description_ = v; }
    const DispatchTable& dispatchTable() const override;

private:
    QString description_;
};

} // namespace plotwell
