/*
 * Tests the unit and conversion code on a small hand-made unit table and a two-entry contaminant
 * table. The fixture writes both files into a data folder next to the shipped defaults. It then
 * runs StartupInit and LoadDataFiles, selects contaminant 0 and builds the conversion matrix. The
 * matrix must be built after the contaminant is set, because some entries depend on the
 * contaminant. The tests then check FindUnit, ConvertValue, matrix entries, FillUnitList, and the
 * error and fuzz behaviour of ParseUnitTable.
 */
#include <gtest/gtest.h>

#include <random>

#include "data/list_control.h"
#include "data/unit_lists.h"
#include "data_fixture.h"

using namespace omvik;

namespace {

// A small table with one unit per interesting class; "FIRST" resolves
// every unknown name.
const char* kUnits =
    "\"FIRST\",8,1,1,0,\"m3/s\"\r\n"
    "\"CFM\",8,0.000471947443,1,0,\"ft3/min\"\r\n"
    "\"KG/KG\",30,1,1,0,\"\"\r\n"
    "\"PPM\",28,1E-6,1,0,\"\"\r\n"
    "\"MG/M3\",18,1E-6,1,0,\"\"\r\n"
    "\"COUNT\",29,1,1,0,\"\"\r\n"
    "\"KG/HR\",9,1,1,0,\"\"\r\n"
    "\"DEGF\",40,0.5555555555555556,1,-17.77777777777778,\"offset unit\"\r\n"
    "\"DEGC\",40,1,1,0,\"\"\r\n"
    "\"SQUARE\",41,1,2,0,\"exponent\"\r\n"
    "\"ROOT\",41,1,1,0,\"\"\r\n"
    "\"CU FT\",15,0.028316846592,1,0,\"\"\r\n";

// The fifth field is the ratio that the matrix scales by: GAS with 2 gives m(30,28) = 2, and DUST
// with 1 gives 1. The Y/N fields that follow decide which units a list offers, and a lowercase "n"
// counts as a refusal.
const char* kContaminants =
    "\"GAS\",0,\"PPM\",\"KG/HR\",2,\"Y\",\"n\",\"Y\",\"Y\",\"Y\",\"Y\",\"Y\",\"Y\",\"Y\",\"Y\",\"Y\",\"Y\",\"Y\"\r\n"
    "\"DUST\",0,\"MG/M3\",\"KG/HR\",1,\"Y\",\"Y\",\"Y\",\"N\",\"N\",\"Y\",\"Y\",\"Y\",\"Y\",\"Y\",\"Y\",\"Y\",\"Y\"\r\n";

class SmallTables : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.write("UNIT.TXT", kUnits);
        folder.write("CONT.TXT", kContaminants);
        folder.copyShipped("DEFAULT.TXT");
        // The ASSERT stops the fixture if startup fails, so no test runs on a partly loaded state.
        ASSERT_TRUE(StartupInit(state, ui, folder.folder()));
        LoadDataFiles(state, ui, master);
        state.CurrentContaminant = 0;
        // BuildConversionMatrix reads CurrentContaminant, so it runs only after the contaminant is
        // set.
        BuildConversionMatrix(state);
    }
    test::DataFolder folder;
    ScriptedUi ui;
    ProgramState state;
    VectorList master;
};

}  // namespace

TEST_F(SmallTables, FindUnitSkipsPositionZero)
{
    // Lookup ignores case. Both "FIRST" and any unknown or empty name give 0, so the index alone
    // cannot tell the first unit from a missing one.
    EXPECT_EQ(FindUnit(state, "cfm"), 1);
    EXPECT_EQ(FindUnit(state, "FIRST"), 0);
    EXPECT_EQ(FindUnit(state, "NO SUCH UNIT"), 0);
    EXPECT_EQ(FindUnit(state, ""), 0);
}

