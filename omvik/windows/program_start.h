// Starting Omvik Tools: the data folder beside the program (or the user's
// copy of the installed one), the start-up of the core, the real dialogs
// and the graph library, and the application object. The program and the
// screenshot tool start the same way and differ only in what they run then.
#pragma once

#include <functional>

namespace omvik::gui {

class OmvikApp;

// Runs run(app) once the program has started and returns its result; 1
// when the unit table cannot be read (the start-up has said so). Needs a
// QApplication.
int StartProgram(const std::function<int(OmvikApp&)>& run);

}  // namespace omvik::gui
