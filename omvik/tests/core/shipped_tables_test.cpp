// The shipped UNIT.TXT and CONT.TXT against textbook values.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/list_control.h"
#include "data/unit_lists.h"
#include "data_fixture.h"

using namespace omvik;
using omvik::test::ContaminantIndex;

// Copies every shipped data file into a scratch folder, then runs startup and data loading as the
// program does; any message from them fails the test. choose makes a contaminant current and
// rebuilds the conversion matrix for it, in that order, before conversions or unit lists are read.
class ShippedTables : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.copyAllShipped();
        ASSERT_TRUE(StartupInit(state, ui, folder.folder()));
        LoadDataFiles(state, ui, master);
        // lastText() puts the unexpected message into the failure output.
        ASSERT_TRUE(ui.messages.empty()) << ui.lastText();
    }
    void choose(const std::string& name)
    {
        state.CurrentContaminant = ContaminantIndex(state, name);
        ASSERT_GE(state.CurrentContaminant, 0) << name;
        BuildConversionMatrix(state);
    }
    std::vector<std::string> list(const std::string& code)
    {
        // Returns the unit names FillUnitList offers for a list code, CONC or GEN, under the
        // current contaminant.
        VectorList l;
        FillUnitList(state, ui, code, l);
        return l.items;
    }

    test::DataFolder folder;
    ScriptedUi ui;
    ProgramState state;
    VectorList master;
};

TEST_F(ShippedTables, ConvertTextbookValues)
{
    // Each case names a contaminant because concentration conversions use its molar mass. For
    // example, carbon monoxide at 1 ppm is 28.01 / 23.982 = 1.168 mg per cubic metre.
    const struct {
        const char* contaminant;
        double value;
        const char* from;
        const char* to;
        double expected;
    } cases[] = {
        // ppm x MW / Vm, with the molar volume Vm = 28.97 / 1.208 = 23.98 L/mol
        // of air at the program's density (about 21 C at sea level)
        {"CARBON MONOXIDE", 1, "PPM", "MG/CU METER", 28.01 / 23.982},
        {"CARBON DIOXIDE", 1000, "PPM", "MG/CU METER", 44.009 * 1000 / 23.982},
        {"FORMALDEHYDE", 100, "PPB", "UG/CU METER", 30.026 * 100 / 23.982},
        {"CARBON DIOXIDE", 1, "PPM", "KG/KG", 1e-6 * 44.009 / 28.97},
        {"CARBON MONOXIDE", 1, "KG/KG", "MG/CU METER", 1.208e6},
        {"CARBON MONOXIDE", 1, "PERCENT", "PPM", 10000},
        {"CARBON MONOXIDE", 1, "MG/CU METER", "UG/CU METER", 1000},
        {"WATER VAPOR", 10, "G/KG", "KG/KG", 0.01},
        {"CARBON MONOXIDE", 1, "CFM", "CU METER / SEC", 0.000471947443},
        {"CARBON MONOXIDE", 1, "CU METER / HR", "L/SEC", 1 / 3.6},
        {"CARBON MONOXIDE", 1, "KG/HR", "KG/SEC", 1 / 3600.0},
        {"CARBON MONOXIDE", 1, "LB/HR", "G/HR", 453.59237},
        {"CARBON MONOXIDE", 1, "MG/MIN", "MG/HR", 60},
        {"CARBON MONOXIDE", 1, "G/HR", "UG/HR", 1e6},
        // 1 L/s of pure CO2 at 1.208 x 44.009/28.97 kg/m3 is 6.606 kg/h
        {"CARBON DIOXIDE", 1, "L/SEC", "G/HR", 0.001 * 4348.9 * 44.009 / 28.97 * 1000},
        {"CARBON MONOXIDE", 1, "CU FT", "LITER", 28.316846592},
        {"CARBON MONOXIDE", 1, "CU METER", "CU FT", 35.314666721},
        {"CARBON MONOXIDE", 1, "IN H2O", "PA", 249.08891},
        {"CARBON MONOXIDE", 1, "ATM", "KPA", 101.325},
        {"CARBON MONOXIDE", 760, "MM HG", "ATM", 1.0},
        {"CARBON MONOXIDE", 1, "PSI", "KPA", 6.894757293},
        {"CARBON MONOXIDE", 1, "BAR", "PA", 100000},
        {"RADON", 1, "PCI/L", "BQ/CU METER", 37},
        // radon-222: 1 Bq is 1.757E-19 kg
        {"RADON", 1, "BQ/CU METER", "KG/KG", 1.75704e-19 / 1.208},
        {"RADON", 3600, "BQ/HR", "KG/SEC", 1.75704e-19},
        // particle counts: 1 um unit-density spheres of 5.236E-16 kg
        {"PARTICULATES", 1, "PARTICLES/CC", "KG/KG", 5.235988e-10 / 1.208},
        {"PARTICULATES", 60, "PARTICLES/MIN", "KG/SEC", 5.235988e-16},
    };
    // The tolerance is 2 parts in 100000 of the expected value, which allows for the rounded
    // constants in the expectations such as 23.982.
    for (const auto& c : cases) {
        choose(c.contaminant);
        EXPECT_NEAR(ConvertValue(state, c.from, c.to, c.value), c.expected, 2e-5 * c.expected)
            << c.value << " " << c.from << " -> " << c.to;
    }
}

