// DispatchObject: the late-bound face of every public class of the library.
//
// A host calls members by DISPID (or looks the DISPID up by member name) with a
// call kind and an argument list of Variants in natural order; for Let and Set the
// last argument is the value to assign. The status tells whether the call itself
// could be made (member known, kind allowed, arguments convertible); failures
// inside a member never come back this way: they end in the library's error box.
// Header-only and abstract, so hosts need not link the library. Include variant.h
// to use it.
#pragma once


#include <QString>
#include <QStringView>

#include <cstdint>
#include <span>

namespace plotwell {

class Variant;

enum class CallKind : int32_t { Method = 1, Get = 2, Let = 4, Set = 8 };

enum class InvokeStatus : int32_t {
    Ok = 0,
    UnknownMember = 1,    // no member with this DISPID
    WrongKind = 2,        // e.g. Let on a read-only property
    BadArgumentCount = 3, // too few or too many arguments
    TypeMismatch = 4,     // an argument could not be converted to the member's type
    Overflow = 5,         // an argument is out of the range of the member's type
    ObjectGone = 6,       // the control behind this face was destroyed
    Raised = 7,           // the member raised an error to the caller (result holds its text)
};

inline constexpr int32_t kUnknownDispid = -1;
// No event: ControlBase::raiseEvent sends nothing for it.
inline constexpr int32_t kNoEvent = INT32_MIN;

class DispatchObject {
public:
    virtual void addRef() const = 0;
    virtual void release() const = 0;

    // The class name as the type library shows it (e.g. "lngrfSeriesCol").
    virtual QString className() const = 0;
    // DISPID of a member by name, without regard to case; kUnknownDispid when none.
    virtual int32_t memberId(QStringView name) const = 0;
    virtual InvokeStatus invoke(int32_t dispid, CallKind kind, std::span<Variant> args,
                                Variant* result) = 0;

protected:
    virtual ~DispatchObject() = default;
};

// Events of a control reach a late-bound host through one function keyed by the
// event's DISPID; arguments are passed by reference (the host may change them).
using EventSinkFn = void (*)(void* context, int32_t dispid, Variant* args, int32_t argc);

} // namespace plotwell
