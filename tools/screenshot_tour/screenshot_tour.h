// A tour of every window for documentation pictures: each window is
// opened with a worked example, grabbed into a PNG in the given folder,
// and the tool then ends without questions.
#pragma once

#include <QString>

namespace omvik::gui {

class OmvikApp;

// Returns the program's exit status: 0 when every picture was written.
int RunScreenshotTour(OmvikApp& app, const QString& folder);

}  // namespace omvik::gui
