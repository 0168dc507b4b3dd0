// A Ui for tests: records every message box and prompt and answers from
// queues. An empty answer queue answers OK/Yes (or cancels a prompt).
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "data/ui.h"

namespace omvik {

class ScriptedUi : public Ui {
public:
    // One record per messageBox call, appended in call order, so tests can index `messages` by the
    // order the code under test asked.
    struct Message {
        std::string text;
        std::string title;
        Icon icon;
        Buttons buttons;
    };
    struct Prompt {
        std::string prompt;
        std::string title;
        std::string defaultText;
    };

    std::vector<Message> messages;
    std::vector<Prompt> prompts;
    // Consumed front first, one entry per messageBox call; once it runs dry, every further call
    // gets the default answer chosen below.
    std::deque<Answer> answers;
    // Consumed like `answers`, but a nullopt entry and an empty queue both make inputBox report a
    // cancelled prompt.
    std::deque<std::optional<std::string>> inputs;
    int beeps = 0;
    // Goes up on setHourglass(true) and down on setHourglass(false), so balanced on/off pairs
    // leave it at 0; it is not clamped and goes negative if off comes more often.
    int hourglassDepth = 0;
    DateTime clock{2026, 12, 13, 9, 5, 7};
    char separator = '.';

    Answer messageBox(const std::string& text, const std::string& title, Icon icon,
                      Buttons buttons) override
    {
        messages.push_back({text, title, icon, buttons});
        if (!answers.empty()) {
            const Answer a = answers.front();
            answers.pop_front();
            return a;
        }
        // Only YesNo and YesNoCancel get Yes; OkCancel and every other button set get Ok.
        return buttons == Buttons::YesNo || buttons == Buttons::YesNoCancel ? Answer::Yes : Answer::Ok;
    }

    std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override
    {
        prompts.push_back({prompt, title, defaultText});
        if (inputs.empty())
            return std::nullopt;
        auto a = inputs.front();
        inputs.pop_front();
        return a;
    }

    void setHourglass(bool on) override { hourglassDepth += on ? 1 : -1; }
    void beep() override { ++beeps; }
    DateTime now() override { return clock; }
    std::string longDateText(const DateTime& when) override
    {
        static const char* months[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};
        // (month + 11) % 12 shifts the 1-based month to a 0-based index: month 3 gives 14 % 12 =
        // 2, "March"; month 12 gives 23 % 12 = 11, "December".
        return std::string(months[(when.month + 11) % 12]) + " " + std::to_string(when.day) + ", " +
               std::to_string(when.year);
    }
    // Tests set `separator` to ',' to check that numbers are formatted with the decimal point the
    // Ui reports.
    char decimalSeparator() override { return separator; }

    // The text of the last message, empty when there was none.
    std::string lastText() const { return messages.empty() ? std::string() : messages.back().text; }
};

}  // namespace omvik
