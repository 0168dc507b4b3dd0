#include "calc/convert_units.h"
#include "calc_fixture.h"
#include "data/unit_lists.h"

using namespace omvik;

namespace {


class Convert : public test::CalcFixture {
protected:
    void pick(const std::string& code, const std::string& fromName, const std::string& toName)
    {
        FillUnitList(state, ui, code, window.from);
        FillUnitList(state, ui, code, window.to);
        SelectListItem(window.from, fromName);
        SelectListItem(window.to, toName);
    }
    ConvertFields window;
};

}  // namespace

TEST_F(Convert, RefusalsLeaveTheResultAlone)
{
    const struct {
        const char* value;
        int fromSel, toSel;
        const char* message;
        Icon icon;
    } cases[] = {
        {"1", -1, -1, "Please select units to convert from before calculating", Icon::Exclamation},
        {"1", 0, -1, "Please select units to convert to before calculating", Icon::Exclamation},
        {"", 0, 0, "VALUE IS SMALLER THAN ALLOWABLE BY THE PROGRAM (1.4E-35).", Icon::None},
        {"1E-36", 0, 0, "VALUE IS SMALLER THAN ALLOWABLE BY THE PROGRAM (1.4E-35).", Icon::None},
        {"-1", 0, 0, "PROGRAM DOES NOT CONVERT NEGATIVE NUMBERS.", Icon::None},
    };
    pick("CONC", "PPM", "PPM");
    window.result = "untouched";
    for (const auto& c : cases) {
        ui.messages.clear();
        window.value = c.value;
        window.from.selected = c.fromSel;
        window.to.selected = c.toSel;
        EXPECT_FALSE(ConvertUnits(ctx, window)) << c.value;
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, c.message);
        EXPECT_EQ(ui.messages[0].icon, c.icon);
        EXPECT_EQ(window.result, "untouched");
    }
    window.value = "1.4E-35";
    EXPECT_TRUE(ConvertUnits(ctx, window));
}

TEST_F(Convert, ResultAndReportBlockRepeatTheTypedText)
{
    pick("CONC", "PPM", "MG/CU METER");
    window.value = " 10.00";
    ASSERT_TRUE(ConvertUnits(ctx, window));
    EXPECT_EQ(window.result, FormatSci(10 * 1.208 * 28.01 / 28.97));
    EXPECT_EQ(reportBody(),
              "*****  UNIT CONVERSION REPORT  *****\r\n"
              "   CONTAMINANT:     CARBON MONOXIDE\r\n"
              "   CONVERTING FROM:     10.00   PPM\r\n"
              "RESULT:" + window.result + " MG/CU METER\r\n\r\n\r\n");

    ui.separator = ',';
    window.report = false;
    ASSERT_TRUE(ConvertUnits(ctx, window));
    EXPECT_EQ(window.result, "1,1680E+001");
}

TEST_F(Convert, ParticleCountsToMassAreMarkedApproximate)
{
    choose("PARTICULATES");
    pick("CONC", "PARTICLES/CC", "KG/KG");
    window.value = "1000";
    ASSERT_TRUE(ConvertUnits(ctx, window));
    EXPECT_NE(reportBody().find(" KG/KG   (APPROXIMATE)\r\n\r\n\r\n"), std::string::npos);

    pick("CONC", "MG/CU METER", "UG/CU METER");  // two mass units: not marked
    report = ReportBuffer{};
    ASSERT_TRUE(ConvertUnits(ctx, window));
    EXPECT_EQ(reportBody().find("APPROXIMATE"), std::string::npos);

    EXPECT_TRUE(ApproximateFlag(state, "PARTICLES/MIN", "KG/HR"));
    EXPECT_TRUE(ApproximateFlag(state, "UG/CU METER", "PARTICLES/L"));
    EXPECT_FALSE(ApproximateFlag(state, "PPM", "PARTICLES/L"));
    state.Contaminants[static_cast<size_t>(state.CurrentContaminant)].Name = "Particulates";
    EXPECT_FALSE(ApproximateFlag(state, "PARTICLES/MIN", "KG/HR"));
}

TEST_F(Convert, UnlinkedClassesShowZeroSilently)
{
    choose("PARTICULATES");
    // Particle counts and mass concentrations are linked only through KG/KG.
    pick("CONC", "PARTICLES/CC", "UG/CU METER");
    window.value = "5";
    ASSERT_TRUE(ConvertUnits(ctx, window));
    EXPECT_EQ(window.result, "0.0000E+000");
    EXPECT_TRUE(ui.messages.empty());
}
