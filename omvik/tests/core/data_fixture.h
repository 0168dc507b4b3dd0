// A program folder in a fresh temporary directory, filled with the shipped
// data files or with texts a test writes, and a state started from it.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "data/program_state.h"
#include "testing/scripted_ui.h"

namespace omvik::test {

class DataFolder {
public:
    DataFolder()
    {
        static int counter = 0;
        dir_ = std::filesystem::temp_directory_path() /
               ("omvik-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    ~DataFolder() { std::filesystem::remove_all(dir_); }

    std::string folder() const { return dir_.string() + "/"; }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    void write(const std::string& name, const std::string& text) const
    {
        std::ofstream(dir_ / name, std::ios::binary) << text;
    }
    std::string read(const std::string& name) const
    {
        std::ifstream in(dir_ / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    bool exists(const std::string& name) const { return std::filesystem::exists(dir_ / name); }
    void copyShipped(const std::string& name) const
    {
        std::filesystem::copy_file(std::string(OMVIK_SHARE_DIR) + name, dir_ / name,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    void copyAllShipped() const
    {
        for (const char* n : {"UNIT.TXT", "CONT.TXT", "DEFAULT.TXT"})
            copyShipped(n);
    }

private:
    std::filesystem::path dir_;
};

// Index of the named contaminant in the state, -1 when absent.
inline std::int16_t ContaminantIndex(const ProgramState& s, const std::string& name)
{
    for (int i = 0; i < s.ContaminantCount(); ++i)
        if (s.Contaminants[static_cast<size_t>(i)].Name == name)
            return static_cast<std::int16_t>(i);
    return -1;
}

}  // namespace omvik::test