TEST_F(SmallTables, ConvertValueFollowsTheMatrix)
{
    // Worked cases: DEGF to DEGC is 212 × 0.5556 - 17.78 = 100. SQUARE raises 3 to its exponent 2
    // before applying the factor, giving 9. PPM to MG/M3 gives 1.208 × 2, because the 1E-6 factors
    // cancel and GAS has ratio 2.
    const struct {
        const char* name;
        double value;
        const char* from;
        const char* to;
        double expected;
    } cases[] = {
        {"zero needs no lookup", 0, "NONSENSE", "", 0},
        {"same class uses the factors", 1, "CFM", "FIRST", 0.000471947443},
        {"unknown name is the first unit", 1, "NONSENSE", "CFM", 1 / 0.000471947443},
        {"volume fraction to mass fraction", 1, "PPM", "KG/KG", 2e-6},
        {"volume fraction to mass concentration", 1, "PPM", "MG/M3", 1.208 * 2},
        {"unlinked classes give 0", 1, "PPM", "COUNT", 0},
        {"offset unit", 212, "DEGF", "DEGC", 100},
        {"offset unit back", 100, "DEGC", "DEGF", 212},
        {"exponent applied before the factor", 3, "SQUARE", "ROOT", 9},
        {"exponent undone after the factor", 9, "ROOT", "SQUARE", 3},
        {"flow of pure contaminant to mass", 1, "FIRST", "KG/HR", 4348.9 * 2},
    };
    // The tolerance is relative, plus 1e-12 so that the cases expecting 0 can pass.
    for (const auto& c : cases)
        EXPECT_NEAR(ConvertValue(state, c.from, c.to, c.value), c.expected, 1e-9 * std::abs(c.expected) + 1e-12)
            << c.name;
}

TEST_F(SmallTables, MatrixEntriesFollowTheDensityRatio)
{
    const ConversionMatrix& m = state.Matrix;
    // Entries are indexed as m(target class, source class): PPM (28) to MG/M3 (18) matches the
    // ConvertValue case. 0.8278145695364238 is 1/1.208, so m(28,18) is the inverse of m(18,28).
    EXPECT_DOUBLE_EQ(m(18, 28), 1.208 * 2);
    EXPECT_DOUBLE_EQ(m(30, 28), 2);
    EXPECT_DOUBLE_EQ(m(28, 18), 0.8278145695364238 / 2);
    EXPECT_DOUBLE_EQ(m(28, 30), 0.5);
    EXPECT_DOUBLE_EQ(m(30, 29), 0.8278145695364238);
    EXPECT_DOUBLE_EQ(m(36, 30), 1.208);
    EXPECT_DOUBLE_EQ(m(8, 9), 0.00022994 / 2);
    EXPECT_DOUBLE_EQ(m(9, 8), 4348.9 * 2);
    EXPECT_DOUBLE_EQ(m(37, 9), 0.001);
    EXPECT_DOUBLE_EQ(m(9, 32), 1000);
    // PPM and COUNT classes have no link, so the entry is 0 and ConvertValue also returns 0 for
    // them.
    EXPECT_DOUBLE_EQ(m(29, 28), 0);
    EXPECT_DOUBLE_EQ(m(17, 17), 1);

    // A new contaminant rewrites the ratio-dependent entries only.
    state.Matrix(3, 4) = 7;
    state.CurrentContaminant = 1;
    BuildConversionMatrix(state);
    EXPECT_DOUBLE_EQ(state.Matrix(30, 28), 1);
    EXPECT_DOUBLE_EQ(state.Matrix(3, 4), 7);
}

TEST_F(SmallTables, FillUnitListByCode)
{
    VectorList l;
    // List codes ignore case. The selection is the index of the default unit in the filled list:
    // GAS's default generation unit KG/HR sits at index 2.
    FillUnitList(state, ui, "conc", l);
    // "KG/KG" is flagged "n" for GAS.
    EXPECT_EQ(l.items, (std::vector<std::string>{"PPM", "MG/M3", "COUNT"}));
    EXPECT_EQ(l.selected, 0);

    FillUnitList(state, ui, "GEN", l);
    EXPECT_EQ(l.items, (std::vector<std::string>{"FIRST", "CFM", "KG/HR"}));
    EXPECT_EQ(l.selected, 2);

    state.Defaults.VentUnit = "cfm";
    // The default unit name is also matched without regard to case, so "cfm" selects CFM.
    FillUnitList(state, ui, "VENT", l);
    EXPECT_EQ(l.items, (std::vector<std::string>{"FIRST", "CFM"}));
    EXPECT_EQ(l.selected, 1);

    state.Defaults.VolumeUnit = "LITER";  // not in the table: the first item is selected
    FillUnitList(state, ui, "VOL", l);
    EXPECT_EQ(l.items, (std::vector<std::string>{"CU FT"}));
    EXPECT_EQ(l.selected, 0);

    FillUnitList(state, ui, "PRES", l);  // no pressure units: empty, no selection
    EXPECT_TRUE(l.items.empty());
    EXPECT_EQ(l.selected, -1);

    // An unknown code clears the existing items rather than leaving them.
    l.items = {"x"};
    FillUnitList(state, ui, "BOGUS", l);
    EXPECT_TRUE(l.items.empty());

    state.CurrentContaminant = 1;  // DUST: no volume-fraction or flow units
    FillUnitList(state, ui, "CONC", l);
    EXPECT_EQ(l.items, (std::vector<std::string>{"KG/KG", "MG/M3", "COUNT"}));
    EXPECT_EQ(l.selected, 1);
    FillUnitList(state, ui, "GEN", l);
    EXPECT_EQ(l.items, (std::vector<std::string>{"KG/HR"}));
    EXPECT_TRUE(ui.messages.empty());
}

