// omvik-cli run as a user runs it: outputs and exit statuses.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// `status` stays -1 when the process did not end through a normal exit, for example when it was
// killed by a signal.
struct CliRun {
    int status = -1;
    std::string out, err;
};

// A file that cannot be opened leaves the stream failed, so the result is an empty string, not an
// error.
std::string Slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Wraps the text in single quotes for the POSIX shell; each embedded quote becomes '\'' (close,
// escaped quote, reopen), so "it's" turns into 'it'\''s'. An empty argument becomes '', which
// keeps the empty unit arguments the tests pass as real, empty arguments.
std::string Quote(const std::string& s)
{
    std::string q = "'";
    for (char c : s)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Runs the program through the shell with stdout and stderr sent to two temporary files, then
// reads and deletes them. The names depend only on the process id, so calls within one test
// process reuse them one after another. `withData` puts --data ahead of the test's own arguments;
// pass false when a test gives its own --data or needs none.
CliRun Cli(std::initializer_list<std::string> args, bool withData = true)
{
    const std::string base =
        (std::filesystem::temp_directory_path() / ("omvik-cli-" + std::to_string(::getpid()))).string();
    std::string cmd = Quote(OMVIK_CLI);
    if (withData)
        cmd += " --data " + Quote(OMVIK_BIN_DIR);
    for (const std::string& a : args)
        cmd += " " + Quote(a);
    cmd += " >" + base + ".out 2>" + base + ".err";
    const int raw = std::system(cmd.c_str());
    CliRun r;
    // std::system returns a wait status on POSIX; only a normal exit yields an exit code through
    // WEXITSTATUS.
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = Slurp(base + ".out");
    r.err = Slurp(base + ".err");
    std::filesystem::remove(base + ".out");
    std::filesystem::remove(base + ".err");
    return r;
}

}  // namespace

// The whole stdout is compared byte for byte, including the column padding, the empty units of the
// zero inputs and the three trailing newlines; lowercase contaminant and unit names come back in
// capitals.
TEST(OmvikCli, SteadyPrintsTheReportBlock)
{
    const CliRun r = Cli({"steady", "conc", "--contaminant", "carbon monoxide", "--gen", "1", "g/hr", "--vent", "100",
                       "cfm", "--out", "ppm"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out,
              "                 CONTAMINANT CONCENTRATION\n"
              "CONTAMINANT:  CARBON MONOXIDE\n"
              "INPUT:\n"
              "  VENTILATION RATE =       1.0000E+002 CFM\n"
              "  GENERATION RATE =        1.0000E+000 G/HR\n"
              "  FILTRATION EFFICIENCY =  0.0000E+000 %\n"
              "  FILTRATION FLOW RATE =   0.0000E+000 \n"
              "  OUTDOOR CONCENTRATION =  0.0000E+000 \n"
              "RESULT:\n"
              "  INDOOR CONCENTRATION =    5.0393E+000 PPM\n"
              "\n\n\n");
}

TEST(OmvikCli, OutputForms)
{
    // --no-report reduces stdout to the bare result number and a newline.
    const CliRun label = Cli({"--no-report", "steady", "gen", "--contaminant", "CARBON DIOXIDE", "--indoor", "1000",
                           "PPM", "--outdoor", "400", "PPM", "--vent", "10", "L/SEC", "--gen", "99", "G/HR", "--out",
                           "L/SEC"});
    EXPECT_EQ(label.status, 0) << label.err;
    // 10 L/s x 600 ppm of CO2 (the --gen value is ignored); the mass-to-flow
    // factors 4348.9 and 0.00022994 are not exact reciprocals, hence not 6.0000E-003.
    EXPECT_EQ(label.out, "5.9998E-003\n");

    // --crlf switches the report's line ends to \r\n; the value " 50" keeps its leading space,
    // because the report repeats the typed text.
    const CliRun crlf = Cli({"--crlf", "convert", "--contaminant", "OZONE", "--value", " 50", "--from", "ppb", "--to",
                          "ug/cu meter"});
    EXPECT_EQ(crlf.status, 0) << crlf.err;
    // 38 characters are the 36 of the heading plus \r\n.
    EXPECT_EQ(crlf.out.substr(0, 38), "*****  UNIT CONVERSION REPORT  *****\r\n");
    EXPECT_NE(crlf.out.find("   CONVERTING FROM:     50   PPB\r\n"), std::string::npos);

    // The fractional --points 19.6 is accepted; the 21 rows are time 0 and 20 further points.
    const CliRun table = Cli({"--no-report", "transient", "--contaminant", "RADON", "--initial", "4", "PCI/L", "--vent",
                           "50", "CFM", "--volume", "10000", "CU FT", "--duration", "24", "hour", "--points", "19.6"});
    EXPECT_EQ(table.status, 0) << table.err;
    // 36 characters are the 21-character heading line and the first row: time 0, a tab, and the
    // start of the initial 4; the lowercase "hour" is printed as HOUR.
    EXPECT_EQ(table.out.substr(0, 36), "HOUR           PCI/L\n0           \t4.");
    EXPECT_EQ(std::count(table.out.begin(), table.out.end(), '\n'), 22);  // heading and 21 rows

    const CliRun csv = Cli({"transient", "--contaminant", "RADON", "--initial", "4", "PCI/L", "--vent", "50", "CFM",
                         "--volume", "10000", "CU FT", "--duration", "24", "HOUR", "--csv"});
    EXPECT_EQ(csv.status, 0) << csv.err;
    // The second row is 4 × e^(−0.3 × 0.6) ≈ 3.34108. --csv gives only the CSV lines even without
    // --no-report.
    EXPECT_EQ(csv.out.substr(0, 48), "time (HOUR),concentration (PCI/L)\n0,4\n0.6,3.3410");  // 40 steps by default, k = 0.3 per hour
}

// Every refusal must end with status 2, the exact message on stderr and nothing on stdout. An
// empty unit argument stands for no unit selected.
TEST(OmvikCli, RefusalsExitWithStatus2AndTheMessage)
{
    const struct {
        std::initializer_list<std::string> args;
        const char* message;
    } cases[] = {
        {{"steady", "conc", "--contaminant", "OZONE", "--gen", "5", "", "--vent", "1", "CFM", "--out", "PPB"},
         "Please select units for Generation Rate\n"},
        {{"steady", "vent", "--contaminant", "OZONE", "--out", "CFM"},
         "INDOOR/OUTDOOR CONCENTRATIONS CANNOT BE EQUAL, OR VENTILATION IS INFINITE.\n"},
        {{"steady", "conc", "--contaminant", "OZONE", "--vent", "1", "CFM", "--out", ""}, "Please Select Output Units\n"},
        {{"convert", "--contaminant", "OZONE", "--value", "-1", "--from", "PPB", "--to", "PPM"},
         "PROGRAM DOES NOT CONVERT NEGATIVE NUMBERS.\n"},
        {{"convert", "--contaminant", "OZONE", "--value", "1", "--from", "", "--to", "PPM"},
         "Please select units to convert from before calculating\n"},
        {{"transient", "--contaminant", "OZONE", "--initial", "0", "PPB", "--vent", "1", "CFM", "--volume", "1",
          "CU METER", "--duration", "1", "HOUR"},
         "INDOOR CONCENTRATION STAYS ZERO DUE TO INPUTS CHOSEN. PLEASE CHECK INPUTS.\n"},
        {{"transient", "--contaminant", "OZONE", "--initial", "1", "PPB", "--vent", "1", "CFM", "--volume", "1",
          "CU METER", "--duration", "1", ""},
         "Please select units for Duration\n"},
        // Numbers the program cannot hold, typed or reached: never Infinity or NaN.
        {{"--no-report", "convert", "--contaminant", "carbon monoxide", "--value", "1E400", "--from", "ppm", "--to",
          "mg/cu meter"},
         "VALUE IS LARGER THAN ALLOWABLE BY THE PROGRAM.\n"},
        {{"convert", "--contaminant", "carbon monoxide", "--value", "1.7976931348623157E308", "--from", "ppm", "--to",
          "ug/cu meter"},
         "RESULT IS OUTSIDE THE RANGE OF NUMBERS THE PROGRAM CAN HANDLE.  PLEASE CHECK INPUT.\n"},
        {{"steady", "conc", "--contaminant", "carbon monoxide", "--gen", "1E400", "mg/hr", "--vent", "1E400", "cfm",
          "--out", "ppm"},
         "VALUE FOR GENERATION RATE IS LARGER THAN ALLOWABLE BY THE PROGRAM.\n"},
        {{"steady", "conc", "--contaminant", "carbon monoxide", "--gen", "1E308", "mg/hr", "--vent", "0.01", "cfm",
          "--out", "ppm"},
         "RESULT IS OUTSIDE THE RANGE OF NUMBERS THE PROGRAM CAN HANDLE.  PLEASE CHECK INPUT.\n"},
        {{"transient", "--contaminant", "OZONE", "--initial", "1", "PPB", "--gen", "1", "MG/HR", "--vent", "1E-320",
          "CFM", "--volume", "1", "CU METER", "--duration", "1", "HOUR"},
         "RESULT IS OUTSIDE THE RANGE OF NUMBERS THE PROGRAM CAN HANDLE.  PLEASE CHECK INPUT.\n"},
        {{"transient", "--contaminant", "OZONE", "--initial", "1", "PPB", "--vent", "1", "CFM", "--volume", "1",
          "CU METER", "--duration", "&H" + std::string(300, 'F'), "HOUR"},
         "VALUE FOR DURATION IS LARGER THAN ALLOWABLE BY THE PROGRAM.\n"},
        // A 0 between classes the matrix does not link is no answer.
        {{"--no-report", "convert", "--contaminant", "radon", "--value", "4", "--from", "pci/l", "--to", "ug/cu meter"},
         "PCI/L cannot be converted directly to UG/CU METER for this contaminant.  "
         "Convert PCI/L to KG/KG first, then KG/KG to UG/CU METER.\n"},
        {{"convert", "--contaminant", "particulates", "--value", "4", "--from", "particles/l", "--to", "ug/cu meter"},
         "PARTICLES/L cannot be converted directly to UG/CU METER for this contaminant.  "
         "Convert PARTICLES/L to KG/KG first, then KG/KG to UG/CU METER.\n"},
    };
    // The expected message is streamed on a status failure so the failing case can be told apart.
    for (const auto& c : cases) {
        const CliRun r = Cli(c.args);
        EXPECT_EQ(r.status, 2) << c.message;
        EXPECT_EQ(r.err, c.message);
        EXPECT_EQ(r.out, "");
    }
}

// Only a fragment of stderr is required, so the usage text printed around it may change freely;
// status must be 1 and stdout empty.
TEST(OmvikCli, UsageAndDataErrorsExitWithStatus1)
{
    const struct {
        std::initializer_list<std::string> args;
        const char* fragment;
    } cases[] = {
        {{"steady", "conc", "--contaminant", "KRYPTONITE", "--out", "PPM"}, "unknown contaminant \"KRYPTONITE\""},
        {{"steady", "conc", "--contaminant", "OZONE", "--vent", "1", "KG/HR", "--out", "PPM"},
         "\"KG/HR\" is not a unit for the ventilation rate; choices: CU METER / SEC, CFM, L/SEC"},
        {{"steady", "conc", "--contaminant", "PARTICULATES", "--vent", "1", "CFM", "--out", "PPM"},
         "\"PPM\" is not a unit for the result"},
        {{"steady", "conc", "--contaminant", "OZONE"}, "--out UNIT is required"},
        {{"steady", "mass", "--contaminant", "OZONE", "--out", "PPM"}, "steady needs conc, gen or vent"},
        {{"convert", "--contaminant", "OZONE", "--value", "1", "--from", "PPM", "--to", "PA"},
         "\"PA\" is not on the same unit list as \"PPM\""},
        {{"units", "CONC"}, "Please Select Contaminant First"},
        {{"frobnicate"}, "unknown command"},
        {{"steady", "conc", "--bogus"}, "unknown option --bogus"},
        {{"transient", "--contaminant", "OZONE", "--initial", "1", "PPB", "--volume", "1", "CU METER", "--duration",
          "1", "WEEK"},
         "\"WEEK\" is not a unit for the duration; choices: MINUTE, HOUR, DAY"},
    };
    for (const auto& c : cases) {
        const CliRun r = Cli(c.args);
        EXPECT_EQ(r.status, 1) << c.fragment;
        EXPECT_NE(r.err.find(c.fragment), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }

    // With `withData` false the test's own --data is the only one; the error must name UNIT.TXT.
    const CliRun missing = Cli({"--data", "/nonexistent-folder", "contaminants"}, false);
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("UNIT.TXT"), std::string::npos);
}

TEST(OmvikCli, ListsContaminantsAndUnits)
{
    const CliRun c = Cli({"contaminants"});
    EXPECT_EQ(c.status, 0);
    // 31 characters are the two 16- and 15-character lines.
    EXPECT_EQ(c.out.substr(0, 31), "CARBON MONOXIDE\nCARBON DIOXIDE\n");

    // The lowercase list code "pres" is accepted.
    const CliRun u = Cli({"units", "pres"});
    EXPECT_EQ(u.status, 0);
    EXPECT_EQ(u.out.substr(0, 16), "PA\nKPA\nHPA\nMBAR\n");

    // The concentration list depends on the contaminant: radon's list has PCI/L but no particle
    // counts.
    const CliRun radon = Cli({"units", "CONC", "--contaminant", "radon"});
    EXPECT_NE(radon.out.find("PCI/L\n"), std::string::npos);
    EXPECT_EQ(radon.out.find("PARTICLES/CC"), std::string::npos);

    const CliRun help = Cli({"--help"}, false);
    EXPECT_EQ(help.status, 0);
    // rfind with position 0 can only match at the start, so this checks that the help text begins
    // with "Usage:".
    EXPECT_EQ(help.out.rfind("Usage:", 0), 0u);
}
