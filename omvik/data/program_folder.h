// Where the data files live: the program's own folder when it holds
// UNIT.TXT (the build tree, a portable copy); otherwise, for an installed
// program, a per-user data folder seeded from the installed copies, since
// the install prefix is not writable by users.
#pragma once

#include <string>

namespace omvik {

// exeDir: the folder of the running program; installedDataDir: the
// read-only shipped data; userDataHome: the user's data home (XDG). Returns
// the folder with a trailing separator.
std::string ResolveProgramFolder(const std::string& exeDir, const std::string& installedDataDir,
                                 const std::string& userDataHome);

// The user's data home from the environment: $XDG_DATA_HOME, else ~/.local/share.
std::string UserDataHome();

}  // namespace omvik
