// lngfIncEl: one defined X-axis caption.
#pragma once

#include "frame/collection_element.h"

namespace plotwell {

class lngfIncCol;

// Parented by lngfIncCol::Add; Index() then reads its position from that collection.
class PLOTWELL_EXPORT lngfIncEl final : public CollectionElement<lngfIncEl, lngfIncCol> {
public:
    QString Caption() const { return caption_; }
    void setCaption(const QString& c) { caption_ = c; }

    const DispatchTable& dispatchTable() const override;

private:
    // Also serves as the element's index name in its collection.
    QString caption_;
};

} // namespace plotwell
