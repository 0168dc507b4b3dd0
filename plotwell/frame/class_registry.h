// The creatable controls of the library with their ProgIDs and class identifiers
// (our stand-in for component registration).
#pragma once

#include "plotwell_api.h"
#include "plotwell_export.h"

#include <QString>

#include <vector>

namespace plotwell {

class ControlBase;

inline constexpr const char* kTypeLibName = "Plotwell";
inline constexpr const char* kTypeLibId = "{A1B11D4A-B580-41C0-9824-8D515767B000}";

struct ControlClass {
    PlotwellClassInfo info;
    ControlBase* (*create)(QWidget* parent);
};

// The controls that exist in this build.
PLOTWELL_EXPORT const std::vector<ControlClass>& controlClasses();

// The class named by a ProgID or class identifier (braces and case optional); nullptr when none.
PLOTWELL_EXPORT const ControlClass* findControlClass(const QString& progIdOrClassId);

} // namespace plotwell
