// The three saves that replace a file the user keeps: the defaults window's
// save of DEFAULT.TXT and CONT.TXT, a report save, and the library's
// property-file write. Each case lays its old files in a folder, knows the
// bytes its save writes, and runs the save, reporting through the child's
// report channel what the user was shown.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace faults {

struct SaveCase {
    std::string name;
    // File name -> the bytes it holds before the save.
    std::map<std::string, std::string> oldFiles;
    // File name -> the bytes the save writes.
    std::map<std::string, std::string> newFiles;
    // Runs the save into the folder (ending in '/'); reports each message
    // shown as "title|text" on a line of its own.
    std::function<void(const std::string& folder)> save;
};

SaveCase DefaultsSave();
SaveCase ReportSave();
SaveCase PropertyFileSave();

}  // namespace faults
