// The report as the core addresses it: forwards to the report window,
// loading it hidden when a calculation, Save or Print first needs it.
#pragma once

#include "report/report_view.h"

namespace omvik::gui {

class OmvikApp;

class ReportLink : public omvik::ReportView {
public:
    explicit ReportLink(OmvikApp& app) : app_(app) {}

    bool isLoaded() const override;
    void load() override;
    std::string text() const override;
    void setText(const std::string& text) override;
    void appendText(const std::string& text) override;
    std::string userName() const override;
    void setUserName(const std::string& name) override;
    void hideHeaderArea() override;
    void sendToBack() override;
    void moveCaretToEnd() override;

private:
    OmvikApp& app_;
};

}  // namespace omvik::gui
