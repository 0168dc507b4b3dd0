/*
 * Drives ConvertUnits through a CalcFixture subclass that fills both unit lists of a ConvertFields
 * window from one list code, selects units by name, sets the typed value and then checks the
 * return value, the messages ScriptedUi recorded, the result text and the report body. Refusals
 * are checked to show one message and leave `result` and the report as they were. ConvertValue and
 * ApproximateFlag are also called directly, to check the numbers and flags behind the window's
 * behaviour.
 */
#include <cmath>

#include "calc/convert_units.h"
#include "calc/number_range.h"
#include "calc_fixture.h"
#include "data/unit_lists.h"

using namespace omvik;

namespace {


class Convert : public test::CalcFixture {
protected:
    // Both lists get the same code, so from and to always come from one unit list; FillUnitList
    // reads the current contaminant in `state`, so call choose() before pick() when switching
    // contaminants.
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

// The cases show the order of checks: the from unit, then the to unit, then the value. An empty
// value counts as below the 1.4E-35 minimum. Unit messages carry the exclamation icon and value
// messages none.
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
    // Set only once: each refusal in the loop must leave it exactly as it was.
    window.result = "untouched";
    for (const auto& c : cases) {
        ui.messages.clear();
        window.value = c.value;
        // -1 means nothing selected; 0 picks the first unit in the list.
        window.from.selected = c.fromSel;
        window.to.selected = c.toSel;
        EXPECT_FALSE(ConvertUnits(ctx, window)) << c.value;
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, c.message);
        EXPECT_EQ(ui.messages[0].icon, c.icon);
        EXPECT_EQ(window.result, "untouched");
    }
    window.value = "1.4E-35";
    // The minimum itself is accepted, so the lower bound is inclusive.
    EXPECT_TRUE(ConvertUnits(ctx, window));
}

TEST_F(Convert, ResultAndReportBlockRepeatTheTypedText)
{
    pick("CONC", "PPM", "MG/CU METER");
    window.value = " 10.00";
    ASSERT_TRUE(ConvertUnits(ctx, window));
    // 10 × 1.208 × 28.01 / 28.97 ≈ 11.6797, shown as 1.1680E+001.
    EXPECT_EQ(window.result, FormatSci(10 * 1.208 * 28.01 / 28.97));
    // "RESULT:" is followed by the result with no space, and the typed " 10.00" is repeated with
    // its leading space.
    EXPECT_EQ(reportBody(),
              "*****  UNIT CONVERSION REPORT  *****\r\n"
              "   CONTAMINANT:     CARBON MONOXIDE\r\n"
              "   CONVERTING FROM:     10.00   PPM\r\n"
              "RESULT:" + window.result + " MG/CU METER\r\n\r\n\r\n");

    // With the separator set to ',' the same value comes back as 1,1680E+001; with the report off
    // only the result text is checked.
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
    // The report is emptied so reportBody sees only the second block and cannot find the first
    // one's marker.
    report = ReportBuffer{};
    ASSERT_TRUE(ConvertUnits(ctx, window));
    EXPECT_EQ(reportBody().find("APPROXIMATE"), std::string::npos);

    // The flag works in both directions between particle counts and mass units, but not between
    // ppm and particle counts.
    EXPECT_TRUE(ApproximateFlag(state, "PARTICLES/MIN", "KG/HR"));
    EXPECT_TRUE(ApproximateFlag(state, "UG/CU METER", "PARTICLES/L"));
    EXPECT_FALSE(ApproximateFlag(state, "PPM", "PARTICLES/L"));
    // With the name in mixed case the flag is no longer set, so it depends on the contaminant name
    // exactly as spelled.
    state.Contaminants[static_cast<size_t>(state.CurrentContaminant)].Name = "Particulates";
    EXPECT_FALSE(ApproximateFlag(state, "PARTICLES/MIN", "KG/HR"));
}

