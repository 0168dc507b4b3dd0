/*
 * Reads and replaces whole files. A read fills out only on success. A write goes to a uniquely
 * named temporary file beside the target, is flushed to disk and renamed over the target only when
 * every step succeeded; otherwise the temporary file is removed and the target keeps its old
 * content.
 */
#include "data/atomic_file.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace omvik {

bool ReadWholeFile(const std::string& path, std::string& out)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return false;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad())
        return false;
    out = buffer.str();
    return true;
}

bool WriteFileAtomically(const std::string& path, const std::string& content)
{
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec))
        return false;
    std::string temp = path + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return false;
    bool ok = true;
    size_t written = 0;
    while (ok && written < content.size()) {
        // write may accept fewer bytes than asked; the loop resumes at the new offset, and a
        // return of 0 or -1 ends it as a failure.
        const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        ok = n > 0;
        if (ok)
            written += static_cast<size_t>(n);
    }
    ok = ok && ::fsync(fd) == 0;
    // mkstemp creates the file readable by its owner only; data files and
    // reports are ordinary user files.
    ok = ::fchmod(fd, 0644) == 0 && ok;
    // fchmod and close run before ok is tested, so the descriptor is closed even after a failed
    // write.
    ok = ::close(fd) == 0 && ok;
    ok = ok && std::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok)
        std::remove(temp.c_str());
    return ok;
}

}  // namespace omvik
