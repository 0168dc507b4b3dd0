// The report window as the core sees it: its text, whether it is loaded,
// and the few window actions the report rules ask for. The Qt window
// implements it; ReportBuffer is the window-less form for tests and the
// command-line front end.
#pragma once

#include <string>

namespace omvik {

class ReportView {
public:
    virtual ~ReportView() = default;
    virtual bool isLoaded() const = 0;
    // Loads the window without showing it. EnsureReportLoaded does the rest.
    virtual void load() = 0;
    virtual std::string text() const = 0;
    virtual void setText(const std::string& text) = 0;
    // Adds text at the end, leaving what is there (and the user's undo
    // history of it) alone.
    virtual void appendText(const std::string& text) = 0;
    // The header box that carries the user name into the header.
    virtual std::string userName() const = 0;
    virtual void setUserName(const std::string& name) = 0;
    virtual void hideHeaderArea() = 0;
    virtual void sendToBack() = 0;
    virtual void moveCaretToEnd() = 0;
};

class ReportBuffer : public ReportView {
public:
    bool loaded = false;
    std::string content;
    std::string user;
    int sentToBack = 0;

    bool isLoaded() const override { return loaded; }
    void load() override { loaded = true; }
    std::string text() const override { return content; }
    void setText(const std::string& text) override { content = text; }
    void appendText(const std::string& text) override { content += text; }
    std::string userName() const override { return user; }
    void setUserName(const std::string& name) override { user = name; }
    void hideHeaderArea() override {}
    void sendToBack() override { ++sentToBack; }
    void moveCaretToEnd() override {}
};

}  // namespace omvik