TEST_F(ShippedTables, HoldTheUnitsAndContaminantsTheProgramNames)
{
    // Every unit name listed here must be in the loaded table, and every unit must carry a note.
    for (const char* name :
         {"CU METER / SEC", "CFM", "L/SEC", "CU METER / HR", "KG/SEC", "KG/HR", "G/HR", "MG/HR",
          "MG/MIN", "UG/HR", "LB/HR", "CU METER", "CU FT", "LITER", "KG/KG", "PPM", "PPB", "PERCENT",
          "MG/CU METER", "UG/CU METER", "G/CU METER", "PA", "KPA", "IN H2O", "PSI", "MM HG", "ATM",
          "BAR", "PCI/L", "BQ/CU METER"})
        EXPECT_TRUE(std::any_of(state.Units.begin(), state.Units.end(),
                                [&](const UnitRecord& u) { return u.Name == name; }))
            << name;
    for (const UnitRecord& u : state.Units)
        EXPECT_FALSE(u.Note.empty()) << u.Name;
    // Each contaminant named here must be found in the loaded table.
    for (const char* name :
         {"CARBON MONOXIDE", "CARBON DIOXIDE", "NITROGEN DIOXIDE", "OZONE", "SULFUR DIOXIDE",
          "FORMALDEHYDE", "RADON", "PARTICULATES", "TVOC (AS TOLUENE)", "WATER VAPOR", "AMMONIA",
          "BENZENE"})
        EXPECT_GE(ContaminantIndex(state, name), 0) << name;
    // Every default unit a contaminant names is offered by its own lists.
    for (const ContaminantRecord& c : state.Contaminants) {
        // Each contaminant is made current before its lists are read, since what a list offers
        // depends on the current contaminant.
        choose(c.Name);
        const auto conc = list("CONC");
        const auto gen = list("GEN");
        EXPECT_NE(std::find(conc.begin(), conc.end(), c.DefaultConcUnit), conc.end()) << c.Name;
        EXPECT_NE(std::find(gen.begin(), gen.end(), c.DefaultGenUnit), gen.end()) << c.Name;
    }
}

TEST_F(ShippedTables, ClassFlagsKeepOutWhatMakesNoSense)
{
    // True when the list holds exactly that name.
    const auto has = [](const std::vector<std::string>& l, const char* n) {
        return std::find(l.begin(), l.end(), n) != l.end();
    };
    // Particulates get particle counts and neither mixing ratios nor activity units, radon gets
    // activity units and no particle counts, and carbon monoxide gets neither special class but
    // keeps PPM.
    choose("PARTICULATES");
    EXPECT_FALSE(has(list("CONC"), "PPM"));
    EXPECT_TRUE(has(list("CONC"), "PARTICLES/CC"));
    EXPECT_FALSE(has(list("CONC"), "PCI/L"));
    EXPECT_TRUE(has(list("GEN"), "PARTICLES/MIN"));
    EXPECT_FALSE(has(list("GEN"), "CFM"));
    choose("RADON");
    EXPECT_TRUE(has(list("CONC"), "PCI/L"));
    EXPECT_TRUE(has(list("GEN"), "BQ/HR"));
    EXPECT_FALSE(has(list("CONC"), "PARTICLES/CC"));
    choose("CARBON MONOXIDE");
    EXPECT_FALSE(has(list("CONC"), "PCI/L"));
    EXPECT_FALSE(has(list("CONC"), "PARTICLES/CC"));
    EXPECT_FALSE(has(list("GEN"), "BQ/HR"));
    EXPECT_TRUE(has(list("CONC"), "PPM"));
}
