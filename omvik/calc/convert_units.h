// The Convert-Calc calculation: one value from one unit to another of the
// same unit type, through the contaminant's conversion matrix.
#pragma once

#include <string>

#include "data/list_control.h"

namespace omvik {

struct CalcContext;
struct ProgramState;

// The convert window as the calculation reads and writes it.
class ConvertView {
public:
    virtual ~ConvertView() = default;
    virtual std::string valueText() const = 0;
    virtual const ListControl& fromList() const = 0;
    virtual const ListControl& toList() const = 0;
    virtual bool reportTicked() const = 0;
    virtual std::string resultText() const = 0;
    virtual void setResultText(const std::string& text) = 0;
};

// The convert window's fields as plain values, for callers without a window.
class ConvertFields : public ConvertView {
public:
    std::string value;
    VectorList from, to;
    bool report = true;
    std::string result;

    std::string valueText() const override { return value; }
    const ListControl& fromList() const override { return from; }
    const ListControl& toList() const override { return to; }
    bool reportTicked() const override { return report; }
    std::string resultText() const override { return result; }
    void setResultText(const std::string& text) override { result = text; }
};

// True for particle counts converted to or from mass when the contaminant
// is exactly "PARTICULATES": the result rests on an assumed particle mass.
bool ApproximateFlag(const ProgramState& state, const std::string& fromName, const std::string& toName);

// The refusal of a conversion between two units whose classes the matrix
// does not link; names the way through the internal unit when the list
// offers it.
std::string NotLinkedMessage(const ProgramState& state, const std::string& fromName, const std::string& toName,
                             const ListControl& offered);

// Returns true when a result was shown.
bool ConvertUnits(CalcContext& ctx, ConvertView& view);

}  // namespace omvik
