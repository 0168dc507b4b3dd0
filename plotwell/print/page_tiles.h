// Splitting a picture area over pages: a picture larger than one page prints on as
// many pages as it needs, left to right, then top to bottom.
#pragma once

#include <QRect>
#include <QSizeF>

#include <vector>

namespace plotwell {

// The parts of `area` that go on each page, in page order, for a page that holds
// `page` picture pixels. An empty area or page gives no pages.
std::vector<QRect> pageTiles(const QRect& area, const QSizeF& page);

} // namespace plotwell
