/*
 * Tests the loading of DEFAULT.TXT and CONT.TXT, the saving of defaults and contaminants, and the
 * deleting of the defaults file, run against a temporary copy of the shipped files. Each test
 * starts from StartupInit on that folder, may rewrite or remove a file, and then calls
 * LoadDataFiles itself. It then checks the loaded ProgramState, the master list and the messages
 * ScriptedUi recorded, with their text, title and icon. Saving is checked by reading the files
 * back and by loading them into a fresh ProgramState.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "data/list_control.h"
#include "data_fixture.h"

using namespace omvik;

// SetUp does not load the data files, so each test can change them before calling LoadDataFiles.
class DefaultsFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.copyAllShipped();
        ASSERT_TRUE(StartupInit(state, ui, folder.folder()));
    }
    test::DataFolder folder;
    ScriptedUi ui;
    ProgramState state;
    VectorList master;
};

TEST_F(DefaultsFile, MissingFileSaysSoAndContaminantsStillLoad)
{
    // A missing DEFAULT.TXT gets the same "corrupted" message as a bad one. Defaults stay
    // default-constructed, yet the contaminants load and fill the master list with nothing
    // selected.
    std::filesystem::remove(folder.path("DEFAULT.TXT"));
    LoadDataFiles(state, ui, master);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              "File \\OMVIK\\DEFAULT.TXT is corrupted\nPlease Replace Using the Options|Defaults Menu Item");
    EXPECT_EQ(ui.messages[0].title, "Omvik-Tools Error");
    EXPECT_EQ(ui.messages[0].icon, Icon::Critical);
    EXPECT_EQ(state.Defaults, DefaultsRecord{});
    EXPECT_GE(state.ContaminantCount(), 12);
    EXPECT_EQ(master.count(), state.ContaminantCount());
    EXPECT_EQ(master.selected, -1);
    EXPECT_EQ(state.CurrentContaminant, -1);
}

TEST_F(DefaultsFile, ShortFileKeepsWhatItReads)
{
    // A line with only the first three fields raises no message; the fields it lacks keep their
    // earlier values, as the preset TransientPoints of 60 shows.
    folder.write("DEFAULT.TXT", "\"ozone\",\"L/SEC\",\"CU METER / HR\"\r\n");
    state.Defaults.TransientPoints = 60;
    LoadDataFiles(state, ui, master);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(state.Defaults.Contaminant, "ozone");
    EXPECT_EQ(state.Defaults.VentUnit, "L/SEC");
    EXPECT_EQ(state.Defaults.FiltUnit, "CU METER / HR");
    EXPECT_EQ(state.Defaults.DurationUnit, "HOUR");
    EXPECT_EQ(state.Defaults.TransientPoints, 60);
    // The default contaminant is found without regard to case.
    ASSERT_GE(state.CurrentContaminant, 0);
    EXPECT_EQ(state.Contaminants[static_cast<size_t>(state.CurrentContaminant)].Name, "OZONE");
}

TEST_F(DefaultsFile, UnknownDefaultContaminantKeepsTheCurrentOne)
{
    // A complete line whose contaminant name matches none leaves the index set before loading.
    folder.write("DEFAULT.TXT", "\"UNOBTAINIUM\",\"CFM\",\"CFM\",\"HOUR\",\"CU FT\",40,\"\",1\r\n");
    state.CurrentContaminant = 3;
    LoadDataFiles(state, ui, master);
    EXPECT_EQ(state.CurrentContaminant, 3);
}

// The saved "Save to Report" is what the calculation windows start with; a
// file that stops before it leaves the shared state alone.
TEST_F(DefaultsFile, SavedSaveToReportIsApplied)
{
    // The eighth field holds the setting; the third file stops after the sixth field.
    const struct {
        const char* file;
        std::int16_t before, after;
    } cases[] = {
        {"\"\",\"CFM\",\"CFM\",\"HOUR\",\"CU FT\",40,\"\",0\r\n", 1, 0},
        {"\"\",\"CFM\",\"CFM\",\"HOUR\",\"CU FT\",40,\"\",1\r\n", 0, 1},
        {"\"\",\"CFM\",\"CFM\",\"HOUR\",\"CU FT\",40\r\n", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        folder.write("DEFAULT.TXT", c.file);
        state.SaveToReport = c.before;
        LoadDataFiles(state, ui, master);
        EXPECT_EQ(state.SaveToReport, c.after);
    }
}

TEST_F(DefaultsFile, SavedDefaultsReadBackTheSame)
{
    LoadDataFiles(state, ui, master);
    DefaultsRecord d{"RADON", "L/SEC", "CU METER / HR", "DAY", "CU METER", 75, "Dr. \"Q\" Smith, PE", 0};
    state.Defaults = d;
    state.Contaminants[0].DefaultConcUnit = "MG/CU METER";
    const std::string firstName = state.Contaminants[0].Name;
    ASSERT_TRUE(SaveDefaultsAndContaminants(state, ui));
    // Fields are written in record order, with the number fields unquoted and a \r\n line end.
    EXPECT_EQ(folder.read("DEFAULT.TXT"),
              "\"RADON\",\"L/SEC\",\"CU METER / HR\",\"DAY\",\"CU METER\",75,\"Dr. 'Q' Smith, PE\",0\r\n");

    // A fresh state loaded from the same folder shows that the saved files round-trip.
    ProgramState again;
    ASSERT_TRUE(StartupInit(again, ui, folder.folder()));
    VectorList list2;
    LoadDataFiles(again, ui, list2);
    d.UserName = "Dr. 'Q' Smith, PE";  // a double quote cannot be stored in a quoted field
    EXPECT_EQ(again.Defaults, d);
    EXPECT_EQ(again.ContaminantCount(), state.ContaminantCount());
    EXPECT_EQ(again.Contaminants[0].Name, firstName);
    EXPECT_EQ(again.Contaminants[0].DefaultConcUnit, "MG/CU METER");
    EXPECT_EQ(again.Contaminants[0].DensityRatio, state.Contaminants[0].DensityRatio);
    EXPECT_EQ(again.Contaminants[0].ClassFlags, state.Contaminants[0].ClassFlags);
    EXPECT_TRUE(ui.messages.empty()) << ui.lastText();
}

TEST_F(DefaultsFile, PartlyReadContaminantsAreNeverWrittenBack)
{
    const std::string whole = folder.read("CONT.TXT");
    // The first record stays whole and is followed by a record with only three fields, where
    // reading stops; the message is the "Can't Open File" one even though the file exists.
    folder.write("CONT.TXT", whole.substr(0, whole.find("\r\n") + 2) + "\"BROKEN\",1,\"PPM\"\r\n");
    LoadDataFiles(state, ui, master);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Can't Open File \\OMVIK\\CONT.TXT\nPlease Reload from Distribution Disk");
    EXPECT_EQ(state.ContaminantCount(), 1);  // the records before the failure stay

    // Even with the whole file back on disk, the state still holds only the partial list, so the
    // save is refused and the file stays unchanged.
    folder.write("CONT.TXT", whole);
    EXPECT_FALSE(SaveDefaultsAndContaminants(state, ui));
    EXPECT_EQ(folder.read("CONT.TXT"), whole);
    EXPECT_EQ(ui.messages.back().title, "Omvik-Tools File Error");
}

TEST_F(DefaultsFile, DensityRatiosWithoutPhysicalSenseAreRefusedNamingTheRecord)
{
    // A ratio of 0 gets its own wording; the others name the allowed range, and the ratio is
    // printed in normalized form, so 1E300 appears as 1E+300.
    const struct {
        const char* ratio;
        const char* said;
    } cases[] = {
        {"0", "has the density ratio 0"},
        {"-1", "has the density ratio -1, outside 1E-04 to 1E+04"},
        {"1E300", "has the density ratio 1E+300, outside 1E-04 to 1E+04"},
        {"1E-320", "has the density ratio 1E-320, outside 1E-04 to 1E+04"},
    };
    for (const auto& c : cases) {
        ui.messages.clear();
        folder.write("CONT.TXT",
                     "\"A\",0,\"PPM\",\"KG/HR\",1,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"
                     "\"B\",0,\"PPM\",\"KG/HR\"," + std::string(c.ratio) +
                         ",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n");
        LoadDataFiles(state, ui, master);
        // Exactly one message names the file, the line and the contaminant; ContaminantsComplete
        // turns false.
        ASSERT_EQ(ui.messages.size(), 1u) << c.ratio;
        EXPECT_EQ(ui.messages[0].text, std::string("File \\OMVIK\\CONT.TXT, line 2: contaminant \"B\" ") + c.said +
                                           ".\nReading stops at this record.");
        EXPECT_EQ(ui.messages[0].title, "Omvik-Tools Error");
        EXPECT_EQ(state.ContaminantCount(), 1) << c.ratio;  // the record before it stays
        EXPECT_FALSE(state.ContaminantsComplete) << c.ratio;
    }
}

TEST_F(DefaultsFile, MissingContaminantFileSaysSo)
{
    std::filesystem::remove(folder.path("CONT.TXT"));
    LoadDataFiles(state, ui, master);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Omvik-Tools Error");
    EXPECT_EQ(ui.messages[0].icon, Icon::Critical);
}

TEST_F(DefaultsFile, FailedSaveShowsTheMessageAndLeavesFilesWhole)
{
    LoadDataFiles(state, ui, master);
    const std::string before = folder.read("CONT.TXT");
    // A folder where DEFAULT.TXT should be cannot be replaced by a file.
    std::filesystem::remove(folder.path("DEFAULT.TXT"));
    // With DEFAULT.TXT a directory, the save must fail before CONT.TXT is touched.
    std::filesystem::create_directory(folder.path("DEFAULT.TXT"));
    EXPECT_FALSE(SaveDefaultsAndContaminants(state, ui));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Can't Open File DEFAULT.TXT\nDefaults Will Not Be Saved");
    EXPECT_EQ(ui.messages[0].title, "Omvik-Tools File Error");
    EXPECT_EQ(ui.messages[0].icon, Icon::Exclamation);
    EXPECT_EQ(folder.read("CONT.TXT"), before);
    // No temporary files are left behind.
    int files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder.folder()))
        ++files;
    // The three entries are UNIT.TXT, CONT.TXT and the DEFAULT.TXT directory.
    EXPECT_EQ(files, 3);
}

TEST_F(DefaultsFile, DeleteAsksFirstAndIgnoresAMissingFile)
{
    // Only the first question is answered Cancel; later questions find the queue empty and get Ok,
    // since the buttons are OkCancel.
    ui.answers = {Answer::Cancel};
    DeleteDefaultFile(state, ui);
    EXPECT_TRUE(folder.exists("DEFAULT.TXT"));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Are you sure you want to delete the current default file ?");
    EXPECT_EQ(ui.messages[0].buttons, Buttons::OkCancel);
    EXPECT_EQ(ui.messages[0].icon, Icon::Exclamation);

    DeleteDefaultFile(state, ui);
    EXPECT_FALSE(folder.exists("DEFAULT.TXT"));
    // The third call still asks and gets Ok, but the file is already gone and no error follows.
    DeleteDefaultFile(state, ui);
    EXPECT_EQ(ui.messages.size(), 3u);  // the two questions and nothing else
}
