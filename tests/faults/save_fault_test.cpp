// Saves under faults: a save killed at any point leaves each file either as
// it was or as the save writes it, whole; a full disk or a folder that cannot
// be written is reported and changes nothing that was there.
#include "child_process.h"
#include "save_cases.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace faults {
namespace {

namespace fs = std::filesystem;

class Folder {
public:
    Folder()
    {
        char dir[] = "/tmp/save-faults-XXXXXX";
        if (!::mkdtemp(dir))
            std::abort();
        dir_ = dir;
        // Readable by the unprivileged user the read-only case runs as.
        fs::permissions(dir_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
    }
    ~Folder()
    {
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir_);
    }
    std::string path() const { return dir_.string() + "/"; }

    void lay(const std::map<std::string, std::string>& files) const
    {
        for (const auto& entry : fs::directory_iterator(dir_))
            fs::remove_all(entry.path());
        for (const auto& [name, bytes] : files)
            std::ofstream(dir_ / name, std::ios::binary) << bytes;
    }
    std::string read(const std::string& name) const
    {
        std::ifstream in(dir_ / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Names in the folder other than the given files (left-over temporaries).
    std::vector<std::string> others(const std::map<std::string, std::string>& files) const
    {
        std::vector<std::string> out;
        for (const auto& entry : fs::directory_iterator(dir_))
            if (!files.count(entry.path().filename().string()))
                out.push_back(entry.path().filename().string());
        return out;
    }

private:
    fs::path dir_;
};

std::vector<SaveCase> AllCases()
{
    return {DefaultsSave(), ReportSave(), PropertyFileSave()};
}

TEST(SaveKilled, EachFileIsTheOldOrTheNewOneWhole)
{
    if (!TracingAvailable())
        GTEST_SKIP() << "this machine does not let a process trace its child";
    for (const SaveCase& c : AllCases()) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.oldFiles.size(), c.newFiles.size());
        for (const auto& [name, bytes] : c.newFiles)
            ASSERT_NE(bytes, c.oldFiles.at(name)) << name;
        Folder folder;
        int leftOld = 0, kills = 0;
        for (int stop = 1;; ++stop) {
            ASSERT_LT(stop, 100000) << "the save never finishes";
            folder.lay(c.oldFiles);
            const ChildOutcome outcome = RunKilledAtStop([&] { c.save(folder.path()); }, stop);
            bool allNew = true, allOld = true;
            for (const auto& [name, oldBytes] : c.oldFiles) {
                const std::string now = folder.read(name);
                const bool isOld = now == oldBytes, isNew = now == c.newFiles.at(name);
                ASSERT_TRUE(isOld || isNew) << name << " after a kill at system-call stop " << stop
                                            << " holds " << now.size() << " bytes of neither";
                allNew = allNew && isNew;
                allOld = allOld && isOld;
            }
            if (outcome.finished) {
                EXPECT_TRUE(allNew) << "a save that ran to its end left an old file";
                EXPECT_EQ(outcome.exitCode, 0);
                EXPECT_TRUE(folder.others(c.oldFiles).empty()) << "a finished save left a temporary file";
                break;
            }
            ++kills;
            leftOld += allOld;
        }
        std::printf("%s: killed at each of %d system-call stops\n", c.name.c_str(), kills);
        // The kills spanned the save: before it replaced anything and after. A
        // kill at a given stop number is not always at the same point of the
        // save, so the last point is reached by the system call itself.
        EXPECT_GT(leftOld, 0);
        folder.lay(c.oldFiles);
        const ChildOutcome atExit = RunKilledAtExit([&] { c.save(folder.path()); });
        EXPECT_FALSE(atExit.finished) << "the child was not stopped at its exit";
        for (const auto& [name, newBytes] : c.newFiles)
            EXPECT_EQ(folder.read(name), newBytes) << name << " after a kill once the save returned";
    }
}

// DEFAULT.TXT is written before CONT.TXT, and a failed DEFAULT.TXT stops the
// save: a new CONT.TXT never stands beside an old DEFAULT.TXT.
TEST(SaveKilled, ContaminantsAreNeverNewerThanDefaults)
{
    if (!TracingAvailable())
        GTEST_SKIP() << "this machine does not let a process trace its child";
    const SaveCase c = DefaultsSave();
    Folder folder;
    for (int stop = 1;; ++stop) {
        folder.lay(c.oldFiles);
        const ChildOutcome outcome = RunKilledAtStop([&] { c.save(folder.path()); }, stop);
        if (folder.read("CONT.TXT") == c.newFiles.at("CONT.TXT")) {
            ASSERT_EQ(folder.read("DEFAULT.TXT"), c.newFiles.at("DEFAULT.TXT")) << "stop " << stop;
        }
        if (outcome.finished)
            break;
    }
}

// A full disk: every write past this many bytes of a file fails. 0: the
// folder cannot be written instead.
using FileSizeLimit = rlim_t;
constexpr FileSizeLimit kReadOnlyFolder = 0;

// What a save shows, and which files it replaced, under a fault.
struct Refusal {
    std::string caseName;
    FileSizeLimit limit;
    std::string shown;                 // "title|text" a line each; {folder} stands for the folder
    std::vector<std::string> replaced; // files that hold the new bytes afterwards
};

// Test names already say the case; print it the same way.
void PrintTo(const Refusal& r, std::ostream* os)
{
    *os << r.caseName << " with " << (r.limit == kReadOnlyFolder ? "a read-only folder" : "a full disk");
}

void Impose(FileSizeLimit limit, const std::string& folder)
{
    if (limit != kReadOnlyFolder) {
        std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails with EFBIG
        const rlimit l{limit, limit};
        if (::setrlimit(RLIMIT_FSIZE, &l) != 0)
            std::abort();
        return;
    }
    // The permission bits bind everyone but the superuser, who runs as nobody here.
    if (::chmod(folder.c_str(), 0555) != 0)
        std::abort();
    if (::geteuid() == 0 && (::setresgid(65534, 65534, 65534) != 0 || ::setresuid(65534, 65534, 65534) != 0))
        std::abort();
}

std::string WithFolder(std::string text, const std::string& folder)
{
    for (size_t at; (at = text.find("{folder}")) != std::string::npos;)
        text.replace(at, 8, folder);
    return text;
}

class SaveRefused : public ::testing::TestWithParam<Refusal> {};

TEST_P(SaveRefused, IsReportedAndLosesNothing)
{
    const Refusal& r = GetParam();
    for (const SaveCase& c : AllCases()) {
        if (c.name != r.caseName)
            continue;
        Folder folder;
        folder.lay(c.oldFiles);
        const ChildOutcome outcome = RunInChild([&] {
            Impose(r.limit, folder.path());
            c.save(folder.path());
        });
        ASSERT_TRUE(outcome.finished);
        EXPECT_EQ(outcome.output, WithFolder(r.shown, folder.path()));
        for (const auto& [name, oldBytes] : c.oldFiles) {
            const bool replaced = std::find(r.replaced.begin(), r.replaced.end(), name) != r.replaced.end();
            EXPECT_EQ(folder.read(name), replaced ? c.newFiles.at(name) : oldBytes) << name;
        }
        EXPECT_TRUE(folder.others(c.oldFiles).empty()) << "a failed save left a temporary file";
        return;
    }
    FAIL() << "no case " << r.caseName;
}

const std::string kDefaultsRefused =
    "Omvik-Tools File Error|Can't Open File DEFAULT.TXT\nDefaults Will Not Be Saved\n";
const std::string kContaminantsRefused =
    "Omvik-Tools File Error|Can't Open File CONT.TXT\nDefaults Will Not Be Saved\n";
const std::string kReportRefused =
    "Omvik Tools Error|Can't Write Report File\r\n  {folder}MR056041.REP\r\n"
    "The report has not been saved.\ndirty\n";
std::string PropertyFileRefused(const std::string& why)
{
    return "Error!|Error Number: 75\r\nModule: LineGraph\r\nProcedure: UserControl_WriteProperties\r\n\r\n"
           "Cannot write the property file \"{folder}graph.props\": " + why + "\r\n\nrefused\n";
}

INSTANTIATE_TEST_SUITE_P(
    Faults, SaveRefused,
    ::testing::Values(
        Refusal{"DefaultsAndContaminants", 8, kDefaultsRefused, {}},
        // Room for the short DEFAULT.TXT, not for CONT.TXT: the defaults are
        // kept, the contaminant table stays as it was, and the user is told.
        Refusal{"DefaultsAndContaminants", 512, kContaminantsRefused, {"DEFAULT.TXT"}},
        Refusal{"Report", 64, kReportRefused, {}},
        Refusal{"PropertyFile", 16,
                PropertyFileRefused("not all of it could be written; the disk may be full"), {}},
        Refusal{"DefaultsAndContaminants", kReadOnlyFolder, kDefaultsRefused, {}},
        Refusal{"Report", kReadOnlyFolder, kReportRefused, {}},
        Refusal{"PropertyFile", kReadOnlyFolder,
                PropertyFileRefused("Existing file {folder}graph.props is not writable"), {}}),
    [](const auto& info) {
        return info.param.caseName + (info.param.limit == kReadOnlyFolder
                                          ? std::string("ReadOnlyFolder")
                                          : "DiskFullAfter" + std::to_string(info.param.limit));
    });

}  // namespace
}  // namespace faults
