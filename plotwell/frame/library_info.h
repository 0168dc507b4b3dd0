// The library's product name, version and legal notices (shown by AboutBox).
#pragma once

namespace plotwell {

inline constexpr const char* kProductName = "Plotwell";
inline constexpr int kVersionMajor = 1;
inline constexpr int kVersionMinor = 0;
inline constexpr int kVersionRevision = 0;
inline constexpr const char* kLegalNotices =
    "Copyright (c) the Omvik Tools developers. All rights reserved.\n"
    "Plotwell is distributed with Omvik Tools; it uses the Qt toolkit under the LGPL v3.";

} // namespace plotwell
