// The Ui of the command-line front end: there is no one to ask, so every
// message is kept for the caller to print, every question is answered with
// its first button, and prompts are cancelled.
#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "data/ui.h"

namespace omvik::cli {

class CliUi : public Ui {
public:
    std::vector<std::string> messages;

    Answer messageBox(const std::string& text, const std::string&, Icon, Buttons buttons) override
    {
        messages.push_back(text);
        return buttons == Buttons::YesNo || buttons == Buttons::YesNoCancel ? Answer::Yes : Answer::Ok;
    }
    std::optional<std::string> inputBox(const std::string&, const std::string&, const std::string&) override
    {
        return std::nullopt;
    }
    void setHourglass(bool) override {}
    void beep() override {}
    DateTime now() override
    {
        const std::time_t t = std::time(nullptr);
        std::tm tm{};
        localtime_r(&t, &tm);
        return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
    }
    std::string longDateText(const DateTime& d) override
    {
        return std::to_string(d.year) + "-" + std::to_string(d.month) + "-" + std::to_string(d.day);
    }
    // Scripts read the numbers back: always a point.
    char decimalSeparator() override { return '.'; }
};

}  // namespace omvik::cli
