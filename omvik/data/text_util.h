// Small text helpers shared by the data files and the lists. Names in the
// data files are plain ASCII; letter case is folded for ASCII only.
#pragma once

#include <string>
#include <string_view>

namespace omvik {

bool EqualsNoCase(std::string_view a, std::string_view b);
std::string ToUpper(std::string_view s);
std::string Trim(std::string_view s);

}  // namespace omvik
