/*
 * Tests program start. StartupInit resets ProgramState to built-in defaults and reads only the
 * unit table from the program folder, reporting a file it can't read. CopyList and SelectListItem
 * copy and search list entries, and ResolveProgramFolder picks the folder whose data files the
 * program uses, seeding a user folder from the installed one.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "data/list_control.h"
#include "data/program_folder.h"
#include "data_fixture.h"

using namespace omvik;

TEST(StartupInit, SetsBuiltInDefaultsAndReadsOnlyTheUnitTable)
{
    test::DataFolder folder;
    folder.copyAllShipped();
    ScriptedUi ui;
    ProgramState state;
    // These values differ from the defaults, so the checks below show that StartupInit resets
    // them.
    state.CurrentContaminant = 4;
    state.Defaults.VentUnit = "L/SEC";
    ASSERT_TRUE(StartupInit(state, ui, folder.folder()));
    EXPECT_EQ(state.LineBreak, "\r\n");
    EXPECT_EQ(state.TabChar, "\t");
    EXPECT_EQ(state.ProgramFolder, folder.folder());
    EXPECT_EQ(state.CurrentContaminant, -1);
    EXPECT_EQ(state.Defaults, DefaultsRecord{});
    EXPECT_EQ(state.Defaults.VentUnit, "CFM");
    EXPECT_EQ(state.Defaults.VolumeUnit, "CU FT");
    EXPECT_EQ(state.SaveToReport, 1);
    EXPECT_EQ(state.TransientPoints, 40);
    EXPECT_EQ(state.SteadyMode, "CONC");
    // More than 28 units come from the shipped UNIT.TXT, but no contaminants: CONT.TXT is left for
    // LoadDataFiles.
    EXPECT_GT(state.UnitCount(), 28);
    EXPECT_EQ(state.ContaminantCount(), 0);
    EXPECT_TRUE(ui.messages.empty());
}

TEST(StartupInit, UnreadableUnitTableIsReportedWithItsLine)
{
    test::DataFolder folder;
    ScriptedUi ui;
    ProgramState state;
    // The folder is empty, so UNIT.TXT can't be opened; startup fails with one critical message.
    EXPECT_FALSE(StartupInit(state, ui, folder.folder()));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Can't Read File " + folder.folder() +
                                       "UNIT.TXT\nthe file cannot be opened\n"
                                       "Omvik Tools cannot run without its unit table.");
    EXPECT_EQ(ui.messages[0].icon, Icon::Critical);

    // The two records differ only in one field, 1 for A and 0 for B. The message for B names its
    // line and calls that 0 its exponent.
    folder.write("UNIT.TXT", "\"A\",8,1,1,0,\"\"\r\n\"B\",8,1,0,0,\"\"\r\n");
    EXPECT_FALSE(StartupInit(state, ui, folder.folder()));
    EXPECT_NE(ui.messages.back().text.find("Line 2: unit \"B\" has the exponent 0"), std::string::npos);
}

TEST(Lists, CopyAndSelect)
{
    VectorList a, b;
    a.items = {"CFM", "L/SEC", "CU METER / HR"};
    a.selected = 2;
    b.items = {"old"};
    CopyList(a, b);
    EXPECT_EQ(b.items, a.items);
    EXPECT_EQ(b.selected, 2);

    // Matching ignores case. A name not in the list, or an empty list, gives -1.
    SelectListItem(b, "l/sec");
    EXPECT_EQ(b.selected, 1);
    SelectListItem(b, "LITER");
    EXPECT_EQ(b.selected, -1);
    VectorList empty;
    SelectListItem(empty, "CFM");
    EXPECT_EQ(empty.selected, -1);
}

TEST(ProgramFolder, OwnFolderWhenItHoldsTheUnitTableElseSeededUserFolder)
{
    test::DataFolder exe, installed, home;
    exe.write("UNIT.TXT", "x");
    // exe holds UNIT.TXT, so its own folder is used.
    EXPECT_EQ(ResolveProgramFolder(exe.folder(), installed.folder(), home.folder()), exe.folder());

    test::DataFolder bareExe;
    installed.write("UNIT.TXT", "units v2");
    installed.write("DEFAULT.TXT", "shipped");
    installed.write("CONT.TXT", "shipped");
    installed.write("intro.txt", "help");
    std::filesystem::create_directories(home.path("omvik"));
    home.write("omvik/DEFAULT.TXT", "mine");
    home.write("omvik/CONT.TXT", "mine");
    home.write("omvik/UNIT.TXT", "units v1");
    // Without UNIT.TXT beside the executable, the folder is omvik under home, returned with a
    // trailing slash, and files missing there are copied from the installed folder.
    const std::string folder = ResolveProgramFolder(bareExe.folder(), installed.folder(), home.folder());
    EXPECT_EQ(folder, home.path("omvik") + "/");
    EXPECT_EQ(home.read("omvik/intro.txt"), "help");
    // Files the user's saves write are kept; read-only data follows the installed version.
    EXPECT_EQ(home.read("omvik/DEFAULT.TXT"), "mine");
    EXPECT_EQ(home.read("omvik/CONT.TXT"), "mine");
    EXPECT_EQ(home.read("omvik/UNIT.TXT"), "units v2");
}
