/*
 * Keeps the library-wide Unicode flag. CheckUnicode asks the replaceable probe for a version and
 * sends it through unicodeForVersion, which keys on major*100+minor (4.10 gives 410) and leaves
 * the flag unchanged for unlisted versions. setOsVersionProbe swaps the probe, and
 * resetUnicodeAvailable clears the flag.
 */
#include "unicode.h"

namespace plotwell {

namespace {

bool gUnicodeAvailable = false;

OsVersionProbe& probe()
{
    static OsVersionProbe p;
    return p;
}

} // namespace

bool UnicodeAvailable()
{
    return gUnicodeAvailable;
}

bool unicodeForVersion(const OsVersion& v, bool current)
{
    const int mm = v.major * 100 + v.minor;
    switch (mm) {
    case 400: return v.ntPlatform;
    case 410:
    case 490: return false;
    case 351:
    case 500: return true;
    case 501: return false;
    default: return current;
    }
}

void CheckUnicode()
{
    const std::optional<OsVersion> v = probe() ? probe()() : std::nullopt;
    // An empty probe, or one that answers no version, sets the flag True.
    gUnicodeAvailable = v ? unicodeForVersion(*v, gUnicodeAvailable) : true;
}

OsVersionProbe setOsVersionProbe(OsVersionProbe p)
{
    OsVersionProbe previous = std::move(probe());
    probe() = std::move(p);
    return previous;
}

void resetUnicodeAvailable()
{
    gUnicodeAvailable = false;
}

} // namespace plotwell
