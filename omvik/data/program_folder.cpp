#include "data/program_folder.h"

#include <cstdlib>
#include <filesystem>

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
    // Seed the user's folder with every shipped file it does not have yet;
    // files the user already has (saved defaults, reports) are kept.
    for (const auto& entry : fs::directory_iterator(installedDataDir, ec)) {
        if (!entry.is_regular_file(ec))
            continue;
        const fs::path target = userDir / entry.path().filename();
        if (!fs::exists(target, ec))
            fs::copy_file(entry.path(), target, ec);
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