// With no contaminant, a concentration list shows one exclamation message and keeps its old items.
TEST_F(SmallTables, ConcentrationListWithoutContaminantKeepsItsItems)
{
    state.CurrentContaminant = -1;
    VectorList l;
    l.items = {"old"};
    l.selected = 0;
    FillUnitList(state, ui, "CONC", l);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Please Select Contaminant First");
    EXPECT_EQ(ui.messages[0].title, "Omvik Tools");
    EXPECT_EQ(ui.messages[0].icon, Icon::Exclamation);
    EXPECT_EQ(l.items, std::vector<std::string>{"old"});
}

TEST(ParseUnitTable, RefusesBadRecordsNamingTheLine)
{
    const struct {
        const char* name;
        const char* text;
        int line;
        const char* reason;
    } cases[] = {
        {"exponent zero", "\"A\",8,1,1,0,\"\"\r\n\"B\",8,1,0,0,\"\"\r\n", 2, "unit \"B\" has the exponent 0"},
        {"class out of range", "\"A\",51,1,1,0,\"\"\r\n", 1, "unit \"A\" has class 51, outside 1 to 50"},
        {"text in a number", "\"A\",8,x,1,0,\"\"\r\n", 1, "\"x\" is not a number"},
        {"record cut short", "\"A\",8,1,1,0,\"\"\r\n\"B\",8\r\n", 2, "the record ends before all its fields"},
        {"empty file", "", 1, "the file holds no units"},
        {"factor 0", "\"A\",8,1,1,0,\"\"\r\n\"B\",8,0,1,0,\"\"\r\n", 2,
         "unit \"B\" has the factor 0, outside 1E-100 to 1E+100"},
        {"subnormal factor", "\"A\",8,1E-320,1,0,\"\"\r\n", 1,
         "unit \"A\" has the factor 1E-320, outside 1E-100 to 1E+100"},
        {"negative factor", "\"A\",8,-2,1,0,\"\"\r\n", 1, "unit \"A\" has the factor -2, outside 1E-100 to 1E+100"},
        {"offset 1E308", "\"A\",8,1,1,1E308,\"\"\r\n", 1,
         "unit \"A\" has the offset 1E+308, outside -1E+100 to 1E+100"},
        {"exponent 1E300", "\"A\",8,1,1E300,0,\"\"\r\n", 1,
         "unit \"A\" has the exponent 1E+300, outside 0.01 to 100 (or -0.01 to -100)"},
        {"exponent too small", "\"A\",8,1,-1E-5,0,\"\"\r\n", 1,
         "unit \"A\" has the exponent -1E-05, outside 0.01 to 100 (or -0.01 to -100)"},
        {"number too large to read", "\"A\",8,1E400,1,0,\"\"\r\n", 1, "\"1E400\" is not a number"},
    };
    for (const auto& c : cases) {
        std::vector<UnitRecord> units;
        const TableReadResult r = ParseUnitTable(c.text, units);
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_EQ(r.line, c.line) << c.name;
        EXPECT_EQ(r.reason, c.reason) << c.name;
    }
    std::string many;
    for (int i = 0; i < 252; ++i)
        many += "\"U\",8,1,1,0,\"\"\r\n";
    std::vector<UnitRecord> units;
    const TableReadResult r = ParseUnitTable(many, units);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.line, 252);
}

TEST(ParseUnitTable, AnyBytesGiveATableOrALineAndReason)
{
    // The fixed seed makes every run see the same 3000 inputs.
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> byte(0, 255);
    const std::string alphabet = "\",\r\n 0123456789.E-AB";
    std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
    for (int round = 0; round < 3000; ++round) {
        // The lengths run from 0 to 79. Odd rounds use any byte. Even rounds use only the format's
        // own characters, which makes near-valid records likely.
        std::string text(static_cast<size_t>(round % 80), '\0');
        for (char& c : text)
            c = round % 2 ? static_cast<char>(byte(rng)) : alphabet[pick(rng)];
        std::vector<UnitRecord> units;
        const TableReadResult r = ParseUnitTable(text, units);
        // This is the contract for any input: success with at least one unit, or failure with a
        // line of at least 1 and a reason.
        if (r.ok) {
            EXPECT_FALSE(units.empty());
        } else {
            EXPECT_GE(r.line, 1);
            EXPECT_FALSE(r.reason.empty());
        }
    }
}
