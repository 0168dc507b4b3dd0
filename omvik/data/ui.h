// The calculator's only way to reach a person: message boxes, the one-line
// prompt, the wait cursor, the beep, and the clock and locale texts. The
// windows implement it with Qt; tests and the command-line front end use
// their own implementations, so the core never needs a window.
#pragma once

#include <optional>
#include <string>

namespace omvik {

enum class Icon { None, Exclamation, Critical, Question, Information };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };

// A calendar date and time of day, as the report header and file names need it.
struct DateTime {
    int year = 0, month = 0, day = 0;
    int hour = 0, minute = 0, second = 0;
};

class Ui {
public:
    virtual ~Ui() = default;

    // A modal message box; returns the button pressed.
    virtual Answer messageBox(const std::string& text, const std::string& title, Icon icon,
                              Buttons buttons) = 0;
    // The one-line input prompt; nullopt when the user cancels.
    virtual std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                                const std::string& defaultText) = 0;
    virtual void setHourglass(bool on) = 0;
    virtual void beep() = 0;
    virtual DateTime now() = 0;
    // The date in the system's long date format, e.g. "Sunday, December 13, 2026".
    virtual std::string longDateText(const DateTime& when) = 0;
    // The decimal separator of the user's regional settings, used when showing results.
    virtual char decimalSeparator() = 0;
};

inline constexpr const char* kAppTitle = "Omvik Tools";

// An OK box with no icon under the application title.
void ShowMessage(Ui& ui, const std::string& text);

}  // namespace omvik