// A 0 for a non-zero value is no conversion: classes the matrix does not
// link are refused, naming the way through the internal unit, and nothing
// reaches the report. ConvertValue itself still gives 0.
TEST_F(Convert, UnlinkedClassesAreRefusedNamingTheWayThrough)
{
    const struct {
        const char* contaminant;
        const char* code;
        const char* from;
        const char* to;
        const char* hub;
    } cases[] = {
        {"PARTICULATES", "CONC", "PARTICLES/CC", "UG/CU METER", "KG/KG"},
        {"PARTICULATES", "CONC", "PARTICLES/L", "UG/CU METER", "KG/KG"},
        {"RADON", "CONC", "PCI/L", "UG/CU METER", "KG/KG"},
        {"RADON", "CONC", "UG/CU METER", "BQ/CU METER", "KG/KG"},
        {"RADON", "GEN", "CU METER / SEC", "BQ/HR", "KG/SEC"},
    };
    for (const auto& c : cases) {
        choose(c.contaminant);
        pick(c.code, c.from, c.to);
        // These guard the setup: a unit missing from the list would leave the selection unchanged
        // and the test would check some other refusal.
        ASSERT_EQ(window.from.selectedText(), c.from);
        ASSERT_EQ(window.to.selectedText(), c.to);
        ui.messages.clear();
        report = ReportBuffer{};
        window.value = "5";
        window.result = "untouched";
        EXPECT_FALSE(ConvertUnits(ctx, window)) << c.from;
        ASSERT_EQ(ui.messages.size(), 1u) << c.from;
        const std::string f = c.from, t = c.to, h = c.hub;
        EXPECT_EQ(ui.messages[0].text, f + " cannot be converted directly to " + t + " for this contaminant.  Convert " +
                                           f + " to " + h + " first, then " + h + " to " + t + ".");
        EXPECT_EQ(ui.messages[0].icon, Icon::None);
        EXPECT_EQ(window.result, "untouched");
        EXPECT_TRUE(report.content.empty()) << c.from;
        EXPECT_EQ(ConvertValue(state, c.from, c.to, 5), 0) << c.from;
        // The way named is a real one.
        const double through = ConvertValue(state, h, t, ConvertValue(state, f, h, 5));
        EXPECT_GT(through, 0) << c.from;
        EXPECT_TRUE(std::isfinite(through)) << c.from;
    }
}

// Numbers the program cannot hold: a typed value too large for a double,
// and a valid value whose conversion overflows. Neither shows a number.
TEST_F(Convert, OutOfRangeValuesAndResultsAreRefused)
{
    const struct {
        const char* name;
        std::string value;
        const char* from;
        const char* to;
        const char* message;
    } cases[] = {
        {"typed too large", "1E400", "PPM", "MG/CU METER", "VALUE IS LARGER THAN ALLOWABLE BY THE PROGRAM."},
        {"hexadecimal too large", "&H" + std::string(300, 'F'), "PPM", "PPM",
         "VALUE IS LARGER THAN ALLOWABLE BY THE PROGRAM."},
        {"largest double overflows", "1.7976931348623157E308", "PPM", "UG/CU METER", kOutOfRangeResultMessage},
        {"large value overflows", "1E300", "KG/KG", "NG/CU METER", kOutOfRangeResultMessage},
    };
    for (const auto& c : cases) {
        pick("CONC", c.from, c.to);
        ui.messages.clear();
        report = ReportBuffer{};
        window.value = c.value;
        window.result = "untouched";
        EXPECT_FALSE(ConvertUnits(ctx, window)) << c.name;
        // Only the last message is compared, so any messages shown before it do not matter.
        EXPECT_EQ(lastMessage(), c.message) << c.name;
        EXPECT_EQ(window.result, "untouched") << c.name;
        EXPECT_TRUE(report.content.empty()) << c.name;
    }
    pick("CONC", "PPM", "UG/CU METER");
    // 1E300 × 1.208 × 28.01 / 28.97 × 1000 ≈ 1.168E303, still below the largest double (≈1.8E308).
    window.value = "1E300";  // large, but its result still fits
    ASSERT_TRUE(ConvertUnits(ctx, window));
    EXPECT_EQ(window.result, FormatSci(1E300 * 1.208 * 28.01 / 28.97 * 1000));
}
