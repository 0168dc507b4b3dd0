// gntgrfTextEl: the label of one X-axis marker (drawn when UseAxisText is True).
#pragma once

#include "frame/collection_element.h"

namespace plotwell {

class gntgrfTextCol;

class PLOTWELL_EXPORT gntgrfTextEl final : public CollectionElement<gntgrfTextEl, gntgrfTextCol> {
public:
    gntgrfTextEl() = default;
    ~gntgrfTextEl() override = default;

    QString Text() const { return text_; }
    void setText(const QString& v) { text_ = v; }


    const DispatchTable& dispatchTable() const override;

private:
    QString text_;
};

} // namespace plotwell
