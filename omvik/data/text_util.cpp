/*
 * ASCII-only text helpers: Fold changes just a to z, so every other byte, UTF-8 included, passes
 * through unchanged.
 */
#include "data/text_util.h"

namespace omvik {

namespace {
char Fold(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
}  // namespace

bool EqualsNoCase(std::string_view a, std::string_view b)
{
    // Texts of different lengths can never match, so no folding is done.
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Fold(a[i]) != Fold(b[i]))
            return false;
    return true;
}

std::string ToUpper(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        c = Fold(c);
    return out;
}

std::string Trim(std::string_view s)
{
    // Only spaces and tabs are trimmed; line feeds and carriage returns stay.
    const auto isSpace = [](char c) { return c == ' ' || c == '\t'; };
    size_t b = 0, e = s.size();
    while (b < e && isSpace(s[b]))
        ++b;
    while (e > b && isSpace(s[e - 1]))
        --e;
    return std::string(s.substr(b, e - b));
}

}  // namespace omvik
