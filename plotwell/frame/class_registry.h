// The creatable controls of the library with their ProgIDs and class identifiers
// (our stand-in for component registration). The frame knows no control: each
// control enters itself from its own source file, at library load, with one line:
//
//   static const ControlRegistration<LineGraph> registration{"Plotwell.LineGraph", kLineGraphClassId};
#pragma once

#include "plotwell_api.h"
#include "plotwell_export.h"

#include <QString>

#include <vector>

class QWidget;

namespace plotwell {

class ControlBase;

inline constexpr const char* kTypeLibName = "Plotwell";
inline constexpr const char* kTypeLibId = "{F434F66D-DC49-11D2-9118-00A0241E587F}";

// The class identifiers of the three controls.
inline constexpr const char* kLineGraphClassId = "{5E5C752B-E101-11D2-9118-00A0241E587F}";
inline constexpr const char* kBarGraphClassId = "{5E5C74FF-E101-11D2-9118-00A0241E587F}";
inline constexpr const char* kGanttGraphClassId = "{5E5C7530-E101-11D2-9118-00A0241E587F}";

struct ControlClass {
    PlotwellClassInfo info; // texts with static lifetime (string literals)
    ControlBase* (*create)(QWidget* parent);
};

// Enters a class; a second entry under the same ProgID or class identifier is ignored.
PLOTWELL_EXPORT void registerControlClass(const ControlClass& cls);

// The controls that registered, ordered by ProgID.
PLOTWELL_EXPORT std::vector<ControlClass> controlClasses();

// The class named by a ProgID or class identifier (braces and case optional); nullptr when none.
PLOTWELL_EXPORT const ControlClass* findControlClass(const QString& progIdOrClassId);

// Registers control C (constructible from a parent widget) when the library loads.
template <class C>
struct ControlRegistration {
    ControlRegistration(const char* progId, const char* classId)
    {
        registerControlClass({{progId, classId}, [](QWidget* parent) -> ControlBase* { return new C(parent); }});
    }
};

} // namespace plotwell
