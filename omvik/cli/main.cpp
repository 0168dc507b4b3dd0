#include <filesystem>
#include <iostream>

#include "cli/cli_app.h"
#include "data/program_folder.h"

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    const std::string exeDir = ec ? std::string(".") : exe.parent_path().string();
    // The data folder is resolved only when --data does not name one, so a
    // scripted run never seeds a user folder it does not use.
    bool hasData = false;
    for (const std::string& a : args)
        hasData = hasData || a == "--data";
    const std::string folder =
        hasData ? std::string() : omvik::ResolveProgramFolder(exeDir, OMVIK_INSTALL_DATADIR, omvik::UserDataHome());
    return omvik::cli::RunCli(args, folder, std::cout, std::cerr);
}
