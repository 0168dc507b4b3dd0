// The library-wide Unicode flag and its check.
//
// UnicodeAvailable starts False when the library is loaded and changes only through
// CheckUnicode, which runs each time a control's UseUnicode is assigned. The check
// reads an operating-system version (major, minor, platform) through a replaceable
// probe and applies the version table. Linux has no such version numbers: the
// default probe answers none, and then the flag becomes True, because Qt's text
// output is Unicode on every platform it runs on.
#pragma once

#include "plotwell_export.h"

#include <functional>
#include <optional>

namespace plotwell {

struct OsVersion {
    int major = 0;
    int minor = 0;
    bool ntPlatform = false;
};

using OsVersionProbe = std::function<std::optional<OsVersion>()>;

PLOTWELL_EXPORT bool UnicodeAvailable();
PLOTWELL_EXPORT void CheckUnicode();

// The flag after a check on the given version, starting from `current`.
PLOTWELL_EXPORT bool unicodeForVersion(const OsVersion& v, bool current);

// For tests: replace the probe (empty restores the default) and reset the flag.
PLOTWELL_EXPORT OsVersionProbe setOsVersionProbe(OsVersionProbe probe);
PLOTWELL_EXPORT void resetUnicodeAvailable();

} // namespace plotwell
