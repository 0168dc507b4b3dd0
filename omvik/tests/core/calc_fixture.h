// The shipped tables loaded, a contaminant chosen, a window-less report and
// a scripted Ui: what a calculation needs to run as the windows run it.
#pragma once

#include <gtest/gtest.h>

#include "calc/calc_context.h"
#include "data/list_control.h"
#include "data/number_text.h"
#include "data_fixture.h"
#include "report/report_view.h"

namespace omvik::test {

class CalcFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.copyAllShipped();
        ASSERT_TRUE(StartupInit(state, ui, folder.folder()));
        LoadDataFiles(state, ui, master);
        choose("CARBON MONOXIDE");
    }
    void choose(const std::string& name)
    {
        state.CurrentContaminant = ContaminantIndex(state, name);
        ASSERT_GE(state.CurrentContaminant, 0) << name;
        BuildConversionMatrix(state);
    }
    // The report text after the header.
    std::string reportBody() const
    {
        const std::string& t = report.content;
        const size_t user = t.find("Date:  ");
        const size_t end = t.find("\r\n\r\n\r\n", user);
        return end == std::string::npos ? t : t.substr(end + 6);
    }
    std::string lastMessage() const { return ui.lastText(); }

    DataFolder folder;
    ScriptedUi ui;
    ProgramState state;
    VectorList master;
    ReportBuffer report;
    CalcContext ctx{state, ui, report};
};

}  // namespace omvik::test
