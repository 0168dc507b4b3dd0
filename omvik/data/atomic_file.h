// Whole-file reads and writes for the data and report files. A write goes
// to a temporary file beside the target and is renamed over it only when
// complete, so a failure leaves the old file whole.
#pragma once

#include <string>

namespace omvik {

[[nodiscard]] bool ReadWholeFile(const std::string& path, std::string& out);
[[nodiscard]] bool WriteFileAtomically(const std::string& path, const std::string& content);

}  // namespace omvik
