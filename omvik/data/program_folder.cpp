#include "data/program_folder.h"

#include <cstdlib>
#include <filesystem>

#include "data/atomic_file.h"

namespace omvik {

namespace fs = std::filesystem;

namespace {
std::string WithSeparator(const fs::path& p)
{
    std::string s = p.string();
    if (s.empty() || s.back() != '/')
        s += '/';
    return s;
}
}  // namespace

std::string ResolveProgramFolder(const std::string& exeDir, const std::string& installedDataDir,
                                 const std::string& userDataHome)
{
    std::error_code ec;
    if (fs::is_regular_file(fs::path(exeDir) / "UNIT.TXT", ec))
        return WithSeparator(exeDir);

    const fs::path userDir = fs::path(userDataHome) / "omvik";
    fs::create_directories(userDir, ec);
    // Seed the user's folder from the shipped files. The two tables the
    // program rewrites (the user's defaults and contaminant default units)
    // are copied only when missing; the files it only reads (the unit table,
    // the help texts) follow the installed version.
    for (const auto& entry : fs::directory_iterator(installedDataDir, ec)) {
        if (!entry.is_regular_file(ec))
            continue;
        const std::string name = entry.path().filename().string();
        const fs::path target = userDir / name;
        const bool userOwned = name == "DEFAULT.TXT" || name == "CONT.TXT";
        if (!fs::exists(target, ec)) {
            fs::copy_file(entry.path(), target, ec);
        } else if (!userOwned) {
            std::string shipped, mine;
            if (ReadWholeFile(entry.path().string(), shipped) && ReadWholeFile(target.string(), mine) &&
                shipped != mine)
                static_cast<void>(WriteFileAtomically(target.string(), shipped));
        }
    }
    return WithSeparator(userDir);
}

std::string UserDataHome()
{
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return xdg;
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share";
}

}  // namespace omvik
