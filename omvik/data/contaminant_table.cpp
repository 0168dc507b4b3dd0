/*
 * Loads CONT.TXT into the program state and writes records back in the same field order. Each
 * record is a run of 18 fields: name, extra value, two default units, density ratio and 13 class
 * flags. They are counted regardless of line breaks, so one missing field shifts every later one.
 * Loading clears the table and the master list first and sets ContaminantsComplete only after the
 * whole file is read, which the save step checks.
 */
#include "data/contaminant_table.h"

#include "data/atomic_file.h"
#include "data/field_reader.h"
#include "data/field_writer.h"
#include "data/list_control.h"
#include "data/program_state.h"
#include "data/record_sense.h"
#include "data/text_util.h"
#include "data/ui.h"

namespace omvik {

bool ContaminantRecord::allowsClass(int unitClass) const
{
    // The first flag position whose class matches decides. For example, class 28 is position 3,
    // and a ClassFlags[3] of "n" or "N" hides it. A class not among kFlagClasses, such as 1, is
    // always allowed.
    for (int i = 0; i < kFlagCount; ++i)
        if (kFlagClasses[static_cast<size_t>(i)] == unitClass)
            return !EqualsNoCase(ClassFlags[static_cast<size_t>(i)], "N");
    return true;
}

namespace {

bool ReadContaminant(FieldReader& in, ContaminantRecord& c)
{
    if (!in.readText(c.Name) || !in.readNumber(c.ExtraValue) || !in.readText(c.DefaultConcUnit) ||
        !in.readText(c.DefaultGenUnit) || !in.readNumber(c.DensityRatio))
        return false;
    for (std::string& flag : c.ClassFlags)
        if (!in.readText(flag))
            return false;
    return true;
}

void ShowCantOpen(Ui& ui)
{
    ui.messageBox("Can't Open File \\OMVIK\\CONT.TXT\n"
                      "Please Reload from Distribution Disk",
                  "Omvik-Tools Error", Icon::Critical, Buttons::Ok);
}

}  // namespace

bool LoadContaminants(ProgramState& state, Ui& ui, ListControl& masterList)
{
    state.ContaminantsComplete = false;
    std::string text;
    if (!ReadWholeFile(state.ProgramFolder + "CONT.TXT", text)) {
        ShowCantOpen(ui);
        return false;
    }
    state.Contaminants.clear();
    masterList.clear();

    FieldReader in(std::move(text));
    while (!in.atEnd()) {
        const int line = in.line();
        // Checked before reading, so a file with more than 51 records fails on the 52nd, after the
        // first 51 were listed.
        if (state.ContaminantCount() >= kMaxContaminants) {
            ShowCantOpen(ui);
            return false;
        }
        ContaminantRecord c;
        if (!ReadContaminant(in, c)) {
            ShowCantOpen(ui);
            return false;
        }
        if (const std::string problem = DensityRatioProblem(c.DensityRatio); !problem.empty()) {
            ui.messageBox("File \\OMVIK\\CONT.TXT, line " + std::to_string(line) + ": contaminant \"" +
                              c.Name + "\" " + problem + ".\nReading stops at this record.",
                          "Omvik-Tools Error", Icon::Critical, Buttons::Ok);
            return false;
        }
        masterList.add(c.Name);
        // Set before push_back, so the value is the count of records already read.
        if (EqualsNoCase(c.Name, state.Defaults.Contaminant))
            state.CurrentContaminant = static_cast<std::int16_t>(state.ContaminantCount());
        state.Contaminants.push_back(std::move(c));
    }
    state.ContaminantsComplete = true;
    return true;
}

std::string ContaminantRecordText(const ContaminantRecord& c)
{
    FieldWriter w;
    w.text(c.Name).number(c.ExtraValue).text(c.DefaultConcUnit).text(c.DefaultGenUnit).number(
        c.DensityRatio);
    for (const std::string& flag : c.ClassFlags)
        w.text(flag);
    w.endRecord();
    return w.result();
}

}  // namespace omvik
