// Small builders shared by the windows' layouts: the right-aligned number
// box, the fixed-pitch fonts, and the twip measure of the window designs.
#pragma once

#include <QFont>
#include <QLineEdit>

namespace omvik::gui {

// 15 twips to the pixel, as the window designs are measured.
constexpr int Twips(int twips) { return twips / 15; }

// A right-aligned text box; maxLength 0 leaves the platform's limit.
QLineEdit* NumberBox(const char* objectName, QWidget* parent, int maxLength = 0);

// A fixed-pitch font of the given point size.
QFont FixedFont(double pointSize, bool bold = false);

}  // namespace omvik::gui
