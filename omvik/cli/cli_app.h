// omvik-cli: the calculator's calculations from a terminal. The arguments
// fill CalcInputs as the windows would, the same calculation code runs, and
// the text it would append to the report is printed.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace omvik::cli {

enum ExitCode { kOk = 0, kUsage = 1, kRefused = 2 };

// args excludes the program name. defaultDataFolder is used without --data.
int RunCli(const std::vector<std::string>& args, const std::string& defaultDataFolder, std::ostream& out,
           std::ostream& err);

extern const char* const kUsageText;

}  // namespace omvik::cli
