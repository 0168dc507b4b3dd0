// DrawnAreas: what a control's last drawing pass on its screen surface left for the
// mouse handlers: the plot area that tells Click from MarginClick and the legend
// entries in model order (1-based positions). Passes for printing leave it alone.
#pragma once

#include "drawn_rect.h"

#include <cstddef>
#include <vector>

namespace plotwell {

struct DrawnAreas {
    // left = GraphLeft, top = GraphTop, right = left + GraphWidth, bottom = top + GraphHeight.
    DrawnRect plotArea;
    // The hit zone of each legend entry, edges included; one per model element, also
    // while the legend is hidden when the control's legend walk says so.
    std::vector<DrawnRect> legendBoxes;

    // The 1-based position of the first legend entry holding the point; 0 for none.
    int32_t legendAt(double x, double y) const
    {
        for (std::size_t i = 0; i < legendBoxes.size(); ++i)
            if (legendBoxes[i].contains(x, y))
                return static_cast<int32_t>(i + 1);
        return 0;
    }
};

} // namespace plotwell
